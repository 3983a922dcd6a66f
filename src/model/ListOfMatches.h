// The matches of a calendar day (the data manager's allMatches) and the matches kept for the match summary.
// Removing a match from the list is finishing it: its post-match bookkeeping runs first, once. Emptying the
// list (Clear) finishes nothing.
#pragma once

#include <memory>

#include "foundation/ZorList.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Match.h"
#include "world/WorldTypes.h"

namespace zorbalo {

class ListOfMatches : public ZorListOf<zorbalo::Match> {
public:
    ListOfMatches() = default;
    explicit ListOfMatches(ForReadingTag tag) : ZorListOf(tag) {}

    using ZorList::Remove;
    // Finishes the match at index (Match::PostMatch), then takes it out. Remove of a match finishes it the
    // same way; a match that is not in the list is not finished.
    void RemoveAt(int index) override;

    // The match at index, which must lie inside the list (std::out_of_range otherwise).
    std::shared_ptr<zorbalo::Match> Match(int index) const { return Get(index); }

    bool HasCoachPresent(ZorbaloOptions::SimulationFlag flag) const;
    bool HasCoachHuman() const;
    void PreMatch();
    // Every match's bookkeeping without removing any.
    void PostMatch();

    // Matches with a coach present for the area first, then those with a human coach, each group in the home
    // clubs' cup order (the draw); stable, so equal matches keep their order.
    void SortByCoachPresent(CompetitionType matchCompetition, ZorbaloOptions::SimulationFlag flag);
    // -1 when m1 comes first, 1 when m2 does, 0 for equals.
    static int CompareCoachPresent(const zorbalo::Match& m1, const zorbalo::Match& m2,
                                   CompetitionType matchCompetition, ZorbaloOptions::SimulationFlag flag);
};

} // namespace zorbalo
