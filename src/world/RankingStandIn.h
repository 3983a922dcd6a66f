// Stand-in until the online ranking is built: a new game erases the local copy of the ranking state (the
// coach's saved points and the coaches he follows). Here it only logs what it would have erased.
#pragma once

namespace zorbalo {

class RankingStandIn {
public:
    RankingStandIn() = delete;

    // Logs "RankingView.EraseSavedRankingAndFollows: stand-in ..." once per call.
    static void EraseSavedRankingAndFollows();
};

} // namespace zorbalo
