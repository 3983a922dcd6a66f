// libFuzzer target for the command server's replies: any bytes as a records reply ({"data":[...]}) and as an id
// reply ("gri"). Reading may not crash; a readable reply gives no records or 1 to 200 of them, an unreadable one
// says why; an id never holds a line break or a ";" and has no white space at either end.
// Seeds: tests/fuzz/corpus/command_reply/.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "QuietLogs.h"
#include "online/OnlineUtil.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zorbalo::fuzz::QuietLogs();
    const std::string_view body(reinterpret_cast<const char*>(data), size);

    zorbalo::OnlineUtil::Records records;
    std::string why;
    if (zorbalo::OnlineUtil::ReadRecords(body, records, why)) {
        if (records && (records->empty() || records->size() > zorbalo::OnlineUtil::MAX_RECORDS)) std::abort();
    } else if (records || why.empty()) {
        std::abort();
    }

    const std::string id = zorbalo::OnlineUtil::ReadGUID(body);
    if (id.find_first_of("\n;") != std::string::npos) std::abort();
    if (!id.empty() && (IsSpace(id.front()) || IsSpace(id.back()))) std::abort();
    return 0;
}
