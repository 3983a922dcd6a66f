// The byte source of the MS-NRBF reader: bounds-checked little-endian numbers and length-prefixed texts
// over a span of untrusted bytes. Every failure throws NrbfError naming the byte offset in the input.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "platform/nrbf/NrbfFormat.h"

namespace zorbalo::platform {

class NrbfInput {
public:
    NrbfInput(std::span<const uint8_t> data, size_t offset) : data_(data), pos_(offset) {}

    size_t pos() const { return pos_; }
    size_t left() const { return data_.size() - pos_; }
    const uint8_t* here() const { return data_.data() + pos_; }

    [[noreturn]] static void Fail(size_t at, std::string_view what) {
        std::string message = "byte " + std::to_string(at) + ": ";
        message += what;
        throw NrbfError(message);
    }

    void Need(size_t n) const {
        if (n > left()) Fail(pos_, "the message ends here, " + std::to_string(n) + " more bytes were expected");
    }
    uint8_t Byte() {
        Need(1);
        return data_[pos_++];
    }
    uint8_t Peek() const {
        Need(1);
        return data_[pos_];
    }
    template <class T> T Get() {
        Need(sizeof(T));
        T value;
        std::memcpy(&value, data_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }
    int32_t Int32() { return Get<int32_t>(); }
    void Skip(size_t n) {
        Need(n);
        pos_ += n;
    }

    // A LengthPrefixedString: at most five bytes of 7-bit length, at most 2^31 - 1, valid UTF-8.
    std::string_view Text() {
        const size_t start = pos_;
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            const uint8_t b = Byte();
            if (i == 4 && (b & 0x80)) Fail(start, "a text length runs over 5 bytes");
            if (i == 4 && (b & 0xF8)) Fail(start, "a text length is over 2^31 - 1");
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        if (length > left())
            Fail(start, "a text of " + std::to_string(length) + " bytes runs past the end of the message");
        const std::string_view text(reinterpret_cast<const char*>(data_.data() + pos_), length);
        if (!ValidUtf8(text)) Fail(pos_, "a text is not valid UTF-8");
        pos_ += length;
        return text;
    }

    static bool ValidUtf8(std::string_view s) {
        const auto* p = reinterpret_cast<const uint8_t*>(s.data());
        const auto* end = p + s.size();
        while (p < end) {
            const uint8_t c = *p;
            if (c < 0x80) {
                ++p;
                continue;
            }
            size_t n;
            uint32_t cp;
            if ((c & 0xE0) == 0xC0) n = 1, cp = c & 0x1F;
            else if ((c & 0xF0) == 0xE0) n = 2, cp = c & 0x0F;
            else if ((c & 0xF8) == 0xF0) n = 3, cp = c & 0x07;
            else return false;
            if (static_cast<size_t>(end - p) <= n) return false;
            for (size_t i = 1; i <= n; ++i) {
                if ((p[i] & 0xC0) != 0x80) return false;
                cp = (cp << 6) | (p[i] & 0x3F);
            }
            static constexpr uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
            if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
            p += n + 1;
        }
        return true;
    }

private:
    std::span<const uint8_t> data_;
    size_t pos_;
};

} // namespace zorbalo::platform
