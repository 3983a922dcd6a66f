// Stand-in for the record of one completed sale, until the transfer records are built (with their save string
// and their texts for the transfer log): the values the data manager records when a sale is agreed. The
// game-wide transfer history in GameProperties keeps the last 30 of them.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/ZorObject.h"

namespace zorbalo {

class Player;
class Team;

class PlayerTransferEvent : public ZorObject {
public:
    // Made without an object id. skill is the player's skill at the time of the sale.
    PlayerTransferEvent(std::shared_ptr<Player> player, std::shared_ptr<Team> fromTeam,
                        std::shared_ptr<Team> toTeam, int64_t price, int32_t seasonNumber, int32_t skill,
                        int64_t newSalary)
        : ZorObject(false), player(std::move(player)), fromTeam(std::move(fromTeam)),
          toTeam(std::move(toTeam)), price(price), seasonNumber(seasonNumber), skill(skill),
          newSalary(newSalary) {}

    std::string GetName() const override { return "PlayerTransferEvent"; }

    // Clubs and players never point back at the history, so holding them here makes no cycle.
    std::shared_ptr<Player> player;
    std::shared_ptr<Team> fromTeam;
    std::shared_ptr<Team> toTeam;
    int64_t price = 0;
    int32_t seasonNumber = 0;
    int32_t skill = 0;
    int64_t newSalary = 0;
};

} // namespace zorbalo
