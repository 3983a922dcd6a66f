// The club record: construction, squad bookkeeping, the season, day and match hooks, standings helpers,
// colours, shirt and logo, names-file rows and the relinking after a load.
#include "model/Team.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/Util.h"
#include "model/Coach.h"
#include "world/LoadLogosAndShirts.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "world/Calendars.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"
#include "world/PlayerTransferEvent.h"
#include "world/TeamCalendar.h"

namespace zorbalo {

namespace {

constexpr const char* DEFAULT_TEXT_COLOR = "255,255,255";
constexpr const char* DEFAULT_BACKGROUND_COLOR = "0,0,0";

// The array index of a position; -1 for a number outside the enumeration (a damaged saved game).
int PositionIndex(PlayerPosition position) {
    const int index = static_cast<int>(position);
    return (index >= 0 && index < NUM_PLAYER_POSITIONS) ? index : -1;
}

std::string CheckedColor(std::string value, const char* fallback, const char* which, const std::string& clubName) {
    try {
        (void)Util::ParseColor(value);
        return value;
    } catch (const std::exception& e) {
        platform::Log::Warningf("Team \"{}\": {} colour \"{}\" is not a colour ({}); using \"{}\"", clubName, which,
                                value, e.what(), fallback);
        return fallback;
    }
}

} // namespace

// ---- Nested records ---------------------------------------------------------------------------

void Team::TeamSeasonBalance::Reset() { *this = TeamSeasonBalance{}; }

Team::TeamMatch::TeamMatch() {
    numSubstitutionsAvailable = DataManager::SUBSTITUTIONS_PER_MATCH_MAX;
    Reset();
}

void Team::TeamMatch::Reset() {
    prepared = false;
    isHome = false;
    forcedSubstitution = false;
    playerOffersComputed = false;
    waitingForInMatchPenalty = false;
    goals = 0;
    penaltiesShot = 0;
    penaltyShootoutGoals = 0;
    numSubstitutionsAvailable = DataManager::SUBSTITUTIONS_PER_MATCH_MAX;
    penaltyShootoutStatus = PenaltyShootoutStatus::None;
}

Team::TeamSeason::TeamSeason() {
    leagueRoundPositions.fill(0);
    seasonBalance = TeamSeasonBalance{};
    Reset();
}

void Team::TeamSeason::Reset() {
    leaguePosition = 0;
    points = 0;
    matchesPlayed = 0;
    matchesWon = 0;
    matchesDrawn = 0;
    matchesLost = 0;
    goalsFor = 0;
    goalsAgainst = 0;
    goalsFirstLeg = {-1, -1};
    isInCup = {IsInCup::NotPresent, IsInCup::NotPresent};
    cupOrder = {-1, -1};
    seasonBalance.Reset();
    calendar = std::make_shared<TeamCalendar>();
    receivedSponsorship = false;
}

// ---- Construction -----------------------------------------------------------------------------

Team::Team(ForReadingTag tag) : TeamBase(tag) {}

Team::Team(int dbTeamID, std::optional<std::string> name, std::optional<std::string> miniName, std::string textColor,
           std::string backgroundColor, int initLevel, std::shared_ptr<ListOfPlayers> players, std::string nationality)
    : TeamBase(true) {
    stadium = std::make_shared<zorbalo::Stadium>();
    pendingBankTransactions = std::make_shared<ZorListOf<PendingTransaction>>();
    teamTicketIncomeList =
        std::make_shared<ZorListOf<TicketIncome, ZorLimitedList>>(DataManager::TICKETINCOME_LENGTH_HUMAN_MAX);

    this->dbTeamID = dbTeamID;
    SetMiniName(std::move(miniName));
    SetName(std::move(name));
    // Checked once here, so that no screen fails on a club colour later.
    this->textColor = CheckedColor(std::move(textColor), DEFAULT_TEXT_COLOR, "text", Name());
    this->backgroundColor = CheckedColor(std::move(backgroundColor), DEFAULT_BACKGROUND_COLOR, "background", Name());
    this->initLevel = initLevel;
    SetPlayers(players ? std::move(players) : std::make_shared<ListOfPlayers>());
    this->nationality = std::move(nationality);

    numPlayersInSquad.fill(0);
    numPlayersAccountable.fill(0);
    numPlayersTotal = 0;
    for (const auto& item : *Players()) {
        auto* player = dynamic_cast<Player*>(item.get());
        if (!player) throw std::invalid_argument("Team: a squad element is not a player");
        PlayerWasAdded(*player);
    }

    teamBank = std::make_shared<Bank>();
    morale = DataManager::TEAM_MORALE_DEFAULT;

    const double seats = static_cast<double>(initLevel) / DataManager::PLAYER_SKILL_MAX *
                         DataManager::STADIUM_MAX_NUMBER_SEATS * 0.5;
    // A level far above the skill range (a hand-edited club file) must not overflow the conversion.
    stadium->SetNumberSeats(static_cast<int>(std::clamp(seats, static_cast<double>(INT_MIN),
                                                        static_cast<double>(INT_MAX))));
}

// ---- Money and counters -----------------------------------------------------------------------

int64_t Team::Money() const { return teamBank ? teamBank->Money() : 0; }

int Team::NumPlayersInSquad(PlayerPosition position) const {
    const int i = PositionIndex(position);
    return i < 0 ? 0 : numPlayersInSquad[static_cast<size_t>(i)];
}

int Team::NumPlayersAccountable(PlayerPosition position) const {
    const int i = PositionIndex(position);
    return i < 0 ? 0 : numPlayersAccountable[static_cast<size_t>(i)];
}

void Team::ChangeNumPlayersAccountable(PlayerPosition position, int delta) {
    const int i = PositionIndex(position);
    if (i >= 0) numPlayersAccountable[static_cast<size_t>(i)] += delta;
}

int64_t Team::NumBankTransactions() const {
    return (teamBank && teamBank->transactions) ? teamBank->transactions->Count() : 0;
}

// ---- Shirt, logo, colours ---------------------------------------------------------------------

const std::shared_ptr<platform::Sprite>& Team::MyShirt() {
    if (!shirt && dbTeamID != 0) {
        if (LoadLogosAndShirts::instance) {
            auto [picture, standard] = LoadLogosAndShirts::instance->FindShirt(std::to_string(dbTeamID));
            shirt = std::move(picture);
            usesStandardShirt = standard;
        } else {
            // Without the catalogue (tools and tests that build clubs alone) the folder is looked up directly.
            usesStandardShirt = false;
            LoadShirt();
        }
    }
    return shirt;
}

const std::shared_ptr<platform::Sprite>& Team::MyLogo() {
    if (!logo && dbTeamID != 0) {
        if (LoadLogosAndShirts::instance)
            logo = LoadLogosAndShirts::instance->FindLogo(std::to_string(dbTeamID));
        else
            LoadLogo();
    }
    return logo;
}

void Team::DrawShirtOnImage(platform::Image* onImage) {
    if (!onImage) return;
    onImage->sprite = MyShirt();
    if (usesStandardShirt) {
        try {
            onImage->color = Util::ParseColor(backgroundColor);
        } catch (const std::exception& e) {
            platform::Log::Warningf("Team::DrawShirtOnImage: {} has no background colour ({})", Name(), e.what());
        }
    }
}

void Team::DrawLogoOnImage(platform::Image* onImage) {
    if (!onImage) return;
    if (!MyLogo()) {
        DrawShirtOnImage(onImage);
        return;
    }
    onImage->sprite = logo;
}

Color Team::GetMoraleColor() const {
    const float m = static_cast<float>(morale);
    const float max = static_cast<float>(DataManager::TEAM_MORALE_MAX);
    const float red = std::clamp(m * -300.0f / max + 400.0f, 0.0f, 255.0f);
    const float green = std::clamp(m * 1000.0f / max - 250.0f, 0.0f, 255.0f);
    return Util::ParseColor(fmt::format("{},{},{}", static_cast<int>(red), static_cast<int>(green), 0));
}

namespace {

// The one file of the folder whose name starts with prefix; none when none or several do.
std::optional<std::string> SingleResourceStartingWith(std::string_view folder, const std::string& prefix) {
    std::optional<std::string> found;
    for (const std::string& name : platform::Resources::ListFolder(folder)) {
        if (name.rfind(prefix, 0) != 0) continue;
        if (found) return std::nullopt;
        found = name;
    }
    return found;
}

} // namespace

void Team::LoadShirt() {
    const auto name = SingleResourceStartingWith("Art/Shirts", fmt::format("Shirt_{}_{}_", nationality, dbTeamID));
    std::shared_ptr<platform::Sprite> sprite;
    if (name) sprite = Util::LoadSprite("Art/Shirts/" + *name);
    if (sprite)
        shirt = std::move(sprite);
    else
        LoadStandardShirtWhite();
}

void Team::LoadLogo() {
    const auto name = SingleResourceStartingWith("Art/Team logos", fmt::format("Logo_{}_{}_", nationality, dbTeamID));
    logo = name ? Util::LoadSprite("Art/Team logos/" + *name) : nullptr;
}

void Team::LoadStandardShirtWhite() {
    shirt = Util::LoadSprite("Art/Shirts/Shirt_ZZZ_0_Standard_White");
    usesStandardShirt = true;
}

// ---- Set-up -----------------------------------------------------------------------------------

void Team::SetInitSkill(int baseSkill) {
    for (const auto& item : *Players()) {
        auto& player = static_cast<Player&>(*item);
        const int r = Util::GetRandomInt(5);
        const int star = player.IsStar() ? DataManager::PLAYER_SKILL_STAR_INCREASE : 0;
        player.skill = std::clamp(baseSkill + 2 + star - r, DataManager::PLAYER_SKILL_MIN, DataManager::PLAYER_SKILL_MAX);
        player.ChangeSalaryWithoutBlocking(player.MyFairSalary());
    }
}

void Team::SetLeagueRoundPositions(int divisionConfigurationIndex, int teamIndex) {
    const Calendars::RoundPositions* slots = Calendars::LeagueRoundPositionsOf(divisionConfigurationIndex, teamIndex);
    if (!slots) {
        platform::Log::Errorf("Team::SetLeagueRoundPositions: no fixture slots for configuration {}, club {} ({})",
                              divisionConfigurationIndex, teamIndex, Name());
        return;
    }
    std::copy(slots->begin(), slots->end(), teamSeason.leagueRoundPositions.begin());
}

void Team::RemoveFromGame(ListOfTeams& globalTeams, ListOfPlayers& globalPlayers, ListOfCoaches& globalCoaches) {
    // The world list may hold the last share of this club.
    const std::shared_ptr<Team> keepAlive = weak_from_this().lock();
    if (Coach()) globalCoaches.Remove(Coach());
    SetCoach(nullptr);
    for (const auto& player : *Players()) globalPlayers.Remove(player);
    Players()->Clear();
    globalTeams.Remove(static_cast<const ZorObject*>(this));
}

// ---- Queries ----------------------------------------------------------------------------------

int Team::GetSelectionWeight(int criteria) const {
    int weight = 1;
    if (criteria == static_cast<int>(TeamWeightCriteria::AverageSkill))
        weight = averageSkill;
    else if (criteria == static_cast<int>(TeamWeightCriteria::InternationalCupSelection))
        weight = averageSkill ^ 2;
    return std::max(0, weight);
}

int Team::GlobalEquivalentPosition() const {
    double value = teamSeason.leaguePosition * 1.3;
    if (DataManager::instance && division)
        value += static_cast<double>(DataManager::instance->TeamsPerDivision()) * division->number;
    return static_cast<int>(value);
}

int Team::GlobalEquivalentSkill() const {
    return division ? division->GetTargetSkillForPosition(teamSeason.leaguePosition) : 0;
}

// ---- Names file -------------------------------------------------------------------------------

void Team::WriteChangedNames(std::ostream& out) const {
    if (ChangedName() && dbTeamID > 0)
        out << "Team;" << dbTeamID << ';' << OriginalName().value_or("") << ';' << *ChangedName() << '\n';
    if (Coach()) Coach()->WriteChangedName(out);
    if (Players()) Players()->WriteChangedNames(out);
}

// ---- Season, day and match hooks --------------------------------------------------------------

void Team::BeginSeason() {
    teamSeason.Reset();
    // After the balance reset, so that the held-back money counts for the new season.
    ProcessPendingTransactions();
    ComputeAverageSkill();
}

void Team::ResetMatch() {
    teamMatch.Reset();
    Players()->ResetMatch();
}

void Team::PreMatch() {
    if (teamMatch.selectedPlayers)
        for (const auto& item : *teamMatch.selectedPlayers) static_cast<Player&>(*item).playerMatch.played = true;
    const int bench = teamMatch.substitutePlayers ? teamMatch.substitutePlayers->Count() : 0;
    teamMatch.numSubstitutionsAvailable = std::min(bench, DataManager::SUBSTITUTIONS_PER_MATCH_MAX);
}

void Team::PostDay() {
    const auto& coach = Coach();
    if (!coach) {
        platform::Log::Errorf("Equipa sem treinador: {}.", Name());
    } else if (!coach->MyTeam()) {
        platform::Log::Errorf("Treinador ({}) não tem equipa ({}) marcada.", coach->Name(), GetName());
    } else if (coach->MyTeam() != this) {
        platform::Log::Errorf("Treinador ({}) não tem equipa correcta. MyTeam={}, this team = {}.", coach->Name(),
                              coach->MyTeam()->GetName(), GetName());
    }
    Players()->PostDay();
}

void Team::StartCalendar() {
    const DataManager* dm = DataManager::instance;
    if (!dm || !division || division->Type() != DivisionType::Main) return;
    for (const auto& item : dm->properties.globalCalendar) {
        const auto& entry = static_cast<const GlobalCalendarEntry&>(*item);
        if (entry.gameCompetition != CompetitionType::League) continue;
        std::shared_ptr<Team> opponent;
        bool isHome = false;
        FindOpponent(entry, opponent, isHome);
        teamSeason.calendar->Add(std::make_shared<TeamCalendarEntry>(entry, opponent, isHome));
    }
}

void Team::FindOpponent(const GlobalCalendarEntry& calEntry, std::shared_ptr<Team>& myOpponent, bool& isHome) const {
    myOpponent = nullptr;
    isHome = false;
    const int roundIndex = calEntry.round - 1;
    if (roundIndex < 0 || roundIndex >= LEAGUE_ROUNDS_MAX) {
        platform::Log::Errorf("Team::FindOpponent: round {} outside the league ({})", calEntry.round, Name());
        return;
    }
    const int slot = teamSeason.leagueRoundPositions[static_cast<size_t>(roundIndex)];
    isHome = slot % 2 == 1;
    if (division) myOpponent = division->teams.FindTeamByLeagueRoundPosition(roundIndex, isHome ? slot + 1 : slot - 1);
}

void Team::RemoveFromCup(CompetitionType gameCompetition) {
    const int cup = static_cast<int>(gameCompetition);
    if (cup < 0 || cup >= NUM_CUPS) {
        platform::Log::Errorf("Team::RemoveFromCup: {} is not a cup ({})", cup, Name());
        return;
    }
    teamSeason.isInCup[static_cast<size_t>(cup)] = IsInCup::Eliminated;
    if (DataManager::instance && DataManager::instance->cupTeams[static_cast<size_t>(cup)])
        DataManager::instance->cupTeams[static_cast<size_t>(cup)]->Remove(static_cast<const ZorObject*>(this));
}

void Team::ComputeAverageSkill() {
    try {
        int sum = 0, count = 0, keeperSum = 0, keeperCount = 0, fieldSum = 0, fieldCount = 0;
        for (const auto& item : *Players()) {
            const auto* player = dynamic_cast<const Player*>(item.get());
            if (!player) throw std::runtime_error("a squad element is not a player");
            sum += player->skill;
            ++count;
            if (player->position == PlayerPosition::Goalkeeper) {
                keeperSum += player->skill;
                ++keeperCount;
            } else {
                fieldSum += player->skill;
                ++fieldCount;
            }
        }
        averageSkill = count == 0 ? 0 : sum / count;
        averageSkillField = fieldCount == 0 ? 0 : fieldSum / fieldCount;
        averageSkillKeeper = keeperCount == 0 ? 0 : keeperSum / keeperCount;
    } catch (const std::exception& e) {
        platform::Log::Errorf("Exception in Team::ComputeAverageSkill(). Team.name={}. {}", Name(), e.what());
    }
}

void Team::ChangeMorale(int delta) {
    morale = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(morale) + delta,
                                                      DataManager::TEAM_MORALE_MIN, DataManager::TEAM_MORALE_MAX));
}

