// Pictures of a human coach's career as he reads it from the club screen, in each language, at a portrait
// phone's, a landscape phone's and a desktop window's size: five seasons of moves, promotions, places and
// cups, newest first. Each also checks that nothing of the screen lies outside its canvas, that the rows in
// view are whole and of one height, and that every text of those rows, of the captions and of the title is
// readable and whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/matchday/CoachHistoryView.h"
#include "screens/matchday/DrawnTexts.h"
#include "screens/matchday/ListScreenChecks.h"
#include "screens/matchday/MatchDayFixture.h"

namespace zorbalo::testing {
namespace {

class CoachHistoryViewPicturesTest : public MatchDayTest {};

TEST_F(CoachHistoryViewPicturesTest, FiveSeasonsOfACareer) {
    MakeDivisions(3, 2);
    const auto club = [this](int d, int c) { return divisions[static_cast<size_t>(d)]->teams.Get(c); };
    club(2, 0)->SetName("Atlético Clube Académico");
    auto coach = std::make_shared<Coach>("Ana", 900, 50, true);
    const auto add = [&coach](CoachEventType type, int season, ParameterList parameters = {}) {
        coach->coachEvents->Add(std::make_shared<Coach::CoachEvent>(type, season, 0, std::move(parameters)));
    };
    const auto of = [](const ZorObject& object) { return ParameterList{&object}; };
    add(CoachEventType::Started, 1);
    add(CoachEventType::Hired, 1, of(*club(2, 0)));
    add(CoachEventType::LeagueThird, 1);
    add(CoachEventType::LeagueWon, 2);
    add(CoachEventType::DivisionUp, 2, of(*divisions[1]));
    add(CoachEventType::BestStriker, 3);
    add(CoachEventType::Fired, 3, of(*club(2, 0)));
    add(CoachEventType::Hired, 3, of(*club(1, 1)));
    add(CoachEventType::CupWon, 4, {CompetitionType::NationalCup});
    add(CoachEventType::LeagueSecond, 4);
    add(CoachEventType::Invited, 5, of(*club(0, 0)));
    add(CoachEventType::DivisionDown, 5, of(*divisions[1]));

    // In every language: the events' words are the language's own.
    for (const std::string language : {"EN", "PT-PT", "PT-BR", "ES"}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        controller->ShowCoachHistoryView(coach);
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        auto* view = UiHarness::FindComponent<CoachHistoryView>("_Canvas/CoachHistoryView");
        ASSERT_TRUE(view);
        EXPECT_EQ(UiHarness::GeometryErrors(view->gameObject()), std::vector<std::string>{});
        SaveAtThreeSizes("coachhistory-" + language, [&](const std::string& size) {
            // Twelve events: all in view on a portrait phone, eight or more in a landscape window.
            const auto rows = RowsInView("_Canvas/CoachHistoryView/HistoryPanel/Viewport",
                                         size == "540x960" ? 12 : 8, size);
            for (const platform::GameObject* row : rows)
                EXPECT_EQ(TextFaults(row), std::vector<std::string>{}) << size;
            EXPECT_EQ(TextFaults(view->gameObject()->FindPath("Header")), std::vector<std::string>{}) << size;
            EXPECT_EQ(TextFaults(view->gameObject()->FindPath("TitleBar")), std::vector<std::string>{})
                << size;
        });
        view->BackButtonPressed();
        harness->RunFrames(1);
    }
}

} // namespace
} // namespace zorbalo::testing
