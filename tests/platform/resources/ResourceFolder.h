// A resource folder made for one test: texts, pictures of one colour and a copy of a shipped font, written
// under a temporary folder that becomes the resource root while the test runs. The root goes back to the
// source tree's resources afterwards, which the other tests use.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/storage/TempFolder.h"

namespace zorbalo::platform::testing {

class ResourceFolder {
public:
    ResourceFolder() { Resources::SetRoot(folder_.Path()); }
    ~ResourceFolder() { Resources::SetRoot(ZORBALO_RESOURCES_DIR); }
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    const std::filesystem::path& Path() const { return folder_.Path(); }

    // `file` is relative to the root and has its extension.
    void WriteText(const std::string& file, std::string_view content) const {
        const auto path = Prepare(file);
        std::ofstream(path, std::ios::binary) << content;
    }

    // A picture of one colour, as PNG or JPEG by the file's extension.
    void WritePicture(const std::string& file, Color32 color, int width = 4, int height = 4) const {
        auto sprite = Sprite::FromPixels(PixelImage(width, height, color), file);
        ASSERT_TRUE(sprite);
        const auto path = Prepare(file);
        const int written = path.extension() == ".jpg" ? IMG_SaveJPG(sprite->surface(), path.c_str(), 95)
                                                       : IMG_SavePNG(sprite->surface(), path.c_str());
        ASSERT_EQ(written, 0) << IMG_GetError();
    }

    void CopyShippedFont(const std::string& file) const {
        std::filesystem::copy_file(std::filesystem::path(ZORBALO_RESOURCES_DIR) / "Fonts/DejaVuSans.ttf",
                                   Prepare(file));
    }

private:
    std::filesystem::path Prepare(const std::string& file) const {
        const auto path = folder_.Path() / file;
        std::filesystem::create_directories(path.parent_path());
        return path;
    }

    TempFolder folder_;
};

// The warnings of one kind and name that were logged.
inline int CountContaining(const std::vector<std::string>& lines, std::string_view part) {
    int n = 0;
    for (const auto& line : lines)
        n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

} // namespace zorbalo::platform::testing
