// The match-day screen's opening, its rows (division groups, team cells, scores, events, attendance), the
// clock's face, the scrolling to the human coach's division and the taps on the clubs.
#include "screens/matchday/MatchesView.h"
#include "screens/matchday/SubstitutionsView.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "foundation/CompositeFormat.h"
#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfMatches.h"
#include "model/Match.h"
#include "model/Stadium.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "ui/ResizeCellGroup.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {

using platform::GameObject;

// ---- Minute handlers
// ---------------------------------------------------------------------------------------

void MatchesView::MinuteHandlers::Add(const Match* match, std::function<void(int)> handler) {
    handlers_.emplace_back(match, std::move(handler));
}

void MatchesView::MinuteHandlers::RemoveOf(const Match* match) {
    std::erase_if(handlers_, [match](const auto& entry) { return entry.first == match; });
}

void MatchesView::MinuteHandlers::Invoke(int minute) const {
    for (const auto& [match, handler] : handlers_)
        handler(minute);
}

// ---- Opening
// -----------------------------------------------------------------------------------------------

void MatchesView::Awake() {
    RegisterHandler("PausePressed", [this] { PausePressed(); });
    RegisterHandler("OnMatchesGridChanged", [this] { OnMatchesGridChanged(); });
    RegisterHandler("OnPenaltyPlayersGridChanged", [this] { OnPenaltyPlayersGridChanged(); });
}

void MatchesView::Initialize(std::shared_ptr<ListOfMatches> dayMatches) {
    platform::Log::Breadcrumb("MATCHES START");
    if (DataManager* dm = DataManager::instance) {
        dm->recordedMatches->Clear();
        if (dayMatches)
            for (const auto& item : *dayMatches)
                dm->recordedMatches->Add(item);
    }
    matches = std::move(dayMatches);
    ResetView();
    ComputeActiveSpeed();
    Update();
    StartMatches();
    // A day without matches has nothing to play: it is over at once.
    if (!matches || matches->Empty()) allMatchesFinished = true;
    if (ScreenController::instance) ScreenController::instance->HideLoadingView();
}

platform::Task MatchesView::WaitForMatchesFinished() {
    // Run on the controller: a screen destroyed meanwhile ends the wait too.
    const platform::ObjectRef self = gameObject()->Ref();
    while (self.Alive() && !allMatchesFinished)
        co_await platform::NextFrame{};
}

void MatchesView::ResetView() {
    ZorView::ResetView();
    DataManager* dm = DataManager::instance;
    if (!dm) return;
    const GameProperties& p = dm->properties;
    auto entry = p.globalCalendar.GlobalCalendarEntry(p.gameDay.currentCalendarDay);
    if (!entry) return;
    curCalendarEntry = entry;
    if (platform::Text* title = matchesTitle.Get())
        title->text = CompositeFormat::FormatWith("{0} - {1}", p.currentSeasonNumber, entry->GetTitle()).text;
}

void MatchesView::ForceRearrangeElements() {
    ForceRearrange(REARRANGE_FRAMES);
}

void MatchesView::Update() {
    if (LanguageChanged()) ResetView();
    // The group panels follow the list's width; their rows keep the height they were built with.
    if (matchesStarted)
        if (auto* grid = matchesGroupParent
                             ? matchesGroupParent->gameObject()->GetComponent<platform::GridLayoutGroup>()
                             : nullptr)
            for (const auto& group : divisionGroupList)
                if (auto* inner =
                        group ? group->gameObject()->GetComponent<platform::GridLayoutGroup>() : nullptr)
                    inner->cellSize.x = grid->cellSize.x;
    ZorView::Update();
}

void MatchesView::ComputeActiveSpeed() {
    using Flag = ZorbaloOptions::SimulationFlag;
    if (ZorbaloOptions::IsSimulationFlagActive(Flag::Match))
        activeMatchSpeed = ZorbaloOptions::matchSpeedSimulation;
    else if (!matches)
        activeMatchSpeed = 5;
    else if (matches->HasCoachPresent(Flag::Match))
        activeMatchSpeed = ZorbaloOptions::matchSpeedHuman;
    else
        activeMatchSpeed = ZorbaloOptions::matchSpeedNoHuman;
}

void MatchesView::OnMatchesGridChanged() {
    CheckCurrentLayoutGroup();
    if (!matchesStarted) StartMatches();
}

// ---- Building the rows
// -------------------------------------------------------------------------------------

