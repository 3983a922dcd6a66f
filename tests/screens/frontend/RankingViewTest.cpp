// The world ranking screen as a player uses it: the list (order, shading, texts, the own coaches' colour and
// the scroll to them), the follow buttons and the pending changes they store, the local copy when the server
// gives nothing, the closing without a ranking, a change of language and the picture share.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "RankingFixture.h"
#include "foundation/LanguageController.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace zorbalo::testing {
namespace {

std::string T(std::string_view key) { return LanguageController::Translate(key); }

// With no server to reach, the screen shows the local copy: the list as the copy holds it, in order, with
// alternating shading, an empty place for 0, the unemployed text for "null" and an empty club, and the own
// coaches (the last game's, no game running) in the human coaches' colour, GUIDs compared in upper case.
TEST_F(RankingTest, TheListShowsTheRecordsInOrderWithTheOwnCoachesColoured) {
    std::vector<Get_Ranking> records = Records(5);
    records[1].rankingPosition = 0;
    records[2].teamName = "null";
    records[3].teamName = "";
    records[4].coachGuid = "OWN-2";
    ASSERT_TRUE(RankingCopy::Write(records));

    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CoachNames(), (std::vector<std::string>{"Coach 0", "Coach 1", "Coach 2", "Coach 3", "Coach 4"}));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(Text(rows[0]->position), "1");
    EXPECT_EQ(Text(rows[1]->position), "");
    EXPECT_EQ(Text(rows[0]->teamName), "Club 0");
    EXPECT_EQ(Text(rows[2]->teamName), T("COACH_UNEMPLOYED"));
    EXPECT_EQ(Text(rows[3]->teamName), T("COACH_UNEMPLOYED"));
    EXPECT_EQ(Text(rows[0]->points), "50");
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto* background =
            rows[i]->gameObject()->FindPath("DisplayBackground")->GetComponent<platform::Image>();
        EXPECT_EQ(background->color, i % 2 == 0 ? dataManager->COLOR_OBSCURE_LIST_LIGHT
                                                : dataManager->COLOR_OBSCURE_LIST_DARK)
            << i;
        const bool own = i == 4;
        for (const auto* text : {&rows[i]->position, &rows[i]->coachName, &rows[i]->teamName, &rows[i]->points})
            EXPECT_EQ(text->Get()->color == platform::UiColor(dataManager->COLOR_COACH_HUMAN), own)
                << i;
    }
    EXPECT_EQ(Header(), T("RANKING_TITLE"));
    EXPECT_TRUE(Active(View()->shareButton));
    EXPECT_FALSE(Active(View()->returnToRankingButton));
    EXPECT_FALSE(UiHarness::Find("_Canvas/LoadingView")) << "the overlay is hidden";
    EXPECT_EQ(CountLogged(platform::LogLevel::Debug, RankingView::OFFLINE_WARNING), 1);
}

// A game's human coaches are the own coaches (the last game's GUIDs no longer count), their GUIDs compared in
// upper case; without the ranking consent no row has a follow button, yet the own rows keep their colour.
TEST_F(RankingTest, TheGamesHumanCoachesAreTheOwnCoachesAndWithoutConsentNoRowOffersAFollow) {
    HumanCoaches({"aa-1", "bb-2"});
    std::vector<Get_Ranking> records = Records(4);
    records[1].coachGuid = "AA-1";
    records[2].coachGuid = "own-1";
    records[3].coachGuid = "bb-2";
    ASSERT_TRUE(RankingCopy::Write(records));
    for (const bool consent : {true, false}) {
        SCOPED_TRACE(consent ? "consent" : "no consent");
        ZorbaloOptions::playWorldRanking = consent;
        ZorbaloOptions::SaveOptions();
        EXPECT_EQ(RankingView::GetLastGameCoachGuids(), consent ? "aa-1,bb-2" : "");
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(Settle());
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 4u);
        const std::vector<bool> own{false, true, false, true};
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->coachName.Get()->color == platform::UiColor(dataManager->COLOR_COACH_HUMAN), own[i])
                << i;
            EXPECT_EQ(Active(rows[i]->unfollowingButton), consent) << i;
            EXPECT_FALSE(Active(rows[i]->followingButton)) << i;
        }
        View()->BackPressed();
        harness->RunFrames(2);
        ASSERT_EQ(View(), nullptr);
    }
}

