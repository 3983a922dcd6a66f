// The byte sink of the MS-NRBF writer: little-endian numbers and length-prefixed UTF-8 texts appended to
// one growing buffer, with room to patch a number written earlier.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/nrbf/NrbfFormat.h"

namespace zorbalo::platform {

static_assert(std::endian::native == std::endian::little, "the MS-NRBF code copies numbers as they lie in memory");

class NrbfOutput {
public:
    std::vector<uint8_t>& bytes() { return bytes_; }
    size_t size() const { return bytes_.size(); }

    void Byte(uint8_t b) { bytes_.push_back(b); }
    void Record(NrbfRecord r) { bytes_.push_back(static_cast<uint8_t>(r)); }
    template <class T> void Put(T value) {
        const size_t at = bytes_.size();
        bytes_.resize(at + sizeof(T));
        std::memcpy(bytes_.data() + at, &value, sizeof(T));
    }
    void Int32(int32_t v) { Put(v); }
    void Raw(const void* data, size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + n);
    }
    // The byte count as a 7-bit variable-length number (low bits first), then the bytes.
    void Text(std::string_view text) {
        uint32_t n = static_cast<uint32_t>(text.size());
        while (n >= 0x80) {
            bytes_.push_back(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        bytes_.push_back(static_cast<uint8_t>(n));
        Raw(text.data(), text.size());
    }
    void PatchInt32(size_t at, int32_t v) { std::memcpy(bytes_.data() + at, &v, sizeof v); }

private:
    std::vector<uint8_t> bytes_;
};

} // namespace zorbalo::platform
