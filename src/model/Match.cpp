// The match engine's draws of a minute and the events they leave, and the gate drawn when a fixture is made.
// Two generators take part and are never swapped: the shared one (goal chances, weighted picks of players,
// the attendance) and the engine's range draws (disallowed goals, injuries, cards, form). Every draw is taken
// only once its step is reached, so that a seed replays a match draw for draw.
#include "model/Match.h"

#include <algorithm>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"

namespace zorbalo {

using platform::Random;

std::string_view EnumName(MatchCupRoundWinner value) {
    switch (value) {
    case MatchCupRoundWinner::None: return "None";
    case MatchCupRoundWinner::Home: return "Home";
    case MatchCupRoundWinner::Away: return "Away";
    }
    return "";
}

namespace {

// What the crash-report log gets for a draw that could not be made; the draw then counts as no event.
void LogDrawFailure(std::string_view draw, std::string_view message) {
    platform::Log::Breadcrumb(fmt::format("{} exception {}", draw, message));
}

// Anything thrown below a draw (a list of the wrong class, a bound the generator refuses) is the same kind of
// failure as the explicit checks: logged, and no event.
template <class F> bool Guarded(std::string_view draw, F&& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        LogDrawFailure(draw, e.what());
        return false;
    }
}

bool CoachIsHuman(const Team& team) { return team.Coach() && team.Coach()->human; }

bool CoachPresentForMatch(const Team& team) {
    return team.Coach() && team.Coach()->Present(ZorbaloOptions::SimulationFlag::Match);
}

// Without a sound service or a data manager (tests, benchmarks) nothing sounds; a null source plays nothing.
void PlayEventSound(MatchEventType eventType, bool vibration) {
    if (!SoundManager::instance || !DataManager::instance) return;
    SoundManager::instance->PlaySound(DataManager::instance->GetMatchEventAudioSource(eventType), vibration);
}

// The club's division price; a club outside every division (built alone by a tool or a test) pays the lowest
// price a division ever asks.
int64_t DivisionTicketPrice(const Team& team) { return team.division ? team.division->GetTicketPrice() : 1; }

} // namespace

// ---- Records ----------------------------------------------------------------------------------

Match::MatchEvent::MatchEvent(MatchEventType eventType, int gameTime, std::shared_ptr<Team> team,
                              std::shared_ptr<Player> player, int goalsHome, int goalsAway, bool isHome)
    : eventType(eventType), gameTime(gameTime), team(std::move(team)), player(std::move(player)),
      goalsHome(goalsHome), goalsAway(goalsAway), isHome(isHome) {}

Match::Match(std::shared_ptr<Team> homeTeam, std::shared_ptr<Team> awayTeam,
             std::shared_ptr<GlobalCalendarEntry> calEntry, int strikersListIndex)
    : ZorObject(false), calEntry(std::move(calEntry)), homeTeam(std::move(homeTeam)), awayTeam(std::move(awayTeam)),
      strikersListIndex(strikersListIndex) {
    ComputeAttendance();
    ComputeTicketPrice();
}

bool Match::HasPresentCoach() const {
    return (homeTeam && CoachPresentForMatch(*homeTeam)) || (awayTeam && CoachPresentForMatch(*awayTeam));
}

bool Match::HasHumanCoach() const {
    return (homeTeam && CoachIsHuman(*homeTeam)) || (awayTeam && CoachIsHuman(*awayTeam));
}

std::shared_ptr<Team> Match::TeamOf(const Team& team) const {
    if (homeTeam.get() == &team) return homeTeam;
    if (awayTeam.get() == &team) return awayTeam;
    return nullptr;
}

void Match::AddEvent(MatchEventType eventType, int gameTime, const Team& team, std::shared_ptr<Player> player,
                     int goalsHome, int goalsAway) {
    eventList.emplace_back(eventType, gameTime, TeamOf(team), std::move(player), goalsHome, goalsAway,
                           CheckTeamPlaysHome(team));
}

int Match::GoalsHome() const { return homeTeam ? homeTeam->teamMatch.goals : 0; }
int Match::GoalsAway() const { return awayTeam ? awayTeam->teamMatch.goals : 0; }

// ---- The minute -------------------------------------------------------------------------------

void Match::CheckForMatchEvents(int matchMinutes) {
    minutesPlayed = matchMinutes;
    if (!homeTeam || !awayTeam) {
        platform::Log::Error("Match::CheckForMatchEvents: a match without both clubs");
        return;
    }
    Team& home = *homeTeam;
    Team& away = *awayTeam;
    if (ScoresGoal(home, away, matchMinutes)) return;
    if (ScoresGoal(away, home, matchMinutes)) return;
    if (CheckDisallowedGoal(matchMinutes)) return;
    if (CheckPlayerInjured(home, matchMinutes)) return;
    if (CheckPlayerInjured(away, matchMinutes)) return;
    if (CheckRedCard(home, matchMinutes)) return;
    if (CheckRedCard(away, matchMinutes)) return;
    if (CheckYellowCard(home, matchMinutes)) return;
    CheckYellowCard(away, matchMinutes);
}

