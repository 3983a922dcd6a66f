// The online check: a ping to each address of the settings in turn, and the test page after a ping that did
// not complete. Everything is awaited, so no frame blocks on the network.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/BooleanObj.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/OnlineSettings.h"
#include "platform/net/Ping.h"

namespace zorbalo {
namespace {

// Waits of the online check per address, each of PING_WAIT_SECONDS of game time.
constexpr int PING_WAITS = 50;
constexpr double PING_WAIT_SECONDS = 0.1;
// The test page's marker must lie within its first characters (not bytes).
constexpr std::size_t TEST_PAGE_CHARACTERS = 80;

// The first `count` characters of UTF-8 text: a character begins at every byte that is not a continuation byte.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters == count) return text.substr(0, i);
        ++characters;
    }
    return text;
}

} // namespace

platform::Task ZorbaloUrlManager::CheckConnectionToMasterServer(std::shared_ptr<BooleanObj> canConnect) {
    if (!canConnect) canConnect = std::make_shared<BooleanObj>(false);
    canConnect->Value(false);
    const std::vector<std::string> addresses = platform::net::OnlineSettings::Get().pingAddresses;
    for (const std::string& address : addresses) {
        using State = platform::net::Ping::State;
        std::unique_ptr<platform::net::Ping> ping = platform::net::PingService::Get().Start(address);
        platform::Log::Debugf("ZorbaloUrlManager.CheckConnectionToMasterServer: ping {}", address);
        State state = ping ? ping->Poll() : State::Failed;
        // A ping that cannot be sent (Failed) ends its waits at once, as one that did not complete.
        for (int counter = PING_WAITS; state == State::Pending && counter > 0; --counter) {
            co_await platform::Seconds{PING_WAIT_SECONDS};
            state = ping->Poll();
        }
        ping.reset(); // a ping still pending is closed after its waits
        if (state == State::Replied) {
            canConnect->Value(true);
            co_return;
        }
        auto pageFound = std::make_shared<BooleanObj>(false);
        co_await TestConnection(pageFound);
        if (pageFound->Value()) {
            canConnect->Value(true);
            co_return;
        }
    }
}

platform::Task ZorbaloUrlManager::TestConnection(std::shared_ptr<BooleanObj> result) {
    if (!result) co_return;
    result->Value(false);
    const platform::net::OnlineSettingsValues& settings = platform::net::OnlineSettings::Get();
    const std::string marker = settings.testPageMarker;
    platform::net::HttpLimits limits;
    limits.connectTimeoutSeconds = settings.testPageConnectTimeoutSeconds;
    limits.totalTimeoutSeconds = settings.testPageTotalTimeoutSeconds;
    limits.maxBodyBytes = settings.maxReplyBytes;
    std::unique_ptr<platform::net::HttpRequest> request = platform::net::HttpClient::Get(settings.testPage, limits);
    co_await request->Finished();
    const platform::net::HttpResult& reply = request->Result();
    if (reply.networkError || reply.status < 200 || reply.status > 298) co_return;
    const std::string_view text = FirstCharacters(reply.body, TEST_PAGE_CHARACTERS);
    result->Value(!text.empty() && text.find(marker) != std::string_view::npos);
}

} // namespace zorbalo
