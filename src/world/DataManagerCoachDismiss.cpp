// Coach dismissal after a match day: the clubs that played are looked at in a shuffled order, and each coach
// who may be fired is replaced, but only through a complete chain of invitations
// (DataManagerCoachSearch.cpp); then the firing is carried out, every move of the chain applied in order, and
// each step recorded as a career event and as coach news. The same firing attempt serves the end of season
// and a human coach's resignation.
#include <utility>

#include "foundation/ZorList.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Stopwatch.h"
#include "platform/log/Log.h"
#include "foundation/BooleanObj.h"
#include "world/DataManager.h"
#include "world/Division.h"

namespace zorbalo {

namespace {

// One candidate list for the pass: every coach free to be hired by some club, in employment priority.
std::shared_ptr<ListOfCoaches> AvailableCoachesOf(const ListOfCoaches& coaches) {
    auto available = std::make_shared<ListOfCoaches>(coaches.AvailableCoachesBasic(0));
    platform::Log::Debugf("DataManager::AnalyseCoachDismiss. availableCoachesBasic.Count={}",
                          available->Count());
    return available;
}

ParameterList ClubParameter(const Team& team) {
    return {static_cast<const ZorObject*>(&team)};
}

} // namespace

platform::Task DataManager::AnalyseCoachDismiss() {
    // The engine's clock: headless it follows the fixed step, so a seeded game examines the same clubs on
    // every machine.
    platform::Stopwatch stopwatch = platform::Stopwatch::StartNew();
    ListOfTeams teams(allTeams->Items());
    teams.Shuffle();
    const std::shared_ptr<ListOfCoaches> availableCoachesBasic = AvailableCoachesOf(*allCoaches);

    int processed = 0;
    for (int i = 0; i < teams.Count(); ++i) {
        const std::shared_ptr<Team> team = teams.Team(i);
        ++processed;
        if (team->shallAnalyseCoachDismiss) {
            if (team->Coach() && team->Coach()->CanFire()) {
                std::vector<FireCoach> flags;
                if (team->division && team->division->Type() == DivisionType::Main)
                    flags.push_back(FireCoach::AcceptHuman);
                co_await TryFireCoach(team, availableCoachesBasic, std::move(flags));
            }
            team->shallAnalyseCoachDismiss = false;
        }
        if (stopwatch.ElapsedMilliseconds() >= COACH_DISMISS_PASS_TIME_MAX_MS) break;
    }

    stopwatch.Stop();
    const int numTeams = teams.Count();
    // A world without clubs has processed none of them.
    const int percent = numTeams > 0 ? processed * 100 / numTeams : 0;
    platform::Log::Debugf(
        "DataManager.AnalyseCoachDismiss(). {}. Elapsed time: {}ms\nProcessed teams: {}% {}/{}",
        gameObject()->name, stopwatch.ElapsedMilliseconds(), percent, processed, numTeams);
}

platform::Task DataManager::TryFireCoach(std::shared_ptr<Team> team1,
                                         std::shared_ptr<ListOfCoaches> availableCoachesBasic,
                                         std::vector<FireCoach> flags) {
    return TryFireCoach(std::move(team1), std::move(availableCoachesBasic),
                        std::make_shared<BooleanObj>(false), std::move(flags));
}

platform::Task DataManager::TryFireCoach(std::shared_ptr<Team> team1,
                                         std::shared_ptr<ListOfCoaches> availableCoachesBasic,
                                         std::shared_ptr<BooleanObj> coachWasFired,
                                         std::vector<FireCoach> flags) {
    const std::shared_ptr<Coach> coach1 = team1->Coach();
    if (!coach1) {
        platform::Log::Warningf("*** TryFireCoach() Team: {} has no coach to replace", team1->Name());
        co_return;
    }
    if (!availableCoachesBasic) availableCoachesBasic = AvailableCoachesOf(*allCoaches);
    // He may close a chain himself by taking a club further down.
    if (!availableCoachesBasic->Contains(coach1)) availableCoachesBasic->Add(coach1);

    auto coachInvitations = std::make_shared<ZorList>();
    coach1->SetTryingToFire(true);
    platform::Log::Debugf("*** TryFireCoach() Team: {}, Coach: {}", team1->Name(), coach1->Name());

    auto substituteFound = std::make_shared<BooleanObj>(false);
    co_await FindSubstituteCoach_New(team1, availableCoachesBasic, 0, coachInvitations, substituteFound,
                                     flags);

    if (substituteFound->Value()) {
        const bool isResign = Coach::HasFireCoachFlag(flags, FireCoach::Resign);
        coach1->AddEvent(isResign ? CoachEventType::Resigned : CoachEventType::Fired, ClubParameter(*team1));
        properties.coachEventNews.Add(
            std::make_shared<Coach::CoachEventNews>(coach1, team1, nullptr, isResign));
        // In chain order, so each coach's club is still the one he leaves, except for the fired coach closing
        // the chain: he has lost his club by then and is recorded as hired.
        for (const auto& item : *coachInvitations) {
            const auto& invitation = static_cast<const Coach::Invitation&>(*item);
            const std::shared_ptr<Coach>& c = invitation.coach;
            const std::shared_ptr<Team>& t = invitation.team;
            if (c->MyTeam()) {
                c->AddEvent(CoachEventType::Invited, ClubParameter(*t));
                properties.coachEventNews.Add(
                    std::make_shared<Coach::CoachEventNews>(nullptr, t, c, ClubOf(*c), nullptr, false));
            } else {
                c->AddEvent(CoachEventType::Hired, ClubParameter(*t));
                properties.coachEventNews.Add(
                    std::make_shared<Coach::CoachEventNews>(nullptr, nullptr, nullptr, t, c, false));
            }
            t->SetCoach(c);
        }
        coachWasFired->Value(true);
    }

    coach1->SetTryingToFire(false);
    platform::Log::Debugf("*** TryFireCoach() END Team: {}, Coach: {}", team1->Name(), coach1->Name());
    co_await platform::NextFrame{};
}

} // namespace zorbalo
