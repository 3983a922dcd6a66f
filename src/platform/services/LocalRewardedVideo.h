// The desktop's local form of a rewarded-video service. A phone would play an advertiser's video; here, in a
// window, "showing a video" puts a full-screen panel above everything for SHOW_SECONDS of real time, after which
// it reports Finished, and a skip button on it reports Skipped. Headless (tests, benchmarks) no video is ever
// ready unless a test arms the next outcome (ArmForTests): then IsReady is true and the next Show reports that
// outcome within the same call, so a test sees the whole exchange without running frames.
//
// The service knows nothing of the game: it is prepared with a game id, asked about a placement by name, and
// reports the outcome of a show once to the function given with it. The panel's words come from the game
// (SetPanelTexts). What a phone's service would have been told, each show and each result with its placement and
// the game id, is added to "ads.log" in the data folder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorbalo::platform {

class GameObject;

class LocalRewardedVideo {
public:
    LocalRewardedVideo() = delete;

    enum class Outcome : int { Failed = 0, Skipped = 1, Finished = 2 };
    using OnFinish = std::function<void(Outcome)>;

    // How long the window's panel stands for a video.
    static constexpr float SHOW_SECONDS = 5.0f;
    // The panel's canvas lies above every screen's.
    static constexpr int PANEL_SORTING_ORDER = 1000;
    static constexpr std::string_view PANEL_NAME = "LocalRewardedVideo";
    static constexpr std::string_view SKIP_BUTTON_PATH = "Panel/Skip";
    static constexpr std::string_view COUNTDOWN_PATH = "Panel/Countdown";
    static constexpr std::string_view LOG_FILE_NAME = "ads.log";

    // What the panel says, in the player's language.
    struct PanelTexts {
        std::string title = "Rewarded video";
        std::string skip = "Skip";
        // The count-down's text for the whole seconds left (rounded up).
        std::function<std::string(int seconds)> countdown;
    };
    // Used by the next panel shown; nothing set gives the English words and the bare number of seconds.
    static void SetPanelTexts(PanelTexts texts);

    // Prepares the service for this game id; from then on a window has a video ready whenever none is showing.
    static void Initialize(std::string_view gameId);
    static bool IsInitialized();
    static const std::string& GameId();
    // How many times Initialize ran since the last reset (tests read whether a new video was prepared).
    static int InitializeCount();

    // A video is ready for the placement: in a window once initialised and while none is showing; headless only
    // when a test armed an outcome.
    static bool IsReady(std::string_view placement);
    // Shows the placement's video and reports its outcome once to onFinish: in a window when the panel ends
    // (a later frame), headless with an armed outcome before returning. Without a ready video: Failed at once.
    static void Show(std::string_view placement, OnFinish onFinish);
    static bool IsShowing();
    // The panel shown now, or nullptr.
    static GameObject* Panel();

    // ---- Tests ------------------------------------------------------------------------------------------------
    // The next Show reports this outcome (in the same call); until then IsReady is true, in a window or not.
    static void ArmForTests(Outcome next);
    // The window's panel is used also headless (true), never (false), or as the engine decides (nullopt).
    static void SetWindowedForTests(std::optional<bool> windowed);
    // Forgets the game id, the armed outcome, the count and any panel.
    static void ResetForTests();

private:
    friend class LocalRewardedVideoPanel;
    static bool Windowed();
    // The panel ended with this outcome: its object goes, then onFinish runs.
    static void PanelEnded(Outcome outcome);
};

} // namespace zorbalo::platform
