// The rewarded videos: the one instance, the daily bonus's date in the preferences store, the show with and
// without a video ready, the two outcomes and the handler lists, on the local service with armed outcomes.
#include "online/VideoAds.h"

#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/LanguageController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/net/OnlineSettings.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Clock.h"
#include "platform/services/LocalRewardedVideo.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/UiHarness.h"

namespace zorbalo::testing {
namespace {

using platform::LocalRewardedVideo;
using Outcome = LocalRewardedVideo::Outcome;

// Noon of a local day, so the test holds that day in any time zone.
std::chrono::system_clock::time_point LocalNoon(int year, int month, int day) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 2019/3/7 is stored as 119, 2 and 7.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    // A negative value leaves it to mktime to find out whether daylight saving time holds on that
    // date. A fixed answer could move the hour.
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

class VideoAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Held by pointer, so that TearDown can end the harness at a chosen point and not only
        // when the fixture is destroyed.
        harness = std::make_unique<UiHarness>();
        // The preferences and the video service are static state, so what an earlier test left in
        // them is dropped before VideoAds is created.
        platform::Prefs::Close();
        LocalRewardedVideo::ResetForTests();
        previousListener_ = platform::Log::SetListener([this](platform::LogLevel level, std::string_view line) {
            logged.emplace_back(level, std::string(line));
        });
        ads = platform::GameObject::Create("VideoAds")->AddComponent<VideoAds>();
        harness->RunFrames(1); // Start: the service is prepared
    }
    void TearDown() override {
        platform::SetWallClockForTests(std::nullopt);
        platform::net::OnlineSettings::ResetForTests();
        // The harness ends before the service is reset and the preferences are closed, so anything
        // that still runs while it goes meets them as the test left them.
        harness.reset();
        LanguageController::activeLanguage = std::string();
        LocalRewardedVideo::ResetForTests();
        platform::Prefs::Close();
        // The listener appends to logged in this fixture and so must be gone before the fixture
        // is.
        platform::Log::SetListener(std::move(previousListener_));
    }

    // Compares level and whole line, so a longer line that merely contains the text does not
    // count.
    bool Logged(platform::LogLevel level, std::string_view line) const {
        for (const auto& [l, text] : logged)
            if (l == level && text == line) return true;
        return false;
    }

    std::unique_ptr<UiHarness> harness;
    VideoAds* ads = nullptr;
    std::vector<std::pair<platform::LogLevel, std::string>> logged;
    // The names of the handlers in the order they ran.
    std::vector<std::string> calls;

private:
    platform::Log::Listener previousListener_;
};

TEST_F(VideoAdsTest, OneInstanceSurvivesAndALaterOneDestroysItsObject) {
    EXPECT_EQ(VideoAds::instance, ads);
    EXPECT_EQ(LocalRewardedVideo::InitializeCount(), 1);
    EXPECT_EQ(LocalRewardedVideo::GameId(), "zorbalo-desktop-1");

    platform::GameObject* second = platform::GameObject::Create("VideoAds2");
    second->AddComponent<VideoAds>();
    // No frame has run since AddComponent, so the second object was destroyed while its component
    // was being added.
    EXPECT_TRUE(second->IsDestroyed());
    harness->RunFrames(1);
    EXPECT_EQ(VideoAds::instance, ads);
    EXPECT_EQ(LocalRewardedVideo::InitializeCount(), 1) << "a copy prepares nothing";

    // Loading another scene must leave the object of the one instance alive, although it was
    // created before that scene.
    platform::Engine::RegisterScene("Other", [] { platform::GameObject::Create("SceneRoot"); });
    platform::Engine::LoadScene("Other");
    harness->RunFrames(1);
    EXPECT_EQ(VideoAds::instance, ads);
    EXPECT_FALSE(ads->gameObject()->IsDestroyed());
}

