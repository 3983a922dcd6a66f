// The coach record: names, GUID, presence, points and titles, the firing, resigning and hiring rules, a
// computer coach's answer to an invitation, the refused invitations, the daily skill drift and the hooks;
// also the transfer-search form's start values and the invitation record.
#include "model/Coach.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "foundation/TextCulture.h"
#include "foundation/Util.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "platform/services/Crypto.h"
#include "platform/ui/Image.h"
#include "foundation/ScreenControllerInterface.h"
#include "world/DataManager.h"
#include "world/Division.h"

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
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

int DivisionNumber(const Team& team) { return team.division ? team.division->number : 0; }

} // namespace

Coach::PlayerSearchOptions::PlayerSearchOptions()
    : priceIntervals{{{-1, -1}, {-1, 100000}, {100000, 500000}, {500000, 1000000}, {1000000, 3000000}, {3000000, -1}}},
      minSkill(DataManager::PLAYER_SKILL_MIN),
      maxSkill(DataManager::PLAYER_SKILL_MAX) {}

Coach::Invitation::Invitation(std::shared_ptr<Coach> coach, std::shared_ptr<Team> team, bool confirmed)
    : ZorObject(false), coach(std::move(coach)), team(std::move(team)), confirmed(confirmed), willAccept(confirmed) {
    human = this->coach && this->coach->human;
}

// ---- Construction, names and identity ------------------------------------------------------------------

