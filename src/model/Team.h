// One football club: squad bookkeeping (counts per position, accountable players, salary total, the
// players' club link), standings counters, cup state, fixture slots, colours, shirt and logo, money holders
// and the club's season, day and match hooks. Team::TeamMatch is the club's state in the day's match,
// Team::TeamSeason its running season.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "foundation/Color.h"
#include "foundation/ZorList.h"
#include "model/Bank.h"
#include "platform/nrbf/FieldMarks.h"
#include "model/ModelTypes.h"
#include "model/PendingTransaction.h"
#include "model/Stadium.h"
#include "model/TeamBase.h"
#include "model/TicketIncome.h"
#include "world/WorldTypes.h"

namespace zorbalo {

class Division;
class GlobalCalendarEntry;
class ListOfCoaches;
class ListOfPlayers;
class ListOfTeams;
class Match;
class Player;
class PlayerTransferEvent;
class TeamCalendar;
namespace platform {
class Image;
class Sprite;
} // namespace platform

class Team : public TeamBase, public std::enable_shared_from_this<Team> {
public:
    // The running season's money totals, kept by MoneyTransaction; all but totalBalance grow by absolute
    // amounts.
    class TeamSeasonBalance {
    public:
        int64_t inTickets = 0;
        int64_t inPlayersSold = 0;
        int64_t inPrizes = 0;
        int64_t inSponsorship = 0;
        int64_t inOther = 0;
        int64_t outSalaries = 0;
        int64_t outPlayerBought = 0;
        int64_t outStadium = 0;
        int64_t outOther = 0;
        int64_t totalIn = 0;
        int64_t totalOut = 0;
        int64_t totalBalance = 0;

        void Reset();

        template <class V> void Fields(V& v) {
            v("inTickets", inTickets);
            v("inPlayersSold", inPlayersSold);
            v("inPrizes", inPrizes);
            v("inSponsorship", inSponsorship);
            v("inOther", inOther);
            v("outSalaries", outSalaries);
            v("outPlayerBought", outPlayerBought);
            v("outStadium", outStadium);
            v("outOther", outOther);
            v("totalIn", totalIn);
            v("totalOut", totalOut);
            v("totalBalance", totalBalance);
        }
    };

    // The club's state in the current day's match.
    class TeamMatch {
    public:
        TeamMatch();

        bool prepared = false;
        int32_t goals = 0;
        bool isHome = false;
        int32_t numSubstitutionsAvailable = 0;
        PenaltyShootoutStatus penaltyShootoutStatus = PenaltyShootoutStatus::None;
        int32_t penaltiesShot = 0;
        int32_t penaltyShootoutGoals = 0;
        bool forcedSubstitution = false;
        bool playerOffersComputed = false;
        bool waitingForInMatchPenalty = false;
        // None until the first line-up (the first three) and the first shoot-out (the last); never owned
        // by a club.
        std::shared_ptr<ListOfPlayers> selectedPlayers;
        std::shared_ptr<ListOfPlayers> substitutePlayers;
        std::shared_ptr<ListOfPlayers> unusedPlayers;
        std::shared_ptr<ListOfPlayers> penaltyPlayers;

        // Clears the match state; the four lists stay as they are.
        void Reset();
        bool Prepared() const { return prepared; }
        void SetPrepared(bool value) { prepared = value; }
        // "1-4-4-2": the goalkeepers, defenders, midfielders and forwards on the pitch now (TeamLineUp.cpp).
        std::string GetMatchFormationString() const;

        template <class V> void Fields(V& v) {
            v("prepared", prepared);
            v("goals", goals);
            v("isHome", isHome);
            v("numSubstitutionsAvailable", numSubstitutionsAvailable);
            v("penaltyShootoutStatus", penaltyShootoutStatus);
            v("penaltiesShot", penaltiesShot);
            v("penaltyShootoutGoals", penaltyShootoutGoals);
            v("forcedSubstitution", forcedSubstitution);
            v("playerOffersComputed", playerOffersComputed);
            v("waitingForInMatchPenalty", waitingForInMatchPenalty);
            v("selectedPlayers", selectedPlayers);
            v("substitutePlayers", substitutePlayers);
            v("unusedPlayers", unusedPlayers);
            v("penaltyPlayers", penaltyPlayers);
        }
    };

