// The match-day screen's penalties: the in-match kick on the penalty panel (the present coach picks his taker
// from a list) and the shoot-outs of the ties still level after extra time, kick by kick for every remaining
// match at once. The kicks, their results and the end of a shoot-out are the match engine's.
#include <algorithm>
#include <cctype>

#include "foundation/LanguageController.h"
#include "foundation/SoundManager.h"
#include "foundation/ZorbaloOptions.h"
#include "model/ListOfMatches.h"
#include "model/ListOfPlayers.h"
#include "model/Match.h"
#include "model/ModelTypes.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/matchday/MatchesView.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"
#include "world/GameConstants.h"

namespace zorbalo {

using platform::GameObject;
using platform::NextFrame;
using platform::Seconds;

namespace {

platform::Text* TextAt(GameObject* root, std::string_view path) {
    GameObject* object = root ? root->FindPath(path) : nullptr;
    if (!object) return nullptr;
    if (auto* own = object->GetComponent<platform::Text>()) return own;
    return object->GetComponentInChildren<platform::Text>(true);
}

platform::Image* ImageAt(GameObject* root, std::string_view path) {
    GameObject* object = root ? root->FindPath(path) : nullptr;
    return object ? object->GetComponent<platform::Image>() : nullptr;
}

void SetTextAt(GameObject* root, std::string_view path, std::string value) {
    if (platform::Text* text = TextAt(root, path)) text->text = std::move(value);
}

bool Shooting(const Team& team) {
    return team.teamMatch.penaltyShootoutStatus == PenaltyShootoutStatus::Shooting;
}

} // namespace

// ---- In-match penalties
// ------------------------------------------------------------------------------------

platform::Task MatchesView::ProcessInMatchPenalties() {
    for (int i = 0; matches && i < matches->Count(); ++i) {
        const std::shared_ptr<Match> match = matches->Match(i);
        for (const bool isHome : {true, false}) {
            const Team& kicking = isHome ? *match->homeTeam : *match->awayTeam;
            if (!kicking.teamMatch.waitingForInMatchPenalty) continue;
            if (CoachPresent(*match->homeTeam) || CoachPresent(*match->awayTeam))
                co_await StartInMatchPenaltyPresent(match, isHome, gameTime);
            else
                StartInMatchPenaltyNonHuman(*match, isHome, gameTime);
            // At most one kick a match and minute.
            break;
        }
    }
}

std::shared_ptr<Player> MatchesView::DrawPenaltyTaker(const Team& team) {
    const auto& playing = team.teamMatch.selectedPlayers;
    if (!playing || playing->Empty()) return nullptr;
    return playing->RandomItem(static_cast<int>(PlayerWeightCriteria::Goal));
}

void MatchesView::StartInMatchPenaltyNonHuman(Match& match, bool isHome, int matchMinutes) {
    Team& kicking = isHome ? *match.homeTeam : *match.awayTeam;
    match.ShootPenalty(isHome, DrawPenaltyTaker(kicking), true, matchMinutes);
    kicking.teamMatch.waitingForInMatchPenalty = false;
}

platform::Task MatchesView::StartInMatchPenaltyPresent(std::shared_ptr<Match> match, bool isHome, int) {
    GameObject* panel = penaltyPanel.Get();
    if (panel) {
        SetGameObjectTransparent(panel, true);
        panel->SetActive(true);
    }
    FillPenaltyPanel(*match, isHome);
    co_await Seconds{0};

    const std::shared_ptr<Team> kicking = isHome ? match->homeTeam : match->awayTeam;
    penaltyShootingTeam = kicking;
    std::shared_ptr<Player> taker;
    if (CoachPresent(*kicking)) {
        humanTeamPenaltyPlayer = nullptr;
        if (GameObject* players = panel ? panel->FindPath("PlayersPanel") : nullptr) players->SetActive(true);
        FillPenaltyPlayersPanel();
        while (!humanTeamPenaltyPlayer)
            co_await NextFrame{};
        taker = humanTeamPenaltyPlayer;
    } else {
        taker = DrawPenaltyTaker(*kicking);
    }

    if (GameObject* status = panel ? panel->FindPath("Status") : nullptr) status->SetActive(true);
    SetTextAt(panel, "Status",
              LanguageController::Translate("MATCHES_PENALTYSHOOTER", taker ? taker->Name() : ""));
    const MatchEventType result = match->ShootPenalty(isHome, taker, true, gameTime);
    co_await Seconds{GameConstants::PENALTIES_IN_MATCH_WAIT_TIME};

    const bool goal =
        result == MatchEventType::PenaltyGoalInMatch || result == MatchEventType::PenaltyGoalShootout;
    if (goal && match->HasPresentCoach() && SoundManager::instance && DataManager::instance)
        SoundManager::instance->PlaySound(DataManager::instance->GetMatchEventAudioSource(result), true,
                                          true);
    SetTextAt(panel, "Status", PenaltyResultText(result));
    UpdatePenaltyPanelGoals(*match);
    co_await Seconds{GameConstants::PENALTIES_IN_MATCH_WAIT_TIME};

    if (GameObject* shown = penaltyPanel.Get()) shown->SetActive(false);
    kicking->teamMatch.waitingForInMatchPenalty = false;
    penaltyPlayersListFilled = false;
    humanTeamPenaltyPlayer = nullptr;
}

std::string MatchesView::PenaltyResultText(MatchEventType result) {
    std::string key = "MATCHEVENT_";
    for (const char c : EnumName(result))
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return LanguageController::Translate(key);
}

void MatchesView::FillPenaltyPanel(Match& match, bool) {
    GameObject* panel = penaltyPanel.Get();
    if (!panel) return;
    SetTextAt(panel, "PenaltyHomeTeam/Name", match.homeTeam->Name());
    SetTextAt(panel, "PenaltyAwayTeam/Name", match.awayTeam->Name());
    match.homeTeam->DrawShirtOnImage(ImageAt(panel, "PenaltyHomeTeam/Shirt"));
    match.awayTeam->DrawShirtOnImage(ImageAt(panel, "PenaltyAwayTeam/Shirt"));
    UpdatePenaltyPanelGoals(match);
    ForceRearrangeElements();
}

void MatchesView::UpdatePenaltyPanelGoals(const Match& match) {
    GameObject* panel = penaltyPanel.Get();
    SetTextAt(panel, "PenaltyHomeTeam/Goals", std::to_string(match.homeTeam->teamMatch.goals));
    SetTextAt(panel, "PenaltyAwayTeam/Goals", std::to_string(match.awayTeam->teamMatch.goals));
}

void MatchesView::FillPenaltyPlayersPanel() {
    GameObject* panel = penaltyPanel.Get();
    platform::RectTransform* grid = penaltyPlayersGroupParent.Get();
    Team* kicking = penaltyShootingTeam.get();
    if (!panel || !grid || !kicking) return;
    SetTextAt(panel, "PlayersPanel/Team/Name", kicking->Name());
    kicking->DrawShirtOnImage(ImageAt(panel, "PlayersPanel/Team/Shirt"));

    GameObject* list = grid->gameObject();
    for (int i = 0; i < list->ChildCount(); ++i)
        GameObject::Destroy(list->Child(i));
    GameObject* base = PreparePrefabBase(grid, penaltyPlayerObjPrefab());
    if (!base) return;
    ReloadElementsConfig(base);
    bool darkenThis = false;
    bool darkenNext = false;
    if (const auto& playing = kicking->teamMatch.selectedPlayers)
        for (const auto& item : *playing) {
            const auto player = std::static_pointer_cast<Player>(item);
            GameObject* row = platform::Template::Clone(base, list);
            if (!row) continue;
            row->SetActive(true);
            DarkenListBackgroundObj(row, darkenThis, darkenNext);
            SetTextAt(row, "Position", player->PositionCode());
            SetTextAt(row, "Name", player->GetName());
            SetTextAt(row, "Skill", std::to_string(player->skill));
            if (auto* button = row->GetComponentInChildren<platform::Button>(true)) {
                button->handlerName.clear();
                button->onClick = [this, player] { PenaltyPlayerSelected(player); };
            }
        }
    GameObject::Destroy(base);
    penaltyPlayersListFilled = true;
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "MatchesView.ISetViewTransparent");
}

