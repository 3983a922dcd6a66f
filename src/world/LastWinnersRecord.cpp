// The last winners' record and its save string.
#include "world/LastWinnersRecord.h"

#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "world/DataManager.h"
#include "world/PlainTextFields.h"

namespace zorbalo {

namespace {

constexpr std::string_view kEmptySlot = "null";

int64_t IdOf(const ZorObject* object) {
    return object ? object->ID() : -1;
}

} // namespace

LastWinnersRecord::LastWinnersRecord() : ZorObject(false) {}

LastWinnersRecord::LastWinnersRecord(std::string_view s)
    : LastWinnersRecord(s, DataManager::instance ? DataManager::instance->allTeams.get() : nullptr,
                        DataManager::instance ? DataManager::instance->allCoaches.get() : nullptr) {}

LastWinnersRecord::LastWinnersRecord(std::string_view s, const ListOfTeams* teams,
                                     const ListOfCoaches* coaches)
    : ZorObject(false) {
    for (const std::string_view part : PlainTextFields::SplitTrimmed(s, '#')) {
        if (part == kEmptySlot) continue;
        const std::vector<std::string_view> fields = PlainTextFields::SplitTrimmed(part, ';');
        // The competition type, the club id and the coach id; a missing field reads as -1.
        std::array<int64_t, 3> numbers{-1, -1, -1};
        bool readable = true;
        for (size_t i = 0; i < numbers.size() && i < fields.size() && readable; ++i) {
            const auto number = PlainTextFields::ParseWhole<int64_t>(fields[i]); // ids are 64-bit
            readable = number.has_value();
            if (readable) numbers[i] = *number;
        }
        if (!readable || numbers[0] < 0 || numbers[0] >= NUM_COMPETITIONS) {
            platform::Log::Warningf("Last winners \"{}\": part \"{}\" is not a competition's winner; skipped",
                                    s, part);
            continue;
        }
        std::shared_ptr<Team> team = numbers[1] != -1 && teams ? teams->FindTeamByID(numbers[1]) : nullptr;
        std::shared_ptr<Coach> coach =
            numbers[2] != -1 && coaches ? coaches->FindCoachByID(numbers[2]) : nullptr;
        SetLastWinner(static_cast<CompetitionType>(numbers[0]), std::move(team), std::move(coach));
    }
}

std::string LastWinnersRecord::ToSaveString() const {
    std::string out;
    for (size_t type = 0; type < winnersData.size(); ++type) {
        if (type > 0) out += '#';
        const auto& winner = winnersData[type];
        out += winner ? fmt::format("{};{};{}", type, IdOf(winner->first.get()), IdOf(winner->second.get()))
                      : std::string(kEmptySlot);
    }
    return out;
}

void LastWinnersRecord::SetLastWinner(CompetitionType competitionType, std::shared_ptr<Team> team,
                                      std::shared_ptr<Coach> coach) {
    const auto slot = static_cast<size_t>(competitionType);
    if (slot >= winnersData.size()) {
        platform::Log::Warningf("LastWinnersRecord.SetLastWinner(): {} is not a competition",
                                static_cast<int>(competitionType));
        return;
    }
    winnersData[slot].emplace(std::move(team), std::move(coach));
}

} // namespace zorbalo