    static constexpr int LEAGUE_ROUNDS_MAX = 38;
    static constexpr int NUM_CUPS = 2;

    // The club's running season.
    class TeamSeason {
    public:
        TeamSeason();

        int32_t leaguePosition = 0;
        int32_t points = 0;
        int32_t matchesPlayed = 0;
        int32_t matchesWon = 0;
        int32_t matchesDrawn = 0;
        int32_t matchesLost = 0;
        int32_t goalsFor = 0;
        int32_t goalsAgainst = 0;
        // Per cup, indexed by CompetitionType NationalCup 0 and InternationalCup 1.
        std::array<int32_t, NUM_CUPS> goalsFirstLeg{-1, -1};
        std::array<IsInCup, NUM_CUPS> isInCup{IsInCup::NotPresent, IsInCup::NotPresent};
        std::array<int32_t, NUM_CUPS> cupOrder{-1, -1};
        // Fixture slot per league round (index round - 1).
        std::array<int32_t, LEAGUE_ROUNDS_MAX> leagueRoundPositions{};
        TeamSeasonBalance seasonBalance;
        std::shared_ptr<TeamCalendar> calendar;

        // Counters to 0, cups NotPresent, a new empty calendar, balance reset, sponsorship not received;
        // the fixture slots stay until the division sets new ones.
        void Reset();
        bool ReceivedSponsorship() const { return receivedSponsorship; }
        void SetReceivedSponsorship(bool value) { receivedSponsorship = value; }

        template <class V> void Fields(V& v) {
            v("leaguePosition", leaguePosition);
            v("points", points);
            v("matchesPlayed", matchesPlayed);
            v("matchesWon", matchesWon);
            v("matchesDrawn", matchesDrawn);
            v("matchesLost", matchesLost);
            v("goalsFor", goalsFor);
            v("goalsAgainst", goalsAgainst);
            v("goalsFirstLeg", goalsFirstLeg);
            v("isInCup", isInCup);
            v("cupOrder", cupOrder);
            v("leagueRoundPositions", leagueRoundPositions);
            v("seasonBalance", seasonBalance);
            v("calendar", calendar, required);
            v("receivedSponsorship", receivedSponsorship);
        }

    private:
        bool receivedSponsorship = false;
    };

    // The club-file reader's constructor. Colour texts that do not parse are replaced by the defaults
    // ("255,255,255" text, "0,0,0" background) with a warning.
    Team(int dbTeamID, std::optional<std::string> name, std::optional<std::string> miniName, std::string textColor,
         std::string backgroundColor, int initLevel, std::shared_ptr<ListOfPlayers> players, std::string nationality);
    // For the saved-game reader: no id, no squad, stadium, bank or history lists until it sets them.
    explicit Team(ForReadingTag tag);

    TeamMatch teamMatch;
    TeamSeason teamSeason;
    std::shared_ptr<zorbalo::Stadium> stadium;
    // Non-owning: the division owns its clubs. Set by the division, also after a load.
    Division* division = nullptr;
    int32_t attackForce = 0;
    int32_t defenseForce = 0;
    std::string nationality;
    std::string textColor = "255,255,255";
    std::string backgroundColor = "0,0,0";
    int32_t initLevel = 1;
    int32_t averageSkill = 1;
    int32_t averageSkillKeeper = 1;
    int32_t averageSkillField = 1;
    int32_t dbTeamID = -1;
    std::shared_ptr<ZorListOf<TicketIncome, ZorLimitedList>> teamTicketIncomeList;
    bool shallAnalyseCoachDismiss = false;
    float moneyRatio = 1.0f;

