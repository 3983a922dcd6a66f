// The manager of a club, played by a person on this device (a human coach) or by the game: his names, his
// skill and its daily drift towards his club's standing, his GUID on the ranking server, his social points
// and titles, and the rules that decide whether his club may fire him, whether he may resign, whether
// another club may hire him and how a computer coach answers an invitation. Nested here: his running
// season, his career events with all their texts (CoachEvent), the coach-market news items (CoachEventNews),
// an offer of a club during a substitute search (Invitation), and his saved transfer-search form.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Color.h"
#include "foundation/ZorList.h"
#include "foundation/ZorObject.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/nrbf/FieldMarks.h"
#include "model/ModelTypes.h"
#include "world/WorldTypes.h"

namespace zorbalo {

class Team;
namespace platform {
class AudioSource;
class GameObject;
class Image;
class Sprite;
} // namespace platform

// The verdicts of the hiring rules. Unknown and TeamSkillTooHigh are never given; 2 has no meaning.
enum class CanHireCoach : int32_t {
    Unknown = 0,
    OK = 1,
    InvitationAlreadyRefused = 3,
    MySkillTooLow = 4,
    UnemployedOnlyAllowed = 5,
    MatchesInTeamNotEnough = 6,
    MoraleTooLow = 7,
    TeamSkillTooHigh = 8,
    MySkillTooHigh = 9,
    HumansNotAccepted = 10,
    OtherInvitationPending = 11,
    TryingToFire = 12,
};

// The flags a dismissal or a substitute search passes to the hiring rules: MustFire lifts the skill floor,
// AcceptHuman lets human coaches be hired where the division accepts them, Unemployed allows only
// unemployed coaches, Resign is read by the dismissal alone.
enum class FireCoach : int32_t { MustFire = 0, AcceptHuman = 1, Unemployed = 2, Resign = 3 };

enum class CoachNewsType : int32_t { Resigned = 0, Fired = 1, Invited = 2, Hired = 3, FiredNotInvited = 4, FiredInvited = 5 };

// The two columns of a row of the coach history.
enum class CoachEventShortDescription : int32_t { Event = 0, Desc = 1 };

class Coach : public ZorObject {
public:
    // The sort of the transfer search's result list.
    struct PlayerSearchSortCriteria {
        enum class SortField : int32_t { Name = 0, Skill = 1, Price = 2, Star = 3, Position = 4, Nationality = 5, Team = 6, Behaviour = 7 };
        enum class SortOrder : int32_t { Ascending = 0, Descending = 1 };

        SortField sortField = SortField::Price;
        SortOrder sortOrder = SortOrder::Ascending;

        template <class V> void Fields(V& v) {
            v("sortField", sortField);
            v("sortOrder", sortOrder);
        }
    };

    // The transfer-search form a coach keeps between searches.
    class PlayerSearchOptions {
    public:
        static constexpr int NUM_PRICE_INTERVALS = 6;
        // [lower, upper], -1 open.
        using PriceInterval = std::array<int64_t, 2>;

        PlayerSearchOptions();

        std::array<PriceInterval, NUM_PRICE_INTERVALS> priceIntervals;
        std::string playerName;
        bool starPlayer = false;
        bool filterByPosition = false;
        PlayerPosition playerPosition = PlayerPosition::Goalkeeper;
        bool filterByBehaviour = false;
        // 0 is no behaviour: the form starts without one.
        PlayerBehaviour playerBehaviour = static_cast<PlayerBehaviour>(0);
        int32_t priceIntervalIndex = 0;
        int32_t minSkill = 1;
        int32_t maxSkill = 99;
        // Kept and saved; players have no age, so no search reads them.
        int32_t minAge = 0;
        int32_t maxAge = 0;
        bool filterByNationality = false;
        PlayerSearchSortCriteria sortCriteria;

        template <class V> void Fields(V& v) {
            v("priceIntervals", priceIntervals);
            v("playerName", playerName);
            v("starPlayer", starPlayer);
            v("filterByPosition", filterByPosition);
            v("playerPosition", playerPosition);
            v("filterByBehaviour", filterByBehaviour);
            v("playerBehaviour", playerBehaviour, alsoValid<0>);
            v("priceIntervalIndex", priceIntervalIndex);
            v("minSkill", minSkill);
            v("maxSkill", maxSkill);
            v("minAge", minAge);
            v("maxAge", maxAge);
            v("filterByNationality", filterByNationality);
            v("sortCriteria", sortCriteria);
        }
    };

    // The coach's running season.
    class CoachSeason {
    public:
        int64_t seasonPoints = 0;

        void Reset() { seasonPoints = 0; }

        template <class V> void Fields(V& v) { v("seasonPoints", seasonPoints); }
    };

