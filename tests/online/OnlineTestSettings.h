// The online settings and server choice the online tests start from: every host on an origin of its own, the
// Production server selected, English, a known version text; restored afterwards.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/LanguageController.h"
#include "foundation/ZorbaloOptions.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/net/OnlineSettings.h"

namespace zorbalo::testing {

// Puts known values into the process-wide online settings, language, server choice and version
// text for as long as an object of this class lives. The constructor sets them and the destructor
// takes them back: the language returns to what it was before, the others to their defaults. In
// between, a test adjusts single settings with Set, which works on the shared values and so needs
// no object at hand, but does rely on a living one to undo the change.
class OnlineTestSettings {
public:
    OnlineTestSettings() {
        platform::net::OnlineSettingsValues values;
        values.localhostHost = "http://127.0.0.1:8080";
        values.developmentHost = "https://dev.example.com";
        values.productionHost = "https://api.example.com";
        values.server2Host = "https://api2.example.com:8443";
        // OnlineCheckTest counts on there being six: a check that never connects is expected to
        // ask for the page six times.
        values.pingAddresses = {"192.0.2.1", "192.0.2.2", "192.0.2.3", "192.0.2.4", "192.0.2.5", "192.0.2.6"};
        values.testPage = "http://127.0.0.1:9/test";
        values.testPageMarker = "zorbalo-online";
        platform::net::OnlineSettings::SetForTests(values);
        previousLanguage_ = LanguageController::activeLanguage;
        LanguageController::activeLanguage = "EN";
        ZorbaloOptions::zorbaloServer = ZorbaloOptions::ZorbaloServer::Production;
        ZorbaloUrlManager::SetGameVersion("1.0.021");
    }
    ~OnlineTestSettings() {
        platform::net::OnlineSettings::ResetForTests();
        LanguageController::activeLanguage = previousLanguage_;
        ZorbaloOptions::zorbaloServer = ZorbaloOptions::ZORBALO_SERVER_DEFAULT;
        ZorbaloUrlManager::SetGameVersion("");
    }
    // Copies the current values, lets the caller change the copy and stores it whole. Fields left
    // alone keep their value, so several calls add up.
    static void Set(const std::function<void(platform::net::OnlineSettingsValues&)>& change) {
        platform::net::OnlineSettingsValues values = platform::net::OnlineSettings::Get();
        change(values);
        platform::net::OnlineSettings::SetForTests(values);
    }

private:
    std::optional<std::string> previousLanguage_;
};

} // namespace zorbalo::testing