    // Money and counters.
    const std::shared_ptr<Bank>& TeamBank() const { return teamBank; }
    int64_t GetTotalSalaries() const { return totalSalaries; }
    int64_t Money() const;
    const std::shared_ptr<ZorListOf<PendingTransaction>>& PendingBankTransactions() const {
        return pendingBankTransactions;
    }
    int NumPlayersTotal() const { return numPlayersTotal; }
    int NumPlayersField() const { return numPlayersField; }
    int NumPlayersInSquad(PlayerPosition position) const;
    int NumPlayersAccountable(PlayerPosition position) const;
    // The sale and purchase steps move the accountable count of one position.
    void ChangeNumPlayersAccountable(PlayerPosition position, int delta);
    int64_t NumBankTransactions() const;

    // Shirt, logo and colours.
    bool UsesStandardShirt() const { return usesStandardShirt; }
    void SetUsesStandardShirt(bool value) { usesStandardShirt = value; }
    const std::shared_ptr<platform::Sprite>& MyShirt();
    void SetMyShirt(std::shared_ptr<platform::Sprite> value) { shirt = std::move(value); }
    const std::shared_ptr<platform::Sprite>& MyLogo();
    void SetMyLogo(std::shared_ptr<platform::Sprite> value) { logo = std::move(value); }
    void DrawShirtOnImage(platform::Image* onImage);
    void DrawLogoOnImage(platform::Image* onImage);
    Color GetMoraleColor() const;
    void LoadShirt();
    void LoadLogo();
    void LoadStandardShirtWhite();

    // Set-up.
    void SetInitSkill(int baseSkill);
    void SetLeagueRoundPositions(int divisionConfigurationIndex, int teamIndex);
    void RemoveFromGame(ListOfTeams& globalTeams, ListOfPlayers& globalPlayers, ListOfCoaches& globalCoaches);

    // Queries.
    int GetSelectionWeight(int criteria) const override;
    int GlobalEquivalentPosition() const;
    // The division's target skill for the club's league position; 0 for a club without a division.
    int GlobalEquivalentSkill() const;
    // The class name: a club has no text form of its own.
    std::string GetName() const override { return "Team"; }

    // "Team;dbTeamID;original;changed" when renamed, then the coach's row and the squad's rows.
    void WriteChangedNames(std::ostream& out) const;

    // Season, day and match hooks.
    void BeginSeason();
    void EndOfSeason() {}
    void ResetMatch();
    void PreMatch();
    // The club's own day hook: the coach-link check (logs only), then the squad's day.
    void PostDay() override;
    void StartCalendar();
    // The opponent of a league round from the fixture slots; none when no club has the paired slot.
    void FindOpponent(const GlobalCalendarEntry& calEntry, std::shared_ptr<Team>& myOpponent, bool& isHome) const;
    void RemoveFromCup(CompetitionType gameCompetition);
    void ComputeAverageSkill();
    void ChangeMorale(int delta);
    void ChangeSkill(int delta);
    // The club's own end of a match: first-leg goals, the calendar day's result and the stadium's occupancy,
    // the players and the coach, the averages, the dismissal flag and the money ratio (TeamPostMatch.cpp).
    void PostMatch(Match& match, int strikersListIndex);

    // ---- Shoot-outs (TeamPenalties.cpp) and score texts (TeamScoreTexts.cpp) --------------------------
    // The takers: a copy of the line-up without an owner, by goal skill (skill x aim) descending; Shooting.
    void PreparePenaltyShootout();
    // The taker's kick against the opponent, counted for the club: shoot-out kicks and goals, or an in-match
    // goal for the taker and the club.
    MatchEventType ShootPenalty(const Team& opponent, const std::shared_ptr<Player>& penaltyPlayer,
                                bool inMatchPenalty, int gameTime);
    // The club's score in a match row: shoot-out goals once a shoot-out started, the first-leg goals small
    // beside the match goals in a second leg, else the match goals.
    std::string GetGoalsString(const Match& match, bool isHome, int defaultFontSize) const;
    Color GetCoachTextColor() const;
    Color GetGoalTextColor() const;
    Color GetGoalBackgroundColor() const;

