// The coach-market news items: their kind, their save strings (the only form in which they reach a saved
// game), the rows of the news screen and the sentence of an item.
#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "foundation/ScreenControllerInterface.h"
#include "world/DataManager.h"
#include "world/Division.h"

namespace zorbalo {

namespace {

constexpr int kSaveFields = 6;

// Upper case of the invariant culture, whatever the language: each character by its own simple mapping, so
// the rows show club names and labels in capitals the same way in every language and a text never changes
// length ("Rot-Weiß" gives "ROT-WEIß", not "ROT-WEISS").
std::string ToUpperInvariant(std::string_view text) {
    const icu::UnicodeString source =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::UnicodeString upper;
    for (int32_t i = 0; i < source.length(); i = source.moveIndex32(i, 1))
        upper.append(u_toupper(source.char32At(i)));
    std::string out;
    upper.toUTF8String(out);
    return out;
}

std::vector<std::string_view> SplitAtSemicolons(std::string_view s) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = s.find(';', start);
        parts.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A whole decimal number with an optional sign and surrounding blanks; none otherwise.
std::optional<int64_t> ReadId(std::string_view field) {
    field = Util::TrimWhiteSpace(field);
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

std::optional<bool> ReadFlag(std::string_view field) {
    field = Util::TrimWhiteSpace(field);
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (field.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            const char c = field[i] >= 'A' && field[i] <= 'Z' ? static_cast<char>(field[i] - 'A' + 'a') : field[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

int64_t IdOf(const ZorObject* object) { return object ? object->ID() : -1; }

std::string NameOf(const std::shared_ptr<Coach>& coach) { return coach ? coach->Name() : std::string(); }
std::string NameOf(const std::shared_ptr<Team>& team) { return team ? team->Name() : std::string(); }
std::string DivisionNameOf(const std::shared_ptr<Team>& team) {
    return team && team->division ? team->division->GetName() : std::string();
}

Color ClubColor(const Team& club, const std::string& text) {
    try {
        return Util::ParseColor(text);
    } catch (const std::exception& e) {
        platform::Log::Warningf("Coach news: colour \"{}\" of {} is not a colour ({})", text, club.Name(), e.what());
        return Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
}

// One club panel of a news row: background in the club's colour, name in capitals, division name.
void FillClubPanel(const platform::GameObject* panel, const Team& club) {
    if (!panel) return;
    const Color textColor = ClubColor(club, club.textColor);
    if (platform::Image* background = Util::GetGameObjectImage(panel, "Background"))
        background->color = ClubColor(club, club.backgroundColor);
    if (platform::Text* name = Util::GetGameObjectText(panel, "TeamName")) {
        name->text = ToUpperInvariant(club.Name());
        name->color = textColor;
    }
    if (platform::Text* division = Util::GetGameObjectText(panel, "TeamDivision")) {
        division->text = club.division ? club.division->GetName() : std::string();
        division->color = textColor;
    }
}

} // namespace

Coach::CoachEventNews::CoachEventNews(std::shared_ptr<Coach> coachFired, std::shared_ptr<Team> teamFired,
                                      std::shared_ptr<Coach> coachInvited, std::shared_ptr<Team> teamInvited,
                                      std::shared_ptr<Coach> coachHired, bool isResign)
    : ZorObject(false), coachFired(std::move(coachFired)), coachHired(std::move(coachHired)),
      coachInvited(std::move(coachInvited)), teamFired(std::move(teamFired)), teamInvited(std::move(teamInvited)),
      isResign(isResign) {}

Coach::CoachEventNews::CoachEventNews(std::shared_ptr<Coach> coachFired, std::shared_ptr<Team> teamFired,
                                      std::shared_ptr<Coach> coachHired, bool isResign)
    : CoachEventNews(std::move(coachFired), std::move(teamFired), nullptr, nullptr, std::move(coachHired), isResign) {}

Coach::CoachEventNews::CoachEventNews(std::string_view s) : ZorObject(false) {
    const std::vector<std::string_view> fields = SplitAtSemicolons(s);
    std::array<int64_t, kSaveFields - 1> ids{};
    for (size_t i = 0; i < ids.size(); ++i) {
        ids[i] = -1;
        if (i >= fields.size()) continue;
        if (const auto id = ReadId(fields[i]))
            ids[i] = *id;
        else
            platform::Log::Warningf("Coach news \"{}\": field {} is not a number; read as none", s, i);
    }
    if (fields.size() >= kSaveFields) {
        if (const auto flag = ReadFlag(fields[kSaveFields - 1]))
            isResign = *flag;
        else
            platform::Log::Warningf("Coach news \"{}\": field {} is not True or False; read as False", s, kSaveFields - 1);
    }

    const DataManager* dm = DataManager::instance;
    auto coach = [&](int64_t id) -> std::shared_ptr<Coach> {
        return id != -1 && dm && dm->allCoaches ? dm->allCoaches->FindCoachByID(id) : nullptr;
    };
    auto club = [&](int64_t id) -> std::shared_ptr<Team> {
        return id != -1 && dm && dm->allTeams ? dm->allTeams->FindTeamByID(id) : nullptr;
    };
    coachFired = coach(ids[0]);
    teamFired = club(ids[1]);
    coachInvited = coach(ids[2]);
    teamInvited = club(ids[3]);
    coachHired = coach(ids[4]);
}

std::string Coach::CoachEventNews::ToSaveString() const {
    return fmt::format("{};{};{};{};{};{}", IdOf(coachFired.get()), IdOf(teamFired.get()), IdOf(coachInvited.get()),
                       IdOf(teamInvited.get()), IdOf(coachHired.get()), isResign ? "True" : "False");
}

CoachNewsType Coach::CoachEventNews::GetNewsType() const {
    if (coachFired) {
        if (coachInvited) return CoachNewsType::FiredInvited;
        if (coachHired) return CoachNewsType::FiredNotInvited;
        return isResign ? CoachNewsType::Resigned : CoachNewsType::Fired;
    }
    if (coachInvited) return coachHired ? CoachNewsType::FiredInvited : CoachNewsType::Invited;
    return coachHired ? CoachNewsType::Hired : CoachNewsType::FiredNotInvited;
}

int Coach::CoachEventNews::GetNumNews() const {
    const CoachNewsType type = GetNewsType();
    return type == CoachNewsType::FiredNotInvited || type == CoachNewsType::FiredInvited ? 2 : 1;
}

void Coach::CoachEventNews::FillNewsPrefab(platform::GameObject* newsObj, int newsNumber) const {
    if (!newsObj) return;
    const ScreenControllerInterface* screens = ScreenControllerInterface::instance;
    auto icon = [screens](std::shared_ptr<platform::Sprite> ScreenControllerInterface::*sprite) {
        return screens ? screens->*sprite : nullptr;
    };

    // The parts of the row: who, from which club, to which club, with which picture and label.
    const Coach* coach = nullptr;
    const Team* firstClub = nullptr;
    const Team* secondClub = nullptr;
    std::shared_ptr<platform::Sprite> picture;
    const char* actionKey = nullptr;
    auto firing = [&](bool resigned) {
        coach = coachFired.get();
        firstClub = teamFired.get();
        picture = icon(resigned ? &ScreenControllerInterface::coachResignedIcon : &ScreenControllerInterface::coachFiredIcon);
        actionKey = resigned ? "COACH_EVENT_RESIGNED_SHORT" : "COACH_EVENT_FIRED_SHORT";
    };
    auto invitation = [&] {
        coach = coachInvited.get();
        firstClub = teamFired.get();
        secondClub = teamInvited.get();
        picture = icon(&ScreenControllerInterface::coachInvitedIcon);
    };
    auto hiring = [&](const Team* club) {
        coach = coachHired.get();
        firstClub = club;
        picture = icon(&ScreenControllerInterface::coachHiredIcon);
        actionKey = "COACH_EVENT_HIRED_SHORT";
    };

    switch (GetNewsType()) {
    case CoachNewsType::Resigned: firing(true); break;
    case CoachNewsType::Fired: firing(false); break;
    case CoachNewsType::Invited: invitation(); break;
    case CoachNewsType::Hired: hiring(teamInvited.get()); break;
    case CoachNewsType::FiredNotInvited:
        if (newsNumber == 1) firing(false);
        // The hired coach takes the club the fired one left.
        else if (newsNumber == 2) hiring(teamFired.get());
        break;
    case CoachNewsType::FiredInvited:
        if (newsNumber == 1) firing(false);
        else if (newsNumber == 2) invitation();
        break;
    }

    const Color coachColor = coach ? coach->GetCoachTextColor() : Color{1.0f, 1.0f, 1.0f, 1.0f};
    if (coach) {
        if (platform::Text* name = Util::GetGameObjectText(newsObj, "Coach/Text")) {
            name->text = coach->Name();
            name->color = coachColor;
        }
    }
    if (firstClub) FillClubPanel(Util::GetGameObject(newsObj, "Panel1"), *firstClub);
    if (picture) {
        if (platform::Image* image = Util::GetGameObjectImage(newsObj, "ImgAction")) image->sprite = picture;
    }
    Util::SetGameObjectActive(newsObj, "Panel2", secondClub != nullptr);
    if (secondClub) FillClubPanel(Util::GetGameObject(newsObj, "Panel2"), *secondClub);
    Util::SetGameObjectActive(newsObj, "TxtAction", actionKey != nullptr);
    if (actionKey) {
        if (platform::Text* action = Util::GetGameObjectText(newsObj, "TxtAction/Text")) {
            action->text = ToUpperInvariant(LanguageController::Translate(actionKey));
            action->color = coachColor;
        }
    }
}

std::string Coach::CoachEventNews::GetDescription() const {
    switch (GetNewsType()) {
    case CoachNewsType::Resigned:
        return LanguageController::Translate("COACHNEWS_RESIGNED", NameOf(coachFired), NameOf(teamFired),
                                             DivisionNameOf(teamFired));
    case CoachNewsType::Fired:
        return LanguageController::Translate("COACHNEWS_FIRED", NameOf(coachFired), NameOf(teamFired),
                                             DivisionNameOf(teamFired));
    case CoachNewsType::Invited:
        return LanguageController::Translate("COACHNEWS_INVITED", NameOf(teamFired), NameOf(coachInvited),
                                             NameOf(teamInvited), DivisionNameOf(teamInvited));
    case CoachNewsType::Hired:
        return LanguageController::Translate("COACHNEWS_HIRED", NameOf(teamInvited), NameOf(coachHired));
    case CoachNewsType::FiredNotInvited:
        return LanguageController::Translate("COACHNEWS_FIREDNOTINVITED", NameOf(coachFired), NameOf(teamFired),
                                             NameOf(coachHired));
    case CoachNewsType::FiredInvited:
        return LanguageController::Translate("COACHNEWS_FIREDINVITED", NameOf(coachFired), NameOf(teamFired),
                                             NameOf(coachInvited), NameOf(teamInvited), NameOf(coachHired));
    }
    return {};
}

} // namespace zorbalo
