// What the ranking screen's tests share: the screen fixture with the game's screens registered, a data folder
// of the test's own (the preferences, the local copy), the ranking options as a player who joined the ranking
// has them, and readers of the rows, the header, the footer and the pop-up shown.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "platform/prefs/Prefs.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Text.h"
#include "screens/RegisterScreens.h"
#include "screens/frontend/RankingPrefab.h"
#include "screens/frontend/RankingView.h"
#include "ui/ResizeCellGroup.h"
#include "ui/ScreenFixture.h"
#include "world/RankingCopy.h"

namespace zorbalo::testing {

class RankingTest : public ScreenTest {
public:
    static constexpr const char* kScreen = "_Canvas/RankingView";
    static constexpr const char* kPopUp = "_Canvas/DialogPopUpSimple/Panel/";

    void SetUp() override {
        ScreenTest::SetUp();
        RegisterScreens();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataFolder = std::filesystem::temp_directory_path() /
                     ("zorbalo-ranking-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataFolder);
        ASSERT_TRUE(platform::DataFolder::Init(dataFolder));
        platform::Prefs::Open(dataFolder / platform::Prefs::FILE_NAME);
        ZorbaloOptions::ResetToStartValues();
        ZorbaloOptions::playWorldRanking = true;
        ZorbaloOptions::lastGameCoachGuids = "own-1,own-2";
        // Stored, as the data manager reads the options when the game starts.
        ZorbaloOptions::SaveOptions();
    }
    void TearDown() override {
        ScreenTest::TearDown();
        platform::Prefs::Close();
        ZorbaloOptions::ResetToStartValues();
        std::filesystem::remove_all(dataFolder);
    }

    // n records, points falling from n * 10, GUIDs "g0", "g1", ...
    static std::vector<Get_Ranking> Records(int n) {
        std::vector<Get_Ranking> records;
        for (int i = 0; i < n; ++i)
            records.push_back({i + 1, std::to_string(i), "g" + std::to_string(i), "Coach " + std::to_string(i),
                               "Club " + std::to_string(i), (n - i) * 10, 0});
        return records;
    }

    // The screen opened as the controller opens it, and the frames of its first layout passes.
    RankingView* Open(bool showLoadingView = true, bool showWarningMessages = true,
                      std::function<bool()> checkBeforeShowing = nullptr) {
        controller->ShowRankingView(showLoadingView, showWarningMessages, std::move(checkBeforeShowing));
        harness->RunFrames(SHOW_FRAMES);
        return View();
    }
    // Frames until the screen's requests have been answered (the loading overlay gone), at most 5 s of real
    // time: a reply of the loopback server takes real time, while headless frames take almost none.
    bool Settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        bool settled = false;
        while (!(settled = !UiHarness::Find("_Canvas/LoadingView")) && std::chrono::steady_clock::now() < until) {
            harness->RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        harness->RunFrames(4);
        return settled;
    }
    static RankingView* View() {
        platform::GameObject* screen = UiHarness::Find(kScreen);
        return screen && !screen->IsDestroyed() ? screen->GetComponent<RankingView>() : nullptr;
    }
    static std::vector<RankingPrefab*> Rows() {
        std::vector<RankingPrefab*> rows;
        if (RankingView* view = View())
            for (platform::GameObject* row : view->Rows())
                rows.push_back(row->GetComponent<RankingPrefab>());
        return rows;
    }
    static std::string Text(const platform::ComponentRef<platform::Text>& text) {
        return text.Get() ? text.Get()->text : "<none>";
    }
    static std::vector<std::string> CoachNames() {
        std::vector<std::string> names;
        for (RankingPrefab* row : Rows())
            names.push_back(Text(row->coachName));
        return names;
    }
    static bool Active(const platform::ObjectRef& object) { return object.Get() && object.Get()->activeSelf(); }
    static std::string Header() { return UiHarness::ReadText(std::string(kScreen) + "/TitleBar/Title"); }

    static bool PopUpShown() { return UiHarness::Find("_Canvas/DialogPopUpSimple") != nullptr; }
    static std::string PopUpTitle() { return UiHarness::ReadText(std::string(kPopUp) + "TitleBar/Title"); }
    static std::string PopUpText() { return UiHarness::ReadText(std::string(kPopUp) + "Description"); }
    bool PressPopUp(const std::string& button) {
        const bool pressed = harness->Press(std::string(kPopUp) + "Buttons/" + button);
        harness->RunFrames(2);
        return pressed;
    }
    bool PressFooter(const std::string& button) {
        const bool pressed = harness->Press(std::string(kScreen) + "/Footer/" + button);
        harness->RunFrames(2);
        return pressed;
    }

    // Human coaches of a game in the data manager, in this order.
    void HumanCoaches(const std::vector<std::string>& guids) {
        dataManager->allCoaches = std::make_shared<ListOfCoaches>();
        for (size_t i = 0; i < guids.size(); ++i)
            dataManager->allCoaches->Add(
                std::make_shared<Coach>("Human " + std::to_string(i), -1, 50, true, guids[i]));
    }

    std::filesystem::path dataFolder;
};

} // namespace zorbalo::testing
