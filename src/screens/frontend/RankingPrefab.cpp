// A ranking row: its texts, its own-coach colour and its follow buttons.
#include "screens/frontend/RankingPrefab.h"

#include <string>

#include "foundation/LanguageController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/frontend/RankingView.h"
#include "world/DataManager.h"

namespace zorbalo {

namespace {

// A reference that resolves to no object is skipped, so a template without one of the buttons
// still gives a working row.
void Show(const platform::ObjectRef& object, bool shown) {
    if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

bool Shown(const platform::ObjectRef& object) {
    const platform::GameObject* o = object.Get();
    return o && o->activeSelf();
}

} // namespace

// The owner and the GUID are stored before anything else because CheckCoachColor, called at the
// end, reads both.
void RankingPrefab::Initialize(RankingView* owner, const std::string& guid, int32_t rankingPosition,
                               const std::string& name, const std::string& team, int32_t coachPoints,
                               bool isFollowing) {
    rankingView = owner;
    playerGuid = guid;
    // Place 0 leaves the text empty instead of printing a zero; place 12 gives "12".
    if (platform::Text* t = position.Get()) t->text = rankingPosition != 0 ? std::to_string(rankingPosition) : "";
    if (platform::Text* t = coachName.Get()) t->text = name;
    if (platform::Text* t = points.Get()) t->text = std::to_string(coachPoints);
    // The club can arrive as an empty string or as the literal word "null"; both show the
    // translated text for a coach without a club.
    if (platform::Text* t = teamName.Get())
        t->text = team.empty() || team == "null" ? LanguageController::Translate("COACH_UNEMPLOYED") : team;

    // With both buttons hidden ToggleFollowing finds neither shown and changes nothing. A row that
    // has own coaches but is not followed takes neither branch and keeps the buttons as the prefab
    // has them.
    if (owner && owner->RowsCoachGuids().empty()) {
        Show(followingButton, false);
        Show(unfollowingButton, false);
    } else if (isFollowing) {
        Show(unfollowingButton, false);
        Show(followingButton, true);
    }
    // Both buttons get the same handler, since ToggleFollowing works out the direction from the
    // one that is shown.
    for (const platform::ObjectRef* button : {&followingButton, &unfollowingButton})
        if (platform::GameObject* o = button->Get())
            if (auto* b = o->GetComponent<platform::Button>())
                b->onClick = [this] {
                    if (rankingView) rankingView->RunIfOpen("RankingPrefab.ToggleFollowing", [this] { ToggleFollowing(); });
                };
    CheckCoachColor();
}

// The visible button is the row's only record of the followed state. The owner is told first, then
// the buttons are swapped, so the next press goes the other way.
void RankingPrefab::ToggleFollowing() {
    if (!rankingView) return;
    if (Shown(followingButton)) {
        rankingView->Unfollow(playerGuid);
        Show(unfollowingButton, true);
        Show(followingButton, false);
    } else if (Shown(unfollowingButton)) {
        rankingView->Follow(playerGuid);
        Show(unfollowingButton, false);
        Show(followingButton, true);
    }
}

// Colours are set here but not put back, so a row that is not an own coach's keeps the prefab's
// colours. IsOwnRow answers from the list its owner took at the start of the fill.
void RankingPrefab::CheckCoachColor() {
    const DataManager* data = DataManager::instance;
    if (!data || !rankingView || !rankingView->IsOwnRow(playerGuid)) return;
    for (const auto* text : {&position, &coachName, &teamName, &points})
        if (platform::Text* t = text->Get()) t->color = data->COLOR_COACH_HUMAN;
}

void RankingPrefab::UpdateZorbaloOptions() {
    if (rankingView) rankingView->UpdateZorbaloOptions();
}

void RankingPrefab::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("position", position);
    f.Ref("coachName", coachName);
    f.Ref("teamName", teamName);
    f.Ref("points", points);
    f.RefObject("followingButton", followingButton);
    f.RefObject("unfollowingButton", unfollowingButton);
}

} // namespace zorbalo