// With 16 rows in view, an own coach at row index 25 is scrolled to the last visible place (10 rows' height);
// one at index 10 needs no scroll; one in the first row alone never counts, so a second one decides.
TEST_F(RankingTest, TheListScrollsSoThatTheOwnRowIsTheLastOneInView) {
    const struct {
        std::vector<int> own;
        float rowsScrolled;
    } cases[] = {{{25}, 10.0f}, {{10}, 0.0f}, {{0}, 0.0f}, {{0, 30}, 15.0f}, {{20, 30}, 15.0f}, {{20, 40}, 5.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.own));
        std::vector<Get_Ranking> records = Records(50);
        for (int index : c.own)
            records[index].coachGuid = "own-1";
        ASSERT_TRUE(RankingCopy::Write(records));
        controller->ShowRankingView(true, true, nullptr);
        RankingView* view = View();
        ASSERT_NE(view, nullptr);
        view->resizeCellGroup.Get()->maxElementsInView = 16;
        ASSERT_TRUE(Settle());
        ASSERT_EQ(Rows().size(), 50u);
        const float cell = view->gridLayoutGroup.Get()->cellSize.y;
        EXPECT_GT(cell, 0.0f);
        EXPECT_FLOAT_EQ(view->rankingList.Get()->anchoredPosition.y, cell * c.rowsScrolled);
        view->BackPressed();
        harness->RunFrames(2);
    }
}

// A follow and an unfollow are stored at once (they survive a restart) and cancel each other; a coach the server
// marks as followed shows so until it is unfollowed, and a pending change wins over the server's mark when the
// screen opens again.
TEST_F(RankingTest, FollowsAndUnfollowsAreStoredAtEveryChangeAndCancelEachOther) {
    std::vector<Get_Ranking> records = Records(3);
    records[1].isFollowee = 1;
    records[2].isFollowee = 2; // only 1 counts
    ASSERT_TRUE(RankingCopy::Write(records));
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(Active(rows[0]->followingButton));
    EXPECT_TRUE(Active(rows[1]->followingButton));
    EXPECT_FALSE(Active(rows[1]->unfollowingButton));
    EXPECT_FALSE(Active(rows[2]->followingButton));

    // A tap where the button shows (every row has the same child names).
    auto press = [this](const platform::ObjectRef& button) {
        ASSERT_TRUE(Active(button));
        harness->TapAt(UiHarness::CenterOf(button.Get()));
        harness->RunFrames(1);
    };
    auto stored = [] {
        ZorbaloOptions::followGuidsToSendToServer = "?";
        ZorbaloOptions::unfollowGuidsToSendToServer = "?";
        ZorbaloOptions::ReadOptions();
        return ZorbaloOptions::followGuidsToSendToServer + "|" + ZorbaloOptions::unfollowGuidsToSendToServer;
    };
    press(rows[0]->unfollowingButton);
    EXPECT_TRUE(Active(rows[0]->followingButton));
    EXPECT_EQ(stored(), "g0|");
    press(rows[1]->followingButton);
    EXPECT_TRUE(Active(rows[1]->unfollowingButton));
    EXPECT_EQ(stored(), "g0|g1");
    press(rows[2]->unfollowingButton);
    EXPECT_EQ(stored(), "g0,g2|g1");
    press(rows[0]->followingButton);
    EXPECT_EQ(stored(), "g2|g1");
    EXPECT_EQ(View()->guidsToFollow, std::vector<std::string>{"g2"});
    EXPECT_EQ(View()->guidsToUnfollow, std::vector<std::string>{"g1"});

    // Opened again (the pending lists from the options): g1 shows as not followed though the server marks it.
    View()->Close();
    harness->RunFrames(2);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());
    rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(Active(rows[1]->unfollowingButton));
    EXPECT_TRUE(Active(rows[2]->followingButton));
    EXPECT_EQ(View()->guidsToFollow, std::vector<std::string>{"g2"});
}

// Neither the server nor a copy gives a ranking: with warnings the network pop-up shows and the screen closes;
// without them (the club screen's opening at a new game) it closes silently and hides its overlay. An empty or
// damaged copy counts as none.
TEST_F(RankingTest, WithoutARankingTheScreenClosesWithOrWithoutAWarning) {
    const struct {
        const char* what;
        bool warnings;
        std::string copy;
    } cases[] = {{"no copy, warnings", true, ""}, {"no copy, silent", false, ""},
                 {"empty copy, warnings", true, RankingCopy::Encode({})},
                 {"damaged copy, silent", false, "not a ranking"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(RankingCopy::Path());
        if (!c.copy.empty()) std::ofstream(RankingCopy::Path(), std::ios::binary) << c.copy;
        controller->ShowRankingView(true, c.warnings, nullptr);
        harness->RunFrames(SHOW_FRAMES);
        EXPECT_EQ(View(), nullptr);
        EXPECT_FALSE(UiHarness::Find("_Canvas/LoadingView"));
        EXPECT_EQ(PopUpShown(), c.warnings);
        if (c.warnings) {
            EXPECT_EQ(PopUpTitle(), T("ERROR_NETWORK_FAILED"));
            EXPECT_EQ(PopUpText(), T("ERROR_RETRIEVING_RANKIN"));
            EXPECT_TRUE(PressPopUp("OkButton"));
            EXPECT_FALSE(PopUpShown());
        }
        EXPECT_EQ(LiveScreens(), 0);
    }
}

// The screen is redrawn in a new language, its title and its rows' texts, once the application is not paused.
TEST_F(RankingTest, AChangeOfLanguageRedrawsTheTitleAndTheRows) {
    std::vector<Get_Ranking> records = Records(2);
    records[1].teamName = "null";
    ASSERT_TRUE(RankingCopy::Write(records));
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());
    const std::string englishTitle = Header();
    // While the application is paused nothing happens; the redraw comes when it resumes.
    platform::Engine::SetPaused(true);
    UseLanguage("ES");
    harness->RunFrames(4);
    EXPECT_EQ(Header(), englishTitle);
    platform::Engine::SetPaused(false);
    harness->RunFrames(4);
    EXPECT_EQ(Header(), T("RANKING_TITLE"));
    EXPECT_NE(Header(), englishTitle);
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Text(Rows()[1]->teamName), T("COACH_UNEMPLOYED"));
    EXPECT_EQ(Text(Rows()[1]->teamName), "Sin club");
}

