// libFuzzer target for the saved game's messages: any bytes read as each kind of value a saved game holds (a
// text, a boxed Int32, Int64, Boolean and Double, the day record, the global calendar, the division counts, a
// list of texts, the world's array of eight lists). Reading may refuse but never crash; what reads must write
// again, and that rewrite must read and write to the same bytes. Seeds: tests/fuzz/corpus/saved_game/.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "QuietLogs.h"
#include "world/SavedClasses.h"

using namespace zorbalo;
using platform::NrbfReader;
using platform::NrbfWriter;

namespace {

template <class V> struct Holder {
    V value{};
    auto& Root() { return value; }
};

struct WorldHolder : SavedWorld {
    SavedWorldLists Root() { return Lists(); }
};

struct CalendarHolder {
    GlobalCalendar value{forReading};
    GlobalCalendar& Root() { return value; }
};

std::vector<uint8_t> Rewrite(auto&& root) {
    std::vector<uint8_t> out;
    NrbfWriter writer(SavedClasses());
    if (!writer.Write(out, root)) std::abort(); // the writer refuses only what its reader would
    return out;
}

template <class H> void ReadAs(std::span<const uint8_t> input) {
    H first;
    size_t offset = 0;
    NrbfReader reader(SavedClasses());
    if (!reader.Read(input, offset, first.Root())) return;
    if (offset > input.size()) std::abort();
    const std::vector<uint8_t> written = Rewrite(first.Root());
    H second;
    size_t again = 0;
    if (!reader.Read(written, again, second.Root()) || again != written.size()) std::abort();
    if (Rewrite(second.Root()) != written) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    const std::span<const uint8_t> input(data, size);
    ReadAs<Holder<std::string>>(input);
    ReadAs<Holder<int32_t>>(input);
    ReadAs<Holder<int64_t>>(input);
    ReadAs<Holder<bool>>(input);
    ReadAs<Holder<double>>(input);
    ReadAs<Holder<GameDay>>(input);
    ReadAs<CalendarHolder>(input);
    ReadAs<Holder<std::array<int32_t, 3>>>(input);
    ReadAs<Holder<std::vector<std::string>>>(input);
    ReadAs<WorldHolder>(input);
    return 0;
}
