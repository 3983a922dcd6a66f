// The command server's forms and the one kind of reply record. A form's public fields, in declared order (its
// Fields list), are the parameters of one command; a record's fields take the members of the same names of one
// element of a reply's "data" array. The screens name them as their own members (RankingView::Get_Ranking_Form,
// DataManager::SetCoachPoints_Form) through aliases; they live here because the calls that walk them do.
#pragma once

#include <cstdint>
#include <string>

namespace zorbalo {

// "getcoachranking"
struct Get_Ranking_Form {
    int32_t limitRecords = 0;
    std::string includeCoachGuids;
    template <class V> void Fields(V& v) {
        v("limitRecords", limitRecords);
        v("includeCoachGuids", includeCoachGuids);
    }
};

// "getcoachesbyname"
struct Search_Friend_Form {
    std::string nameQuery;
    std::string includeCoachGuids;
    template <class V> void Fields(V& v) {
        v("nameQuery", nameQuery);
        v("includeCoachGuids", includeCoachGuids);
    }
};

// "updatefollowees"
struct Send_Follow_Form {
    std::string followers;
    std::string addFollowees;
    std::string removeFollowees;
    template <class V> void Fields(V& v) {
        v("followers", followers);
        v("addFollowees", addFollowees);
        v("removeFollowees", removeFollowees);
    }
};

// "setcoachpoints"
struct SetCoachPoints_Form {
    std::string coachguid;
    std::string coachname;
    int64_t coachpoints = 0;
    std::string coachteam;
    template <class V> void Fields(V& v) {
        v("coachguid", coachguid);
        v("coachname", coachname);
        v("coachpoints", coachpoints);
        v("coachteam", coachteam);
    }
};

// One row of a ranking reply (and of the ranking's local copy, "Ranking.data").
struct Get_Ranking {
    int32_t rankingPosition = 0;
    std::string coachId;
    std::string coachGuid;
    std::string coachName;
    std::string teamName;
    int32_t points = 0;
    int32_t isFollowee = 0;
    template <class V> void Fields(V& v) {
        v("rankingPosition", rankingPosition);
        v("coachId", coachId);
        v("coachGuid", coachGuid);
        v("coachName", coachName);
        v("teamName", teamName);
        v("points", points);
        v("isFollowee", isFollowee);
    }
    bool operator==(const Get_Ranking&) const = default;
};

} // namespace zorbalo
