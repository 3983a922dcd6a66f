// STAND-IN coach record (see Coach.h) and the complete transfer-search form.
#include "model/Coach.h"

#include <array>

#include <fmt/format.h>

#include "foundation/TextCulture.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/services/Crypto.h"
#include "world/DataManager.h"

namespace zorbalo {

namespace {
const std::string emptyName;

// 32 lower-case hexadecimal digits in groups 8-4-4-4-12, from cryptographic random bytes (a version-4 GUID),
// so that a new coach never shifts a seeded game.
std::string NewGuidText() {
    std::array<uint8_t, 16> bytes{};
    platform::CryptoRandomBytes(bytes);
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}
} // namespace

Coach::PlayerSearchOptions::PlayerSearchOptions()
    : priceIntervals{{{-1, -1}, {-1, 100000}, {100000, 500000}, {500000, 1000000}, {1000000, 3000000}, {3000000, -1}}},
      minSkill(DataManager::PLAYER_SKILL_MIN),
      maxSkill(DataManager::PLAYER_SKILL_MAX) {}

Coach::Coach(std::string_view name, int dbCoachID, int initSkill, bool isHuman, std::string guid) : ZorObject(true) {
    SetName(std::string(name));
    human = isHuman;
    this->dbCoachID = dbCoachID;
    mySkill = initSkill;
    if (guid.empty())
        CheckGUID();
    else
        GUID = std::move(guid);
}

const std::string& Coach::Name() const {
    if (changedName) return *changedName;
    if (originalName) return *originalName;
    return emptyName;
}

void Coach::SetName(std::optional<std::string> value) {
    if (!value) return;
    std::string cut = TextCulture::CutToUtf16Units(TextCulture::ToNfc(*value), DataManager::COACH_NAME_LENGTH_MAX);
    if (!originalName) originalName = cut;
    if (cut == *originalName)
        changedName.reset();
    else
        changedName = std::move(cut);
}

bool Coach::Present(ZorbaloOptions::SimulationFlag simulationFlag) const {
    return (human || ZorbaloOptions::allCoachesHuman) && !onVacation &&
           !ZorbaloOptions::IsSimulationFlagActive(simulationFlag);
}

void Coach::SetMyTeam(zorbalo::Team* value) {
    if (value && value != team) matchesInTeam = 0;
    team = value;
    teamID = value ? value->ID() : 0;
}

const std::string& Coach::MyGUID() {
    CheckGUID();
    return GUID ? *GUID : emptyName;
}

void Coach::CheckGUID() {
    if (!human) return;
    if (!GUID || GUID->empty()) GUID = NewGuidText();
    if (DataManager* dm = DataManager::instance; dm && !dm->allRecordedCoaches.ContainsKey(*GUID))
        dm->AddRecordedCoach(*GUID, Name());
}

void Coach::WriteChangedName(std::ostream& out) const {
    if (changedName && dbCoachID > 0)
        out << "Coach;" << dbCoachID << ';' << originalName.value_or("") << ';' << *changedName << '\n';
}

std::string Coach::GetName() const {
    return fmt::format("[Coach: Name={}, OriginalName={}, MatchesInTeam={}, OnVacation={}, TeamID={}, MySkill={}, "
                       "MyTeam={}, DBCoachID={}, human={}]",
                       Name(), originalName.value_or(""), matchesInTeam, onVacation ? "True" : "False", teamID, mySkill,
                       team ? team->GetName() : std::string(), dbCoachID, human ? "True" : "False");
}

void Coach::PostLoad() {
    ZorObject::PostLoad();
    const DataManager* dm = DataManager::instance;
    team = (teamID != 0 && dm && dm->allTeams) ? dm->allTeams->FindTeamByID(teamID).get() : nullptr;
}

} // namespace zorbalo