void Match::ChangePlayerDeltaSkill(int /*matchMinutes*/) {
    if (homeTeam) homeTeam->ComputePlayerDeltaSkill();
    if (awayTeam) awayTeam->ComputePlayerDeltaSkill();
}

bool Match::ScoresGoal(Team& myTeam, Team& otherTeam, int matchMinutes) {
    return Guarded("ScoresGoal", [&] {
        // A goal is counted only with someone on the pitch to score it, so the pick below always finds one.
        if (!myTeam.ScoresGoal(*this, matchMinutes, otherTeam)) return false;
        const auto scorer = myTeam.teamMatch.selectedPlayers->GetRandomItem(PlayerWeightCriteria::Goal);
        ++scorer->playerMatch.goalsScored;
        AddEvent(MatchEventType::Goal, matchMinutes, myTeam, scorer, GoalsHome(), GoalsAway());
        return true;
    });
}

bool Match::CheckDisallowedGoal(int matchMinutes) {
    return Guarded("CheckDisallowedGoal", [&] {
        // The first minute of each half never takes back the goal that closed the half before.
        if (matchMinutes == 46 || matchMinutes == 91 || matchMinutes < 1 || eventList.empty()) return false;
        if (Random::Range(0, 1000) > 9) return false;
        MatchEvent& last = eventList.back();
        if (last.eventType != MatchEventType::Goal || last.gameTime != matchMinutes - 1) return false;
        Team* team = last.isHome ? homeTeam.get() : awayTeam.get();
        if (!team || !last.player) {
            LogDrawFailure("CheckDisallowedGoal", "the last goal has no club or no scorer");
            return false;
        }
        // The stored score stays as it was: the event list shows what the crowd saw before the call.
        last.eventType = MatchEventType::DisallowedGoal;
        --team->teamMatch.goals;
        --last.player->playerMatch.goalsScored;
        return true;
    });
}

bool Match::CheckPlayerInjured(Team& myTeam, int matchMinutes) {
    return Guarded("CheckPlayerInjured", [&] {
        const auto& lineUp = myTeam.teamMatch.selectedPlayers;
        if (!lineUp) {
            LogDrawFailure("CheckPlayerInjured", fmt::format("{} has no line-up", myTeam.Name()));
            return false;
        }
        if (lineUp->Count() < 8) return false;
        if (ZorbaloOptions::injuryOnlyIfCoachHuman && !CoachIsHuman(myTeam)) return false;
        if (!(Random::Range(0, 800) < matchMinutes)) return false;
        if (!(Random::Range(0, 400) < ZorbaloOptions::injuryFrequency)) return false;
        const auto player = lineUp->GetRandomItem(PlayerWeightCriteria::Injury);
        if (!player) return false;
        if (CoachPresentForMatch(myTeam)) PlayEventSound(MatchEventType::Injury, false);
        player->SetInjured(Random::Range(1, 10));
        player->playerMatch.injured = true;
        AddEvent(MatchEventType::Injury, matchMinutes, myTeam, player, GoalsHome(), GoalsAway());
        myTeam.teamMatch.forcedSubstitution = true;
        return true;
    });
}

bool Match::CheckRedCard(Team& myTeam, int matchMinutes) {
    return Guarded("CheckRedCard", [&] {
        const auto& lineUp = myTeam.teamMatch.selectedPlayers;
        if (!lineUp) {
            LogDrawFailure("CheckRedCard", fmt::format("{} has no line-up", myTeam.Name()));
            return false;
        }
        if (lineUp->Count() <= 7) return false;
        if (ZorbaloOptions::redCardOnlyIfCoachHuman && !CoachIsHuman(myTeam)) return false;
        if (!(Random::Range(0, 800) < matchMinutes)) return false;
        const int d = Random::Range(0, 300);
        const double frequency = ZorbaloOptions::redCardFrequency;
        if (!(frequency * frequency > d)) return false;
        const auto player = lineUp->GetRandomItem(PlayerWeightCriteria::Card);
        if (!player) return false;
        const int b = Random::Range(static_cast<int>(PlayerBehaviour::FairPlay), static_cast<int>(PlayerBehaviour::Rascal) + 1);
        if (static_cast<int>(player->Behaviour()) < b) return false;
        if (CoachPresentForMatch(myTeam)) PlayEventSound(MatchEventType::RedCard, false);
        player->SetSuspended(Random::Range(1, 3));
        player->playerMatch.SetRedCard(true);
        AddEvent(MatchEventType::RedCard, matchMinutes, myTeam, player, GoalsHome(), GoalsAway());
        myTeam.teamMatch.forcedSubstitution = true;
        return true;
    });
}