void Team::ChangeSkill(int delta) {
    averageSkill = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(averageSkill) + delta,
                                                            DataManager::PLAYER_SKILL_MIN, DataManager::PLAYER_SKILL_MAX));
}

// ---- Squad bookkeeping ------------------------------------------------------------------------

void Team::PlayerWasAdded(Player& player) {
    player.SetTeam(this);
    ++numPlayersTotal;
    const int i = PositionIndex(player.position);
    if (i >= 0) ++numPlayersInSquad[static_cast<size_t>(i)];
    if (player.position != PlayerPosition::Goalkeeper) ++numPlayersField;
    if (!player.SoldToTeam() && i >= 0) ++numPlayersAccountable[static_cast<size_t>(i)];
    totalSalaries += player.Salary();
}

void Team::PlayerWasRemoved(Player& player) {
    // A player already linked to another club keeps that link.
    if (player.Team() == this) player.SetTeam(nullptr);
    --numPlayersTotal;
    const int i = PositionIndex(player.position);
    if (i >= 0) --numPlayersInSquad[static_cast<size_t>(i)];
    if (player.position != PlayerPosition::Goalkeeper) --numPlayersField;
    if (!player.SoldToTeam() && i >= 0) --numPlayersAccountable[static_cast<size_t>(i)];
    totalSalaries -= player.Salary();
}