void MatchesView::AddMinuteHandlers(Match& match) {
    Match* m = &match;
    OnMinutePassed.Add(m, [m](int minute) { m->CheckForMatchEvents(minute); });
    OnMinutePassed.Add(m, [m](int minute) { m->ChangePlayerDeltaSkill(minute); });
}

void MatchesView::StartMatches() {
    if (!matches || matches->Empty()) return;
    // Without its template (the headless match day of tests and benchmarks) the day is played by the same
    // steps, without rows.
    platform::RectTransform* grid = matchesGroupParent.Get();
    const bool withRows = grid && matchObjPrefab() && divisionObjPrefab();
    if (withRows) {
        matchObjBase = PreparePrefabBase(grid, matchObjPrefab());
        divisionObjBase = PreparePrefabBase(grid, divisionObjPrefab());
        ReloadElementsConfig(matchObjBase.Get());
        ReloadElementsConfig(divisionObjBase.Get());
    }

    const std::shared_ptr<Match> first = matches->Match(0);
    const bool leagueDay = first->Competition() == CompetitionType::League;
    if (withRows) {
        if (leagueDay)
            FillDivisions();
        else
            FillCupDivision(" ");
    }

    matchObjList.clear();
    bool darken = false;
    for (const auto& item : *matches) {
        auto& m = static_cast<Match&>(*item);
        AddMinuteHandlers(m);
        if (withRows) SetMatch(m, m.Competition() == CompetitionType::League, darken);
        darken = !darken;
    }

    if (withRows) SizeGroupsAndScroll(leagueDay);
    matchesStarted = true;
    StartCoroutine(StartTimer(), "MatchesView.StartTimer");
}

void MatchesView::SizeGroupsAndScroll(bool leagueDay) {
    DataManager* dm = DataManager::instance;
    platform::RectTransform* grid = matchesGroupParent.Get();
    // A group is as tall as its title and its rows: a league group holds one row per pair of the first
    // division's clubs, the cup's single group every match.
    if (auto* gridLayout = grid->gameObject()->GetComponent<platform::GridLayoutGroup>()) {
        const float rowHeight = gridLayout->cellSize.y;
        int rows = matches->Count();
        if (leagueDay) {
            const auto division = dm && dm->allDivisions ? dm->allDivisions->Division(0) : nullptr;
            rows = division ? division->teams.Count() / 2 : 0;
        }
        for (const auto& group : divisionGroupList)
            if (auto* inner =
                    group ? group->gameObject()->GetComponent<platform::GridLayoutGroup>() : nullptr)
                inner->cellSize = gridLayout->cellSize;
        gridLayout->cellSize.y = rowHeight * static_cast<float>(rows + 1);
        // The sizer keeps following the list's width, no longer its height.
        if (auto* sizer = grid->gameObject()->GetComponent<ResizeCellGroup>()) {
            sizer->autoResizeHeight = false;
            sizer->lastSize = gridLayout->cellSize;
        }
    }

    // The scroll position is set at once and again once the list has its laid-out height.
    const auto scrollToStart = [this, leagueDay] {
        if (!leagueDay || !matches)
            ResetToTopScroll();
        else if (matches->HasCoachPresent(ZorbaloOptions::SimulationFlag::Match))
            ShowDivisionWithHumanCoach(true);
        else if (matches->HasCoachHuman())
            ShowDivisionWithHumanCoach(false);
        else
            ResetToTopScroll();
    };
    scrollToStart();

    // The row cells carry no styled components, so the restyle keeps the clubs' colours.
    ReloadElementsConfig();
    GameObject::Destroy(matchObjBase.Get());
    GameObject::Destroy(divisionObjBase.Get());
    ZorView::ForceRearrangeElements(REARRANGE_FRAMES, scrollToStart);
    StartCoroutine(ISetViewTransparent(false), "MatchesView.ISetViewTransparent");
}

namespace {

// A copy of the group base under the grid with its title.
platform::RectTransform* AddGroup(const GameObject* base, platform::RectTransform* grid,
                                  const std::string& title) {
    GameObject* group = platform::Template::Clone(base, grid->gameObject());
    if (!group) return nullptr;
    group->SetActive(true);
    if (auto* text = group->GetComponentInChildren<platform::Text>(true)) text->text = title;
    return group->GetComponent<platform::RectTransform>();
}

} // namespace

void MatchesView::FillDivisions() {
    DataManager* dm = DataManager::instance;
    if (!dm || !dm->allDivisions) return;
    for (const auto& item : *dm->allDivisions) {
        const auto& division = static_cast<const Division&>(*item);
        if (division.Type() != DivisionType::Main) continue;
        divisionGroupList.emplace_back(
            AddGroup(divisionObjBase.Get(), matchesGroupParent.Get(), division.GetName()));
    }
}

