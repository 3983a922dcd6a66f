// Rewarded videos: the one component through which the screens show a rewarded video advertisement (the club
// screen's daily coins, the player card's healing and lifted suspension, the match summary's doubled gate money)
// and learn whether it was watched, and the day on which the daily bonus was last taken ("LastSeenDailyAd" in
// the preferences store, "Y/M/D" without leading zeros).
//
// A screen adds its handlers to adSuccessfullySeen and adNotSeen right before ShowAd and removes them in either
// handler; a screen destroyed while subscribed removes its handlers first (RemoveOwner). A caller that finds no
// instance reads "no video ready" (AdAvailable) and grants nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace zorbalo {

namespace platform {
struct LocalDate;
}

class VideoAds : public platform::Component {
public:
    // The outcomes of a shown video, as the rewarded-video service reports them.
    enum class ShowResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

    // Handlers without arguments, each known by its owner and a name (as a method of an object is), so that
    // the owner can remove exactly what it added.
    class HandlerList {
    public:
        using Handler = std::function<void()>;
        void Add(const void* owner, std::string name, Handler handler);
        void Remove(const void* owner, std::string_view name);
        // Every handler the owner added.
        void RemoveOwner(const void* owner);
        bool Empty() const { return entries_.empty(); }
        std::size_t Count() const { return entries_.size(); }
        bool Has(const void* owner, std::string_view name) const;
        // Runs every handler of a copy of the list, so that a handler that removes itself (or another) does
        // not skip the next one.
        void Run() const;

    private:
        struct Entry {
            const void* owner;
            std::string name;
            Handler handler;
        };
        std::vector<Entry> entries_;
    };

    static constexpr std::string_view PLACEMENT = "rewardedVideo";
    static constexpr std::string_view LAST_SEEN_DAILY_AD_KEY = "LastSeenDailyAd";
    // The translation keys of the local service's panel; the count-down's takes the whole seconds left as {0}.
    static constexpr std::string_view PANEL_TITLE_KEY = "VIDEO_AD_TITLE";
    static constexpr std::string_view PANEL_COUNTDOWN_KEY = "VIDEO_AD_COUNTDOWN";
    static constexpr std::string_view PANEL_SKIP_KEY = "VIDEO_AD_SKIP";

    // The first object created; a later one destroys its own object.
    static inline VideoAds* instance = nullptr;

    HandlerList adSuccessfullySeen;
    HandlerList adNotSeen;

    void Awake() override;
    // Prepares the service (LoadNewAd) before the first frame.
    void Start() override;
    void OnDestroy() override;

    // Initialises the rewarded-video service with the game id.
    void LoadNewAd();
    // The service is supported on the device and has a video ready.
    bool IsAdAvailable() const;
    // The daily bonus has not been earned today.
    bool IsDailyAdAvailable() const;
    bool CanShowDailyAd() const { return IsDailyAdAvailable() && IsAdAvailable(); }
    // Today's local date under "LastSeenDailyAd".
    void SaveDailyAdDay();
    // Deletes "LastSeenDailyAd"; nothing in the game calls it.
    void ClearDailyAdData();
    // Shows the video, or runs adNotSeen at once when none is ready.
    void ShowAd();
    // The outcome of a shown video.
    void AdFinishCallback(ShowResult result);

    // The game id of the online settings ("" when missing).
    static std::string GameId();
    // A day as "LastSeenDailyAd" stores it: "Y/M/D" without leading zeros.
    static std::string DayText(const platform::LocalDate& day);

    // ---- For callers that may find no instance -----------------------------------------------------------
    // instance and instance->IsAdAvailable().
    static bool AdAvailable();
    // instance and instance->CanShowDailyAd().
    static bool DailyAdAvailable();

private:
    // The local service's panel in the active language.
    static void SetPanelTexts();
};

} // namespace zorbalo
