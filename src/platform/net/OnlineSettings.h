// The online settings: "Config/Online.json" of the shipped resources, with single entries overridden by a
// file of the same name ("Online.json") in the data folder (a player's own server). Tests set entries in code.
//
// Keys (all optional in the override):
//   "hosts": {"Localhost": origin, "Development": origin, "Production": origin, "Server2": origin}
//            an origin is a scheme, a host and an optional port, without a path ("https://a.invalid:443");
//   "pingAddresses": [six IPv4 addresses, tried in order];
//   "testPage": address, "testPageMarker": text within its first 80 characters;
//   "connectTimeoutSeconds", "totalTimeoutSeconds", "maxReplyBytes": the bounds of every request;
//   "testPageConnectTimeoutSeconds", "testPageTotalTimeoutSeconds": those of the online check's page;
//   "maxDownloadBytes": the cap of a names download;
//   "videoAdsGameId": the game's id with the rewarded-video service.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorbalo::platform::net {

struct OnlineSettingsValues {
    std::string localhostHost;
    std::string developmentHost;
    std::string productionHost;
    std::string server2Host;
    std::vector<std::string> pingAddresses;
    std::string testPage;
    std::string testPageMarker;
    double connectTimeoutSeconds = 5;
    double totalTimeoutSeconds = 15;
    std::size_t maxReplyBytes = std::size_t{1} << 20;
    double testPageConnectTimeoutSeconds = 2;
    double testPageTotalTimeoutSeconds = 3;
    std::size_t maxDownloadBytes = std::size_t{8} << 20;
    std::string videoAdsGameId;
};

class OnlineSettings {
public:
    OnlineSettings() = delete;

    // The settings in force: read on first use from the resources and the data folder's override.
    static const OnlineSettingsValues& Get();
    // Reads them again (after the data folder is set, or a test changed the files).
    static void Reload();
    // Tests: replace the settings in force until ResetForTests.
    static void SetForTests(OnlineSettingsValues values);
    static void ResetForTests();

    static constexpr std::string_view RESOURCE = "Config/Online";
    static constexpr std::string_view OVERRIDE_FILE_NAME = "Online.json";
};

} // namespace zorbalo::platform::net
