// The turn of a season: the season begun, its days played, the cup winners' career events, the titles and the
// end-of-season screens, the close of the season, the coaches' announcements and the news; and the close
// itself, with the human coaches whose clubs went down into a division that takes none losing their clubs.
#include <memory>
#include <vector>

#include "foundation/ScreenControllerInterface.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "model/season/GameManager.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {

namespace {

// The auto-close time of the end-of-season screens: 3 s, or none (they wait for the user) when a human coach
// who follows the rest of the game on this device has a club.
float SecondsToClose(const DataManager& dm) {
    float secondsToClose = 3.0f;
    const ListOfCoaches humans = dm.allCoaches->GetAllHumanCoaches();
    for (const auto& item : humans) {
        const auto& coach = static_cast<const Coach&>(*item);
        if (coach.Present(ZorbaloOptions::SimulationFlag::Other) && coach.MyTeam()) secondsToClose = 0.0f;
    }
    return secondsToClose;
}

// Out here because g++ 12 refuses a braced list that initialises an array inside a coroutine.
std::vector<FireCoach> MustFire() { return {FireCoach::MustFire}; }
constexpr CompetitionType kCups[] = {CompetitionType::NationalCup, CompetitionType::InternationalCup};

bool OtherSimulated() { return ZorbaloOptions::IsSimulationFlagActive(ZorbaloOptions::SimulationFlag::Other); }

} // namespace

std::shared_ptr<Team> GameManager::CupWinner(CompetitionType cupType) {
    const bool played = cupType == CompetitionType::NationalCup        ? ZorbaloOptions::playNationalCup
                        : cupType == CompetitionType::InternationalCup ? ZorbaloOptions::playInternationalCup
                                                                       : false;
    if (!played || !DataManager::instance) return nullptr;
    const ListOfTeams& cup = *DataManager::instance->cupTeams[static_cast<size_t>(cupType)];
    // A cup whose final was not played (switched off during the season, or cut short) still lists several.
    return cup.Count() == 1 ? cup.Get(0) : nullptr;
}

platform::Task GameManager::StartSeasonLoop() {
    for (;;) {
        // The lists are fetched afresh at every step: a load replaces them.
        if (World().stopZorbalo) co_return;
        if (!World().isLoadedGame) BeginSeason();
        co_await LoopMatchDays();
        if (World().stopZorbalo) co_return;

        const float secondsToClose = SecondsToClose(World());
        for (const CompetitionType cup : kCups)
            if (const std::shared_ptr<Team> winner = CupWinner(cup); winner && winner->Coach())
                winner->Coach()->AddEvent(CoachEventType::CupWon, {cup});

        co_await ShowEndSeasonView(secondsToClose);
        if (!OtherSimulated()) {
            co_await ShowBestStrikers(secondsToClose);
            if (ScreenControllerInterface* screens = ScreenControllerInterface::instance)
                co_await screens->ShowCoachScoreView();
        }
        co_await EndOfSeason();
        if (ScreenControllerInterface* screens = ScreenControllerInterface::instance)
            co_await screens->AnnounceCoachEvents();
        if (ScreenControllerInterface* screens = ScreenControllerInterface::instance; screens && !OtherSimulated())
            co_await screens->ShowCoachNews(secondsToClose);
        co_await ShowFacebookScore();
        co_await platform::NextFrame{};
    }
}

platform::Task GameManager::EndOfSeason() {
    {
        DataManager& dm = World();
        dm.allTeams->EndOfSeason();
        dm.allPlayers->EndOfSeason();
        dm.allCoaches->EndOfSeason();
        dm.allDivisions->EndOfSeason();
    }

    // After promotion and relegation: only main divisions take human coaches.
    for (int d = 0; d < World().allDivisions->Count(); ++d) {
        const std::shared_ptr<Division> division = World().allDivisions->Get(d);
        if (division->AcceptsHumanCoaches()) continue;
        std::vector<std::shared_ptr<Team>> clubs;
        for (int i = 0; i < division->teams.Count(); ++i)
            clubs.push_back(division->teams.Get(i));
        for (const auto& club : clubs)
            if (club->Coach() && club->Coach()->human)
                co_await World().TryFireCoach(club, nullptr, MustFire());
    }

    World().properties.currentSeasonNumber += 1;
    World().UpdateCoachPointsInServer(true, false, true);
}

} // namespace zorbalo
