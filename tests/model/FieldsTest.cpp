// The one field list of each saved class: base fields first, in declaration order, and the fields the saved
// game leaves out or writes as none marked as such.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/nrbf/FieldMarks.h"
#include "model/ModelFixture.h"

namespace zorbalo {
namespace {

struct Collector {
    std::vector<std::string> stored;
    std::set<std::string> notStoredFields;
    std::set<std::string> asNone;
    template <class T> void operator()(std::string_view name, T&) { stored.emplace_back(name); }
    template <class T> void operator()(std::string_view name, T&, NotStoredMark) { notStoredFields.emplace(name); }
    template <class T> void operator()(std::string_view name, T&, WrittenAsNoneMark) {
        stored.emplace_back(name);
        asNone.emplace(name);
    }
};

using FieldsTest = testing::ModelTest;

TEST_F(FieldsTest, AClubListsItsStoredFieldsBaseFirst) {
    auto team = NewTeam("Fields");
    Collector c;
    team->Fields(c);
    const std::vector<std::string> expected = {
        "objID", "players", "coach", "miniName", "originalName", "changedName", "morale", "totalSalaries",
        "teamMatch", "teamSeason", "stadium", "numPlayersInSquad", "numPlayersAccountable", "numPlayersTotal",
        "numPlayersField", "pendingBankTransactions", "attackForce", "defenseForce", "nationality", "textColor",
        "backgroundColor", "initLevel", "averageSkill", "averageSkillKeeper", "averageSkillField", "dbTeamID",
        "teamTicketIncomeList", "teamBank", "shallAnalyseCoachDismiss", "moneyRatio",
        "buyPlayerConfirmedNextAction", "buyPlayerCancelledNextAction", "buyPlayerSelectedPlayer"};
    EXPECT_EQ(c.stored, expected);
    EXPECT_EQ(c.notStoredFields, (std::set<std::string>{"division", "shirt", "logo", "usesStandardShirt"}));
    EXPECT_EQ(c.asNone, (std::set<std::string>{"buyPlayerConfirmedNextAction", "buyPlayerCancelledNextAction"}));

    Collector season;
    team->teamSeason.Fields(season);
    EXPECT_EQ(season.stored.front(), "leaguePosition");
    EXPECT_EQ(season.stored.back(), "receivedSponsorship");
    EXPECT_EQ(season.stored.size(), 15u);
    Collector match;
    team->teamMatch.Fields(match);
    EXPECT_EQ(match.stored.size(), 14u);
}

TEST_F(FieldsTest, APlayerLeavesHisClubLinksToTheIds) {
    auto p = NewPlayer("Fields", PlayerPosition::Forward);
    Collector c;
    p->Fields(c);
    const std::vector<std::string> expected = {
        "objID", "salary", "teamID", "injured", "suspended", "lockedFor", "soldToTeamID", "bestOfferTeamID",
        "bestOfferValue", "dbPlayerID", "selected", "skill", "aim", "sickness", "behaviour", "playerLoss",
        "playerMatch", "history", "playerSeason", "nextSalary", "originalName", "changedName", "nationality",
        "isStar", "position", "weightFactor", "directSellPrice"};
    EXPECT_EQ(c.stored, expected);
    EXPECT_EQ(c.notStoredFields, (std::set<std::string>{"team", "soldToTeam", "bestOfferTeam"}));
    EXPECT_TRUE(c.asNone.empty());

    ListOfPlayers squad;
    Collector list;
    squad.Fields(list);
    EXPECT_EQ(list.notStoredFields, (std::set<std::string>{"myTeam"}));
}

} // namespace
} // namespace zorbalo
