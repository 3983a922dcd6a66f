// Pictures of the coach news as a coach sees them at the end of a busy day, in each language, at a portrait
// phone's, a landscape phone's and a desktop window's size: a resignation, firings with a hiring and with an
// invitation, a hiring and an invitation, clubs in their own colours and a club with a long name. Each also
// checks that nothing of the screen lies outside its canvas, that the rows in view are whole and of one
// height, and that every text of those rows and of the title is readable and whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/matchday/CoachNewsView.h"
#include "screens/matchday/DrawnTexts.h"
#include "screens/matchday/ListScreenChecks.h"
#include "screens/matchday/MatchDayFixture.h"

namespace zorbalo::testing {
namespace {

class CoachNewsViewPicturesTest : public MatchDayTest {};

TEST_F(CoachNewsViewPicturesTest, ABusyDayOfCoachNews) {
    MakeDivisions(2, 4);
    const auto club = [this](int d, int c) { return divisions[static_cast<size_t>(d)]->teams.Get(c); };
    club(0, 1)->SetName("Atlético Clube Académico");
    club(0, 1)->backgroundColor = "200,30,40";
    club(0, 2)->backgroundColor = "20,120,60";
    club(0, 2)->textColor = "250,220,60";
    club(1, 0)->backgroundColor = "240,240,240";
    club(1, 0)->textColor = "20,20,20";
    club(1, 3)->backgroundColor = "10,10,10";
    MakePresent(*club(1, 2));
    auto unemployed = std::make_shared<Coach>("Rui Vasconcelos", 700, 40);
    auto& news = dataManager->properties.coachEventNews;
    const auto add = [&news](auto... parts) { news.Add(std::make_shared<Coach::CoachEventNews>(parts...)); };

    // In every language: the rows' words are the language's own.
    for (const std::string language : {"EN", "PT-PT", "PT-BR", "ES"}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        add(club(0, 0)->Coach(), club(0, 0), nullptr, true);
        add(club(0, 1)->Coach(), club(0, 1), nullptr, nullptr, unemployed, false);
        add(club(1, 0)->Coach(), club(1, 0), club(0, 2)->Coach(), club(0, 2), nullptr, false);
        add(nullptr, nullptr, nullptr, club(0, 2), club(1, 2)->Coach(), false);
        add(nullptr, club(1, 1), club(1, 3)->Coach(), club(1, 3), nullptr, false);
        add(club(0, 3)->Coach(), club(0, 3), nullptr, false);
        add(club(1, 1)->Coach(), club(1, 1), nullptr, false);

        platform::StartTask(Canvas(), controller->ShowCoachNews(0.0f), "Test.ShowCoachNews");
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        auto* view = UiHarness::FindComponent<CoachNewsView>("_Canvas/CoachNewsView");
        ASSERT_TRUE(view);
        EXPECT_EQ(UiHarness::GeometryErrors(view->gameObject()), std::vector<std::string>{});
        SaveAtThreeSizes("coachnews-" + language, [&](const std::string& size) {
            // Nine rows: all in view on a portrait phone, seven or more in a landscape window.
            const auto rows =
                RowsInView("_Canvas/CoachNewsView/NewsPanel/Viewport", size == "540x960" ? 9 : 7, size);
            for (const platform::GameObject* row : rows)
                EXPECT_EQ(TextFaults(row), std::vector<std::string>{}) << size;
            EXPECT_EQ(TextFaults(view->gameObject()->FindPath("TitleBar")), std::vector<std::string>{})
                << size;
        });
        EXPECT_EQ(news.Count(), 7) << "pictures do not close the news";
        view->BackButtonPressed();
        harness->RunFrames(1);
    }
}

} // namespace
} // namespace zorbalo::testing
