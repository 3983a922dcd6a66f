// The day's match list: finishing a match by removing it, the questions the season loop and the match-day
// screen ask of the day, and the order in which a cup day's matches are shown.
#include "model/ListOfMatches.h"

#include <algorithm>
#include <exception>

#include "model/Coach.h"
#include "model/Team.h"
#include "platform/log/Log.h"

namespace zorbalo {

namespace {

const zorbalo::Match& AsMatch(const ZorList::Item& item) {
    return static_cast<const zorbalo::Match&>(*item);
}

bool CoachPresent(const std::shared_ptr<Team>& team, ZorbaloOptions::SimulationFlag flag) {
    return team && team->Coach() && team->Coach()->Present(flag);
}

bool CoachHuman(const std::shared_ptr<Team>& team) {
    return team && team->Coach() && team->Coach()->human;
}

int Rank(const zorbalo::Match& m, ZorbaloOptions::SimulationFlag flag) {
    if (CoachPresent(m.homeTeam, flag) || CoachPresent(m.awayTeam, flag)) return 2;
    return (CoachHuman(m.homeTeam) || CoachHuman(m.awayTeam)) ? 1 : 0;
}

int CupOrder(const zorbalo::Match& m, CompetitionType competition) {
    const int cup = static_cast<int>(competition);
    if (!m.homeTeam || cup < 0 || cup >= Team::NUM_CUPS) return 0;
    return m.homeTeam->teamSeason.cupOrder[static_cast<size_t>(cup)];
}

} // namespace

void ListOfMatches::RemoveAt(int index) {
    // Kept alive while the list lets go of it.
    const std::shared_ptr<zorbalo::Match> match = Get(index);
    // A failure in the bookkeeping must not keep the match on the day: the day would never end.
    try {
        match->PostMatch();
    } catch (const std::exception& e) {
        platform::Log::Breadcrumb(fmt::format("Match::PostMatch exception {}", e.what()));
    }
    ZorListOf<zorbalo::Match>::RemoveAt(index);
}

bool ListOfMatches::HasCoachPresent(ZorbaloOptions::SimulationFlag flag) const {
    return std::any_of(begin(), end(), [flag](const Item& item) {
        const auto& m = AsMatch(item);
        return CoachPresent(m.homeTeam, flag) || CoachPresent(m.awayTeam, flag);
    });
}

bool ListOfMatches::HasCoachHuman() const {
    return std::any_of(begin(), end(), [](const Item& item) {
        const auto& m = AsMatch(item);
        return CoachHuman(m.homeTeam) || CoachHuman(m.awayTeam);
    });
}

void ListOfMatches::PreMatch() {
    for (const auto& item : items_)
        static_cast<zorbalo::Match&>(*item).PreMatch();
}

void ListOfMatches::PostMatch() {
    for (const auto& item : items_)
        static_cast<zorbalo::Match&>(*item).PostMatch();
}

int ListOfMatches::CompareCoachPresent(const zorbalo::Match& m1, const zorbalo::Match& m2,
                                       CompetitionType matchCompetition,
                                       ZorbaloOptions::SimulationFlag flag) {
    const int r1 = Rank(m1, flag);
    const int r2 = Rank(m2, flag);
    if (r1 != r2) return r1 > r2 ? -1 : 1;
    const int o1 = CupOrder(m1, matchCompetition);
    const int o2 = CupOrder(m2, matchCompetition);
    return o1 < o2 ? -1 : (o1 > o2 ? 1 : 0);
}

void ListOfMatches::SortByCoachPresent(CompetitionType matchCompetition,
                                       ZorbaloOptions::SimulationFlag flag) {
    std::stable_sort(items_.begin(), items_.end(), [&](const Item& a, const Item& b) {
        return CompareCoachPresent(AsMatch(a), AsMatch(b), matchCompetition, flag) < 0;
    });
}

} // namespace zorbalo
