// One footballer: position, skill, the hidden traits that come from his name (the same name gives the
// same player on every computer), star flag, nationality, his match, season and career records and the
// transfer state. Names are kept in Unicode NFC, so that a name typed or read in another normal form is
// still the same player.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/FieldMarks.h"
#include "model/ModelTypes.h"
#include "model/PlayerBase.h"
#include "world/WorldTypes.h"

namespace zorbalo {

// The player details screen's answer (foundation/ScreenControllerInterface.h).
enum class PlayerDetailsReturnAction : int32_t;


class ListOfParameters;
class Team;
namespace platform {
class GameObject;
class Sprite;
} // namespace platform

class Player : public PlayerBase, public std::enable_shared_from_this<Player> {
public:
    // What happened to him in the current match.
    class PlayerMatch {
    public:
        int32_t deltaSkill = 0;
        int32_t goalsScored = 0;
        bool injured = false;
        bool played = false;
        bool sentOff = false;

        int YellowCards() const { return yellowCards; }
        // Two or more also send him off.
        void SetYellowCards(int value);
        bool RedCard() const { return redCard; }
        // Sends him off whatever the value.
        void SetRedCard(bool value);
        void Reset();

        template <class V> void Fields(V& v) {
            v("deltaSkill", deltaSkill);
            v("goalsScored", goalsScored);
            v("yellowCards", yellowCards);
            v("redCard", redCard);
            v("injured", injured);
            v("played", played);
            v("sentOff", sentOff);
        }

    private:
        int32_t yellowCards = 0;
        bool redCard = false;
    };

    // Goals of the season per best-striker list; empty until the first season start.
    class PlayerSeason {
    public:
        std::vector<int32_t> goalsScored;

        // A new array of GameProperties::numStrikersLists zeros.
        void Reset(const Player* p);
        int TotalGoalsInSeason() const;

        template <class V> void Fields(V& v) { v("goalsScored", goalsScored); }
    };

    // Career totals; they only grow.
    class PlayerHistory {
    public:
        int32_t goalsScored = 0;
        int32_t redCards = 0;
        int32_t yellowCards = 0;
        int32_t injuries = 0;
        int32_t matchesPlayed = 0;

        template <class V> void Fields(V& v) {
            v("goalsScored", goalsScored);
            v("redCards", redCards);
            v("yellowCards", yellowCards);
            v("injuries", injuries);
            v("matchesPlayed", matchesPlayed);
        }
    };

    // The club-file reader's constructor. The name is brought to NFC first; the traits come from the whole
    // of it, before the name is cut to PLAYER_NAME_LENGTH_MAX units.
    Player(std::string_view name, bool isStar, PlayerPosition position, std::string nationality, int skill,
           int dbPlayerID);
    // For the saved-game reader: no id and no traits until it sets them.
    explicit Player(ForReadingTag tag);

    int32_t dbPlayerID = 0;
    PlayerSelected selected = PlayerSelected::None;
    int32_t skill = 1;
    int32_t aim = 0;
    int32_t sickness = 1;
    double playerLoss = 0.0;
    PlayerMatch playerMatch;
    PlayerHistory history;
    PlayerSeason playerSeason;
    int64_t nextSalary = 0;
    PlayerPosition position = PlayerPosition::Goalkeeper;
    std::array<int32_t, 2> weightFactor{0, 0};
    int64_t directSellPrice = 0;

    // Names. Name() is the changed name when there is one, else the original one.
    const std::string& Name() const;
    // Cuts to PLAYER_NAME_LENGTH_MAX UTF-16 units (never inside a surrogate pair); the first name given
    // becomes the original name; giving that one back clears the change.
    void SetName(std::string_view value);
    const std::optional<std::string>& OriginalName() const { return originalName; }
    const std::optional<std::string>& ChangedName() const { return changedName; }
    // Name() lower-cased by the current culture's rules, kept until the name or the culture changes.
    const std::string& LowerCaseName() const;

    const std::string& Nationality() const { return nationality; }
    void SetNationality(std::string value) { nationality = std::move(value); }
    bool IsStar() const { return isStar; }
    void SetIsStar(bool value) { isStar = value; }
    PlayerBehaviour Behaviour() const { return behaviour; }

    // Name() with "*" for a star.
    std::string GetName() const override;

    static std::string GetPositionCode(PlayerPosition position);
    static std::string GetPositionDesc(PlayerPosition position);
    static std::string GetBehaviourDesc(PlayerBehaviour behaviour);
    std::string PositionCode() const { return GetPositionCode(position); }
    std::string PositionDesc() const { return GetPositionDesc(position); }
    std::string BehaviourDesc() const { return GetBehaviourDesc(behaviour); }

    // skill, +3 when he shares his club's nationality, +3 more for a star. Needs a club.
    int GetGameSkill() const;
    int GoalSkill() const { return skill * aim; }
    int GetSelectionWeight(int criteria) const override;

