// The record of one completed sale: who was sold, by which club, to which club, for how much, in which
// season, at what skill and for what new salary. The game-wide transfer log in GameProperties keeps the last
// 30 of them, and a saved game holds each only as its save string.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/ZorObject.h"
#include "platform/nrbf/FieldMarks.h"

namespace zorbalo {

class Player;
class Team;

class PlayerTransferEvent : public ZorObject {
public:
    // Made without an object id; skill is the player's skill now. The arguments come in the order of the
    // sale, which is neither the order of the fields nor that of the save string.
    PlayerTransferEvent(std::shared_ptr<Player> player, std::shared_ptr<Team> fromTeam,
                        std::shared_ptr<Team> toTeam, int64_t price, int32_t seasonNumber, int64_t newSalary);
    // Reads a save string "player;fromTeam;toTeam;skill;price;seasonNumber;newSalary" (ids of the world's
    // players and clubs). Every field is trimmed; a missing one takes its default (-1 for the ids, 0 for the
    // rest), and so does one that is not a number, with a warning, so that one bad record never stops a saved
    // game from loading. An id that names no player or club of the world leaves that link empty; the record
    // is kept.
    explicit PlayerTransferEvent(std::string_view s);

    // The seven fields in decimal, ";" between them; -1 for a link that is empty.
    std::string ToSaveString() const;
    // The translation of "PLAYER_TRANSFER": season, player, selling club, buying club, skill, price.
    std::string GetDescription() const;
    std::string GetDumpHeader() const override;
    // The player's name, his skill of today, his nationality, the two clubs' names, price and new salary; an
    // empty link shows as empty columns.
    std::string GetDumpRow() const override;
    std::string GetName() const override { return "PlayerTransferEvent"; }

    // Listed for the debug dump only: the saved game keeps the save string instead.
    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("seasonNumber", seasonNumber);
        v("skill", skill);
        v("player", player, notStored);
        v("fromTeam", fromTeam, notStored);
        v("toTeam", toTeam, notStored);
        v("price", price);
        v("newSalary", newSalary);
    }

    int32_t seasonNumber = 0;
    // At the time of the sale.
    int32_t skill = 0;
    // Clubs and players never point back at the log, so holding them here makes no cycle.
    std::shared_ptr<Player> player;
    std::shared_ptr<Team> fromTeam;
    std::shared_ptr<Team> toTeam;
    int64_t price = 0;
    int64_t newSalary = 0;
};

} // namespace zorbalo
