// The cup draw screen: the two cups' club lists built at opening, the first fill on the grid's first change,
// the walk that pairs the clubs of the shown cup and sets the skipping ones apart, and paging between the cups.
#include "screens/matchday/CupDrawView.h"

#include <utility>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {

using platform::GameObject;

namespace {

IsInCup StateIn(const Team& team, CompetitionType cup) {
    return team.teamSeason.isInCup[static_cast<size_t>(cup)];
}

// The cup's Playing clubs in the draw's order, then its SkipNext clubs in world order.
void BuildCupList(ListOfTeams& list, const ListOfTeams& world, CompetitionType cup) {
    for (int i = 0; i < world.Count(); ++i)
        if (const auto team = world.Get(i); team && StateIn(*team, cup) == IsInCup::Playing) list.Add(team);
    list.SortByCupOrder(cup);
    for (int i = 0; i < world.Count(); ++i)
        if (const auto team = world.Get(i); team && StateIn(*team, cup) == IsInCup::SkipNext) list.Add(team);
}

} // namespace

void CupDrawView::Awake() {
    RegisterHandler("OnGridChanged", [this] { OnGridChanged(); });
    RegisterHandler("NextPressed", [this] { NextPressed(); });
    RegisterHandler("PrevPressed", [this] { PrevPressed(); });
    RegisterHandler("BackPressed", [this] { BackPressed(); });
}

void CupDrawView::Initialize(std::shared_ptr<Team> forTeam) {
    SetViewTransparent(true);
    baseTeam = std::move(forTeam);
    viewMode = baseTeam ? CupDrawViewMode::Sale : CupDrawViewMode::Normal;
    nationalCupTeams.Clear();
    internationalCupTeams.Clear();
    if (const DataManager* dm = DataManager::instance) {
        if (dm->allTeams) BuildCupList(nationalCupTeams, *dm->allTeams, CompetitionType::NationalCup);
        const auto last = dm->allDivisions && dm->allDivisions->Count() > 0
                              ? dm->allDivisions->Division(dm->allDivisions->Count() - 1)
                              : nullptr;
        if (dm->allTeams && last && last->Type() == DivisionType::International)
            BuildCupList(internationalCupTeams, *dm->allTeams, CompetitionType::InternationalCup);
    }
    ResetView();
    Update();
}

void CupDrawView::ResetView() {
    ZorView::ResetView();
    nationalCupTitle = LanguageController::Translate("CUP_NATIONALTITLE");
    internationalCupTitle = LanguageController::Translate("CUP_INTERNATIONALTITLE");
    skipCupTitle = LanguageController::Translate("CUP_SKIPTITLE");
    cupMatches = LanguageController::Translate("CUP_MATCHES");
}

void CupDrawView::ForceRearrangeElements() { forceRearrange = REARRANGE_FRAMES; }

void CupDrawView::SetInteractable(const platform::ComponentRef<platform::Button>& button, bool value) {
    if (platform::Button* b = button.Get()) b->interactable = value;
}

void CupDrawView::SetTitle(const std::string& title) const {
    if (platform::Text* text = Util::GetGameObjectText(gameObject(), "Title/Text")) text->text = title;
}

void CupDrawView::OnGridChanged() {
    CheckCurrentLayoutGroup();
    if (listFilled) return;
    if (nationalCupTeams.Count() > 0) {
        currentCompetitionType = CompetitionType::NationalCup;
        SetInteractable(prevButton, false);
        SetInteractable(nextButton, internationalCupTeams.Count() > 0);
        FillList();
    } else if (internationalCupTeams.Count() > 0) {
        currentCompetitionType = CompetitionType::InternationalCup;
        SetInteractable(prevButton, false);
        SetInteractable(nextButton, false);
        FillList();
    } else {
        // No club in either cup: the national cup's title over an empty list, so that the screen shows and
        // its back button can close it.
        SetInteractable(prevButton, false);
        SetInteractable(nextButton, false);
        SetTitle(nationalCupTitle);
        listFilled = true;
        ForceRearrangeElements();
        StartCoroutine(ISetViewTransparent(false), "CupDrawView.ISetViewTransparent");
    }
}

void CupDrawView::FillList() {
    if (platform::RectTransform* grid = cupDrawGroupParent.Get()) {
        GameObject* parent = grid->gameObject();
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (GameObject* child = parent->Child(i); child && !child->IsDestroyed()) GameObject::Destroy(child);
    }
    const bool national = currentCompetitionType == CompetitionType::NationalCup;
    SetTitle(national ? nationalCupTitle : internationalCupTitle);
    FillCupMatchesList(national ? nationalCupTeams : internationalCupTeams);
    if (national) {
        SetInteractable(prevButton, false);
        if (internationalCupTeams.Count() == 0) SetInteractable(nextButton, false);
    } else {
        SetInteractable(nextButton, false);
        if (nationalCupTeams.Count() == 0) SetInteractable(prevButton, false);
    }
    ResetViewOnRequest();
}

