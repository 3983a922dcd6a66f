// The byte sink of the MS-NRBF writer: little-endian numbers and length-prefixed UTF-8 texts appended to
// one growing buffer, with room to patch a number written earlier.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/nrbf/NrbfFormat.h"

namespace zorbalo::platform {

static_assert(std::endian::native == std::endian::little, "the MS-NRBF code copies numbers as they lie in memory");

// The buffer is kept at its largest size between messages and only the bytes in use are counted, so that a
// number written is a bounds check and a copy, never a resize of the vector.
class NrbfOutput {
public:
    const uint8_t* data() const { return bytes_.data(); }
    size_t size() const { return size_; }
    void Clear() { size_ = 0; }

    void Byte(uint8_t b) { *Room(1) = b; }
    void Record(NrbfRecord r) { Byte(static_cast<uint8_t>(r)); }
    template <class T> void Put(T value) { std::memcpy(Room(sizeof(T)), &value, sizeof(T)); }
    void Int32(int32_t v) { Put(v); }
    void Raw(const void* data, size_t n) {
        if (n) std::memcpy(Room(n), data, n);
    }
    // The byte count as a 7-bit variable-length number (low bits first), then the bytes.
    void Text(std::string_view text) {
        uint32_t n = static_cast<uint32_t>(text.size());
        uint8_t* p = Room(5 + text.size());
        size_t used = 0;
        while (n >= 0x80) {
            p[used++] = static_cast<uint8_t>(n | 0x80);
            n >>= 7;
        }
        p[used++] = static_cast<uint8_t>(n);
        if (!text.empty()) std::memcpy(p + used, text.data(), text.size());
        size_ -= 5 - used;
    }
    void PatchInt32(size_t at, int32_t v) { std::memcpy(bytes_.data() + at, &v, sizeof v); }

private:
    // n more bytes at the end, which the caller fills.
    uint8_t* Room(size_t n) {
        if (bytes_.size() - size_ < n) [[unlikely]]
            Grow(n);
        uint8_t* p = bytes_.data() + size_;
        size_ += n;
        return p;
    }
    // Out of line, so that Room stays small enough to be inlined where a number is written.
    [[gnu::noinline]] void Grow(size_t n) {
        bytes_.resize(std::max(bytes_.size() * 2, std::max<size_t>(size_ + n, 4096)));
    }

    std::vector<uint8_t> bytes_;
    size_t size_ = 0;
};

} // namespace zorbalo::platform