void MatchesView::PenaltyPlayerSelected(std::shared_ptr<Player> player) {
    humanTeamPenaltyPlayer = std::move(player);
    if (GameObject* panel = penaltyPanel.Get())
        if (GameObject* players = panel->FindPath("PlayersPanel")) players->SetActive(false);
}

void MatchesView::OnPenaltyPlayersGridChanged() {
    CheckCurrentLayoutGroup();
    if (!penaltyPlayersListFilled && penaltyShootingTeam && penaltyPanel && penaltyPanel->activeInHierarchy())
        FillPenaltyPlayersPanel();
}

// ---- Shoot-outs
// --------------------------------------------------------------------------------------------

void MatchesView::ComputeTimeBetweenPenalties() {
    int speed = ZorbaloOptions::penaltiesShootoutSpeedNotPresent;
    if (ZorbaloOptions::IsSimulationFlagActive(ZorbaloOptions::SimulationFlag::Match)) {
        speed = ZorbaloOptions::penaltiesShootoutSpeedSimulation;
    } else if (matches) {
        for (const auto& item : *matches) {
            auto& m = static_cast<Match&>(*item);
            if (!m.CanTerminate(false) && m.HasPresentCoach()) {
                speed = ZorbaloOptions::penaltiesShootoutSpeedPresent;
                break;
            }
        }
    }
    timeBetweenPenalties = 3.3f - 0.3f * static_cast<float>(speed);
}

