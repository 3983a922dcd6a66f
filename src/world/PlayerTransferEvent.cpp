// The transfer record: made at a sale, written to and read from its save string, and its texts for the
// transfer log and the data dump.
#include "world/PlayerTransferEvent.h"

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "world/DataManager.h"
#include "world/PlainTextFields.h"

namespace zorbalo {

namespace {

// The save string's fields: player, selling club, buying club, skill, price, season, new salary.
enum SaveField { kPlayer, kFromTeam, kToTeam, kSkill, kPrice, kSeason, kNewSalary, kSaveFields };
constexpr std::array<int64_t, kSaveFields> kDefaults = {-1, -1, -1, 0, 0, 0, 0};

// One optional sign and decimal digits that fit the range; none for anything else.
std::optional<int64_t> ParseWhole(std::string_view text, int64_t min, int64_t max) {
    const std::optional<int64_t> value = PlainTextFields::ParseWhole<int64_t>(text);
    if (!value || *value < min || *value > max) return std::nullopt;
    return value;
}

int64_t IdOf(const ZorObject* object) {
    return object ? object->ID() : -1;
}

template <class T> std::string NameOf(const std::shared_ptr<T>& object) {
    return object ? object->Name() : std::string();
}

} // namespace

PlayerTransferEvent::PlayerTransferEvent(std::shared_ptr<Player> player, std::shared_ptr<Team> fromTeam,
                                         std::shared_ptr<Team> toTeam, int64_t price, int32_t seasonNumber,
                                         int64_t newSalary)
    : ZorObject(false), seasonNumber(seasonNumber), skill(player ? player->skill : 0),
      player(std::move(player)), fromTeam(std::move(fromTeam)), toTeam(std::move(toTeam)), price(price),
      newSalary(newSalary) {}

PlayerTransferEvent::PlayerTransferEvent(std::string_view s) : ZorObject(false) {
    const std::vector<std::string_view> fields = PlainTextFields::SplitTrimmed(s, ';');
    std::array<int64_t, kSaveFields> values = kDefaults;
    for (size_t i = 0; i < values.size() && i < fields.size(); ++i) {
        const bool is32 = i == kSkill || i == kSeason;
        const auto value = ParseWhole(
            fields[i], is32 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int64_t>::min(),
            is32 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int64_t>::max());
        if (value)
            values[i] = *value;
        else
            platform::Log::Warningf("Transfer record \"{}\": field {} (\"{}\") is not a number; read as {}",
                                    s, i, fields[i], kDefaults[i]);
    }

    const DataManager* dm = DataManager::instance;
    if (dm && dm->allPlayers && values[kPlayer] != -1)
        player = dm->allPlayers->FindPlayerByID(values[kPlayer]);
    if (dm && dm->allTeams) {
        if (values[kFromTeam] != -1) fromTeam = dm->allTeams->FindTeamByID(values[kFromTeam]);
        if (values[kToTeam] != -1) toTeam = dm->allTeams->FindTeamByID(values[kToTeam]);
    }
    price = values[kPrice];
    newSalary = values[kNewSalary];
    seasonNumber = static_cast<int32_t>(values[kSeason]);
    skill = static_cast<int32_t>(values[kSkill]);
}

std::string PlayerTransferEvent::ToSaveString() const {
    return fmt::format("{};{};{};{};{};{};{}", IdOf(player.get()), IdOf(fromTeam.get()), IdOf(toTeam.get()),
                       skill, price, seasonNumber, newSalary);
}

std::string PlayerTransferEvent::GetDescription() const {
    return LanguageController::Translate("PLAYER_TRANSFER", seasonNumber, NameOf(player), NameOf(fromTeam),
                                         NameOf(toTeam), skill, price);
}

std::string PlayerTransferEvent::GetDumpHeader() const {
    return "Player;Skill;Nac;From team;To team;Price;New salary";
}

std::string PlayerTransferEvent::GetDumpRow() const {
    const std::optional<int32_t> skillToday = player ? std::optional<int32_t>(player->skill) : std::nullopt;
    const std::string nationality = player ? player->Nationality() : std::string();
    return Util::MakeCSV(';', NameOf(player), skillToday, nationality, NameOf(fromTeam), NameOf(toTeam),
                         price, newSalary);
}

} // namespace zorbalo
