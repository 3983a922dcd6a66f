// The enumerations of clubs and players that several parts of the game share (squad positions, traits,
// line-up roles, the criteria of weighted picks, sale and purchase verdicts). Their numbers are stored in
// saved games and their names become translation keys, so neither ever changes.
#pragma once

#include <cstdint>
#include <string_view>

namespace zorbalo {

enum class PlayerPosition : int32_t { Goalkeeper = 0, Defender = 1, Midfield = 2, Forward = 3 };
inline constexpr int NUM_PLAYER_POSITIONS = 4;

// There is no 0: a behaviour always comes from the name's checksum clamped to 1..6.
enum class PlayerBehaviour : int32_t { FairPlay = 1, Gentleman = 2, Standard = 3, Aggressive = 4, Fighter = 5, Rascal = 6 };

enum class PlayerSelected : int32_t { None = 0, Playing = 1, Substitute = 2, Unused = 3 };

// The criteria of ListOfPlayers' weighted random pick (Player::GetSelectionWeight).
enum class PlayerWeightCriteria : int32_t { None = 0, Goal = 1, Card = 2, Injury = 3 };

// The criteria of ListOfTeams' weighted random pick (Team::GetSelectionWeight).
enum class TeamWeightCriteria : int32_t { None = 0, InternationalCupSelection = 1, AverageSkill = 2 };

enum class PenaltyShootoutStatus : int32_t { None = 0, Shooting = 1, Won = 2, Lost = 3 };

// Team::CanSellPlayer's verdict.
enum class SellPlayer : int32_t { OK = 0, Locked = 1, MinTotalPlayers = 2, MinFieldPlayers = 3, MinGoalKeepers = 4, Sold = 5 };

// Team::CanBuyPlayer's verdict.
enum class BuyPlayer : int32_t { OK = 0, Price = 1, TotalPlayersInSquad = 2, TotalPlayersIncludingAcquisitions = 3 };

// Value names as spelled in the enumerations; "" for a number outside them (only a damaged saved game has one).
std::string_view EnumName(PlayerPosition value);
std::string_view EnumName(PlayerBehaviour value);
std::string_view EnumName(PlayerSelected value);
std::string_view EnumName(PenaltyShootoutStatus value);
std::string_view EnumName(SellPlayer value);
std::string_view EnumName(BuyPlayer value);

} // namespace zorbalo
