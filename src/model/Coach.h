// STAND-IN for the coach record until the coaches work builds it in full: what clubs and players need of a
// coach today (names, the human flag and vacation, presence on this device, the club link, the GUID, the
// matches with his club, the names-file row). Coach::PlayerSearchOptions, his saved transfer-search form,
// is complete: the transfer search runs on it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "foundation/ZorObject.h"
#include "foundation/ZorbaloOptions.h"
#include "model/FieldMarks.h"
#include "model/ModelTypes.h"

namespace zorbalo {

class Team;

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
            v("playerBehaviour", playerBehaviour);
            v("priceIntervalIndex", priceIntervalIndex);
            v("minSkill", minSkill);
            v("maxSkill", maxSkill);
            v("minAge", minAge);
            v("maxAge", maxAge);
            v("filterByNationality", filterByNationality);
            v("sortCriteria", sortCriteria);
        }
    };

    // A computer coach when isHuman is false; a human coach with an empty guid gets a new one.
    Coach(std::string_view name, int dbCoachID, int initSkill, bool isHuman = false, std::string guid = {});

    int32_t dbCoachID = -1;
    bool human = false;
    bool onVacation = false;
    int32_t matchesInTeam = 0;
    std::shared_ptr<PlayerSearchOptions> searchOptions;

    const std::string& Name() const;
    // None is ignored; cut to COACH_NAME_LENGTH_MAX units; giving the original name back clears the change.
    void SetName(std::optional<std::string> value);
    const std::optional<std::string>& OriginalName() const { return originalName; }
    const std::optional<std::string>& ChangedName() const { return changedName; }
    double MySkill() const { return mySkill; }

    // Whether a person plays this coach on this device for that area of play.
    bool Present(ZorbaloOptions::SimulationFlag simulationFlag) const;

    // Non-owning: the club owns its coach. Only the club's coach setter calls SetMyTeam.
    zorbalo::Team* MyTeam() const { return team; }
    int64_t TeamID() const { return teamID; }
    void SetMyTeam(zorbalo::Team* value);

    const std::string& MyGUID();
    // STAND-IN: gives a human coach without a GUID a new one; recording it among the data manager's
    // recorded coaches comes with the coaches work.
    void CheckGUID();

    void WriteChangedName(std::ostream& out) const;
    std::string GetName() const override;
    // Relinks the club from teamID.
    void PostLoad() override;

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("dbCoachID", dbCoachID);
        v("human", human);
        v("searchOptions", searchOptions);
        v("matchesInTeam", matchesInTeam);
        v("onVacation", onVacation);
        v("teamID", teamID);
        v("originalName", originalName);
        v("changedName", changedName);
        v("mySkill", mySkill);
        v("GUID", GUID);
        v("team", team, notStored);
    }

private:
    int64_t teamID = 0;
    std::optional<std::string> originalName;
    std::optional<std::string> changedName;
    double mySkill = 0.0;
    std::optional<std::string> GUID;
    zorbalo::Team* team = nullptr;
};

} // namespace zorbalo