    // One event of a coach's career, with every text, picture and sound it is shown with. Events of types
    // DivisionUp to CupWon are announced to a coach who plays on this device; types up to BestStriker stay in
    // his history; match results only give points.
    class CoachEvent : public ZorObject {
    public:
        using CoachEventType = zorbalo::CoachEventType;

        // Marked to be announced when mayAnnounce is set and the type is DivisionUp..CupWon.
        CoachEvent(CoachEventType coachEventType, int32_t seasonNumber, int64_t prizeMoney, bool mayAnnounce,
                   ParameterList parameters);
        CoachEvent(CoachEventType coachEventType, int32_t seasonNumber, int64_t prizeMoney, ParameterList parameters);
        // Season 0, no prize, never announced: an event made only to describe something (a bank line).
        CoachEvent(CoachEventType coachEventType, ParameterList parameters);
        explicit CoachEvent(ForReadingTag tag) : ZorObject(tag) {}

        CoachEventType coachEventType = CoachEventType::Started;
        int32_t seasonNumber = 0;

    private:
        ParameterList parameters;
        int64_t prizeMoney = 0;

    public:
        bool shallAnnounce = false;

        const ParameterList& Parameters() const { return parameters; }
        int64_t PrizeMoney() const { return prizeMoney; }

        // Types below HomeWin enter the history.
        static bool ShallAddToHistory(CoachEventType eventType);

        std::string GetTitleText() const;
        std::string GetMessageText(std::string_view coachName) const;
        // The screen controller's picture of the type; none for Started, BestStriker, match results, or
        // without a screen controller.
        std::shared_ptr<platform::Sprite> GetMessageImage() const;
        // The data manager's promotion or winner sound; none for the other types.
        platform::AudioSource* GetMessageSound() const;

        // The text of a prize on the bank statement and the club screen.
        static std::string GetTransactionText(CoachEventType eventType, const ParameterList& parameters);
        std::string GetTransactionText() const { return GetTransactionText(coachEventType, parameters); }
        // One column of a row of the coach history.
        static std::string GetShortDescription(CoachEventType eventType, CoachEventShortDescription description,
                                               const ParameterList& parameters);
        std::string GetShortDescription(CoachEventShortDescription description) const {
            return GetShortDescription(coachEventType, description, parameters);
        }
        // One line describing the event.
        static std::string GetFullDescription(CoachEventType eventType, const ParameterList& parameters);
        std::string GetFullDescription() const { return GetFullDescription(coachEventType, parameters); }

        std::string GetName() const override { return "CoachEvent"; }

        template <class V> void Fields(V& v) {
            ZorObject::Fields(v);
            v("coachEventType", coachEventType);
            v("seasonNumber", seasonNumber);
            v("parameters", parameters);
            v("prizeMoney", prizeMoney);
            v("shallAnnounce", shallAnnounce);
        }
    };

    // One item of the coach-market news: a coach who lost his club (fired or resigned), an employed coach who
    // left for an inviting club, or an unemployed coach who took a club. The game keeps the items in a
    // bounded list of the game-wide record and writes them into a saved game only as their save strings.
    class CoachEventNews : public ZorObject {
    public:
        CoachEventNews(std::shared_ptr<Coach> coachFired, std::shared_ptr<Team> teamFired,
                       std::shared_ptr<Coach> coachInvited, std::shared_ptr<Team> teamInvited,
                       std::shared_ptr<Coach> coachHired, bool isResign);
        CoachEventNews(std::shared_ptr<Coach> coachFired, std::shared_ptr<Team> teamFired,
                       std::shared_ptr<Coach> coachHired, bool isResign);
        // Reads a save string: "coachFired;teamFired;coachInvited;teamInvited;coachHired;isResign", ids of
        // the world's coaches and clubs. A missing id is none, a missing flag false; a field that does not
        // read as a number or a flag counts as missing, with a warning, so that one bad item never stops a
        // saved game from loading.
        explicit CoachEventNews(std::string_view s);

        // The six fields, ids in decimal (-1 for none) and the flag as "True" or "False".
        std::string ToSaveString() const;
        CoachNewsType GetNewsType() const;
        // The rows the item takes on the news screen: 2 for a firing followed by a hiring or an invitation.
        int GetNumNews() const;
        // Fills one row of the news screen by its children's names; newsNumber is 1 or 2 for the first or
        // second row of a two-row item.
        void FillNewsPrefab(platform::GameObject* newsObj, int newsNumber) const;
        // The item as one sentence.
        std::string GetDescription() const;

        const std::shared_ptr<Coach>& CoachFired() const { return coachFired; }
        const std::shared_ptr<Coach>& CoachHired() const { return coachHired; }
        const std::shared_ptr<Coach>& CoachInvited() const { return coachInvited; }
        const std::shared_ptr<Team>& TeamFired() const { return teamFired; }
        const std::shared_ptr<Team>& TeamInvited() const { return teamInvited; }
        bool IsResign() const { return isResign; }

