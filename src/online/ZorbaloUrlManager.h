// The command server's addresses and the online check. The builders are static and read the server choice
// (ZorbaloOptions::zorbaloServer) and its host (ZorbaloOptions::serverRoot, from the online settings); the
// online check is an operation of the one living object, created in the first scene and kept across scene loads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "online/UrlManager.h"

namespace zorbalo {

class ZorbaloUrlManager : public UrlManager {
public:
    // The first object created; a field of its own, separate from UrlManager::instance.
    static inline ZorbaloUrlManager* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // The selected server's origin + "/" + pageUrl; "" (with an error line) when the host setting is refused.
    static std::string GetServerURL(std::string_view pageUrl);
    // "filler=0&lang=..&version=..&os=..", each value escaped (platform::net::EscapeParameterValue).
    static std::string GetUrlStandardParameters();
    // Appends "&name=value"; the value is appended as given.
    static void AddParameter(std::string& url, std::string_view paramName, std::string_view paramValue);
    static void AddParameter(std::string& url, std::string_view paramName, int64_t paramValue);
    // GetServerURL("commands/<command>.<extension>") + "?" + standard parameters.
    static std::string GetCommandUrl(std::string_view myCommand, std::string_view extension);
    // GetServerURL("appl.asp?loc=<form-escaped key>&<standard parameters>").
    static std::string GetServerApplUrl(std::string_view url);
    // Opens the address in the system browser (headless: only logs).
    static void OpenUrl(const std::string& url);

    // The game's version text sent as "version"; the data manager hands it over at start.
    static void SetGameVersion(std::string version);
    // The system's name and release, sent as "os" ("Linux 6.1.0-13-amd64").
    static std::string OperatingSystemText();

    // The online check: pings each address in turn (50 waits of 0.1 s of game time each), testing the page only
    // after a ping that did not complete; canConnect tells the outcome when the task ends.
    platform::Task CheckConnectionToMasterServer(std::shared_ptr<BooleanObj> canConnect) override;
    // The test page answers 200..298 and its first 80 characters hold the marker. Awaited, never blocking.
    static platform::Task TestConnection(std::shared_ptr<BooleanObj> result);
};

} // namespace zorbalo