// The data manager's eraser needs no screen: the copy and the pending changes go.
TEST_F(RankingTest, TheEraserDeletesTheCopyAndThePendingChanges) {
    ASSERT_TRUE(RankingCopy::Write(Records(3)));
    ZorbaloOptions::followGuidsToSendToServer = "a,b";
    ZorbaloOptions::unfollowGuidsToSendToServer = "c";
    RankingView::EraseSavedRankingAndFollows();
    EXPECT_FALSE(std::filesystem::exists(RankingCopy::Path()));
    ZorbaloOptions::ReadOptions();
    EXPECT_EQ(ZorbaloOptions::followGuidsToSendToServer, "");
    EXPECT_EQ(ZorbaloOptions::unfollowGuidsToSendToServer, "");
    // A failure right after finds no copy.
    controller->ShowRankingView(true, false, nullptr);
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_EQ(View(), nullptr);
}

// The share: the footer makes way for the product's title while the picture is taken, the JPEG lands in the
// cache folder and the share sheet's line in share.log; a share that cannot write its picture says so, and the
// footer is back on both paths.
TEST_F(RankingTest, TheShareTakesThePictureWithTheTitleInPlaceOfTheButtons) {
    ASSERT_TRUE(RankingCopy::Write(Records(6)));
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());
    RankingView* view = View();
    const std::filesystem::path picture = dataFolder / "cache" / "shared img.jpg";
    const std::filesystem::path log = dataFolder / "share.log";

    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/Footer/ShareButton"));
    EXPECT_FALSE(Active(view->footer)) << "hidden for the picture";
    EXPECT_TRUE(Active(view->zorbaloTitle));
    // In the footer's place, laid out although it was hidden during every layout pass before.
    const platform::UiRect title = platform::RectTransform::RectOf(view->zorbaloTitle.Get());
    const platform::UiRect bar = platform::RectTransform::RectOf(view->footer.Get());
    EXPECT_NEAR(title.x, bar.x, 0.5f);
    EXPECT_NEAR(title.y, bar.y, 0.5f);
    EXPECT_NEAR(title.width, bar.width, 0.5f);
    EXPECT_NEAR(title.height, bar.height, 0.5f);
    harness->RunFrames(4);
    EXPECT_TRUE(Active(view->footer));
    EXPECT_FALSE(Active(view->zorbaloTitle));
    ASSERT_TRUE(std::filesystem::exists(picture));
    // Kept beside the screens' pictures, to be looked at.
    std::filesystem::copy_file(picture, UiHarness::PicturesFolder() / "Ranking_SharedPicture.jpg",
                               std::filesystem::copy_options::overwrite_existing);
    std::ifstream jpeg(picture, std::ios::binary);
    std::string head(3, '\0');
    jpeg.read(head.data(), 3);
    EXPECT_EQ(head, std::string("\xFF\xD8\xFF"));
    std::ifstream logFile(log);
    const std::string logText((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(logText.find("file \"" + picture.string() + "\" subject \"Zorbalo\" text \"Ranking\""),
              std::string::npos)
        << logText;
    EXPECT_FALSE(PopUpShown());

    // An unwritable cache folder (a folder where the picture goes stops root too).
    std::filesystem::remove(picture);
    std::filesystem::create_directory(picture);
    ::chmod((dataFolder / "cache").c_str(), 0555);
    ASSERT_TRUE(PressFooter("ShareButton"));
    harness->RunFrames(SHOW_FRAMES);
    ::chmod((dataFolder / "cache").c_str(), 0755);
    ASSERT_TRUE(PopUpShown());
    EXPECT_EQ(PopUpTitle(), "ERROR: 4");
    EXPECT_TRUE(Active(view->footer));
    EXPECT_FALSE(Active(view->zorbaloTitle));
}

} // namespace
} // namespace zorbalo::testing