bool Match::CheckYellowCard(Team& myTeam, int matchMinutes) {
    return Guarded("CheckYellowCard", [&] {
        const auto& lineUp = myTeam.teamMatch.selectedPlayers;
        if (!lineUp) {
            LogDrawFailure("CheckYellowCard", fmt::format("{} has no line-up", myTeam.Name()));
            return false;
        }
        if (lineUp->Count() <= 7) return false;
        if (ZorbaloOptions::yellowCardOnlyIfCoachHuman && !CoachIsHuman(myTeam)) return false;
        if (!(Random::Range(0, 400) < matchMinutes)) return false;
        if (!(Random::Range(0, 40) < ZorbaloOptions::yellowCardFrequency)) return false;
        if (CoachPresentForMatch(myTeam)) PlayEventSound(MatchEventType::YellowCard, false);
        const auto player = lineUp->GetRandomItem(PlayerWeightCriteria::Card);
        if (!player) return false;
        player->playerMatch.SetYellowCards(player->playerMatch.YellowCards() + 1);
        if (player->playerMatch.YellowCards() == 1) {
            AddEvent(MatchEventType::YellowCard, matchMinutes, myTeam, player, GoalsHome(), GoalsAway());
        } else {
            player->SetSuspended(1);
            AddEvent(MatchEventType::SecondYellowCard, matchMinutes, myTeam, player, GoalsHome(), GoalsAway());
            myTeam.teamMatch.forcedSubstitution = true;
        }
        return true;
    });
}

bool Match::CheckPenalty(Team& myTeam, Team& /*otherTeam*/, int matchMinutes) {
    return Guarded("CheckPenalty", [&] {
        if (!(Random::Range(0, 800) < matchMinutes)) return false;
        const int d = Random::Range(0, 600);
        const float frequency = static_cast<float>(ZorbaloOptions::penaltyFrequency);
        if (!(frequency * frequency > static_cast<float>(d))) return false;
        myTeam.teamMatch.waitingForInMatchPenalty = true;
        return true;
    });
}

// ---- Gate -------------------------------------------------------------------------------------

void Match::ComputeAttendance() {
    if (!homeTeam || !awayTeam) {
        platform::Log::Error("Match::ComputeAttendance: a match without both clubs");
        attendance = 0;
        return;
    }
    const Team& home = *homeTeam;
    const Team& away = *awayTeam;
    // Single precision where the crowd model is single precision; the exponent is the float 1.2 widened.
    const float base = static_cast<float>(2 * home.averageSkill + away.averageSkill);
    const float p = static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(1.2f)));
    const float m = static_cast<float>(static_cast<double>(home.morale + away.morale) * 2.0 /
                                       static_cast<double>(DataManager::TEAM_MORALE_MAX));
    const float u = static_cast<float>(Util::GetRandomDouble());
    const float f = static_cast<float>(static_cast<double>(u) * -0.4 + 1.2);
    const float x = p * 25.0f * m * f;
    int64_t crowd = RoundHalfToEven(x);
    const CompetitionType competition = calEntry ? calEntry->gameCompetition : CompetitionType::None;
    if (competition == CompetitionType::NationalCup || competition == CompetitionType::InternationalCup)
        crowd = static_cast<int64_t>(std::nearbyint(static_cast<double>(crowd) * 1.3));
    const int64_t seats = home.stadium ? home.stadium->NumberSeats() : 0;
    attendance = std::clamp<int64_t>(crowd, 0, std::max<int64_t>(0, seats));
}

void Match::ComputeTicketPrice() {
    if (!homeTeam || !awayTeam) {
        ticketPrice = 1;
        return;
    }
    const CompetitionType competition = calEntry ? calEntry->gameCompetition : CompetitionType::None;
    switch (competition) {
    case CompetitionType::League: ticketPrice = DivisionTicketPrice(*homeTeam); break;
    case CompetitionType::NationalCup:
        ticketPrice = static_cast<int32_t>(
            static_cast<double>(DivisionTicketPrice(*homeTeam) + DivisionTicketPrice(*awayTeam)) / 1.5);
        break;
    case CompetitionType::InternationalCup:
        ticketPrice = DivisionTicketPrice(*homeTeam) + DivisionTicketPrice(*awayTeam);
        break;
    default: ticketPrice = 1; break;
    }
}

int Match::DeltaValueByMax(float average) {
    const float v = Random::value();
    const float sign = average > 0.0f ? 1.0f : (average < 0.0f ? -1.0f : 0.0f);
    const float product = std::fabs(average) * v * sign;
    // A product outside int (only from a value no table holds) takes the nearer end.
    if (!(product > -2147483648.0f)) return std::numeric_limits<int>::min();
    if (!(product < 2147483648.0f)) return std::numeric_limits<int>::max();
    return static_cast<int>(product);
}

} // namespace zorbalo
