// The start of a season: the season-start hooks, the national and international cups with their draws, and
// the global calendar with the cup rounds spread among the league rounds. The cup arithmetic is done on
// whole numbers with bit operations: a floating-point logarithm one unit off in its last place would add or
// drop a stage for some club counts.
#include "model/season/GameManager.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "foundation/ZorbaloOptions.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "world/DataManager.h"
#include "world/GlobalCalendar.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {

namespace {

// The international cup takes its first division's leaders and fills up to this many with foreign clubs.
constexpr int kLeadersInInternationalCup = 4;
constexpr int kInternationalCupClubsMax = 16;

// The enumerator's value is the slot of a cup both in the world's cupTeams and in each club's
// isInCup, cupOrder and goalsFirstLeg arrays.
size_t CupIndex(CompetitionType cupType) {
    return static_cast<size_t>(cupType);
}

bool IsCup(CompetitionType cupType) {
    return cupType == CompetitionType::NationalCup || cupType == CompetitionType::InternationalCup;
}

void EnterCup(ListOfTeams& cup, const std::shared_ptr<Team>& team, CompetitionType cupType) {
    cup.Add(team);
    team->teamSeason.isInCup[CupIndex(cupType)] = IsInCup::Playing;
}

} // namespace

// Looks the instance up on every call and throws when there is none, so callers can use the
// reference without a null check.
DataManager& GameManager::World() {
    if (!DataManager::instance) throw std::logic_error("GameManager: there is no data manager");
    return *DataManager::instance;
}

// Rounds needed to bring the clubs down to one, the base-two logarithm rounded up: 16 clubs give
// bit_width(15) = 4, 17 give bit_width(16) = 5. Zero or one club needs none.
int GameManager::CupStages(int clubs) {
    if (clubs <= 1) return 0;
    return std::bit_width(static_cast<uint32_t>(clubs - 1));
}

// How many clubs must play now so that a power of two goes on. With 20 clubs bit_floor(19) is 16,
// so 2 * (20 - 16) = 8 play; their 4 winners and the 12 that sit out make 16. With 16 clubs
// bit_floor(15) is 8 and all 16 play.
int GameManager::CupClubsPlaying(int clubs) {
    if (clubs <= 0) return 0;
    // For a single club the power of two counts as 0.
    const uint32_t power = clubs == 1 ? 0u : std::bit_floor(static_cast<uint32_t>(clubs - 1));
    return 2 * (clubs - static_cast<int>(power));
}

// The cups must be filled before the calendar is built, because the number of cup rounds put into
// it comes from the length of each cup's list.
void GameManager::BeginSeason() {
    DataManager& dm = World();
    dm.properties.gameDay.currentCalendarDay = 0;

    dm.allTeams->BeginSeason();
    dm.allPlayers->BeginSeason();
    dm.allCoaches->BeginSeason();
    dm.allDivisions->BeginSeason();

    StartNationalCup();
    StartInternationalCup();
    StartGlobalCalendar();

    // Empty lists rather than empty slots, so that a reader before the first update finds no list missing.
    dm.strikers.clear();
    for (int i = 0; i < dm.properties.numStrikersLists; ++i)
        dm.strikers.push_back(std::make_shared<ListOfPlayers>());

    // A consistency check only: a mismatch between the squads and the full player list is logged
    // and the season still starts.
    int64_t inSquads = 0;
    for (const auto& item : *dm.allTeams)
        inSquads += static_cast<const Team&>(*item).Players()->Count();
    if (inSquads != dm.allPlayers->Count())
        platform::Log::Errorf("BeginSeason(). Player count in all teams: {}. allPlayers.count: {}", inSquads,
                              dm.allPlayers->Count());
}

void GameManager::StartNationalCup() {
    DataManager& dm = World();
    ListOfTeams& cup = *dm.cupTeams[CupIndex(CompetitionType::NationalCup)];
    cup.Clear();
    for (const auto& item : *dm.allDivisions) {
        const auto& division = static_cast<const Division&>(*item);
        if (division.Type() != DivisionType::Main && division.Type() != DivisionType::Regional) continue;
        for (int i = 0; i < division.teams.Count(); ++i)
            EnterCup(cup, division.teams.Get(i), CompetitionType::NationalCup);
    }
    CupDraw(CompetitionType::NationalCup);
}

