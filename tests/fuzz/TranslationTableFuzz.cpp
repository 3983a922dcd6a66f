// libFuzzer target for the translation table: any bytes read as a table, for the language its header names
// first and for one it lacks, then the keys of the table's first lines looked up with arguments. Nothing may
// crash; a table with a header read for a language it lacks leaves no language chosen. Seeds:
// tests/fuzz/corpus/translation_table/.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "QuietLogs.h"
#include "foundation/LanguageController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

using namespace zorbalo;

namespace {

LanguageController& Controller() {
    static LanguageController* controller = [] {
        platform::Engine::Init({.headless = true});
        return platform::GameObject::Create("LanguageController")->AddComponent<LanguageController>();
    }();
    return *controller;
}

// The first cell of each of the first lines: the keys a screen would ask for.
void LookUpLeadingKeys(const LanguageController& controller, std::string_view text) {
    int lines = 0;
    for (size_t from = 0; from < text.size() && lines < 16; ++lines) {
        const size_t end = std::min(text.find('\n', from), text.size());
        const std::string_view line = text.substr(from, end - from);
        const std::string key(line.substr(0, line.find(';')));
        (void)controller.Get_Translation(key, 7, "text", 2.5);
        from = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LanguageController& controller = Controller();

    constexpr std::string_view kLacking = "ZZ-NONE";
    LanguageController::activeLanguage = std::string(kLacking);
    controller.Fill_Translation(text);
    // A table with a header but without the language leaves none chosen (an empty table is only logged).
    const auto& offered = controller.languagesSupported;
    const bool lacks = std::find(offered.begin(), offered.end(), kLacking) == offered.end();
    if (!offered.empty() && lacks && !LanguageController::NoLanguageChosen()) std::abort();
    LookUpLeadingKeys(controller, text);

    if (!controller.languagesSupported.empty()) {
        LanguageController::activeLanguage = controller.languagesSupported.front();
        controller.Fill_Translation(text);
        LookUpLeadingKeys(controller, text);
    }
    return 0;
}
