// Rewarded videos on the platform's rewarded-video service (platform/services/LocalRewardedVideo.h): the one
// instance, the two handler lists, the daily bonus's date in the preferences store and the show and its
// outcome. The service's game id is the online setting "videoAdsGameId" (resources/Config/Online.json).
#include "online/VideoAds.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "foundation/LanguageController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Singleton.h"
#include "platform/log/Log.h"
#include "platform/net/OnlineSettings.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Clock.h"
#include "platform/services/LocalRewardedVideo.h"

namespace zorbalo {

using platform::LocalRewardedVideo;

namespace {

// A whole decimal number and nothing else.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12a" stops at the "a", and "99999999999" is reported as out
    // of range. from_chars skips no blanks and takes no plus sign, so " 7" and "+7" fail as well.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// "Y/M/D" read as a real date of the calendar; nothing for fewer than three parts, a part that is not a whole
// number, or a date that does not exist.
std::optional<platform::LocalDate> ReadDay(std::string_view entry) {
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        const size_t slash = entry.find('/');
        // Only the first two parts need a slash after them; the third runs to the next slash or to
        // the end. "2024/5/7" gives 2024, 5 and 7 in three passes.
        if (i < 2 && slash == std::string_view::npos) return std::nullopt;
        const std::optional<int> number = WholeNumber(entry.substr(0, slash));
        if (!number) return std::nullopt;
        parts[i] = *number;
        entry = slash == std::string_view::npos ? std::string_view() : entry.substr(slash + 1);
    }
    // This check comes before the chrono conversion because month and day store only small
    // numbers, and a large one could turn into a valid-looking value. Dates such as 2023/2/30 pass
    // here and are caught by ok() below.
    if (parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(parts[0]),
                                           std::chrono::month(static_cast<unsigned>(parts[1])),
                                           std::chrono::day(static_cast<unsigned>(parts[2]))};
    if (!date.ok()) return std::nullopt;
    return platform::LocalDate{parts[0], parts[1], parts[2]};
}

} // namespace

// Duplicates are not filtered: a handler added twice runs twice, and one Remove with its owner and
// name erases both entries.
void VideoAds::HandlerList::Add(const void* owner, std::string name, Handler handler) {
    entries_.push_back(Entry{owner, std::move(name), std::move(handler)});
}

void VideoAds::HandlerList::Remove(const void* owner, std::string_view name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner && e.name == name; });
}

void VideoAds::HandlerList::RemoveOwner(const void* owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner; });
}

bool VideoAds::HandlerList::Has(const void* owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.owner == owner && e.name == name; });
}

void VideoAds::HandlerList::Run() const {
    // The copy also fixes who runs: a handler removed by an earlier one is still called in this
    // pass, and one added during it waits for the next Run. What a handler uses must therefore
    // outlive the pass.
    const std::vector<Entry> copy = entries_;
    for (const Entry& e : copy)
        if (e.handler) e.handler();
}

std::string VideoAds::GameId() { return platform::net::OnlineSettings::Get().videoAdsGameId; }

void VideoAds::Awake() {
    if (!platform::ClaimSingleton(this, instance)) return;
    platform::GameObject::DontDestroyOnLoad(gameObject());
}

void VideoAds::Start() {
    // An object that lost the claim in Awake must not initialise the service a second time.
    if (instance == this) LoadNewAd();
}

void VideoAds::OnDestroy() { platform::ReleaseSingleton(this, instance); }

void VideoAds::LoadNewAd() { LocalRewardedVideo::Initialize(GameId()); }

bool VideoAds::IsAdAvailable() const { return LocalRewardedVideo::IsReady(PLACEMENT); }

// A missing or unreadable entry counts as not taken. The date is parsed because text order would
// be wrong: "2024/3/10" sorts before "2024/3/9". With "2024/3/9" stored, the bonus is refused on
// that day and offered from 2024/3/10; a stored day in the future also refuses it.
bool VideoAds::IsDailyAdAvailable() const {
    if (!platform::Prefs::HasKey(LAST_SEEN_DAILY_AD_KEY)) return true;
    const std::optional<platform::LocalDate> seen = ReadDay(platform::Prefs::GetString(LAST_SEEN_DAILY_AD_KEY));
    if (!seen) return true;
    return *seen < platform::CurrentLocalDate();
}

std::string VideoAds::DayText(const platform::LocalDate& day) {
    return fmt::format("{}/{}/{}", day.year, day.month, day.day);
}

// Neither ShowAd nor AdFinishCallback calls this, so the screen that grants the bonus has to
// record the day itself.
void VideoAds::SaveDailyAdDay() {
    platform::Prefs::SetString(LAST_SEEN_DAILY_AD_KEY, DayText(platform::CurrentLocalDate()));
}

void VideoAds::ClearDailyAdData() { platform::Prefs::DeleteKey(LAST_SEEN_DAILY_AD_KEY); }

void VideoAds::ShowAd() {
    if (IsAdAvailable()) {
        platform::Log::Breadcrumb("AD SHOW");
        // Set anew before each show, so that the panel follows the language active at that moment.
        SetPanelTexts();
        // The outcome goes to the instance of the moment it arrives, so that a report after this object is gone
        // reaches nothing.
        LocalRewardedVideo::Show(PLACEMENT, [](LocalRewardedVideo::Outcome outcome) {
            // The cast goes by number, so the service's Outcome and ShowResult must keep the same
            // values in the same order.
            if (instance) instance->AdFinishCallback(static_cast<ShowResult>(static_cast<int>(outcome)));
        });
        return;
    }
    if (!adNotSeen.Empty()) adNotSeen.Run();
    platform::Log::Warning("AD IS NOT YET LOADED!");
}

void VideoAds::AdFinishCallback(ShowResult result) {
    switch (result) {
    case ShowResult::Failed:
    case ShowResult::Skipped:
        adNotSeen.Run();
        break;
    case ShowResult::Finished:
        // The handlers run before the service is initialised again, so what they learn from
        // IsAdAvailable is the state before that call.
        adSuccessfullySeen.Run();
        LoadNewAd();
        break;
    }
    platform::Log::Breadcrumb("AD CLOSED");
}

void VideoAds::SetPanelTexts() {
    const LanguageController* language = LanguageController::instance;
    if (!language) return;
    LocalRewardedVideo::SetPanelTexts(LocalRewardedVideo::PanelTexts{
        language->Get_Translation(PANEL_TITLE_KEY), language->Get_Translation(PANEL_SKIP_KEY),
        [](int seconds) {
            // The controller is looked up on each call, since the panel may ask after the one used
            // above is gone; the bare number, such as "5", then stands in.
            const LanguageController* now = LanguageController::instance;
            return now ? now->Get_Translation(PANEL_COUNTDOWN_KEY, seconds) : std::to_string(seconds);
        }});
}

bool VideoAds::AdAvailable() { return instance && instance->IsAdAvailable(); }

bool VideoAds::DailyAdAvailable() { return instance && instance->CanShowDailyAd(); }

} // namespace zorbalo
