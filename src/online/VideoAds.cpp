// Stand-in until the rewarded-video service is built: the handler lists and the instance rule work, but no
// video is ever ready, so ShowAd runs adNotSeen at once and the daily bonus is never offered.
#include "online/VideoAds.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Singleton.h"
#include "platform/log/Log.h"

namespace zorbalo {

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
    const std::vector<Entry> copy = entries_;
    for (const Entry& e : copy)
        if (e.handler) e.handler();
}

void VideoAds::Awake() {
    if (!platform::ClaimSingleton(this, instance)) return;
    platform::GameObject::DontDestroyOnLoad(gameObject());
}

void VideoAds::Start() { LoadNewAd(); }

void VideoAds::OnDestroy() { platform::ReleaseSingleton(this, instance); }

void VideoAds::LoadNewAd() {}

bool VideoAds::IsAdAvailable() const { return false; }

bool VideoAds::IsDailyAdAvailable() const { return false; }

void VideoAds::SaveDailyAdDay() {}

void VideoAds::ClearDailyAdData() {}

void VideoAds::ShowAd() {
    adNotSeen.Run();
    platform::Log::Warning("AD IS NOT YET LOADED!");
}

void VideoAds::AdFinishCallback(ShowResult) { adNotSeen.Run(); }

bool VideoAds::AdAvailable() { return instance && instance->IsAdAvailable(); }

bool VideoAds::DailyAdAvailable() { return instance && instance->CanShowDailyAd(); }

} // namespace zorbalo
