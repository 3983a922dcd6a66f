// The coach history screen through the harness: a career over three seasons listed newest first, each row
// with its season, picture (none for the kinds that have none), event and description, the coach's own list
// left as it was, and the back button closing the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/matchday/CoachHistoryView.h"
#include "screens/matchday/ListScreenChecks.h"
#include "screens/matchday/MatchDayFixture.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kScreen = "_Canvas/CoachHistoryView";
constexpr const char* kRows = "_Canvas/CoachHistoryView/HistoryPanel/Viewport/Content";

class CoachHistoryViewTest : public MatchDayTest {
protected:
    static void AddEvent(Coach& coach, CoachEventType type, int season, ParameterList parameters = {}) {
        coach.coachEvents->Add(std::make_shared<Coach::CoachEvent>(type, season, 0, std::move(parameters)));
    }
    static ParameterList Of(const ZorObject& object) { return {&object}; }
};

TEST_F(CoachHistoryViewTest, ACareerOverThreeSeasonsIsListedNewestFirst) {
    MakeDivisions(2, 2);
    const auto first = divisions[1]->teams.Get(0);
    const auto second = divisions[0]->teams.Get(1);
    auto coach = std::make_shared<Coach>("Ana", 900, 50, true);
    AddEvent(*coach, CoachEventType::Started, 1);
    AddEvent(*coach, CoachEventType::Hired, 1, Of(*first));
    AddEvent(*coach, CoachEventType::LeagueSecond, 2);
    AddEvent(*coach, CoachEventType::DivisionUp, 2, Of(*divisions[0]));
    AddEvent(*coach, CoachEventType::Fired, 3, Of(*first));
    AddEvent(*coach, CoachEventType::Hired, 3, Of(*second));
    AddEvent(*coach, CoachEventType::CupWon, 3, {CompetitionType::NationalCup});
    AddEvent(*coach, CoachEventType::BestStriker, 3);
    std::vector<const ZorObject*> before;
    for (int i = 0; i < coach->coachEvents->Count(); ++i)
        before.push_back((*coach->coachEvents)[i].get());

    controller->ShowCoachHistoryView(coach);
    harness->RunFrames(ScreenTest::SHOW_FRAMES);

    struct Row {
        const char* year;
        std::string event;
        std::string desc;
        std::shared_ptr<platform::Sprite> icon; // none: the icon is hidden
    };
    const std::vector<Row> expected = {
        {"3", "Top scorer", "", nullptr},
        {"3", "Winner", DataManager::GetCompetitionName(CompetitionType::NationalCup),
         controller->coachCupWinnerImage},
        {"3", "Hired", second->Name(), controller->coachHiredIcon},
        {"3", "Sacked", first->Name(), controller->coachFiredIcon},
        {"2", "Promoted", divisions[0]->GetName(), controller->divisionUpImage},
        {"2", "2nd", "League", controller->coachLeagueSecondImage},
        {"1", "Hired", first->Name(), controller->coachHiredIcon},
        {"1", "Career start", "Career start", nullptr},
    };
    const auto rows = ListRowsAt(kRows);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "row " << i);
        const Row& e = expected[i];
        EXPECT_EQ(CellText(rows[i], "Year"), e.year);
        EXPECT_EQ(CellText(rows[i], "Event"), e.event);
        EXPECT_EQ(CellText(rows[i], "Desc"), e.desc);
        const platform::GameObject* icon = rows[i]->FindPath("Icon");
        EXPECT_EQ(icon->activeSelf(), e.icon != nullptr);
        if (e.icon) {
            EXPECT_EQ(icon->GetComponent<platform::Image>()->sprite, e.icon);
        }
    }
    ExpectListShading(rows);
    // The coach's own list is as it was, oldest first.
    ASSERT_EQ(coach->coachEvents->Count(), static_cast<int>(before.size()));
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ((*coach->coachEvents)[static_cast<int>(i)].get(), before[i]);

    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BackButton"));
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find(kScreen), nullptr);
    EXPECT_EQ(coach->coachEvents->Count(), static_cast<int>(before.size()));
}

TEST_F(CoachHistoryViewTest, ACoachWithoutEventsShowsAnEmptyListAndNoCoachNoScreen) {
    controller->ShowCoachHistoryView(std::make_shared<Coach>("Ana", 900, 50, true));
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    auto* view = UiHarness::FindComponent<CoachHistoryView>(kScreen);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->listFilled);
    EXPECT_TRUE(ListRowsAt(kRows).empty());
    view->BackButtonPressed();
    harness->RunFrames(1);

    controller->ShowCoachHistoryView(nullptr);
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find(kScreen), nullptr);
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "ShowCoachHistoryView"), 1);
}

} // namespace
} // namespace zorbalo::testing