        std::string GetName() const override { return "CoachEventNews"; }

        // Listed for the debug dump only: the saved game keeps the save string instead.
        template <class V> void Fields(V& v) {
            ZorObject::Fields(v);
            v("coachFired", coachFired, notStored);
            v("coachHired", coachHired, notStored);
            v("coachInvited", coachInvited, notStored);
            v("teamFired", teamFired, notStored);
            v("teamInvited", teamInvited, notStored);
            v("isResign", isResign, notStored);
        }

    private:
        std::shared_ptr<Coach> coachFired;
        std::shared_ptr<Coach> coachHired;
        std::shared_ptr<Coach> coachInvited;
        // In an invitation item, the inviting club.
        std::shared_ptr<Team> teamFired;
        // In an invitation item, the club the invited coach leaves; in a hiring item, the hiring club.
        std::shared_ptr<Team> teamInvited;
        bool isResign = false;
    };

    // An offer of a club to a coach, kept in a substitute search's list of pending invitations.
    class Invitation : public ZorObject {
    public:
        // willAccept starts as confirmed; human is the coach's at the time of the offer.
        Invitation(std::shared_ptr<Coach> coach, std::shared_ptr<Team> team, bool confirmed);

        std::shared_ptr<Coach> coach;
        std::shared_ptr<Team> team;
        bool confirmed = false;
        bool willAccept = false;
        bool human = false;

        std::string GetName() const override { return "Invitation"; }

        template <class V> void Fields(V& v) {
            ZorObject::Fields(v);
            v("coach", coach);
            v("team", team);
            v("confirmed", confirmed);
            v("willAccept", willAccept);
            v("human", human);
        }
    };

    // Clubs whose invitation the coach refused. Held weakly: a club owns its coach, so two human coaches who
    // refused each other's clubs would otherwise keep both clubs alive for ever.
    using RefusedInvitationList = std::vector<std::weak_ptr<zorbalo::Team>>;

    // A computer coach when isHuman is false (and the guid is not read); a human coach with an empty guid
    // gets a new one and is recorded among the human coaches of this computer at once.
    Coach(std::string_view name, int dbCoachID, int initSkill, bool isHuman = false, std::string guid = {});
    // For the saved-game reader: no id, no GUID made or recorded, no lists until it sets them.
    explicit Coach(ForReadingTag tag) : ZorObject(tag) {}

    // ---- Stored fields, in the saved game's order -------------------------------------------------------
    int32_t dbCoachID = -1;
    CoachSeason coachSeason;
    int64_t totalSocialPoints = 0;
    bool human = false;
    // Oldest first; the club sizes it for the kind of coach (Team::SetHistoryDataLength).
    std::shared_ptr<ZorListOf<CoachEvent, ZorLimitedList>> coachEvents;

private:
    std::shared_ptr<RefusedInvitationList> refusedInvitations;

public:
    // None until the transfer search first opens for him.
    std::shared_ptr<PlayerSearchOptions> searchOptions;
    // Indexed by CompetitionType; the entry of None stays 0.
    std::array<int32_t, 4> titles{};
    int32_t matchesInTeam = 0;
    // Away: not present on this device and earning no social points.
    bool onVacation = false;

private:
    int64_t teamID = 0;
    bool tryingToFire = false;
    std::optional<std::string> originalName;
    std::optional<std::string> changedName;
    double mySkill = 0.0;
    std::optional<std::string> GUID;

public:
    bool errorSendingPoints = false;

private:
    zorbalo::Team* team = nullptr;

public:
    // ---- Names and identity ------------------------------------------------------------------------------
    const std::string& Name() const;
    // None is ignored; cut to COACH_NAME_LENGTH_MAX units (never inside a surrogate pair); the first name
    // stays the original for good, and giving it back clears the change.
    void SetName(std::optional<std::string> value);
    const std::optional<std::string>& OriginalName() const { return originalName; }
    const std::optional<std::string>& ChangedName() const { return changedName; }
    double MySkill() const { return mySkill; }
    // The coaches screen and tests put a skill in place; the game changes it only by the daily drift.
    void SetMySkill(double value) { mySkill = value; }
    // CheckGUID, then the GUID ("" for a computer coach).
    const std::string& MyGUID();
    // A human coach without a GUID gets a new random one (version 4, from cryptographic random bytes, so that
    // a seeded game never shifts); a GUID the data manager has not recorded is recorded with the name.
    void CheckGUID();
    bool TryingToFire() const { return tryingToFire; }
    void SetTryingToFire(bool value) { tryingToFire = value; }
    // Non-owning: the club owns its coach. Only the club's coach setter calls SetMyTeam; a different club
    // restarts the match count.
    zorbalo::Team* MyTeam() const { return team; }
    int64_t TeamID() const { return teamID; }
    void SetMyTeam(zorbalo::Team* value);
    // "Coach;dbCoachID;original;changed" when renamed and from the club files (dbCoachID above 0).
    void WriteChangedName(std::ostream& out) const;
    // The coach's text form, which GetName answers with too. His club and his history list show as their own
    // text forms: the class names "Team" and "ZorLimitedList".
    std::string ToString() const override;

