// The game's resources, found by name in the folder "resources" beside the program: texts, pictures, fonts
// and any file a subsystem loads itself (sounds). A name is a path inside that folder without an extension
// ("Art/Icons/icon_lockedRed"); names are case-sensitive. Loaded pictures and fonts are kept for the whole
// run: the game's set is small and fixed, and screens ask for the same ones again and again.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace zorbalo::platform {

class Sprite;

// The common base of what the resource caches hold (sprites, font faces), so that a cache of mixed kinds
// can keep them side by side.
class Resource {
public:
    virtual ~Resource() = default;
};

// A font at one point size, open for drawing.
class Font {
public:
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const std::string& name() const { return name_; }
    int pointSize() const { return pointSize_; }
    TTF_Font* handle() const { return handle_; }
    // The widths of texts measured in this font, by style and text (the text layout's memory of them).
    std::unordered_map<std::string, int>& widths() const { return widths_; }

private:
    friend class Resources;
    Font(std::string name, int pointSize, TTF_Font* handle, std::shared_ptr<const std::string> file)
        : name_(std::move(name)), pointSize_(pointSize), handle_(handle), file_(std::move(file)) {}

    std::string name_;
    int pointSize_;
    TTF_Font* handle_;
    // The face's file, read once: the font reads its glyphs from these bytes for as long as it is open.
    std::shared_ptr<const std::string> file_;
    mutable std::unordered_map<std::string, int> widths_;
};

// A font by name, without a size: texts choose their own point size, so what a cache of fonts holds is the
// face, and each size is opened from it when a text is drawn.
class FontFace : public Resource {
public:
    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }
    // The face at a point size (cached per size); nullptr when the file cannot be opened at that size.
    std::shared_ptr<Font> AtSize(int pointSize) const;

private:
    friend class Resources;
    FontFace(std::string name, std::filesystem::path path) : name_(std::move(name)), path_(std::move(path)) {}

    std::string name_;
    std::filesystem::path path_;
    // The file's bytes, read on the first size opened and shared by every size (nullptr until then).
    mutable std::shared_ptr<const std::string> file_;
};

class Resources {
public:
    Resources() = delete;

    // The folder names are looked up in: "resources" beside the executable unless SetRoot chose another.
    static const std::filesystem::path& Root();
    // Chooses another folder (tests point it at the source tree's resources). Forgets every cached sprite,
    // font and missing name, since they came from the old folder.
    static void SetRoot(std::filesystem::path root);

    // The file of the name with the first extension that exists, in the order given (".png" and "png" both
    // work). Nothing for an empty name, an absolute one or one that climbs out of the folder with "..".
    // Does not log: the loaders that call it report a missing resource themselves (ReportMissing).
    static std::optional<std::filesystem::path> FindFile(std::string_view name,
                                                         std::initializer_list<std::string_view> extensions);

    // A text resource: ".txt", else ".csv", else ".json". A UTF-8 byte order mark at the start is dropped.
    static std::optional<std::string> LoadText(std::string_view name);
    // The names (without extension, without the folder) of the files directly in the folder, sorted by their
    // bytes, each once; sub-folders and hidden files are left out. Empty for a missing folder ("" is the
    // root).
    static std::vector<std::string> ListFolder(std::string_view folder);

    // A picture: ".png", else ".jpg". Loaded once per name; nullptr when missing or unreadable.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view name);
    // A font face (".ttf"); nullptr when missing. Loaded once per name.
    static std::shared_ptr<FontFace> LoadFontFace(std::string_view name);
    // A font at a point size; opened once per (name, size). nullptr when missing or for a size below 1.
    static std::shared_ptr<Font> LoadFont(std::string_view name, int pointSize);

    // Logs a missing resource of a kind ("sprite", "font", "sound" ...) the first time that name is reported
    // for that kind, and stays quiet after, so that code asking again every frame does not flood the log.
    static void ReportMissing(std::string_view kind, std::string_view name);

    // Drops every cached sprite and font and the missing names; for tests, which share one process.
    static void Clear();
};

} // namespace zorbalo::platform