void MatchesView::FillCupDivision(const std::string& titleText) {
    divisionGroupList.emplace_back(AddGroup(divisionObjBase.Get(), matchesGroupParent.Get(), titleText));
}

void MatchesView::SetMatch(Match& match, bool isLeague, bool darkenThis) {
    size_t groupIndex = 0;
    if (isLeague && match.homeTeam->division)
        groupIndex = static_cast<size_t>(std::max(0, match.homeTeam->division->number - 1));
    if (groupIndex >= divisionGroupList.size() || !divisionGroupList[groupIndex]) {
        platform::Log::Errorf("MatchesView: no group for the match of {}", match.homeTeam->Name());
        return;
    }
    GameObject* row =
        platform::Template::Clone(matchObjBase.Get(), divisionGroupList[groupIndex]->gameObject());
    if (!row) return;
    row->SetActive(true);
    DarkenListBackgroundObj(row, darkenThis);
    SetTeam(*match.homeTeam, row->FindPath("HomeTeam"), match, true);
    SetTeam(*match.awayTeam, row->FindPath("AwayTeam"), match, false);
    SetEvent(row->FindPath("Event"));
    if (GameObject* spectators = row->FindPath("Spectators")) {
        if (auto* text = spectators->GetComponentInChildren<platform::Text>(true))
            text->text = std::to_string(match.attendance / 1000);
        if (auto* image = spectators->GetComponent<platform::Image>(); image && DataManager::instance) {
            const bool full =
                match.homeTeam->stadium && match.attendance == match.homeTeam->stadium->NumberSeats();
            image->color =
                full ? DataManager::instance->COLOR_STADIUM_FULL : DataManager::instance->COLOR_STADIUM_EMPTY;
        }
    }
    matchObjList[&match] = row->Ref();
}

namespace {

// The first image of a team cell or its "Goals", on the object itself or below it.
platform::Image* FirstImage(GameObject* object) {
    if (!object) return nullptr;
    if (auto* own = object->GetComponent<platform::Image>()) return own;
    return object->GetComponentInChildren<platform::Image>(true);
}

void SetGoals(const Team& team, GameObject* cell, const Match& match, bool isHome, int fontSize) {
    GameObject* goals = cell ? cell->FindPath("Goals") : nullptr;
    if (!goals) return;
    if (auto* text = goals->GetComponentInChildren<platform::Text>(true)) {
        text->text = team.GetGoalsString(match, isHome, fontSize);
        text->color = team.GetGoalTextColor();
    }
    if (auto* image = FirstImage(goals)) image->color = team.GetGoalBackgroundColor();
}

int FontSizeOfGoals(GameObject* cell) {
    GameObject* goals = cell ? cell->FindPath("Goals") : nullptr;
    auto* text = goals ? goals->GetComponentInChildren<platform::Text>(true) : nullptr;
    return text ? text->fontSize : 14;
}

} // namespace

void MatchesView::SetTeam(Team& team, GameObject* teamObj, Match& match, bool isHome) {
    if (!teamObj) return;
    if (GameObject* name = teamObj->FindPath("Name"))
        if (auto* text = name->GetComponent<platform::Text>()) {
            text->text = team.ScreenName();
            text->color = Util::ParseColor(team.textColor);
        }
    if (auto* background = FirstImage(teamObj)) background->color = Util::ParseColor(team.backgroundColor);
    SetGoals(team, teamObj, match, isHome, FontSizeOfGoals(teamObj));
    if (auto* button = teamObj->GetComponent<platform::Button>()) {
        button->onClick = nullptr;
        button->handlerName.clear();
        const std::shared_ptr<Team> club = isHome ? match.homeTeam : match.awayTeam;
        const Match* m = &match;
        button->onClick = [this, club, m] {
            for (const auto& item : *matches)
                if (item.get() == m) {
                    OnTeamClick(club, std::static_pointer_cast<Match>(item));
                    return;
                }
        };
    }
}

void MatchesView::SetEvent(GameObject* eventObj) {
    GameObject* description = eventObj ? eventObj->FindPath("Description") : nullptr;
    if (auto* text = description ? description->GetComponent<platform::Text>() : nullptr) text->text.clear();
}

GameObject* MatchesView::RowOf(const Match& match) const {
    const auto found = matchObjList.find(&match);
    return found == matchObjList.end() ? nullptr : found->second.Get();
}

