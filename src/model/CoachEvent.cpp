// A coach's career events: recording one (prize, points, history) and every text, picture and sound an event
// is shown with. The translation keys are built from the type's name, so the table holds one key per type and
// use ("COACH_EVENT_" + name + "_TITLE", "_MESSAGE", "_SHORT", "_GEN", "_TO").
#include <optional>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "model/Coach.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "foundation/ScreenControllerInterface.h"
#include "world/DataManager.h"
#include "world/Division.h"

namespace zorbalo {

namespace {

using Type = CoachEventType;

const Team* TeamOf(const ParameterList& parameters, size_t index) {
    return index < parameters.size() ? dynamic_cast<const Team*>(ParameterObject(parameters[index])) : nullptr;
}

const Division* DivisionOf(const CoachEventParameter& parameter) {
    return dynamic_cast<const Division*>(ParameterObject(parameter));
}

const Division* DivisionAt(const ParameterList& parameters, size_t index) {
    return index < parameters.size() ? DivisionOf(parameters[index]) : nullptr;
}

std::optional<CompetitionType> CompetitionAt(const ParameterList& parameters, size_t index) {
    if (index >= parameters.size()) return std::nullopt;
    if (const auto* competition = std::get_if<CompetitionType>(&parameters[index])) return *competition;
    return std::nullopt;
}

// The competition's translated name; "" when the parameter is no competition.
std::string CompetitionNameAt(const ParameterList& parameters, size_t index) {
    const auto competition = CompetitionAt(parameters, index);
    return competition ? DataManager::GetCompetitionName(*competition) : std::string();
}

std::string ClubNameAt(const ParameterList& parameters, size_t index) {
    const Team* club = TeamOf(parameters, index);
    return club ? club->Name() : std::string();
}

std::string DivisionNameAt(const ParameterList& parameters, size_t index) {
    const Division* division = DivisionAt(parameters, index);
    return division ? division->GetName() : std::string();
}

std::string Key(Type type, std::string_view suffix = {}) {
    return "COACH_EVENT_" + UpperEnumName(type) + std::string(suffix);
}

bool IsCareerMove(Type type) { return type >= Type::Hired && type <= Type::Resigned; }
bool IsDivisionMove(Type type) { return type == Type::DivisionUp || type == Type::DivisionDown; }
bool IsMatchResult(Type type) { return type >= Type::HomeWin && type <= Type::AwayLost; }

} // namespace

// ---- The record ------------------------------------------------------------------------------------------

Coach::CoachEvent::CoachEvent(CoachEventType coachEventType, int32_t seasonNumber, int64_t prizeMoney,
                              bool mayAnnounce, ParameterList parameters)
    : ZorObject(false), coachEventType(coachEventType), seasonNumber(seasonNumber),
      parameters(std::move(parameters)), prizeMoney(prizeMoney) {
    shallAnnounce = mayAnnounce && coachEventType >= Type::DivisionUp && coachEventType <= Type::CupWon;
}

Coach::CoachEvent::CoachEvent(CoachEventType coachEventType, int32_t seasonNumber, int64_t prizeMoney,
                              ParameterList parameters)
    : CoachEvent(coachEventType, seasonNumber, prizeMoney, true, std::move(parameters)) {}

Coach::CoachEvent::CoachEvent(CoachEventType coachEventType, ParameterList parameters)
    : CoachEvent(coachEventType, 0, 0, false, std::move(parameters)) {}

bool Coach::CoachEvent::ShallAddToHistory(CoachEventType eventType) { return eventType < Type::HomeWin; }

// ---- Announcement ----------------------------------------------------------------------------------------

std::string Coach::CoachEvent::GetTitleText() const { return LanguageController::Translate(Key(coachEventType, "_TITLE")); }

std::string Coach::CoachEvent::GetMessageText(std::string_view coachName) const {
    const std::string key = Key(coachEventType, "_MESSAGE");
    switch (coachEventType) {
    case Type::DivisionUp:
    case Type::DivisionDown:
        return LanguageController::Translate(key, coachName, DivisionNameAt(parameters, 0));
    case Type::LeagueWon:
    case Type::LeagueSecond:
    case Type::LeagueThird:
        return LanguageController::Translate(key, coachName, Util::MoneyString(prizeMoney));
    case Type::CupWon:
        return LanguageController::Translate(key, coachName, CompetitionNameAt(parameters, 0),
                                             Util::MoneyString(prizeMoney));
    default:
        return LanguageController::Translate(key, coachName);
    }
}

std::shared_ptr<platform::Sprite> Coach::CoachEvent::GetMessageImage() const {
    const ScreenControllerInterface* screens = ScreenControllerInterface::instance;
    if (!screens) return nullptr;
    switch (coachEventType) {
    case Type::Hired: return screens->coachHiredIcon;
    case Type::Fired: return screens->coachFiredIcon;
    case Type::Invited: return screens->coachInvitedIcon;
    case Type::Resigned: return screens->coachResignedIcon;
    case Type::DivisionUp: return screens->divisionUpImage;
    case Type::DivisionDown: return screens->divisionDownImage;
    case Type::LeagueWon: return screens->coachLeagueWinnerImage;
    case Type::LeagueSecond: return screens->coachLeagueSecondImage;
    case Type::LeagueThird: return screens->coachLeagueThirdImage;
    case Type::CupWon: return screens->coachCupWinnerImage;
    default: return nullptr;
    }
}

platform::AudioSource* Coach::CoachEvent::GetMessageSound() const {
    const DataManager* dm = DataManager::instance;
    if (!dm) return nullptr;
    switch (coachEventType) {
    case Type::DivisionUp: return dm->soundDivisionUp;
    case Type::LeagueWon:
    case Type::LeagueSecond:
    case Type::LeagueThird:
    case Type::CupWon: return dm->soundWinner;
    default: return nullptr;
    }
}

// ---- Bank, history and description texts -----------------------------------------------------------------

std::string Coach::CoachEvent::GetTransactionText(CoachEventType eventType, const ParameterList& parameters) {
    switch (eventType) {
    case Type::LeagueWon:
        return LanguageController::Translate("COACH_EVENT_LEAGUEWON");
    case Type::CupWon:
        return LanguageController::Translate("COACH_EVENT_CUPWON", CompetitionNameAt(parameters, 0));
    case Type::BestStriker: {
        if (parameters.empty()) return LanguageController::Translate("COACH_EVENT_BESTSTRIKER");
        // The last competition, player and division of the parameters count.
        CompetitionType competition = CompetitionAt(parameters, 0).value_or(CompetitionType::None);
        const Player* striker = nullptr;
        const Division* division = nullptr;
        for (const CoachEventParameter& parameter : parameters) {
            if (const auto* c = std::get_if<CompetitionType>(&parameter)) competition = *c;
            const ZorObject* object = ParameterObject(parameter);
            if (const auto* p = dynamic_cast<const Player*>(object)) striker = p;
            if (const auto* d = dynamic_cast<const Division*>(object)) division = d;
        }
        const std::string place = division && competition == CompetitionType::League
                                      ? division->GetName()
                                      : DataManager::GetCompetitionName(competition);
        if (striker)
            return LanguageController::Translate("COACH_EVENT_BESTSTRIKER_COMPETITION_PLAYER", place, striker->Name());
        return LanguageController::Translate("COACH_EVENT_BESTSTRIKER_COMPETITION", place);
    }
    default:
        return LanguageController::Translate(Key(eventType));
    }
}

std::string Coach::CoachEvent::GetShortDescription(CoachEventType eventType, CoachEventShortDescription description,
                                                   const ParameterList& parameters) {
    const bool eventColumn = description == CoachEventShortDescription::Event;
    if (eventType == Type::Started) return LanguageController::Translate("COACH_EVENT_STARTED");
    if (IsCareerMove(eventType))
        return eventColumn ? LanguageController::Translate(Key(eventType, "_SHORT")) : ClubNameAt(parameters, 0);
    if (IsDivisionMove(eventType))
        return eventColumn ? LanguageController::Translate(Key(eventType, "_SHORT")) : DivisionNameAt(parameters, 0);
    switch (eventType) {
    case Type::LeagueWon:
        return LanguageController::Translate(eventColumn ? "COACH_EVENT_WINNER_SHORT" : "COMPETITION_TYPE_LEAGUE");
    case Type::LeagueSecond:
        return LanguageController::Translate(eventColumn ? "COACH_EVENT_SECOND_SHORT" : "COMPETITION_TYPE_LEAGUE");
    case Type::LeagueThird:
        return LanguageController::Translate(eventColumn ? "COACH_EVENT_THIRD_SHORT" : "COMPETITION_TYPE_LEAGUE");
    case Type::CupWon:
        return eventColumn ? LanguageController::Translate("COACH_EVENT_WINNER_SHORT") : CompetitionNameAt(parameters, 0);
    case Type::BestStriker:
        return eventColumn ? LanguageController::Translate("COACH_EVENT_BESTSTRIKER") : std::string();
    default:
        if (IsMatchResult(eventType)) return eventColumn ? LanguageController::Translate(Key(eventType)) : std::string();
        return {};
    }
}

std::string Coach::CoachEvent::GetFullDescription(CoachEventType eventType, const ParameterList& parameters) {
    if (IsCareerMove(eventType)) {
        if (const Team* club = TeamOf(parameters, 0)) return LanguageController::Translate(Key(eventType), club->Name());
        return LanguageController::Translate(Key(eventType, "_GEN"));
    }
    if (IsDivisionMove(eventType)) {
        if (parameters.empty() || std::holds_alternative<DivisionType>(parameters.front()))
            return LanguageController::Translate(Key(eventType, "_GEN"));
        if (const Division* division = DivisionAt(parameters, 0))
            return LanguageController::Translate(Key(eventType, "_TO"), division->GetName());
        return {};
    }
    switch (eventType) {
    case Type::Started: return LanguageController::Translate("COACH_EVENT_STARTED");
    case Type::LeagueWon: return LanguageController::Translate("COACH_EVENT_LEAGUEWON_TITLE");
    case Type::LeagueSecond: return LanguageController::Translate("COACH_EVENT_LEAGUESECOND");
    case Type::LeagueThird: return LanguageController::Translate("COACH_EVENT_LEAGUETHIRD");
    case Type::CupWon:
        return LanguageController::Translate("COACH_EVENT_CUPWON", CompetitionNameAt(parameters, 0));
    case Type::BestStriker: return GetTransactionText(eventType, parameters);
    default:
        if (IsMatchResult(eventType)) return LanguageController::Translate(Key(eventType));
        return {};
    }
}

// ---- Recording -------------------------------------------------------------------------------------------

void Coach::AddEvent(CoachEventType eventType, ParameterList args) {
    const int64_t prize = DataManager::PrizeMoneyValue(eventType, args);
    const int64_t points = DataManager::SocialPointsValue(eventType, args);
    const int32_t season = DataManager::instance ? DataManager::instance->properties.currentSeasonNumber : 0;
    auto event = std::make_shared<CoachEvent>(eventType, season, prize, true, std::move(args));

    if (eventType <= Type::BestStriker && coachEvents) coachEvents->Add(event);
    if (prize > 0) {
        if (team)
            team->MoneyTransaction(prize, TransactionType::Prize, true,
                                   {std::shared_ptr<const ZorObject>(std::move(event))});
        else
            platform::Log::Warningf("Coach::AddEvent: {} has no club; the prize of {} ({}) is not booked", Name(),
                                    EnumName(eventType), prize);
    }
    if (!onVacation) coachSeason.seasonPoints += points;
}

} // namespace zorbalo