void CupDrawView::FillCupMatchesList(const ListOfTeams& teams) {
    platform::RectTransform* grid = cupDrawGroupParent.Get();
    if (!grid || !cupMatchPrefab19 || !cupTeamPrefab19 || !sectionTitlePrefab19) return;
    GameObject* parent = grid->gameObject();
    GameObject* matchBase = PreparePrefabBase(grid, cupMatchPrefab19.Get());
    GameObject* teamBase = PreparePrefabBase(grid, cupTeamPrefab19.Get());
    GameObject* titleBase = PreparePrefabBase(grid, sectionTitlePrefab19.Get());
    for (GameObject* base : {matchBase, teamBase, titleBase})
        if (base) ReloadElementsConfig(base);
    const auto addTitle = [&](const std::string& text) {
        if (!titleBase) return;
        if (GameObject* row = platform::Template::Clone(titleBase, parent)) {
            row->SetActive(true);
            if (platform::Text* label = Util::GetGameObjectText(row, "Text")) label->text = text;
        }
    };

    addTitle(cupMatches);
    ListOfTeams skipping;
    bool darkenThis = false;
    bool darkenNext = false;
    for (int i = 0; i < teams.Count();) {
        const std::shared_ptr<Team> team = teams.Get(i);
        if (StateIn(*team, currentCompetitionType) == IsInCup::SkipNext) {
            skipping.Add(team);
            ++i;
            continue;
        }
        if (GameObject* row = matchBase ? platform::Template::Clone(matchBase, parent) : nullptr) {
            row->SetActive(true);
            DarkenListBackgroundObj(row, darkenThis, darkenNext);
            SetTeam(team, Util::GetGameObject(row, "Team1Prefab"));
            // A club without a partner after it (the cup's winner after the final) leaves the second panel as
            // the template has it.
            if (i + 1 < teams.Count()) SetTeam(teams.Get(i + 1), Util::GetGameObject(row, "Team2Prefab"));
        }
        i += 2;
    }
    if (skipping.Count() > 0) {
        darkenThis = false;
        darkenNext = false;
        addTitle(skipCupTitle);
        skipping.SortByName();
        for (int i = 0; i < skipping.Count(); ++i) {
            GameObject* row = teamBase ? platform::Template::Clone(teamBase, parent) : nullptr;
            if (!row) continue;
            row->SetActive(true);
            DarkenListBackgroundObj(row, darkenThis, darkenNext);
            SetSkipTeam(skipping.Get(i), row);
        }
    }
    for (GameObject* base : {matchBase, teamBase, titleBase})
        if (base) GameObject::Destroy(base);
    listFilled = true;
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "CupDrawView.ISetViewTransparent");
}

void CupDrawView::BindTeam(const std::shared_ptr<Team>& team, GameObject* panel) {
    if (viewMode != CupDrawViewMode::Sale) return;
    auto* button = panel->GetComponentInChildren<platform::Button>(true);
    if (!button) return;
    button->handlerName.clear();
    button->onClick = [this, team] { RunIfOpen("TeamSelected", [this, team] { TeamSelected(team); }); };
}

void CupDrawView::SetTeam(const std::shared_ptr<Team>& team, GameObject* panel) {
    if (!team || !panel) return;
    if (platform::Text* name = Util::GetGameObjectText(panel, "Name")) name->text = team->Name();
    team->DrawLogoOnImage(Util::GetGameObjectImage(panel, "Shirt"));
    BindTeam(team, panel);
}

void CupDrawView::SetSkipTeam(const std::shared_ptr<Team>& team, GameObject* row) {
    if (!team || !row) return;
    if (platform::Text* name = Util::GetGameObjectText(row, "Name")) name->text = team->Name();
    if (team->MyShirt()) team->DrawLogoOnImage(Util::GetGameObjectImage(row, "Shirt"));
    BindTeam(team, row);
}

void CupDrawView::TeamSelected(const std::shared_ptr<Team>& team) {
    if (ScreenController* controller = ScreenController::instance) controller->ShowPlayerListView(team, baseTeam);
}

void CupDrawView::NextPressed() {
    SetInteractable(nextButton, false);
    SetInteractable(prevButton, true);
    currentCompetitionType = currentCompetitionType == CompetitionType::NationalCup ? CompetitionType::InternationalCup
                                                                                    : CompetitionType::NationalCup;
    FillList();
}

void CupDrawView::PrevPressed() {
    SetInteractable(nextButton, true);
    SetInteractable(prevButton, false);
    currentCompetitionType = currentCompetitionType == CompetitionType::NationalCup ? CompetitionType::InternationalCup
                                                                                    : CompetitionType::NationalCup;
    FillList();
}

void CupDrawView::BackPressed() { Close(); }

void CupDrawView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("cupDrawGroupParent", cupDrawGroupParent);
    f.Ref("nextButton", nextButton);
    f.Ref("prevButton", prevButton);
    f.RefObject("cupMatchPrefab19", cupMatchPrefab19);
    f.RefObject("cupTeamPrefab19", cupTeamPrefab19);
    f.RefObject("sectionTitlePrefab19", sectionTitlePrefab19);
    ReportUnknownFields(fields, ctx,
                        {"cupDrawGroupParent", "nextButton", "prevButton", "cupMatchPrefab19", "cupTeamPrefab19",
                         "sectionTitlePrefab19"});
}

} // namespace zorbalo