Coach::Coach(std::string_view name, int dbCoachID, int initSkill, bool isHuman, std::string guid) : ZorObject(true) {
    SetName(std::string(name));
    human = isHuman;
    this->dbCoachID = dbCoachID;
    mySkill = initSkill;
    coachEvents = std::make_shared<ZorListOf<CoachEvent, ZorLimitedList>>(DataManager::COACH_EVENTS_LENGTH_HUMAN_MAX);
    refusedInvitations = std::make_shared<RefusedInvitationList>();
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

void Coach::SetMyTeam(zorbalo::Team* value) {
    if (value && value != team) matchesInTeam = 0;
    team = value;
    teamID = value ? value->ID() : 0;
}

void Coach::WriteChangedName(std::ostream& out) const {
    if (changedName && dbCoachID > 0)
        out << "Coach;" << dbCoachID << ';' << originalName.value_or("") << ';' << *changedName << '\n';
}

std::string Coach::ToString() const {
    return fmt::format("[Coach: Name={}, OriginalName={}, MatchesInTeam={}, OnVacation={}, TeamID={}, MySkill={}, "
                       "MyTeam={}, DBCoachID={}, TotalSocialPoints={}, human={}, CoachEvents={}]",
                       Name(), originalName.value_or(""), matchesInTeam, TrueFalse(onVacation), teamID, mySkill,
                       team ? team->GetName() : std::string(), dbCoachID, totalSocialPoints, TrueFalse(human),
                       coachEvents ? "ZorLimitedList" : "");
}

// ---- Presence, points and titles -------------------------------------------------------------------------

bool Coach::Present(ZorbaloOptions::SimulationFlag simulationFlag) const {
    return (human || ZorbaloOptions::allCoachesHuman) && !onVacation &&
           !ZorbaloOptions::IsSimulationFlagActive(simulationFlag);
}

bool Coach::HasTitle() const {
    return std::any_of(titles.begin(), titles.end(), [](int32_t n) { return n > 0; });
}

int32_t Coach::TotalNumberOfTitles() const {
    int32_t total = 0;
    for (int32_t n : titles)
        if (n > 0) total += n;
    return total;
}

// ---- Rules -----------------------------------------------------------------------------------------------

int32_t Coach::MatchesToFire() const {
    return human ? ZorbaloOptions::matchesToFireCoachHuman : ZorbaloOptions::matchesToFireCoachComputer;
}

bool Coach::CanResign() const { return ZorbaloOptions::fireCoaches && matchesInTeam >= MatchesToFire(); }

bool Coach::CanFire() const {
    if (human || !team || !ZorbaloOptions::fireCoaches || matchesInTeam < MatchesToFire()) return false;
    const int threshold = DataManager::MORALE_TO_FIRE_BASE -
                          DataManager::MORALE_TO_FIRE_DECREASE_PER_DIVISION * DivisionNumber(*team);
    return team->morale <= threshold;
}

CanHireCoach Coach::CanHireBasic() const {
    if (!team || tryingToFire) return CanHireCoach::OK;
    if (matchesInTeam < MatchesToFire()) return CanHireCoach::MatchesInTeamNotEnough;
    if (team->morale < DataManager::MORALE_TO_HIRE) return CanHireCoach::MoraleTooLow;
    return CanHireCoach::OK;
}

bool Coach::HasFireCoachFlag(std::span<const FireCoach> flags, FireCoach oneFlag) {
    return std::find(flags.begin(), flags.end(), oneFlag) != flags.end();
}

CanHireCoach Coach::CheckCanHire(const zorbalo::Team& toTheTeam, std::span<const FireCoach> flags) const {
    if (tryingToFire && &toTheTeam == team) return CanHireCoach::TryingToFire;
    if (const CanHireCoach basic = CanHireBasic(); basic != CanHireCoach::OK) return basic;
    if (human && HasRefusedInvitation(toTheTeam)) return CanHireCoach::InvitationAlreadyRefused;

    const bool divisionAcceptsHumans = toTheTeam.division && toTheTeam.division->AcceptsHumanCoaches();
    const CanHireCoach humanVerdict = HasFireCoachFlag(flags, FireCoach::AcceptHuman) && divisionAcceptsHumans
                                          ? CanHireCoach::OK
                                          : CanHireCoach::HumansNotAccepted;
    if (!HasFireCoachFlag(flags, FireCoach::MustFire)) {
        const int floor = static_cast<int>(toTheTeam.averageSkill - 0.25 * DataManager::PLAYER_SKILL_MAX);
        if (mySkill < floor) return CanHireCoach::MySkillTooLow;
    }
    if (team) {
        if (HasFireCoachFlag(flags, FireCoach::Unemployed)) return CanHireCoach::UnemployedOnlyAllowed;
        if (!human) return CanHireCoach::OK;
        return mySkill > toTheTeam.averageSkill + 15 ? CanHireCoach::MySkillTooHigh : humanVerdict;
    }
    return human ? humanVerdict : CanHireCoach::OK;
}

CanHireCoach Coach::CanHire(const zorbalo::Team& toTheTeam, const ZorList* pendingInvitations,
                            std::span<const FireCoach> flags) const {
    const CanHireCoach verdict = CheckCanHire(toTheTeam, flags);
    if (!pendingInvitations || verdict != CanHireCoach::OK) return verdict;
    for (const auto& item : *pendingInvitations) {
        const auto* invitation = dynamic_cast<const Invitation*>(item.get());
        if (invitation && invitation->coach.get() == this) return CanHireCoach::OtherInvitationPending;
    }
    return CanHireCoach::OK;
}

bool Coach::AcceptsInvitationByComputer(const zorbalo::Team& toTheTeam) const {
    if (!team) return true;
    const DataManager* dm = DataManager::instance;
    const int t = dm ? dm->TeamsPerDivision() : DataManager::TEAMS_PER_DIVISION_DEFAULT;
    const int own = t * DivisionNumber(*team) + 2 * team->teamSeason.leaguePosition;
    const int offer = static_cast<int>(t * DivisionNumber(toTheTeam) + 1.3 * toTheTeam.teamSeason.leaguePosition);
    const int dif = own - offer;
    const bool accepts = dif > 0;
    platform::Log::Debugf("AcceptsInvitationByComputer: {}. toTheTeam: {}. Coach: {}. dif: {}", TrueFalse(accepts),
                          toTheTeam.Name(), Name(), dif);
    return accepts;
}

// ---- Refused invitations ---------------------------------------------------------------------------------

void Coach::AddRefusedInvitation(const std::shared_ptr<zorbalo::Team>& toTheTeam) {
    if (!toTheTeam || !Present(ZorbaloOptions::SimulationFlag::Invitations)) return;
    if (!refusedInvitations) refusedInvitations = std::make_shared<RefusedInvitationList>();
    if (!HasRefusedInvitation(*toTheTeam)) refusedInvitations->push_back(toTheTeam);
}

bool Coach::HasRefusedInvitation(const zorbalo::Team& toTheTeam) const {
    if (!refusedInvitations) return false;
    return std::any_of(refusedInvitations->begin(), refusedInvitations->end(),
                       [&](const std::weak_ptr<zorbalo::Team>& club) { return club.lock().get() == &toTheTeam; });
}

void Coach::DeleteRefusedInvitations() {
    if (!refusedInvitations) return;
    if (Util::GetRandomInt(5) != 0) return;
    // The list's uniform pick: no draw for an empty list.
    if (refusedInvitations->empty()) return;
    const int index = Util::GetRandomInt(static_cast<int>(refusedInvitations->size()));
    refusedInvitations->erase(refusedInvitations->begin() + index);
}

// ---- Hooks -----------------------------------------------------------------------------------------------

void Coach::PostDay() {
    if (team && team->Coach().get() != this)
        platform::Log::Errorf("Treinador ({} não aponta para a equipa correcta ({}).", Name(), team->Name());
    AdjustMySkill();
    DeleteRefusedInvitations();
}

void Coach::AdjustMySkill() {
    int target = 0;
    if (team && team->division) {
        target = team->division->GetTargetSkillForPosition(team->teamSeason.leaguePosition);
    } else {
        // A club outside every division (only while a world is being built) counts as no club.
        target = static_cast<int>(static_cast<float>(DataManager::PLAYER_SKILL_MAX) * 0.3f);
    }
    mySkill = mySkill * 0.95 + target * 0.05;
}

void Coach::PostLoad() {
    ZorObject::PostLoad();
    const DataManager* dm = DataManager::instance;
    team = (teamID != 0 && dm && dm->allTeams) ? dm->allTeams->FindTeamByID(teamID).get() : nullptr;
}

// ---- Screen drawing --------------------------------------------------------------------------------------

Color Coach::GetCoachTextColor() const {
    const DataManager* dm = DataManager::instance;
    if (!dm) return Color{1.0f, 1.0f, 1.0f, 1.0f};
    return human ? dm->COLOR_COACH_HUMAN : dm->COLOR_COACH_STANDARD;
}

void Coach::DrawLogoOnImage(platform::Image* onImage) const {
    if (!onImage) return;
    if (team)
        team->DrawLogoOnImage(onImage);
    else if (ScreenControllerInterface::instance)
        onImage->sprite = ScreenControllerInterface::instance->genericHumanIcon;
}

void Coach::DrawShirtOnImage(platform::Image* onImage) const {
    if (!onImage) return;
    if (team)
        team->DrawShirtOnImage(onImage);
    else if (ScreenControllerInterface::instance)
        onImage->sprite = ScreenControllerInterface::instance->genericHumanIcon;
}

} // namespace zorbalo
