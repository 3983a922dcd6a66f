// Pictures of the match summary as a player sees it after his match day, at a portrait phone's, a landscape
// phone's and a desktop window's size: a league match with its goals and cards, a cup match decided on
// penalties with its kicks, and a cup second leg with its first leg's score. Each checks that nothing lies
// outside the canvas, that the clubs' names and the gate are drawn whole, and that the list shows its newest
// event at the top.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "model/Player.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Text.h"
#include "screens/matchday/MatchResumeFixture.h"

namespace zorbalo::testing {
namespace {

class MatchResumeViewPicturesTest : public MatchResumeTest {
protected:
    // A named pair of clubs with their logos, the home coach present.
    std::shared_ptr<Match> Named(MatchType type, CompetitionType competition, int homeGoals, int awayGoals,
                                 const std::pair<const char*, const char*>& home,
                                 const std::pair<const char*, const char*>& away) {
        auto m = Finished(type, competition, true, false, homeGoals, awayGoals);
        m->homeTeam->SetName(home.first);
        m->awayTeam->SetName(away.first);
        m->homeTeam->SetMyLogo(platform::Resources::LoadSprite(std::string("Art/Team logos/") + home.second));
        m->awayTeam->SetMyLogo(platform::Resources::LoadSprite(std::string("Art/Team logos/") + away.second));
        m->attendance = 23417;
        m->ticketPrice = 35;
        return m;
    }
    static std::shared_ptr<Player> P(const Team& team, int i) { return team.Players()->Get(i); }

