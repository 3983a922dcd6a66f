// The first scene's start order, until the data manager runs it.
#include "foundation/StartUpStandIn.h"

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/log/Log.h"

namespace zorbalo {

void StartUpStandIn::Start() { RunStartOrder(); }

void StartUpStandIn::RunStartOrder() {
    if (LanguageController::instance != nullptr)
        LanguageController::instance->StartController();
    else
        platform::Log::Error("The start found no translation service: every text shows as its key");
    ZorbaloOptions::ReadOptions();
    Util::UpdateLanguage();
}

} // namespace zorbalo
