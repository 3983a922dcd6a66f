// libFuzzer target for the ranking's local copy as the ranking screen reads it: any bytes decoded as the array
// of ranking records. Decoding may refuse but never crash, and a copy it accepts encodes and decodes back to the
// same records. Seeds: tests/fuzz/corpus/ranking_copy/ (two records, an empty array, a copy cut short).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "QuietLogs.h"
#include "world/RankingCopy.h"

using namespace zorbalo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    const auto records = RankingCopy::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!records) return 0;
    if (RankingCopy::Decode(RankingCopy::Encode(*records)) != records) std::abort();
    return 0;
}
