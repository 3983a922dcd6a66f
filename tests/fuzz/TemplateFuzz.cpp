// libFuzzer target for the screen-template builder: any bytes built as a template with the toolkit's component
// types. The build may not crash, and a template that gives no object is always reported as an error. Seeds:
// tests/fuzz/corpus/template/.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "QuietLogs.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Template.h"

using namespace zorbalo::platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zorbalo::fuzz::QuietLogs();
    static const bool started = [] {
        Engine::Init(EngineConfig{.headless = true});
        return true;
    }();
    (void)started;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int64_t errorsBefore = Template::ErrorCount();
    GameObject* built = Template::InstantiateText(text, nullptr, false, "Fuzz");
    if (!built && Template::ErrorCount() == errorsBefore) std::abort();
    // Frees what was built, with its components' destroy hooks.
    Engine::Reset();
    return 0;
}