TEST_F(VideoAdsTest, DailyBonusIsDueUnlessTakenTodayOrLater) {
    platform::SetWallClockForTests(LocalNoon(2019, 3, 7));
    EXPECT_TRUE(ads->IsDailyAdAvailable()) << "no entry";

    struct Case {
        const char* entry;
        bool due;
    };
    // Entries are compared as dates, not as text: "2019/03/07" is the same day as "2019/3/7". A
    // later day is not due either. What is no date reads as no entry and makes the bonus due,
    // which includes month 13, 2/40 and 2/29 in a year that is no leap year. A part after the day
    // is ignored, so "2019/3/7/1" still means 3/7.
    for (const Case& c : {Case{"2019/3/6", true}, Case{"2018/12/31", true}, Case{"2019/3/7", false},
                          Case{"2019/03/07", false}, Case{"2019/3/8", false}, Case{"2020/1/1", false},
                          Case{"2019/13/1", true}, Case{"2019/2/40", true}, Case{"2019/2/29", true},
                          Case{"2019/3", true}, Case{"2019-3-7", true}, Case{"2019/x/7", true},
                          Case{"2019/3/7.5", true}, Case{"", true}, Case{"2019/3/7/1", false}}) {
        platform::Prefs::SetString(VideoAds::LAST_SEEN_DAILY_AD_KEY, c.entry);
        EXPECT_EQ(ads->IsDailyAdAvailable(), c.due) << '"' << c.entry << '"';
    }
    // An entry of another kind does not read as a date.
    platform::Prefs::SetInt(VideoAds::LAST_SEEN_DAILY_AD_KEY, 20190307);
    // The number is made of today's digits, so reading them as a date would make the bonus not due
    // and fail here.
    EXPECT_TRUE(ads->IsDailyAdAvailable());
}

TEST_F(VideoAdsTest, SavingTheDayWritesItWithoutLeadingZerosAndClearingMakesItDue) {
    platform::SetWallClockForTests(LocalNoon(2019, 3, 7));
    ads->SaveDailyAdDay();
    EXPECT_EQ(platform::Prefs::GetString(VideoAds::LAST_SEEN_DAILY_AD_KEY), "2019/3/7");
    EXPECT_FALSE(ads->IsDailyAdAvailable());
    // CanShowDailyAd needs a due day and a ready video. Here the day is missing, after the change
    // of date the video, and only once a video is armed does it turn true.
    EXPECT_FALSE(ads->CanShowDailyAd());

    platform::SetWallClockForTests(LocalNoon(2019, 3, 8));
    EXPECT_TRUE(ads->IsDailyAdAvailable()) << "the next day";
    EXPECT_FALSE(ads->CanShowDailyAd()) << "headless, no video is ready";
    LocalRewardedVideo::ArmForTests(Outcome::Finished);
    EXPECT_TRUE(ads->CanShowDailyAd());
    EXPECT_TRUE(VideoAds::DailyAdAvailable());

    ads->ClearDailyAdData();
    // The entry is removed and not just emptied, which leads back to the "no entry" case of the
    // test above.
    EXPECT_FALSE(platform::Prefs::HasKey(VideoAds::LAST_SEEN_DAILY_AD_KEY));
}

TEST_F(VideoAdsTest, ShowWithoutAVideoRunsNotSeenInTheSameCall) {
    ads->adNotSeen.Add(this, "notSeen", [this] { calls.push_back("notSeen"); });
    ads->adSuccessfullySeen.Add(this, "seen", [this] { calls.push_back("seen"); });
    EXPECT_FALSE(ads->IsAdAvailable());
    EXPECT_FALSE(VideoAds::AdAvailable());
    ads->ShowAd();
    // Compared right after ShowAd with no frame in between, so the handler must have run inside
    // that call.
    EXPECT_EQ(calls, std::vector<std::string>{"notSeen"});
    EXPECT_TRUE(Logged(platform::LogLevel::Warning, "AD IS NOT YET LOADED!"));
    // The warning takes the place of the show: the line that marks a shown video must not appear.
    EXPECT_FALSE(Logged(platform::LogLevel::Breadcrumb, "AD SHOW"));
}

