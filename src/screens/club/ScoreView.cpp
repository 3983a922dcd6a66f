// The coach score screen: its filling from the first human coach, its close button and its wait.
#include "screens/club/ScoreView.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/matchday/CompetitionView.h"
#include "world/DataManager.h"

namespace zorbalo {

// Shows one coach's scores in a block of four texts and offers a single way out, the close button.
// The controller drives it by calling ResetView, FillCoachScore and Update, then waits on the
// shared backPressed flag. ClosePressed raises that flag and closes the screen. The wait holds its
// own share of the flag and a reference to the object, so it never needs the view itself to be
// alive.
void ScoreView::Awake() { RegisterHandler("ClosePressed", [this] { ClosePressed(); }); }

void ScoreView::Initialize() {
    ResetView();
    FillCoachScore();
    Update();
}

bool ScoreView::FillCoachScore() {
    const DataManager* dataManager = DataManager::instance;
    const std::shared_ptr<Coach> coach =
        dataManager && dataManager->allCoaches ? dataManager->allCoaches->FindHumanCoach() : nullptr;
    const platform::GameObject* block = coachObj.Get();
    // Both are checked before a text is touched, so a false return leaves the block as the
    // template made it.
    if (!coach || !block) return false;
    // A child missing from the block is skipped and the others are still filled.
    auto set = [block](std::string_view child, std::string text) {
        if (platform::Text* t = Util::GetGameObjectText(block, child)) t->text = std::move(text);
    };
    // The numbers as plain digits: the composite format writes a whole number without separators.
    set("Name", coach->Name());
    set("CurrentScore", LanguageController::Translate("COACHSCORE_CURRENTSCORE", coach->totalSocialPoints));
    set("SeasonScore", LanguageController::Translate("COACHSCORE_SEASONSCORE", coach->coachSeason.seasonPoints));
    set("NewScore", LanguageController::Translate("COACHSCORE_NEWSCORE", coach->CurrentSocialPoints()));
    return true;
}

void ScoreView::ClosePressed() {
    // Raised before Close, while the view that holds the pointer certainly exists.
    backPressed->Value(true);
    Close();
}

platform::Task ScoreView::WaitForInput(std::shared_ptr<BooleanObj> flag, platform::ObjectRef screen) {
    return CompetitionView::WaitForInput(std::move(flag), std::move(screen));
}

void ScoreView::ResetView() { ZorView::ResetView(); }

void ScoreView::Update() {
    if (LanguageChanged()) ResetView();
    ZorView::Update();
}

void ScoreView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.RefObject("coachObj", coachObj);
    ReportUnknownFields(fields, ctx, {"coachObj"});
}

} // namespace zorbalo
