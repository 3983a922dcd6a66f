// The style configuration's colours as the match texts read them, shared by a match's event texts
// (MatchEventTexts.cpp) and a club's score texts (TeamScoreTexts.cpp), so that both fall back alike.
#pragma once

#include "foundation/Color.h"
#include "world/DataManager.h"

namespace zorbalo::match_texts {

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A colour of the style configuration as the data manager holds it; white without a data manager.
inline Color StyleColor(Color DataManager::*member) {
    return DataManager::instance ? DataManager::instance->*member : kWhite;
}

} // namespace zorbalo::match_texts
