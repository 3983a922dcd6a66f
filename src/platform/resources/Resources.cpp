// Finding resources by name under the resource folder, and the caches of pictures and fonts. SDL_image and
// SDL_ttf are started the first time they are needed and kept until the process ends.
#include "platform/resources/Resources.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/log/Log.h"
#include "platform/resources/Sprite.h"
#include "platform/storage/AtomicFile.h"

namespace zorbalo::platform {
namespace fs = std::filesystem;

namespace {

// Resolves resource names to files under one root folder and hands out shared sprites, font faces
// and sized fonts. The sprite and font loaders look in the cache first, then go through FindFile,
// and store only what loaded, so a failed name is tried again at the next request. LoadFont builds
// on LoadFontFace, and the face holds the file's bytes for its sizes. Problems are logged once per
// kind and name until Clear. The state is one plain object without a lock, so calls must not
// overlap between threads.
struct Cache {
    // Empty until Root() works it out or SetRoot sets it; Clear leaves it alone.
    std::optional<fs::path> root;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
    std::unordered_map<std::string, std::shared_ptr<FontFace>> faces;
    // An ordered map, because the standard library has no hash for a pair.
    std::map<std::pair<std::string, int>, std::shared_ptr<Font>> fonts;
    std::unordered_set<std::string> reported;
};

Cache& State() {
    static Cache cache;
    return cache;
}

// Names stay inside the resource folder: a template or a saved style must not reach other files.
bool IsValidName(std::string_view name, bool allowEmpty) {
    if (name.empty()) return allowEmpty;
    if (name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // Checks the name one segment at a time, so "a/../b" is refused while "a..b" passes. The <=
    // lets the empty segment after a trailing slash be visited, and substr accepts a start equal
    // to the size.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool StartImage() {
    static const bool started = [] {
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        // IMG_Init returns the formats that are ready. A missing one is only a warning, as files
        // of the other format can still load.
        if ((IMG_Init(wanted) & wanted) != wanted) {
            Log::Warningf("Some picture formats are not available: {}", IMG_GetError());
        }
        return true;
    }();
    return started;
}

bool StartFonts() {
    // Unlike StartImage, a failed start is not remembered: the next font request tries again.
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Errorf("Fonts cannot be drawn: {}", TTF_GetError());
        return false;
    }
    return true;
}

// Once per name, like a missing resource: a broken file asked for every frame must not flood the log.
void ReportBroken(std::string_view kind, std::string_view name, std::string_view why) {
    // The "broken " prefix keeps these keys apart from those of ReportMissing in the same set, so
    // a name can be reported once as missing and once as broken.
    const std::string key = std::string("broken ") + std::string(kind) + '\n' + std::string(name);
    if (State().reported.insert(key).second) Log::Errorf("The {} \"{}\" cannot be read: {}", kind, name, why);
}

} // namespace

Font::~Font() {
    if (handle_) TTF_CloseFont(handle_);
}

std::shared_ptr<Font> FontFace::AtSize(int pointSize) const {
    return Resources::LoadFont(name_, pointSize);
}

const fs::path& Resources::Root() {
    Cache& cache = State();
    if (!cache.root) {
        if (char* base = SDL_GetBasePath()) {
            cache.root = fs::path(base) / "resources";
            SDL_free(base);
        } else {
            std::error_code ec;
            // If the current folder cannot be read either, current_path gives an empty path and
            // the root becomes the relative "resources".
            cache.root = fs::current_path(ec) / "resources";
            Log::Warningf("The program's folder is unknown ({}); resources are looked for in {}",
                          SDL_GetError(), cache.root->string());
        }
    }
    return *cache.root;
}

void Resources::SetRoot(fs::path root) {
    // Cached items and reports belong to the old folder; kept, they would answer for the same
    // names under the new one.
    Clear();
    State().root = std::move(root);
}

std::optional<fs::path> Resources::FindFile(std::string_view name,
                                            std::initializer_list<std::string_view> extensions) {
    if (!IsValidName(name, false)) return std::nullopt;
    const fs::path& root = Root();
    // The order of the extensions is the priority: with {".png", ".jpg"}, "cards/ace" gives
    // cards/ace.png if it exists and cards/ace.jpg otherwise. A file that cannot be examined
    // counts as absent.
    for (std::string_view ext : extensions) {
        std::string file(name);
        if (!ext.empty() && ext.front() != '.') file += '.';
        file += ext;
        fs::path path = root / file;
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

// Texts are not cached, so each call reads the file again.
std::optional<std::string> Resources::LoadText(std::string_view name) {
    auto path = FindFile(name, {".txt", ".csv", ".json"});
    if (!path) {
        ReportMissing("text", name);
        return std::nullopt;
    }
    std::string error;
    auto text = ReadWholeFile(*path, &error);
    if (!text) {
        ReportBroken("text", name, error);
        return std::nullopt;
    }
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first word or field.
    if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code ec;
    const fs::path dir = folder.empty() ? Root() : Root() / std::string(folder);
    // The name is tested before the disk is touched. A refused name is reported as a missing
    // folder.
    if (!IsValidName(folder, true) || !fs::is_directory(dir, ec)) {
        ReportMissing("folder", folder);
        return names;
    }
    // The error_code overloads do not throw; an error midway ends the walk, and the names found so
    // far are returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.empty() || file.front() == '.') continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        names.push_back(it->path().stem().string());
    }
    std::sort(names.begin(), names.end());
    // Names lose their extension, so a.png and a.jpg both give "a"; unique removes only neighbours
    // and needs the sort above.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view name) {
    Cache& cache = State();
    const std::string key(name);
    if (auto it = cache.sprites.find(key); it != cache.sprites.end()) return it->second;
    auto path = FindFile(name, {".png", ".jpg"});
    if (!path) {
        ReportMissing("sprite", name);
        return nullptr;
    }
    StartImage();
    SDL_Surface* surface = IMG_Load(path->c_str());
    if (!surface) {
        ReportBroken("sprite", name, IMG_GetError());
        return nullptr;
    }
    auto sprite = Sprite::FromSurface(surface, key);
    if (sprite) cache.sprites.emplace(key, sprite);
    return sprite;
}

// Only finds the file. Its contents are first read in LoadFont, so a damaged font still gets a
// face here.
std::shared_ptr<FontFace> Resources::LoadFontFace(std::string_view name) {
    Cache& cache = State();
    const std::string key(name);
    if (auto it = cache.faces.find(key); it != cache.faces.end()) return it->second;
    auto path = FindFile(name, {".ttf"});
    if (!path) {
        ReportMissing("font", name);
        return nullptr;
    }
    std::shared_ptr<FontFace> face(new FontFace(key, std::move(*path)));
    cache.faces.emplace(key, face);
    return face;
}

std::shared_ptr<Font> Resources::LoadFont(std::string_view name, int pointSize) {
    if (pointSize < 1) {
        Log::Warningf("The font \"{}\" was asked for at size {}; sizes start at 1", name, pointSize);
        return nullptr;
    }
    Cache& cache = State();
    auto key = std::make_pair(std::string(name), pointSize);
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second;
    auto face = LoadFontFace(name);
    if (!face || !StartFonts()) return nullptr;
    // Every size reads its glyphs from one copy of the file in memory, not through seeks and reads of its own.
    if (!face->file_) {
        std::string error;
        auto bytes = ReadWholeFile(face->path(), &error);
        if (!bytes) {
            ReportBroken("font", name, error);
            return nullptr;
        }
        face->file_ = std::make_shared<const std::string>(std::move(*bytes));
    }
    // SDL_RWFromConstMem does not copy, and SDL_ttf reads glyphs from the stream while the font is
    // open, so the bytes must outlive the handle. That is why the font below receives its own
    // share of file_: Clear may drop the face while a font is still in use.
    SDL_RWops* source = SDL_RWFromConstMem(face->file_->data(), static_cast<int>(face->file_->size()));
    // The 1 gives the stream to SDL_ttf, which closes it with the font or when opening fails. An
    // empty file yields no stream and ends in the report below.
    TTF_Font* handle = source ? TTF_OpenFontRW(source, 1, pointSize) : nullptr;
    if (!handle) {
        ReportBroken("font", name, TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font(key.first, pointSize, handle, face->file_));
    cache.fonts.emplace(std::move(key), font);
    return font;
}

void Resources::ReportMissing(std::string_view kind, std::string_view name) {
    std::string key(kind);
    key += '\n';
    key += name;
    if (State().reported.insert(std::move(key)).second) {
        Log::Warningf("Missing {} resource \"{}\" (looked in {})", kind, name, Root().string());
    }
}

// Drops only the cache's own references; sprites and fonts held elsewhere live on, and a later
// load makes new ones. Clearing the reports lets a problem be logged again.
void Resources::Clear() {
    Cache& cache = State();
    cache.sprites.clear();
    cache.fonts.clear();
    cache.faces.clear();
    cache.reported.clear();
}

} // namespace zorbalo::platform