    // ==== Match engine: line-up choice, team strength, substitutions and the club's draws =============
    // (TeamLineUp.cpp, TeamStrength.cpp; the transfer calls of the preparation are with the transfers below.)
    // The day's preparation: the home flag, every squad player unselected, then the player offers alone for a
    // coach present for club management (the club screen prepares the rest), else the computer's day. A
    // failure goes to the crash-report log and leaves the club as far as it got.
    void PrepareMatch(const Match& currentMatch);
    // The computer's day before a match: salaries, sales, sell prices, stadium, then line-up, bench, unused
    // players and forces from the day's pool; prepared. The match is not used.
    void PrepareMatchByComputer(const Match* match = nullptr);
    void PrePrepareMatchByHuman(const Match* currentMatch);
    // The best players under per-position quotas, at most maxPlayers, in the order chosen, each given
    // newSelectedState. Sorts availablePlayers by skill in place and takes the chosen players out of it.
    ListOfPlayers ChooseBestPlayers(int gkNumber, int dfNumber, int mfNumber, int fwNumber, int maxPlayers,
                                    ListOfPlayers& availablePlayers, PlayerSelected newSelectedState) const;
    // At most seven: the best of each position, then the best outfield players, then goalkeepers; sorted by
    // position and name.
    void SetSubstitutePlayers(ListOfPlayers& fromThesePlayers);
    // Everyone left in availablePlayers, which is emptied; sorted by position and name.
    void SetUnusedPlayers(ListOfPlayers& availablePlayers);
    // The human coach's formation pick ("1-4-4-2"), or none for the automatic line-up; neither the forces
    // nor the prepared flag (the line-up screen and the club screen do those). The match is not used.
    void SetPlayersByFormation(const Match* match, std::optional<std::string_view> formation);
    // The line-up for a formation text, completed with the best outfield players when the squad cannot fill
    // it; sorted by position and name.
    void SetSelectedPlayers(ListOfPlayers& fromThesePlayers, std::string_view formation);
    // (sum over the positions of |count - ideal| ^ exponent + 1) ^ 0.1: 1.0 for 1-4-3-2, more for any other.
    static float CalculateFormationUnbalance(const std::array<int, NUM_PLAYER_POSITIONS>& playerCount);

    // attackForce and defenseForce from the current line-up.
    void ComputeAverageAttackDefence();
    // For a club whose coach is not present for the match: the first sent-off or injured player of the
    // line-up leaves (replaced where the rules allow); only that one.
    void ForcedSubstitutionByComputer(Match& match, int gameTime);
    void SubstitutePlayer(Match& match, const std::shared_ptr<Player>& playerToGo, int gameTime);
    // One substitution with its PlayerOut and PlayerIn events; the players' roles are not changed.
    void SubstitutePlayersInMatch(Match& match, const std::shared_ptr<Player>& playerOut,
                                  const std::shared_ptr<Player>& playerIn, int gameTime);

    // Whether the club scores in this minute against the opponent; a goal is counted here (and the goal
    // sound played when a coach of the match is present).
    bool ScoresGoal(Match& match, int matchMinutes, const Team& opponent);
    // The goal strength against an opponent: round(goalFrequency x 0.9 x ln(q + 1)) with the whole-number
    // quotient q = 2 attack / (opponent's defence + 1); none when the quotient cannot be formed.
    static std::optional<int> GoalStrength(int attackForce, int opponentDefenseForce);
    // One random squad player's form: down for a player on the pitch, up for anyone else.
    void ComputePlayerDeltaSkill();

    // ==== End of the match engine section =================================================================

