// STAND-INS for the transfer rules a computer club's match preparation calls (salary review, sales, direct sell
// prices, player offers), until the transfers work builds them. They change nothing and take no draw, so a
// seeded match day is the same with or without them until then.
#include "model/Team.h"

namespace zorbalo {

// STAND-IN: the salary review of a computer club.
void Team::AutoUpdatePlayerSalaries() {}

// STAND-IN: a computer club's sale of at most one player.
void Team::TrySellPlayers() {}

// STAND-IN: the direct sell price of every squad player.
void Team::UpdateDirectSellPrices() {}

// STAND-IN: the best offers of other clubs for every squad player (once per match day).
void Team::ComputePlayerOffers() {}

} // namespace zorbalo