void MatchesView::RemoveRowButtons(const Match& match) {
    GameObject* row = RowOf(match);
    if (!row) return;
    for (const char* cell : {"HomeTeam", "AwayTeam"})
        if (GameObject* object = row->FindPath(cell))
            if (auto* button = object->GetComponent<platform::Button>()) {
                button->onClick = nullptr;
                button->handlerName.clear();
                button->enabled = false;
            }
}

platform::Task MatchesView::StartPenalties() {
    for (int i = 0; matches && i < matches->Count(); ++i) {
        const std::shared_ptr<Match> match = matches->Match(i);
        PrepareShootout(*match);
        if (!match->HasPresentCoach()) continue;
        const std::shared_ptr<Team> sides[2] = {match->homeTeam, match->awayTeam};
        for (const auto& team : sides)
            if (CoachPresent(*team) && team->teamMatch.numSubstitutionsAvailable > 0)
                co_await ShowSubstitutionScreen(match, team);
    }
    ClearMatchEvents();
    RefreshMatchesGoals();
    matchesInPenaltyShootout = true;
    ComputeTimeBetweenPenalties();
    while (matchesInPenaltyShootout) {
        co_await OnePenaltyShootout(true, gameTime);
        if (matchesInPenaltyShootout) co_await OnePenaltyShootout(false, gameTime);
    }
    co_await Seconds{timeBetweenPenalties};
    for (int i = matches->Count() - 1; i >= 0; --i)
        RemoveMatch(matches->Match(i));
    allMatchesFinished = true;
}

void MatchesView::PrepareShootout(Match& match) {
    match.PreparePenaltyShootout();
    RemoveRowButtons(match);
}

void MatchesView::CallPenaltyTakers(bool isHomeTeam, int minute) {
    for (const auto& item : *matches) {
        auto& m = static_cast<Match&>(*item);
        const std::shared_ptr<Team>& side = isHomeTeam ? m.homeTeam : m.awayTeam;
        if (!Shooting(*side)) continue;
        // A side without takers left calls nobody: the model counts its kick as missed.
        const auto& takers = side->teamMatch.penaltyPlayers;
        m.eventList.emplace_back(MatchEventType::PenaltyPlayer, minute, side,
                                 takers && !takers->Empty() ? takers->Player(0) : nullptr, -1, -1,
                                 isHomeTeam);
    }
}

bool MatchesView::ShootPenaltyTurn(bool isHomeTeam, int minute) {
    bool goesOn = false;
    for (const auto& item : *matches) {
        auto& m = static_cast<Match&>(*item);
        if (!Shooting(isHomeTeam ? *m.homeTeam : *m.awayTeam)) continue;
        m.ShootPenaltyForComputer(isHomeTeam, minute);
        if (m.CheckFinishedPenalties()) goesOn = true;
    }
    return goesOn;
}

platform::Task MatchesView::OnePenaltyShootout(bool isHomeTeam, int minute) {
    ComputeTimeBetweenPenalties();
    ClearMatchEvents();
    matchesInPenaltyShootout = false;
    CallPenaltyTakers(isHomeTeam, minute);
    RefreshMatchesEvents(true);
    co_await Seconds{timeBetweenPenalties / 2.0f};

    matchesInPenaltyShootout = ShootPenaltyTurn(isHomeTeam, minute);
    co_await Seconds{timeBetweenPenalties};

    RefreshPenalties();
    co_await Seconds{timeBetweenPenalties / 2.0f};
}

void MatchesView::RefreshPenalties() {
    RefreshMatchesGoals();
    RefreshMatchesEvents(false);
}

} // namespace zorbalo
