// The command server's addresses from the server choice and the online settings, and the component's lifetime.
#include "online/ZorbaloUrlManager.h"

#include <sys/utsname.h>

#include <utility>

#include "foundation/LanguageController.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Singleton.h"
#include "platform/log/Log.h"
#include "platform/net/UrlCheck.h"
#include "platform/net/UrlEscape.h"
#include "platform/services/Device.h"

namespace zorbalo {
namespace {

// Holds the one copy behind a function-local static, created on first use. The reference lets
// SetGameVersion write what GetUrlStandardParameters reads; until then the version is sent empty.
std::string& GameVersion() {
    static std::string version;
    return version;
}

} // namespace

// An object that fails to claim the instance returns early, so it is not marked to survive scene
// loads.
void ZorbaloUrlManager::Awake() {
    if (!platform::ClaimSingleton(this, instance)) return;
    platform::GameObject::DontDestroyOnLoad(gameObject());
}

void ZorbaloUrlManager::OnDestroy() { platform::ReleaseSingleton(this, instance); }

std::string ZorbaloUrlManager::GetServerURL(std::string_view pageUrl) {
    const auto& roots = ZorbaloOptions::serverRoot();
    const auto root = roots.find(ZorbaloOptions::zorbaloServer);
    // A server choice with no entry in the table becomes an empty origin and goes through the same
    // check as a configured one.
    const std::string origin = root == roots.end() ? std::string() : root->second;
    std::string why;
    if (!platform::net::IsAllowedOrigin(origin, why)) {
        platform::Log::Errorf("ZorbaloUrlManager.GetServerURL: the host setting \"{}\" is refused: {}", origin, why);
        return {};
    }
    std::string url = origin;
    // The slash is added here, so pageUrl comes without a leading one.
    url += '/';
    url += pageUrl;
    return url;
}

std::string ZorbaloUrlManager::GetUrlStandardParameters() {
    using platform::net::EscapeParameterValue;
    // A fixed first pair lets every later one start with '&', with no test for being first.
    std::string parameters = "filler=0";
    // With no active language the parameter is still present, as "lang=".
    AddParameter(parameters, "lang", EscapeParameterValue(LanguageController::activeLanguage.value_or("")));
    AddParameter(parameters, "version", EscapeParameterValue(GameVersion()));
    AddParameter(parameters, "os", EscapeParameterValue(OperatingSystemText()));
    return parameters;
}

// Expects url to hold a parameter already, since it writes '&' and never '?'. Callers escape the
// value first.
void ZorbaloUrlManager::AddParameter(std::string& url, std::string_view paramName, std::string_view paramValue) {
    url += '&';
    url += paramName;
    url += '=';
    url += paramValue;
}

void ZorbaloUrlManager::AddParameter(std::string& url, std::string_view paramName, int64_t paramValue) {
    // The text form picks the string overload, so this does not call itself; -5 under "n" gives
    // "&n=-5".
    AddParameter(url, paramName, std::to_string(paramValue));
}

std::string ZorbaloUrlManager::GetCommandUrl(std::string_view myCommand, std::string_view extension) {
    std::string page = "commands/";
    page += myCommand;
    page += '.';
    page += extension;
    std::string url = GetServerURL(page);
    // A refused host gives no address at all, so that its request fails like an unreachable server's.
    if (url.empty()) return url;
    url += '?';
    url += GetUrlStandardParameters();
    return url;
}

std::string ZorbaloUrlManager::GetServerApplUrl(std::string_view url) {
    std::string page = "appl.asp?loc=";
    // Escaping keeps an '&' or '=' inside the key from splitting it into further parameters.
    page += platform::net::EscapeFormValue(url);
    page += '&';
    // The page already has its '?', so the standard parameters join with '&'.
    page += GetUrlStandardParameters();
    return GetServerURL(page);
}

// The prefix test is case-sensitive, and an empty address from a refused host ends here too.
void ZorbaloUrlManager::OpenUrl(const std::string& url) {
    // Only web pages reach the browser: the address may carry a server's link key.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        platform::Log::Warningf("ZorbaloUrlManager.OpenUrl: not a web address, not opened: \"{}\"", url);
        return;
    }
    if (platform::Engine::IsHeadless()) {
        platform::Log::Infof("ZorbaloUrlManager.OpenUrl (headless, no browser): {}", url);
        return;
    }
    platform::OpenURL(url);
}

void ZorbaloUrlManager::SetGameVersion(std::string version) { GameVersion() = std::move(version); }

std::string ZorbaloUrlManager::OperatingSystemText() {
    // The lambda runs on the first call only; if uname fails, the empty text is kept for the rest
    // of the run.
    static const std::string text = [] {
        utsname names{};
        if (::uname(&names) != 0) return std::string();
        return std::string(names.sysname) + " " + names.release;
    }();
    return text;
}

} // namespace zorbalo
