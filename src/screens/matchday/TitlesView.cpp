// The titles screen: its two pages and their paging, the season winners newest first, and the coaches with
// titles in title order, each list filled on its grid's first change.
#include "screens/matchday/TitlesView.h"

#include <optional>
#include <string>

#include "foundation/BooleanObj.h"
#include "foundation/Util.h"
#include "foundation/ZorList.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "world/DataManager.h"
#include "world/LastWinnersRecord.h"

namespace zorbalo {

using platform::GameObject;

namespace {

// One competition's block of a season-winners row ("LeagueWinner", ...): the club's name and logo and the
// coach's name in his colour (a club that had no coach: an empty name in the standard coach colour). A season
// without that winner, or whose club no longer exists, leaves the block as the row template has it.
void ShowWinner(const GameObject* row, const std::string& block,
                const std::optional<LastWinnersRecord::Winner>& winner) {
    if (!winner || !winner->first) return;
    if (platform::Text* name = Util::GetGameObjectText(row, block + "/TeamName")) name->text = winner->first->Name();
    CompetitionView::SetCoachName(Util::GetGameObjectText(row, block + "/CoachName"), winner->second.get());
    // The template's empty block has no picture to show; the club's logo or shirt does.
    if (platform::Image* shirt = Util::GetGameObjectImage(row, block + "/Shirt")) {
        shirt->color = platform::UiColor{1.0f, 1.0f, 1.0f, 1.0f};
        winner->first->DrawLogoOnImage(shirt);
    }
}

void SetActive(const platform::ObjectRef& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

} // namespace

void TitlesView::Awake() {
    RegisterHandler("NextButtonPressed", [this] { NextButtonPressed(); });
    RegisterHandler("PreviousButtonPressed", [this] { PreviousButtonPressed(); });
    RegisterHandler("BackButtonPressed", [this] { BackButtonPressed(); });
    RegisterHandler("OnLastWinnersGridChanged", [this] { OnLastWinnersGridChanged(); });
    RegisterHandler("OnCoachTitlesGridChanged", [this] { OnCoachTitlesGridChanged(); });
}

void TitlesView::Initialize() {
    SetViewTransparent(true);
    lastWinnersList = DataManager::instance ? &DataManager::instance->properties.lastWinners : nullptr;
    ResetView();
    RefreshView();
    Update();
}

void TitlesView::RefreshView() {
    SetActive(lastWinnersPanel, currentViewIndex == 0);
    SetActive(coachTitlesPanel, currentViewIndex == 1);
    if (platform::Button* next = nextButton.Get()) next->interactable = currentViewIndex <= 0;
    if (platform::Button* previous = prevButton.Get()) previous->interactable = currentViewIndex > 0;
    ResetViewOnRequest();
}

// ---- Paging ----------------------------------------------------------------------------------------------

void TitlesView::NextButtonPressed() {
    secondsTimer = secondsToClose;
    ++currentViewIndex;
    RefreshView();
}

void TitlesView::PreviousButtonPressed() {
    secondsTimer = secondsToClose;
    --currentViewIndex;
    RefreshView();
}

void TitlesView::BackButtonPressed() {
    backPressed->Value(true);
    Close();
}

void TitlesView::TimeIsUp() { BackButtonPressed(); }

// ---- The lists -------------------------------------------------------------------------------------------

void TitlesView::OnLastWinnersGridChanged() {
    CheckCurrentLayoutGroup();
    if (!lastWinnersListFilled) FillListLastWinners();
}

void TitlesView::OnCoachTitlesGridChanged() {
    CheckCurrentLayoutGroup();
    if (!coachTitlesListfilled) FillListCoachTitles();
}

void TitlesView::FillListLastWinners() {
    platform::RectTransform* group = lastWinnersGroup.Get();
    platform::RectTransform* grid = lastWinnersGroupParent.Get();
    if (!group || !grid || !lastWinnersPrefab19) return;
    GameObject* parent = group->gameObject();
    DestroyRows(parent);
    GameObject* base = PreparePrefabBase(grid, lastWinnersPrefab19.Get());
    if (!base) return;
    ReloadElementsConfig(base);
    bool darkenThis = false;
    bool darkenNext = false;
    for (int i = lastWinnersList ? lastWinnersList->Count() - 1 : -1; i >= 0; --i) {
        const auto* record = dynamic_cast<const LastWinnersRecord*>((*lastWinnersList)[i].get());
        if (!record) continue;
        GameObject* row = platform::Template::Clone(base, parent);
        if (!row) continue;
        row->SetActive(true);
        DarkenListBackgroundObj(row, darkenThis, darkenNext);
        const auto& winners = record->winnersData;
        ShowWinner(row, "LeagueWinner", winners[static_cast<size_t>(CompetitionType::League)]);
        ShowWinner(row, "NationalWinner", winners[static_cast<size_t>(CompetitionType::NationalCup)]);
        ShowWinner(row, "InternationalWinner", winners[static_cast<size_t>(CompetitionType::InternationalCup)]);
    }
    GameObject::Destroy(base);
    FinishFill(lastWinnersListFilled);
}

void TitlesView::FillListCoachTitles() {
    platform::RectTransform* group = coachTitlesGroup.Get();
    platform::RectTransform* grid = coachTitlesGroupParent.Get();
    if (!group || !grid || !coachTitlesPrefab19) return;
    GameObject* parent = group->gameObject();
    DestroyRows(parent);
    ListOfCoaches coaches;
    if (DataManager::instance && DataManager::instance->allCoaches)
        coaches = DataManager::instance->allCoaches->GetAllCoachesWithTitles();
    coaches.SortByTitles();
    GameObject* base = PreparePrefabBase(grid, coachTitlesPrefab19.Get());
    if (!base) return;
    ReloadElementsConfig(base);
    bool darkenThis = false;
    bool darkenNext = false;
    for (int i = 0; i < coaches.Count(); ++i) {
        const std::shared_ptr<Coach> coach = coaches.Coach(i);
        if (!coach) continue;
        GameObject* row = platform::Template::Clone(base, parent);
        if (!row) continue;
        row->SetActive(true);
        SetCoachName(Util::GetGameObjectText(row, "Name"), coach.get());
        const auto titles = [&coach](CompetitionType type) { return coach->titles[static_cast<size_t>(type)]; };
        SetNumber(row, "LeagueTitles", titles(CompetitionType::League));
        SetNumber(row, "NationalTitles", titles(CompetitionType::NationalCup));
        SetNumber(row, "InternationalTitles", titles(CompetitionType::InternationalCup));
        DarkenListBackgroundObj(row, darkenThis, darkenNext);
    }
    GameObject::Destroy(base);
    FinishFill(coachTitlesListfilled);
}

// The list is filled: a re-layout of the default frames, and the screen shows once it is laid out.
void TitlesView::FinishFill(bool& filled) {
    filled = true;
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "TitlesView.ISetViewTransparent");
}

void TitlesView::Update() {
    if (LanguageChanged()) ResetView();
    ZorView::Update();
}

void TitlesView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.RefObject("lastWinnersPrefab19", lastWinnersPrefab19);
    f.RefObject("coachTitlesPrefab19", coachTitlesPrefab19);
    f.Ref("lastWinnersGroup", lastWinnersGroup);
    f.Ref("coachTitlesGroup", coachTitlesGroup);
    f.RefObject("lastWinnersPanel", lastWinnersPanel);
    f.RefObject("coachTitlesPanel", coachTitlesPanel);
    f.Ref("prevButton", prevButton);
    f.Ref("nextButton", nextButton);
    f.Ref("lastWinnersGroupParent", lastWinnersGroupParent);
    f.Ref("coachTitlesGroupParent", coachTitlesGroupParent);
    ReportUnknownFields(fields, ctx,
                        {"lastWinnersPrefab19", "coachTitlesPrefab19", "lastWinnersGroup", "coachTitlesGroup",
                         "lastWinnersPanel", "coachTitlesPanel", "prevButton", "nextButton",
                         "lastWinnersGroupParent", "coachTitlesGroupParent"});
}

} // namespace zorbalo