TEST_F(VideoAdsTest, OutcomesRunTheirListAndOnlyAFinishedVideoPreparesANewOne) {
    ads->adNotSeen.Add(this, "notSeen", [this] { calls.push_back("notSeen"); });
    ads->adSuccessfullySeen.Add(this, "seen", [this] { calls.push_back("seen"); });
    struct Case {
        Outcome outcome;
        const char* ran;
        int prepared;
    };
    for (const Case& c : {Case{Outcome::Skipped, "notSeen", 0}, Case{Outcome::Failed, "notSeen", 0},
                          Case{Outcome::Finished, "seen", 1}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        calls.clear();
        logged.clear();
        // Start has already prepared the service once, so only the difference is compared: 0 after
        // a skipped or failed video, 1 after a finished one.
        const int before = LocalRewardedVideo::InitializeCount();
        LocalRewardedVideo::ArmForTests(c.outcome);
        ASSERT_TRUE(ads->IsAdAvailable());
        ads->ShowAd();
        EXPECT_EQ(calls, std::vector<std::string>{c.ran});
        EXPECT_EQ(LocalRewardedVideo::InitializeCount() - before, c.prepared);
        EXPECT_TRUE(Logged(platform::LogLevel::Breadcrumb, "AD SHOW"));
        EXPECT_TRUE(Logged(platform::LogLevel::Breadcrumb, "AD CLOSED"));
        EXPECT_FALSE(ads->IsAdAvailable()) << "the armed video is used up";
    }
}

TEST_F(VideoAdsTest, AHandlerThatRemovesItselfDoesNotSkipTheNext) {
    // The two numbers serve both as counters and, by their addresses, as owners of the handlers.
    int first = 0;
    int second = 0;
    ads->adSuccessfullySeen.Add(&first, "h", [&] {
        ++first;
        // Changes the list while it is being run. If this moved the entries under the running
        // loop, the second handler would be missed and its counter would stay 0.
        ads->adSuccessfullySeen.RemoveOwner(&first);
    });
    // Has the same name as the first one. Entries are told apart by owner as well, so removing the
    // first leaves this one in place.
    ads->adSuccessfullySeen.Add(&second, "h", [&] { ++second; });
    LocalRewardedVideo::ArmForTests(Outcome::Finished);
    ads->ShowAd();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(ads->adSuccessfullySeen.Has(&first, "h"));
    EXPECT_TRUE(ads->adSuccessfullySeen.Has(&second, "h"));
}

// What a phone's service would have been told goes to ads.log: each show and each result, with the placement and
// the game id, after what earlier runs left there.
TEST_F(VideoAdsTest, EachShowAndEachResultIsAddedToTheAdsLog) {
    platform::testing::TempFolder folder;
    // Points the data folder at a temporary one, where the test can prepare and read ads.log.
    ASSERT_TRUE(platform::DataFolder::Init(folder.Path()));
    // The stream is a temporary that closes at the end of this statement, so the line is in the
    // file before the service adds its own.
    std::ofstream(folder / "ads.log") << "an earlier run\n";
    // The game id is the online setting's.
    platform::net::OnlineSettingsValues settings = platform::net::OnlineSettings::Get();
    settings.videoAdsGameId = "own-server-7";
    platform::net::OnlineSettings::SetForTests(settings);
    // Start prepared the service with the earlier game id, so it has to be prepared again to take
    // up the new one.
    ads->LoadNewAd();
    for (const Outcome outcome : {Outcome::Skipped, Outcome::Finished}) {
        LocalRewardedVideo::ArmForTests(outcome);
        ads->ShowAd();
    }
    ads->ShowAd(); // no video ready: nothing is shown, so the service is told nothing
    const std::string log = platform::ReadWholeFile(folder / "ads.log").value_or("");
    const std::string where = " placement \"rewardedVideo\" game \"own-server-7\"";
    const std::vector<std::string> expected = {"show" + where, "result Skipped" + where, "show" + where,
                                               "result Finished" + where};
    std::vector<std::string> lines;
    // Takes the text up to each line end. Anything after the last one is left out, so an entry
    // without its line end would be missing from the count.
    for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(log.substr(start, end - start));
    // One earlier line plus show and result for two videos makes five. Asserted, because the loop
    // below reads lines[i + 1].
    ASSERT_EQ(lines.size(), expected.size() + 1) << log;
    EXPECT_EQ(lines[0], "an earlier run");
    // Only the end of each line is compared, so the service may put something in front of it.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(lines[i + 1].ends_with(expected[i])) << lines[i + 1];
}

// In a window the service shows its panel above every screen, in the player's language, counting the whole seconds
// down; the skip button reports Skipped and otherwise the panel reports Finished after its five seconds.
TEST_F(VideoAdsTest, TheWindowPanelCountsDownAndReportsSkippedFromItsButtonAndFinishedAtTheEnd) {
    auto* language = platform::GameObject::Create("LanguageController")->AddComponent<LanguageController>();
    LanguageController::activeLanguage = "ES";
    language->Fill_Translation();
    // From here on the service shows its panel, and the outcome comes from the panel and not from
    // ArmForTests. That is why a video is available below without being armed.
    LocalRewardedVideo::SetWindowedForTests(true);
    // The screens' canvas, as high as the screen controller's.
    platform::GameObject* screens = platform::GameObject::Create("Screens");
    screens->AddComponent<platform::RectTransform>();
    screens->AddComponent<platform::Canvas>()->sortingOrder = 100;
    ads->adNotSeen.Add(this, "notSeen", [this] { calls.push_back("notSeen"); });
    ads->adSuccessfullySeen.Add(this, "seen", [this] { calls.push_back("seen"); });
    ASSERT_TRUE(ads->IsAdAvailable());

    ads->ShowAd();
    EXPECT_TRUE(calls.empty()) << "the outcome comes later";
    EXPECT_FALSE(ads->IsAdAvailable()) << "one video at a time";
    ASSERT_NE(LocalRewardedVideo::Panel(), nullptr);
    harness->RunFrames(2);
    // Above every other canvas, the controller's included.
    const std::vector<platform::Canvas*> canvases = platform::Canvas::TopLevelInDrawOrder();
    // Asserted because back() needs at least one canvas. The last in draw order is the topmost.
    ASSERT_FALSE(canvases.empty());
    EXPECT_EQ(canvases.back()->gameObject(), LocalRewardedVideo::Panel());
    const std::string panelPath = std::string(LocalRewardedVideo::PANEL_NAME) + "/Panel";
    const std::string countdownPath = std::string(LocalRewardedVideo::PANEL_NAME) + "/" +
                                      std::string(LocalRewardedVideo::COUNTDOWN_PATH);
    EXPECT_EQ(UiHarness::ReadText(countdownPath), "Tu recompensa en 5 s");
    EXPECT_EQ(UiHarness::ReadText(panelPath + "/Title"), "Vídeo con recompensa");
    EXPECT_EQ(UiHarness::ReadText(panelPath + "/Skip/Text"), "Saltar");
    // One second later: the seconds left, rounded up.
    harness->RunFrames(64);
    // The harness runs 64 frames to a second. 66 frames are about 1.03 s, which leaves 3.97 s,
    // shown as 4.
    EXPECT_EQ(UiHarness::ReadText(countdownPath), "Tu recompensa en 4 s");

    // A tall, a wide and a larger screen, so the layout is checked in each shape and not just in
    // the one it starts with.
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{960, 540}, std::pair{1280, 800}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        harness->SetScreenSize(w, h);
        // One frame after the change of size, so the rectangles read below belong to the new size.
        harness->RunFrames(1);
        harness->SavePicture("RewardedVideoPanel_" + size);
        const platform::UiRect whole = platform::RectTransform::RectOf(UiHarness::Find(panelPath));
        const platform::UiRect skip = platform::RectTransform::RectOf(UiHarness::Find(panelPath + "/Skip"));
        const platform::UiRect count = platform::RectTransform::RectOf(UiHarness::Find(countdownPath));
        EXPECT_LT(skip.height, whole.height / 4) << size << ": a button, not a cover";
        // The y axis points up, so the button lies lower if its top edge is below the bottom edge
        // of the count-down.
        EXPECT_LT(skip.yMax(), count.yMin()) << size << ": the skip button below the count-down";
        for (const std::string& path : {countdownPath, panelPath + "/Title", panelPath + "/Skip/Text"}) {
            int width = 0;
            int drawn = 0;
            const auto lines = UiHarness::DrawnLines(UiHarness::FindComponent<platform::Text>(path), &width, &drawn);
            EXPECT_EQ(lines.size(), 1u) << size << ": " << path;
            // Together with the single line this shows that the text is neither wrapped nor wider
            // than the space it has.
            EXPECT_LE(drawn, width) << size << ": " << path;
        }
        EXPECT_TRUE(UiHarness::GeometryErrors(LocalRewardedVideo::Panel()).empty()) << size;
    }
    harness->SetScreenSize(540, 960);
    // Pressed while the count-down is still far from its end, so the outcome can come only from
    // the button.
    EXPECT_TRUE(harness->Press(std::string(LocalRewardedVideo::PANEL_NAME) + "/" +
                               std::string(LocalRewardedVideo::SKIP_BUTTON_PATH)));
    EXPECT_EQ(calls, std::vector<std::string>{"notSeen"});
    harness->RunFrames(1);
    EXPECT_EQ(LocalRewardedVideo::Panel(), nullptr);

    calls.clear();
    ads->ShowAd();
    // Five seconds of 64 frames make 320. After 318 about 0.03 s are left, which still shows as 1
    // s with no outcome reported, and four more frames carry it to 322, past the end.
    const int framesForFiveSeconds = static_cast<int>(LocalRewardedVideo::SHOW_SECONDS * 64);
    harness->RunFrames(framesForFiveSeconds - 2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(UiHarness::ReadText(countdownPath), "Tu recompensa en 1 s");
    harness->RunFrames(4);
    EXPECT_EQ(calls, std::vector<std::string>{"seen"});
    EXPECT_EQ(LocalRewardedVideo::Panel(), nullptr);
    EXPECT_TRUE(ads->IsAdAvailable()) << "a finished video prepares the next";
}

} // namespace
} // namespace zorbalo::testing