    // ==== Transfers: sales, purchases, offers and salary reviews (TeamTransfers.cpp, TeamPurchase.cpp) =====
    // May the club sell the player now: not sold today, not locked, and the sale leaves at least 14
    // accountable players, 10 of them in the field and one goalkeeper.
    SellPlayer CanSellPlayer(const Player& player) const;
    // May the club pay `price` and take one more player (the squad and the players bought today under 50);
    // the player is not looked at.
    BuyPlayer CanBuyPlayer(const Player& player, int64_t price) const;
    // How much the club needs the player with these accountable players per position (single precision).
    float PlayerNeed(const Player& player,
                     const std::array<int32_t, NUM_PLAYER_POSITIONS>& accountablePlayers) const;
    // The need as if the club had already lost him.
    float PlayerLoss(const Player& player) const;
    // The club's offer for another club's player; 0 for none. Never negative.
    int64_t GetOfferForPlayer(const Player& player, int64_t sellPrice, int64_t newSalary,
                              int64_t fairPrice) const;
    // The price at which the club lets its own player go at once; 0 when it may not sell him.
    int64_t PlayerDirectSellPrice(const Player& player, int64_t fairPrice) const;
    // Every squad player's direct sell price, in squad order.
    void UpdateDirectSellPrices();
    // The random search for the squad's best offers once per match day; later calls of the day only ask the
    // bidders again.
    void ComputePlayerOffers();
    // Sells the player to his best bidder at the bid, the bidder paying him its salary for his skill; the player
    // moves when the day's transfers run. The buyer, or nullptr (nothing sold) when no bidder is left.
    zorbalo::Team* SellToBestBidder(const std::shared_ptr<Player>& player);
    // The salary the club pays a player of that skill it buys: its squad's salary per skill point.
    int64_t AverageSalaryForSkill(int skill) const;
    // The seller's and the buyer's bookings of a sale; the player moves only at the end of the day.
    void PlayerSold(Player& player, int64_t price, Team* toTeam);
    void PlayerBought(Player& player, int64_t price, int64_t newSalary);
    // A computer club's sale of at most one player.
    void TrySellPlayers();
    // A computer club's salary review: at most two changes, and the squad left in descending skill order.
    void AutoUpdatePlayerSalaries();
    // The first squad player, in list order, whose salary is too far from his club-adjusted fair salary
    // gets it.
    void CheckSalaryChanges();
    // A purchase by the club's human coach: the question, or the reason it cannot be made, then exactly one
    // of the two callbacks (both are required).
    void TryBuyPlayerHuman(const std::shared_ptr<Player>& player, int64_t sellPrice,
                           std::function<void()> onConfirmed, std::function<void()> onCancelled);
    // The question's answers: each runs its stored callback and clears both.
    void BuyPlayerConfirmed();
    void BuyPlayerCancelled();
    void ClearBuyActions();
    const std::shared_ptr<Player>& BuyPlayerSelectedPlayer() const { return buyPlayerSelectedPlayer; }
    // ==== End of transfers =================================================================================

    // Squad bookkeeping, run by the owned squad list and by the constructor.
    void PlayerWasAdded(Player& player);
    void PlayerWasRemoved(Player& player);
    void PlayerSalaryChanged(Player& player, int64_t oldSalary, int64_t newSalary);
    int PlayersByPosition(PlayerPosition position) const;
    int GetTotalAccountablePlayers() const;
    int GetTotalAccountableFieldPlayers() const;
    bool IsPlayerForSale(const Player& player) const;
    static bool EventHasPlayer(const PlayerTransferEvent& te, const Player& p);
    void ResetNumPlayersAccountable();