// ---- Scores and events
// -------------------------------------------------------------------------------------

void MatchesView::RefreshMatchesGoals() {
    try {
        if (!matches || matches->Empty()) return;
        if (goalsFontSize_ == 0)
            if (GameObject* row = RowOf(*matches->Match(0)))
                goalsFontSize_ = FontSizeOfGoals(row->FindPath("HomeTeam"));
        const int fontSize = goalsFontSize_ > 0 ? goalsFontSize_ : 14;
        for (const auto& item : *matches) {
            const auto& m = static_cast<const Match&>(*item);
            GameObject* row = RowOf(m);
            if (!row) continue;
            SetGoals(*m.homeTeam, row->FindPath("HomeTeam"), m, true, fontSize);
            SetGoals(*m.awayTeam, row->FindPath("AwayTeam"), m, false, fontSize);
        }
    } catch (const std::exception& e) {
        platform::Log::Breadcrumb(fmt::format("RefreshMatchesGoals exception {}", e.what()));
        platform::Log::Errorf("RefreshMatchesGoals exception {}", e.what());
    }
}

void MatchesView::RefreshMatchesEvents(bool clearForFinishedCupMatches) {
    try {
        if (!matches) return;
        for (const auto& item : *matches) {
            auto& m = static_cast<Match&>(*item);
            if (!m.eventList.empty()) RefreshEvent(m, clearForFinishedCupMatches);
        }
    } catch (const std::exception& e) {
        platform::Log::Breadcrumb(fmt::format("RefreshMatchesEvents exception {}", e.what()));
        platform::Log::Errorf("RefreshMatchesEvents exception {}", e.what());
    }
}

namespace {

struct EventCell {
    GameObject* event = nullptr;
    platform::Text* description = nullptr;
    platform::Image* image = nullptr;
};

EventCell EventCellOf(GameObject* row) {
    EventCell cell;
    cell.event = row ? row->FindPath("Event") : nullptr;
    if (!cell.event) return cell;
    if (GameObject* d = cell.event->FindPath("Description"))
        cell.description = d->GetComponent<platform::Text>();
    if (GameObject* i = cell.event->FindPath("Image")) cell.image = i->GetComponent<platform::Image>();
    return cell;
}

void EmptyEventCell(const EventCell& cell) {
    if (cell.event) cell.event->SetActive(true);
    if (cell.description) cell.description->text.clear();
    if (cell.image) cell.image->enabled = false;
}

} // namespace

void MatchesView::RefreshEvent(Match& match, bool clearForFinishedCupMatches) {
    const Match::MatchEvent* last = match.GetLastPrintableEvent();
    if (!last || match.skipDisplayEvents) return;
    const EventCell cell = EventCellOf(RowOf(match));
    if (!cell.event) return;
    if (clearForFinishedCupMatches && match.matchCupRoundWinner != MatchCupRoundWinner::None) {
        EmptyEventCell(cell);
        return;
    }
    cell.event->SetActive(true);
    if (cell.description) cell.description->text = last->GetTextDescription(true, true);
    if (cell.image) {
        cell.image->enabled = true;
        cell.image->sprite = last->GetSprite();
        cell.image->color =
            cell.image->sprite ? platform::UiColor{1, 1, 1, 1} : platform::UiColor{1, 1, 1, 0};
    }
}

void MatchesView::ClearMatchEvents() {
    if (!matches) return;
    for (const auto& item : *matches) {
        auto& m = static_cast<Match&>(*item);
        EmptyEventCell(EventCellOf(RowOf(m)));
        if (m.matchCupRoundWinner != MatchCupRoundWinner::None) m.skipDisplayEvents = true;
    }
}

// ---- Clock face
// --------------------------------------------------------------------------------------------

Color MatchesView::ClockColor(int minute) {
    const DataManager* dm = DataManager::instance;
    if (!dm) return Color{1, 1, 1, 1};
    if (minute == 45 || minute == 90 || minute == 120) return dm->COLOR_CLOCK_FINISHED;
    if ((minute >= 0 && minute <= 40) || (minute >= 46 && minute <= 85) || (minute >= 91 && minute <= 115))
        return dm->COLOR_CLOCK_NORMAL;
    return dm->COLOR_CLOCK_ENDING;
}

float MatchesView::ClockFill(int minute) {
    if (minute == 45 || minute == 90) return 0.75f;
    return static_cast<float>(minute % 45) / 60.0f;
}