    // What every size must show: no element off its canvas, the names, scores and gate texts drawn on one line
    // each without being cut, the newest event at the top of the list.
    void CheckAndSave(const std::string& name, const std::string& newestTime) {
        auto* view = View();
        ASSERT_NE(view, nullptr);
        SaveAtThreeSizes("matchresume-" + name, [&](const std::string& size) {
            SCOPED_TRACE(size);
            EXPECT_EQ(UiHarness::GeometryErrors(view->gameObject()), std::vector<std::string>{});
            for (const char* path : {"Panel/Result/Team1Score", "Panel/Result/Team2Score", "Panel/Stadium/Attendance",
                                     "Panel/Stadium/Revenue", "TitleBar/Title"}) {
                const auto* text = UiHarness::FindComponent<platform::Text>(std::string(kView) + "/" + path);
                ASSERT_NE(text, nullptr) << path;
                int width = 0;
                const auto lines = UiHarness::DrawnLines(text, &width);
                ASSERT_EQ(lines.size(), 1u) << path;
                EXPECT_EQ(lines[0], text->text) << path << " drawn whole";
            }
            const auto rows = EventRows();
            ASSERT_FALSE(rows.empty());
            const auto* first = rows[0]->GetComponent<MatchEventPrefab>();
            const bool home = first->team1Player_Name->gameObject()->activeSelf();
            EXPECT_EQ((home ? first->team1Player_EventTime : first->team2Player_EventTime)->text, newestTime);
        });
    }
};

TEST_F(MatchResumeViewPicturesTest, ALeagueMatch) {
    auto m = Named(MatchType::League, CompetitionType::League, 3, 1, {"Atlético Puerto Escondido", "Logo_ARG_9001_Atletico-Puerto-Escondido"},
                   {"Quarwick Borough", "Logo_ENG_4010_Quarwick-Borough"});
    const Team& h = *m->homeTeam;
    const Team& a = *m->awayTeam;
    m->AddEvent(MatchEventType::Goal, 12, h, P(h, 22), 1, 0);
    m->AddEvent(MatchEventType::YellowCard, 27, a, P(a, 6), 1, 0);
    m->AddEvent(MatchEventType::Goal, 39, a, P(a, 20), 1, 1);
    m->AddEvent(MatchEventType::DisallowedGoal, 51, h, P(h, 21), 1, 1);
    m->AddEvent(MatchEventType::PenaltyGoalInMatch, 63, h, P(h, 22), 2, 1);
    m->AddEvent(MatchEventType::Injury, 70, a, P(a, 4), 2, 1);
    m->AddEvent(MatchEventType::RedCard, 81, a, P(a, 9), 2, 1);
    m->AddEvent(MatchEventType::Goal, 88, h, P(h, 23), 3, 1);
    Open();
    EXPECT_EQ(Read("Panel/Stadium/Revenue"), Util::MoneyString(23417 * 35));
    EXPECT_FALSE(Shown("Panel/Result/Penalties"));
    EXPECT_FALSE(Shown("Panel/Result/FirstLeg"));
    EXPECT_TRUE(Shown("VideoButton"));
    CheckAndSave("league", "88'");
}

TEST_F(MatchResumeViewPicturesTest, ACupMatchDecidedOnPenalties) {
    auto m = Named(MatchType::CupSingleLeg, CompetitionType::NationalCup, 1, 1, {"Salalejo CF", "Logo_ESP_2022_Salalejo-CF"},
                   {"Olympique Verdeville", "Logo_FRA_5036_Olympique-Verdeville"});
    const Team& h = *m->homeTeam;
    const Team& a = *m->awayTeam;
    m->AddEvent(MatchEventType::Goal, 34, h, P(h, 22), 1, 0);
    m->AddEvent(MatchEventType::Goal, 77, a, P(a, 21), 1, 1);
    m->AddEvent(MatchEventType::SecondYellowCard, 104, a, P(a, 7), 1, 1);
    const MatchEventType kicks[] = {MatchEventType::PenaltyGoalShootout, MatchEventType::PenaltyGoalShootout,
                                    MatchEventType::PenaltyGoalShootout, MatchEventType::PenaltyDefended,
                                    MatchEventType::PenaltyGoalShootout, MatchEventType::PenaltyGoalShootout,
                                    MatchEventType::PenaltyPost,         MatchEventType::PenaltyGoalShootout,
                                    MatchEventType::PenaltyGoalShootout};
    for (int i = 0; i < 9; ++i) {
        const Team& side = i % 2 == 0 ? h : a;
        m->AddEvent(kicks[i], 120, side, P(side, 24 - i / 2), 1, 1);
    }
    m->homeTeam->teamMatch.penaltyShootoutStatus = PenaltyShootoutStatus::Won;
    m->awayTeam->teamMatch.penaltyShootoutStatus = PenaltyShootoutStatus::Lost;
    m->homeTeam->teamMatch.penaltyShootoutGoals = 4;
    m->awayTeam->teamMatch.penaltyShootoutGoals = 3;
    Open();
    EXPECT_EQ(Read("Panel/Result/Penalties/Team1PenaltyScore"), "4");
    EXPECT_EQ(Read("Panel/Result/Penalties/Team2PenaltyScore"), "3");
    EXPECT_TRUE(Shown("Panel/Result/Penalties"));
    CheckAndSave("penalties", "120'");
}

TEST_F(MatchResumeViewPicturesTest, ACupSecondLeg) {
    auto m = Named(MatchType::CupSecondLeg, CompetitionType::InternationalCup, 0, 2, {"SG Altenstein", "Logo_GER_7052_SG-Altenstein"},
                   {"Borgazzo Marittima Calcio", "Logo_ITA_6070_Borgazzo-Marittima-Calcio"});
    const Team& h = *m->homeTeam;
    const Team& a = *m->awayTeam;
    m->homeTeam->teamSeason.goalsFirstLeg[1] = 3;
    m->awayTeam->teamSeason.goalsFirstLeg[1] = 0;
    m->AddEvent(MatchEventType::PlayerOut, 58, h, P(h, 12), -1, -1);
    m->AddEvent(MatchEventType::PlayerIn, 58, h, P(h, 18), -1, -1);
    m->AddEvent(MatchEventType::Goal, 66, a, P(a, 22), 0, 1);
    m->AddEvent(MatchEventType::Goal, 90, a, P(a, 23), 0, 2);
    Open();
    EXPECT_EQ(Read("Panel/Result/FirstLeg/Team1FirstHandScore"), "3");
    EXPECT_EQ(Read("Panel/Result/FirstLeg/Team2FirstHandScore"), "0");
    EXPECT_TRUE(Shown("Panel/Result/FirstLeg"));
    CheckAndSave("secondleg", "90'");
}

} // namespace
} // namespace zorbalo::testing