void GameManager::StartInternationalCup() {
    DataManager& dm = World();
    constexpr CompetitionType kCup = CompetitionType::InternationalCup;
    ListOfTeams& cup = *dm.cupTeams[CupIndex(kCup)];
    cup.Clear();
    // A first division of fewer than four clubs sends all of them.
    if (const auto first = dm.allDivisions->Division(0)) {
        const int leaders = std::min(kLeadersInInternationalCup, first->teams.Count());
        for (int i = 0; i < leaders; ++i)
            EnterCup(cup, first->teams.Get(i), kCup);
    }

    std::shared_ptr<Division> international;
    for (int i = 0; i < dm.allDivisions->Count() && !international; ++i)
        if (dm.allDivisions->Get(i)->Type() == DivisionType::International)
            international = dm.allDivisions->Get(i);
    // Emptying the list drops the leaders entered above; with no clubs CupStages gives 0, so this
    // cup gets no days in the calendar.
    if (!international) {
        cup.Clear();
        return;
    }

    // Each club picked leaves this local list, so it cannot be drawn twice, and the loop ends when
    // the cup is full or the candidates run out.
    ListOfTeams candidates = international->teams;
    while (cup.Count() < kInternationalCupClubsMax && !candidates.Empty()) {
        const auto picked = candidates.GetRandomItem(TeamWeightCriteria::InternationalCupSelection);
        EnterCup(cup, picked, kCup);
        candidates.Remove(picked);
    }
    CupDraw(kCup);
}

// The league goes in first because the cup rounds are spread over the entries already there; the
// international cup is therefore spaced over the league and the national cup together.
void GameManager::StartGlobalCalendar() {
    DataManager& dm = World();
    GlobalCalendar& calendar = dm.properties.globalCalendar;
    calendar.Clear();
    AddLeagueCalendarEntries(calendar);
    AddCupCalendarEntries(calendar, CompetitionType::NationalCup, ZorbaloOptions::nationalCupTwoLegsRounds);
    AddCupCalendarEntries(calendar, CompetitionType::InternationalCup,
                          ZorbaloOptions::internationalCupTwoLegsRounds);
    // Numbered only once everything is in, since each insertion shifts the entries behind it.
    for (int i = 0; i < calendar.Count(); ++i)
        calendar.Get(i)->index = i;
    for (const auto& item : *dm.allTeams)
        static_cast<Team&>(*item).StartCalendar();
}

// Every club meets each other club of its division twice: 20 clubs give 38 rounds, and round 38 is
// flagged as the last.
void GameManager::AddLeagueCalendarEntries(GlobalCalendar& calendar) {
    const int rounds = World().TeamsPerDivision() * 2 - 2;
    for (int round = 1; round <= rounds; ++round)
        calendar.Add(std::make_shared<GlobalCalendarEntry>(MatchType::League, CompetitionType::League, round,
                                                           round == rounds));
}

// A cup entry's round is its number of ties, so 1 is the final, 2 the semi-finals and 4 the
// quarter-finals. Working from the back keeps the positions still to be used unshifted. With 38
// entries and 16 clubs there are 4 stages 9 apart, and single legs go in at 38, 29, 20 and 11.
void GameManager::AddCupCalendarEntries(GlobalCalendar& calendar, CompetitionType cupType,
                                        bool twoLegsRounds) {
    if (!IsCup(cupType)) return;
    const int stages = CupStages(World().cupTeams[CupIndex(cupType)]->Count());
    if (stages <= 0) return;
    auto entry = [cupType](MatchType type, int round, bool last) {
        return std::make_shared<GlobalCalendarEntry>(type, cupType, round, last);
    };
    // The stages go in from the end backwards, about `spacing` entries apart.
    const int spacing = std::max(1, calendar.Count() / stages);
    int at = calendar.Count();
    for (int stage = 0, ties = 1; stage < stages; ++stage, ties *= 2) {
        // The final is a single leg whatever the option says.
        if (ties == 1 || !twoLegsRounds) {
            calendar.Insert(at, entry(MatchType::CupSingleLeg, ties, true));
            at -= spacing;
        } else {
            // The second leg goes in first and the first leg one position earlier, which leaves
            // one existing entry between them. The step back is shortened by that one, so a stage
            // still takes up `spacing`: from 29 to 28, then to 20 with a spacing of 9.
            calendar.Insert(at, entry(MatchType::CupSecondLeg, ties, false));
            at = std::max(0, at - 1);
            calendar.Insert(at, entry(MatchType::CupFirstLeg, ties, false));
            at -= std::max(1, spacing - 1);
        }
        // Stages that run past the front pile up at position 0, each before the later ones, so the
        // rounds stay in order.
        at = std::max(0, at);
    }
}

// Expects the list to hold just the clubs still in the cup. After the shuffle the first ones get
// consecutive places in cupOrder and the rest sit this round out with -1, until the next draw sets
// their state again. First-leg goals are cleared for all, so none carry over into the new tie.
void GameManager::CupDraw(CompetitionType cupType) {
    if (!IsCup(cupType)) return;
    const size_t c = CupIndex(cupType);
    ListOfTeams& cup = *World().cupTeams[c];
    cup.Shuffle();
    const int playing = CupClubsPlaying(cup.Count());
    for (int i = 0; i < cup.Count(); ++i) {
        Team::TeamSeason& season = cup.Get(i)->teamSeason;
        season.goalsFirstLeg[c] = 0;
        if (i < playing) {
            season.cupOrder[c] = i;
            season.isInCup[c] = IsInCup::Playing;
        } else {
            season.cupOrder[c] = -1;
            season.isInCup[c] = IsInCup::SkipNext;
        }
    }
}

} // namespace zorbalo