void MatchesView::UpdateClock() {
    if (platform::Text* text = gameClockText.Get()) text->text = std::to_string(gameTime);
    if (platform::Image* dial = gameClockSlice.Get()) {
        dial->color = ClockColor(gameTime);
        dial->fillAmount = ClockFill(gameTime);
    }
}

// ---- Scrolling
// ---------------------------------------------------------------------------------------------

platform::ScrollRect* MatchesView::MatchesScroll() const {
    return gameObject()->GetComponentInChildren<platform::ScrollRect>(true);
}

void MatchesView::ResetToTopScroll() {
    if (platform::ScrollRect* scroll = MatchesScroll()) scroll->SetVerticalNormalizedPosition(1.0f);
}

float MatchesView::GroupScrollPosition(int k, int n, float viewHeight, float cellHeight, float spacing) {
    const float step = cellHeight + spacing;
    if (step * static_cast<float>(n) <= viewHeight) return 1.0f;
    return std::clamp(1.0f - step * static_cast<float>(k) / (step * static_cast<float>(n) - viewHeight), 0.0f,
                      1.0f);
}

void MatchesView::ShowDivisionWithHumanCoach(bool onlyIfPresent) {
    if (!matches) return;
    const Match* found = nullptr;
    for (const auto& item : *matches) {
        const auto& m = static_cast<const Match&>(*item);
        if (onlyIfPresent ? m.HasPresentCoach() : m.HasHumanCoach()) {
            found = &m;
            break;
        }
    }
    if (!found) return;
    platform::ScrollRect* scroll = MatchesScroll();
    platform::RectTransform* grid = matchesGroupParent.Get();
    auto* layout = grid ? grid->gameObject()->GetComponent<platform::GridLayoutGroup>() : nullptr;
    if (!scroll || !layout) return;
    const int k = found->homeTeam->division ? found->homeTeam->division->number - 1 : 0;
    const float h = platform::RectTransform::RectOf(scroll->gameObject()).height;
    int n = 0;
    for (int i = 0; i < grid->gameObject()->ChildCount(); ++i)
        if (!grid->gameObject()->Child(i)->IsDestroyed()) ++n;
    scroll->SetVerticalNormalizedPosition(
        GroupScrollPosition(k, n, h, layout->cellSize.y, layout->spacing.y));
}

// ---- Taps and the pause button
// -----------------------------------------------------------------------------

void MatchesView::OnTeamClick(std::shared_ptr<Team> team, std::shared_ptr<Match> match) {
    if (pausingAfterMatch || !team || !match) return;
    ScreenController* controller = ScreenController::instance;
    if (!controller) return;
    gamePaused = true;
    const SubstitutionsView::RunMode mode =
        CoachPresent(*team) ? SubstitutionsView::RunMode::Substitutions : SubstitutionsView::RunMode::ReadOnly;
    platform::ObjectRef self = gameObject()->Ref();
    platform::StartTask(controller->gameObject(),
                        controller->ShowSubstitutionView(
                            match, team, mode,
                            [this, self] {
                                if (self.Alive()) gamePaused = false;
                            },
                            false, gameTime),
                        "MatchesView.OnTeamClick");
}

void MatchesView::PausePressed() {
    gamePaused = true;
    StartCoroutine(WaitForUnpause(), "MatchesView.WaitForUnpause");
}

bool MatchesView::CoachPresent(const Team& team) {
    return team.Coach() && team.Coach()->Present(ZorbaloOptions::SimulationFlag::Match);
}

// ---- Template
// ----------------------------------------------------------------------------------------------

void MatchesView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.RefObject("matchObjPrefab19", matchObjPrefab19);
    f.RefObject("divisionObjPrefab19", divisionObjPrefab19);
    f.RefObject("penaltyPlayerObjPrefab19", penaltyPlayerObjPrefab19);
    f.Ref("gameClockText", gameClockText);
    f.Ref("gameClockSlice", gameClockSlice);
    f.Ref("matchesTitle", matchesTitle);
    f.Ref("matchesGroupParent", matchesGroupParent);
    f.RefObject("penaltyPanel", penaltyPanel);
    f.Ref("penaltyPlayersGroupParent", penaltyPlayersGroupParent);
    ReportUnknownFields(fields, ctx,
                        {"matchObjPrefab19", "divisionObjPrefab19", "penaltyPlayerObjPrefab19",
                         "gameClockText", "gameClockSlice", "matchesTitle", "matchesGroupParent",
                         "penaltyPanel", "penaltyPlayersGroupParent"});
}

} // namespace zorbalo
