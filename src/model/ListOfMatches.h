// The matches of a calendar day (the data manager's allMatches) and the matches kept for the match summary.
// Stand-in until the match lists are built: a plain typed list. Removing a match will then finish it (its
// post-match bookkeeping runs first); today it only takes it out.
#pragma once

#include "foundation/ZorList.h"
#include "model/Match.h"

namespace zorbalo {

class ListOfMatches : public ZorListOf<Match> {};

} // namespace zorbalo
