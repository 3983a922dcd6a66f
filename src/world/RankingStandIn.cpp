// Stand-in until the online ranking is built: the erasing of its local copy at a new game, logged.
#include "world/RankingStandIn.h"

#include "platform/log/Log.h"

namespace zorbalo {

void RankingStandIn::EraseSavedRankingAndFollows() {
    platform::Log::Warning(
        "RankingView.EraseSavedRankingAndFollows: stand-in until the online ranking is built; "
        "the local copy of the ranking and the followed coaches would be erased here");
}

} // namespace zorbalo
