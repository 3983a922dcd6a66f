// Calendar days: their titles for the match-day and calendar screens, and the lookups of the season's days.
#include "world/GlobalCalendar.h"

#include <fmt/format.h>

#include "foundation/LanguageController.h"
#include "world/DataManager.h"
#include "world/GameProperties.h"

namespace zorbalo {

GlobalCalendarEntry::GlobalCalendarEntry(MatchType gameType, CompetitionType gameCompetition, int round,
                                         bool isLastRound)
    : ZorObject(false), matchType(gameType), gameCompetition(gameCompetition), round(round),
      isLastRound(isLastRound) {}

std::string GlobalCalendarEntry::GetTitle() const {
    const std::string key = "CALENDAR_ENTRY_" + UpperEnumName(gameCompetition);
    return LanguageController::Translate(key, DataManager::GetCompetitionName(gameCompetition),
                                         std::to_string(round));
}

std::string GlobalCalendarEntry::ToString() const {
    return fmt::format("[MatchType={}, GameCompetition={}, Round={}]", EnumName(matchType),
                       EnumName(gameCompetition), round);
}

std::shared_ptr<zorbalo::GlobalCalendarEntry> GlobalCalendar::GlobalCalendarEntry(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Get(index);
}

std::string GlobalCalendar::CurrentCalendarDayDesc(const GameDay& gameDay) const {
    if (const auto entry = GlobalCalendarEntry(gameDay.currentCalendarDay)) return entry->GetTitle();
    return LanguageController::Translate("ENDOFSEASON_TITLE");
}

std::string GlobalCalendar::CurrentCalendarDayDesc() const {
    if (DataManager::instance == nullptr) return LanguageController::Translate("ENDOFSEASON_TITLE");
    return CurrentCalendarDayDesc(DataManager::instance->properties.gameDay);
}

} // namespace zorbalo