    // ---- Presence, points and titles ---------------------------------------------------------------------
    // Whether a person plays this coach on this device for that area of play.
    bool Present(ZorbaloOptions::SimulationFlag simulationFlag) const;
    int64_t CurrentSocialPoints() const { return totalSocialPoints + coachSeason.seasonPoints; }
    bool ShouldSendSocialPoints(bool newSeason, bool forceSend) const {
        return newSeason || forceSend || errorSendingPoints;
    }
    bool HasTitle() const;
    int32_t TotalNumberOfTitles() const;

    // ---- Rules -------------------------------------------------------------------------------------------
    int32_t MatchesToFire() const;
    bool CanResign() const;
    bool CanFire() const;
    // The part of the hiring rules that does not depend on the hiring club.
    CanHireCoach CanHireBasic() const;
    CanHireCoach CheckCanHire(const zorbalo::Team& toTheTeam, std::span<const FireCoach> flags) const;
    // CheckCanHire, then OtherInvitationPending when a pending invitation (a Coach::Invitation of the list)
    // names him. No list tests nothing more.
    CanHireCoach CanHire(const zorbalo::Team& toTheTeam, const ZorList* pendingInvitations,
                         std::span<const FireCoach> flags) const;
    static bool HasFireCoachFlag(std::span<const FireCoach> flags, FireCoach oneFlag);
    // A computer coach's answer: yes when the offer stands higher than his own place (whole divisions of
    // clubs plus weighted league positions); always yes when unemployed.
    bool AcceptsInvitationByComputer(const zorbalo::Team& toTheTeam) const;

    // ---- Refused invitations -----------------------------------------------------------------------------
    // Only a coach present for Invitations keeps it; a club is kept once.
    void AddRefusedInvitation(const std::shared_ptr<zorbalo::Team>& toTheTeam);
    // One day in five (one draw of the shared generator, whenever the list exists) forgets one refused club
    // picked by the list's uniform draw.
    void DeleteRefusedInvitations();
    bool HasRefusedInvitation(const zorbalo::Team& toTheTeam) const;
    int NumRefusedInvitations() const { return refusedInvitations ? static_cast<int>(refusedInvitations->size()) : 0; }

    // ---- Career events -----------------------------------------------------------------------------------
    bool HasEvents() const { return coachEvents && !coachEvents->Empty(); }
    // Records a career event: its prize (booked on his club, pending for the next season) and points (unless
    // on vacation), and the event itself in his history for types up to BestStriker.
    void AddEvent(CoachEventType eventType, ParameterList args = {});

    // ---- Hooks -------------------------------------------------------------------------------------------
    void BeginSeason() { coachSeason.seasonPoints = 0; }
    // The season's points stay counted in both until the next BeginSeason.
    void EndOfSeason() { totalSocialPoints += coachSeason.seasonPoints; }
    void PostMatch() { ++matchesInTeam; }
    // The club-link check (logs only), the skill drift, the forgetting of refused clubs.
    void PostDay() override;
    // About 5% of the gap to the target skill of his club's league place (unemployed: 30% of the maximum)
    // closes each day.
    void AdjustMySkill();
    // Relinks the club from teamID.
    void PostLoad() override;

    // ---- Screen drawing ----------------------------------------------------------------------------------
    Color GetCoachTextColor() const;
    void DrawLogoOnImage(platform::Image* onImage) const;
    void DrawShirtOnImage(platform::Image* onImage) const;

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("dbCoachID", dbCoachID);
        v("coachSeason", coachSeason);
        v("totalSocialPoints", totalSocialPoints);
        v("human", human);
        v("coachEvents", coachEvents, required);
        v("refusedInvitations", refusedInvitations);
        v("searchOptions", searchOptions);
        v("titles", titles);
        v("matchesInTeam", matchesInTeam);
        v("onVacation", onVacation);
        v("teamID", teamID);
        v("tryingToFire", tryingToFire);
        v("originalName", originalName);
        v("changedName", changedName);
        v("mySkill", mySkill);
        v("GUID", GUID);
        v("errorSendingPoints", errorSendingPoints);
        v("team", team, notStored);
    }
};

} // namespace zorbalo
