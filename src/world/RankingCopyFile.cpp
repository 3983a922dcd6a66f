// The ranking copy's file: one MS-NRBF message holding the array of the ranking's records, each record its
// seven fields under our own stable class name. Read as hostile input: a copy that does not read back whole is
// no copy.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/nrbf/Nrbf.h"
#include "platform/storage/AtomicFile.h"
#include "world/RankingCopy.h"
#include "world/SavedClasses.h"

namespace zorbalo::platform {

template <> struct NrbfClassTraits<Get_Ranking> {
    static constexpr std::string_view name = RankingCopy::RECORD_CLASS_NAME;
};

} // namespace zorbalo::platform

namespace zorbalo {

namespace {

const platform::NrbfClassTable& RankingClasses() {
    static const platform::NrbfClassTable* const table = [] {
        auto* t = new platform::NrbfClassTable(std::string(kSavedGameLibrary));
        t->Add<Get_Ranking>();
        return t;
    }();
    return *table;
}

} // namespace

std::string RankingCopy::Encode(const std::vector<Get_Ranking>& records) {
    std::vector<uint8_t> bytes;
    platform::NrbfWriter writer(RankingClasses());
    if (const platform::NrbfResult r = writer.Write(bytes, records); !r) {
        platform::Log::Errorf("RankingCopy: the ranking cannot be encoded: {}", r.error);
        return {};
    }
    return {bytes.begin(), bytes.end()};
}

std::optional<std::vector<Get_Ranking>> RankingCopy::Decode(std::string_view bytes, std::string* error) {
    const std::span<const uint8_t> input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    std::vector<Get_Ranking> records;
    size_t offset = 0;
    platform::NrbfReader reader(RankingClasses());
    platform::NrbfResult r = reader.Read(input, offset, records);
    if (r && offset != input.size()) r.error = "byte " + std::to_string(offset) + ": data after the ranking";
    if (!r) {
        if (error) *error = r.error;
        return std::nullopt;
    }
    return records;
}

bool RankingCopy::Write(const std::vector<Get_Ranking>& records, std::string* error) {
    const std::string path = Path();
    if (path.empty()) {
        if (error) *error = "no data folder";
        return false;
    }
    const std::string bytes = Encode(records);
    if (bytes.empty()) {
        if (error) *error = "the ranking cannot be encoded";
        return false;
    }
    return platform::WriteFileAtomically(path, bytes, error);
}

std::optional<std::vector<Get_Ranking>> RankingCopy::Read() {
    const std::string path = Path();
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return std::nullopt;
    std::string error;
    const std::optional<std::string> bytes = platform::ReadWholeFile(path, &error);
    std::optional<std::vector<Get_Ranking>> records;
    if (bytes) records = Decode(*bytes, &error);
    if (!records) platform::Log::Warningf("RankingCopy: {} cannot be read, so there is no copy: {}", path, error);
    return records;
}

} // namespace zorbalo
