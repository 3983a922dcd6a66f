// Names of the club and player enumerations, for logs and translation keys.
#include "model/ModelTypes.h"

namespace zorbalo {

// The views point at string literals and so stay valid for the whole run. The switch has no
// default, which lets a compiler warn when a new position is missing here.
std::string_view EnumName(PlayerPosition value) {
    switch (value) {
    case PlayerPosition::Goalkeeper: return "Goalkeeper";
    case PlayerPosition::Defender: return "Defender";
    case PlayerPosition::Midfield: return "Midfield";
    case PlayerPosition::Forward: return "Forward";
    }
    // Reached only by a number cast into the enumeration without matching a value, for example 7.
    return "";
}

// No enumerator has the number 0, so a zeroed behaviour gives "" and not the name of the first
// one.
std::string_view EnumName(PlayerBehaviour value) {
    switch (value) {
    case PlayerBehaviour::FairPlay: return "FairPlay";
    case PlayerBehaviour::Gentleman: return "Gentleman";
    case PlayerBehaviour::Standard: return "Standard";
    case PlayerBehaviour::Aggressive: return "Aggressive";
    case PlayerBehaviour::Fighter: return "Fighter";
    case PlayerBehaviour::Rascal: return "Rascal";
    }
    return "";
}

// A player without a role yields the word "None"; an empty result therefore always means an
// unknown number.
std::string_view EnumName(PlayerSelected value) {
    switch (value) {
    case PlayerSelected::None: return "None";
    case PlayerSelected::Playing: return "Playing";
    case PlayerSelected::Substitute: return "Substitute";
    case PlayerSelected::Unused: return "Unused";
    }
    return "";
}

// Match::GetDumpRow writes these words into its two shoot-out status columns.
std::string_view EnumName(PenaltyShootoutStatus value) {
    switch (value) {
    case PenaltyShootoutStatus::None: return "None";
    case PenaltyShootoutStatus::Shooting: return "Shooting";
    case PenaltyShootoutStatus::Won: return "Won";
    case PenaltyShootoutStatus::Lost: return "Lost";
    }
    return "";
}

// The permitted case has a name as well, "OK", so a non-empty name does not mean refusal.
std::string_view EnumName(SellPlayer value) {
    switch (value) {
    case SellPlayer::OK: return "OK";
    case SellPlayer::Locked: return "Locked";
    case SellPlayer::MinTotalPlayers: return "MinTotalPlayers";
    case SellPlayer::MinFieldPlayers: return "MinFieldPlayers";
    case SellPlayer::MinGoalKeepers: return "MinGoalKeepers";
    case SellPlayer::Sold: return "Sold";
    }
    return "";
}

std::string_view EnumName(BuyPlayer value) {
    switch (value) {
    case BuyPlayer::OK: return "OK";
    case BuyPlayer::Price: return "Price";
    case BuyPlayer::TotalPlayersInSquad: return "TotalPlayersInSquad";
    case BuyPlayer::TotalPlayersIncludingAcquisitions: return "TotalPlayersIncludingAcquisitions";
    }
    return "";
}

} // namespace zorbalo