    // Money. The fair salary follows the game-wide price level.
    static int64_t GetFairSalary(int skill, int64_t maxSalary);
    static int64_t GetFairSalary(int skill, const zorbalo::Team* team, int64_t maxSalary);
    int64_t MyFairSalary() const;
    int64_t MyFairInitSalary() const;
    int64_t FairPrice() const;
    bool CanChangeSalary(bool spontaneous) const;

    // Transfers (model/PlayerTransfers.cpp). The best offer of other clubs: the bidder asked again, then ten
    // clubs of the world drawn at random (forTeam, his club, and clubs of human coaches are skipped but use a
    // draw).
    void ComputeBestOffer(const zorbalo::Team& forTeam);
    // Only asks the bidder again, if there is one; the second form with given salary and price.
    void CheckBestOffer(const zorbalo::Team& forTeam);
    void CheckBestOffer(const zorbalo::Team& forTeam, int64_t newSalary, int64_t fairPrice);
    // The highest salary he will demand: 1.2 times his salary and 500 more.
    int64_t MaxSalaryIncrease() const;
    // His answer to a proposed salary; his demand goes into newSalaryDemanded either way. Accepted, the
    // proposal becomes his salary (and locks him).
    bool AcceptsNewSalary(int64_t newSalaryProposed, int64_t& newSalaryDemanded);

    // Season, match and day steps.
    void BeginSeason();
    void EndOfSeason();
    void ResetMatch();
    void PostMatch(int targetPlayerSkill, int strikersListIndex);
    void ChangeSkillAfterMatch(int targetPlayerSkill);
    void PostDay() override;
    bool Available() const { return suspended <= 0 && injured <= 0; }
    void ComputeLoss();
    // One penalty kick against the opponent's goalkeeper (the line-up's first one, else its first player);
    // always three draws of the shared generator, a fourth when the first-phase draw is 0.
    MatchEventType ShootPenalty(const zorbalo::Team& opponent, bool inMatchPenalty) const;

    // Relinks the club from teamID after the base links.
    void PostLoad() override;

    // "Player;dbPlayerID;original;changed" when the name was changed and the player comes from a club file.
    void WriteChangedName(std::ostream& out) const;

    // Player rows of the club and transfer screens.
    void FillPrefab(platform::GameObject* row) const;
    void FillPrefabForSale(platform::GameObject* row) const;
    void FillPrefabForBuy(platform::GameObject* row, bool isForSale, SellPlayer canSell, bool includeTeam) const;
    static void FillPrefabTeamAndValue(platform::GameObject* row, const zorbalo::Team* team, const std::string& valueStr);
    std::shared_ptr<platform::Sprite> GetLockedIcon(const zorbalo::Team& myTeam) const;
    static std::shared_ptr<platform::Sprite> GetLockedIcon(SellPlayer sellPlayer, bool canChangeSalary);
    std::shared_ptr<platform::Sprite> GetSellIcon(const zorbalo::Team& myTeam) const;
    std::shared_ptr<platform::Sprite> GetChangeSalaryIcon(const zorbalo::Team& myTeam) const;
    std::shared_ptr<platform::Sprite> GetHealInjuryIcon() const { return HealInjuryIcon(); }
    std::shared_ptr<platform::Sprite> GetRemoveRedCardIcon() const { return RemoveRedCardIcon(); }
    static std::string CanSellPlayer_ToString(SellPlayer canSell);
    // The four rows of the lock legend, in the order the legend shows them.
    static ListOfParameters LockedLegendParameters();
    // Shows the legend of the four lock icons, titled "GEN_LEGEND", read-only, in the Enlarged grid mode.
    static void ShowLockedLegend();
    // Opens the player details screen for this player; the callback gets the screen, the player and the answer.
    void ShowDetails(std::function<void(platform::GameObject*, std::shared_ptr<zorbalo::Player>,
                                        PlayerDetailsReturnAction)> callback);

    template <class V> void Fields(V& v) {
        PlayerBase::Fields(v);
        v("dbPlayerID", dbPlayerID);
        v("selected", selected);
        v("skill", skill);
        v("aim", aim);
        v("sickness", sickness);
        v("behaviour", behaviour);
        v("playerLoss", playerLoss);
        v("playerMatch", playerMatch);
        v("history", history);
        v("playerSeason", playerSeason);
        v("nextSalary", nextSalary);
        v("originalName", originalName);
        v("changedName", changedName);
        v("nationality", nationality);
        v("isStar", isStar);
        v("position", position);
        v("weightFactor", weightFactor);
        v("directSellPrice", directSellPrice);
        v("lowerCaseName", lowerCaseName_, notStored);
        v("lowerCaseGeneration", lowerCaseGeneration_, notStored);
    }

protected:
    PlayerBehaviour behaviour = PlayerBehaviour::Standard;

private:
    std::optional<std::string> originalName;
    std::optional<std::string> changedName;
    std::string nationality;
    bool isStar = false;

    // The search's lower-cased name, rebuilt when the name or the culture changed.
    mutable std::string lowerCaseName_;
    mutable uint64_t lowerCaseGeneration_ = 0;
};

} // namespace zorbalo
