// The bare address builders and the component's lifetime; ZorbaloUrlManager fills the builders in.
#include "online/UrlManager.h"

#include "foundation/BooleanObj.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Singleton.h"
#include "platform/net/UrlEscape.h"

namespace zorbalo {

void UrlManager::Awake() {
    // A component that does not get the claim stops here, so it is never marked to survive scene
    // loads.
    if (!platform::ClaimSingleton(this, instance)) return;
    platform::GameObject::DontDestroyOnLoad(gameObject());
}

void UrlManager::OnDestroy() { platform::ReleaseSingleton(this, instance); }

std::string UrlManager::GetServerURL(std::string_view pageUrl) {
    std::string url = "http:///";
    url += pageUrl;
    return url;
}

std::string UrlManager::GetServerApplUrl(std::string_view url) {
    // Escaping keeps a "&" or "=" inside the key from ending the loc value early: "a&b" travels as
    // "a%26b".
    return GetServerURL("appl.asp?loc=" + platform::net::EscapeFormValue(url));
}

std::string UrlManager::GetCommandUrl(std::string_view myCommand) {
    std::string page = "commands/";
    page += myCommand;
    page += ".asp";
    return GetServerURL(page);
}

std::string UrlManager::GetUrlStandardParameters() { return {}; }

// The co_await is also what makes this body a coroutine; without it the function would have no
// Task to return.
platform::Task UrlManager::CheckConnectionToMasterServer(std::shared_ptr<BooleanObj>) { co_await platform::NextFrame{}; }

} // namespace zorbalo