    // ==== Money, stadium, tickets and sponsorship (TeamMoney.cpp) ====================================
    // Every money movement of the club: counted in the season's balance (by the type's category, through
    // single precision) and booked on the account, or, pending, held until the next season begins. A type
    // above Sponsorship is booked as Other.
    void MoneyTransaction(int64_t amount, TransactionType type, bool pendingForNextSeason, ParameterList args = {});
    // Books a held-back movement now.
    void MoneyTransaction(const PendingTransaction& pendingTransaction);
    void MoneyPendingTransaction(int64_t amount, TransactionType type, ParameterList args = {});
    // Books every held-back movement in order and empties the list (the season start, after the reset).
    void ProcessPendingTransactions();
    // The squad's salaries of one match day, before the day's matches.
    void PaySalaries();
    // The new game's initial money, straight into the account: the season balance does not see it.
    void InitBank(int64_t initialAmount);
    // The maximum lengths of the statement, the ticket incomes and the coach's career events: short for a
    // computer coach (or none) unless the option allListsMaxSize is on. A shorter maximum drops the oldest
    // entries at once.
    void SetHistoryDataLength();
    // The balance against ten match days of salaries (0.01 without money); no salaries count as 1.
    void UpdateMoneyRatio();
    // A computer club's seat block: when the stadium is full enough and the money beyond three rounds of
    // salaries pays it; at most one block per call.
    void TryBuildStadium();
    // One home gate for the ticket screen, with the competition's name in today's language.
    void AddTicketIncome(const std::shared_ptr<zorbalo::Team>& team, CompetitionType matchCompetition,
                         int64_t ticketPrice, int64_t attendance, int64_t ticketSales);
    // The sponsorship the club would get now, shrinking as the calendar runs; 0 once paid this season.
    int64_t GetSponsorshipValue() const;
    // Pays GetSponsorshipValue once per season; returns what was paid.
    int64_t PaySponsorship();
    // ==== End of money, stadium, tickets and sponsorship ==============================================

    // Makes the club the owner of its squad list again; an old game without a pending list gets one.
    void PostLoad() override;

    template <class V> void Fields(V& v) {
        TeamBase::Fields(v);
        v("teamMatch", teamMatch);
        v("teamSeason", teamSeason);
        v("stadium", stadium, required);
        v("numPlayersInSquad", numPlayersInSquad);
        v("numPlayersAccountable", numPlayersAccountable);
        v("numPlayersTotal", numPlayersTotal);
        v("numPlayersField", numPlayersField);
        v("pendingBankTransactions", pendingBankTransactions);
        v("division", division, notStored);
        v("attackForce", attackForce);
        v("defenseForce", defenseForce);
        v("nationality", nationality);
        v("textColor", textColor);
        v("backgroundColor", backgroundColor);
        v("initLevel", initLevel);
        v("averageSkill", averageSkill);
        v("averageSkillKeeper", averageSkillKeeper);
        v("averageSkillField", averageSkillField);
        v("dbTeamID", dbTeamID);
        v("teamTicketIncomeList", teamTicketIncomeList, required);
        v("teamBank", teamBank, required);
        v("shallAnalyseCoachDismiss", shallAnalyseCoachDismiss);
        v("moneyRatio", moneyRatio);
        v("shirt", shirt, notStored);
        v("logo", logo, notStored);
        v("usesStandardShirt", usesStandardShirt, notStored);
        v("buyPlayerConfirmedNextAction", buyPlayerConfirmedNextAction, writtenAsNone);
        v("buyPlayerCancelledNextAction", buyPlayerCancelledNextAction, writtenAsNone);
        v("buyPlayerSelectedPlayer", buyPlayerSelectedPlayer);
    }

private:
    std::array<int32_t, NUM_PLAYER_POSITIONS> numPlayersInSquad{};
    std::array<int32_t, NUM_PLAYER_POSITIONS> numPlayersAccountable{};
    int32_t numPlayersTotal = 0;
    int32_t numPlayersField = 0;
    std::shared_ptr<ZorListOf<PendingTransaction>> pendingBankTransactions;
    std::shared_ptr<Bank> teamBank;
    std::shared_ptr<platform::Sprite> shirt;
    std::shared_ptr<platform::Sprite> logo;
    bool usesStandardShirt = false;
    std::function<void()> buyPlayerConfirmedNextAction;
    std::function<void()> buyPlayerCancelledNextAction;
    std::shared_ptr<Player> buyPlayerSelectedPlayer;
};

} // namespace zorbalo