void Team::PlayerSalaryChanged(Player& /*player*/, int64_t oldSalary, int64_t newSalary) {
    totalSalaries += newSalary - oldSalary;
}

int Team::PlayersByPosition(PlayerPosition position) const {
    int count = 0;
    for (const auto& item : *Players())
        if (static_cast<const Player&>(*item).position == position) ++count;
    return count;
}

int Team::GetTotalAccountablePlayers() const {
    int sum = 0;
    for (int n : numPlayersAccountable) sum += n;
    return sum;
}

int Team::GetTotalAccountableFieldPlayers() const {
    return NumPlayersAccountable(PlayerPosition::Defender) + NumPlayersAccountable(PlayerPosition::Midfield) +
           NumPlayersAccountable(PlayerPosition::Forward);
}

bool Team::IsPlayerForSale(const Player& player) const {
    return player.directSellPrice > 0 && CanSellPlayer(player) == SellPlayer::OK;
}

bool Team::EventHasPlayer(const PlayerTransferEvent& te, const Player& p) { return te.player.get() == &p; }

void Team::ResetNumPlayersAccountable() {
    numPlayersInSquad.fill(0);
    for (int p = 0; p < NUM_PLAYER_POSITIONS; ++p)
        numPlayersInSquad[static_cast<size_t>(p)] = PlayersByPosition(static_cast<PlayerPosition>(p));
    numPlayersAccountable = numPlayersInSquad;

    const DataManager* dm = DataManager::instance;
    if (!dm || !dm->tradedPlayers) return;
    const ZorLimitedList& transfers = dm->properties.playerTransferEventList;
    for (const auto& item : *dm->tradedPlayers) {
        auto& player = static_cast<Player&>(*item);
        const PlayerTransferEvent* latest = nullptr;
        for (int i = transfers.Count() - 1; i >= 0 && !latest; --i) {
            const auto* record = dynamic_cast<const PlayerTransferEvent*>(transfers[i].get());
            if (record && record->player.get() == &player) latest = record;
        }
        if (!latest) continue;
        const int p = PositionIndex(player.position);
        if (latest->fromTeam.get() == this) {
            if (p >= 0) --numPlayersAccountable[static_cast<size_t>(p)];
            player.SetSoldToTeam(latest->toTeam.get());
        } else if (latest->toTeam.get() == this) {
            if (p >= 0) ++numPlayersAccountable[static_cast<size_t>(p)];
        }
    }
}

// ---- After a load -----------------------------------------------------------------------------

void Team::PostLoad() {
    if (Players()) Players()->SetMyTeam(this);
    if (!pendingBankTransactions) pendingBankTransactions = std::make_shared<ZorListOf<PendingTransaction>>();
    TeamBase::PostLoad();
}

} // namespace zorbalo
