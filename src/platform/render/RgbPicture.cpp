// Pictures of the screen as SDL surfaces of 24-bit RGB, encoded by SDL_image (libjpeg-turbo for JPEG) into
// memory and written atomically, so that a full disk never leaves half a picture.
#include "platform/render/RgbPicture.h"

#include <string_view>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/storage/AtomicFile.h"

namespace zorbalo::platform {
namespace {

// Wraps an SDL surface as a picture and turns it into PNG or JPEG bytes. Create is the way in and
// gives a picture that owns its surface; callers fill it through pixels() and pitch(). WriteJpeg
// and WritePng both go through Write, which lets SDL_image encode into a MemoryStream and passes
// the finished bytes to the atomic file write. Failures come back as false or null with a text in
// the optional error string.
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// An SDL stream that appends to a string, so that a picture is encoded in memory and written atomically.
struct MemoryStream {
    std::string bytes;
    // May lie beyond the end of bytes after a seek; the next write fills the gap with zeros.
    size_t position = 0;

    // Open stores the object's address in data1, so the MemoryStream must stay where it is and
    // outlive the stream made from it.
    static MemoryStream& Of(SDL_RWops* rw) { return *static_cast<MemoryStream*>(rw->hidden.unknown.data1); }

    SDL_RWops* Open() {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = this;
        rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(Of(c).bytes.size()); };
        // RW_SEEK_SET keeps the base at 0. With 10 bytes held and the position at 4, an offset of
        // -2 leads to 2 from the current position and to 8 from the end.
        rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
            MemoryStream& m = Of(c);
            Sint64 base = 0;
            if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(m.position);
            if (whence == RW_SEEK_END) base = static_cast<Sint64>(m.bytes.size());
            const Sint64 target = base + offset;
            // SDL_SetError returns -1, which is also how a seek reports failure.
            if (target < 0) return SDL_SetError("seek before the start");
            m.position = static_cast<size_t>(target);
            return target;
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) -> size_t {
            MemoryStream& m = Of(c);
            const size_t n = size * count;
            // Grow first: replace throws when the position is past the end. With 10 bytes held, 4
            // bytes written at 8 grow the string to 12, while 4 written at 2 overwrite in place
            // and leave it at 10.
            if (m.bytes.size() < m.position + n) m.bytes.resize(m.position + n);
            m.bytes.replace(m.position, n, static_cast<const char*>(data), n);
            m.position += n;
            // SDL counts written objects here, not bytes.
            return count;
        };
        rw->close = [](SDL_RWops* c) -> int {
            SDL_FreeRW(c);
            return 0;
        };
        return rw;
    }
};

} // namespace

std::unique_ptr<RgbPicture> RgbPicture::Create(int width, int height, std::string* error) {
    if (width < 1 || height < 1) {
        SetError(error, fmt::format("a picture of {} x {} pixels cannot be made", width, height));
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        SetError(error, fmt::format("a picture of {} x {} pixels cannot be made: {}", width, height, SDL_GetError()));
        return nullptr;
    }
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<RgbPicture>(new RgbPicture(surface));
}

RgbPicture::~RgbPicture() { SDL_FreeSurface(surface_); }

int RgbPicture::width() const { return surface_->w; }
int RgbPicture::height() const { return surface_->h; }
int RgbPicture::pitch() const { return surface_->pitch; }
uint8_t* RgbPicture::pixels() { return static_cast<uint8_t*>(surface_->pixels); }
const uint8_t* RgbPicture::pixels() const { return static_cast<const uint8_t*>(surface_->pixels); }

std::array<uint8_t, 3> RgbPicture::At(int x, int y) const {
    // Rows are stepped by the pitch, not by width * 3, because SDL may pad them: with a pitch of
    // 16, pixel (2, 1) starts at byte 16 + 6 = 22.
    const uint8_t* p = pixels() + static_cast<size_t>(y) * static_cast<size_t>(pitch()) + static_cast<size_t>(x) * 3;
    return {p[0], p[1], p[2]};
}

bool RgbPicture::WriteJpeg(const std::filesystem::path& path, int quality, std::string* error) const {
    // The clamp also keeps a JPEG from turning into a PNG, since Write takes quality 0 to mean
    // PNG: 0 and -5 become 1, 250 becomes 100.
    return Write(path, quality < 1 ? 1 : (quality > 100 ? 100 : quality), error);
}

bool RgbPicture::WritePng(const std::filesystem::path& path, std::string* error) const { return Write(path, 0, error); }

bool RgbPicture::Write(const std::filesystem::path& path, int jpegQuality, std::string* error) const {
    MemoryStream stream;
    SDL_RWops* rw = stream.Open();
    if (!rw) {
        SetError(error, fmt::format("{} cannot be encoded: {}", path.string(), SDL_GetError()));
        return false;
    }
    // The 0 after the stream tells SDL_image not to close it. With 1 it would run the close
    // callback, and the SDL_FreeRW below would free the stream a second time.
    const int encoded = jpegQuality > 0 ? IMG_SaveJPG_RW(surface_, rw, 0, jpegQuality) : IMG_SavePNG_RW(surface_, rw, 0);
    SDL_FreeRW(rw);
    if (encoded != 0 || stream.bytes.empty()) {
        SetError(error, fmt::format("{} cannot be encoded: {}", path.string(), IMG_GetError()));
        return false;
    }
    // The atomic write's error names the file and the reason.
    return WriteFileAtomically(path, stream.bytes, error);
}

} // namespace zorbalo::platform
