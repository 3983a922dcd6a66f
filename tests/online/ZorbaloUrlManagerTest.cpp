// The command server's addresses: the host of the chosen server, the standard parameters escaped value by
// value, command and application addresses, the bare builders, and the refusal of a host setting that is not
// a safe origin.
#include "online/ZorbaloUrlManager.h"

#include <sys/utsname.h>

#include <string>

#include <gtest/gtest.h>

#include "OnlineTestSettings.h"
#include "online/OnlineUtil.h"
#include "online/UrlManager.h"
#include "platform/log/Log.h"
#include "platform/net/UrlEscape.h"

namespace zorbalo::testing {
namespace {

using Server = ZorbaloOptions::ZorbaloServer;

// The tests share static state: the chosen server, the active language and the game version.
// Several of them expect production, EN and 1.0.021 without setting these first, so the starting
// values are part of what they check. A new test that changes one of them must not count on the
// order in which tests run.
class ZorbaloUrlManagerTest : public ::testing::Test {
protected:
    OnlineTestSettings settings;
    // The os pair as the system gives it, escaped as every standard value is.
    static std::string Os() { return platform::net::EscapeParameterValue(ZorbaloUrlManager::OperatingSystemText()); }
};

TEST_F(ZorbaloUrlManagerTest, TheOperatingSystemTextIsTheSystemsNameAndRelease) {
    utsname names{};
    // ASSERT stops the test here, since after a failed call the zeroed struct would give a lone
    // blank to compare with.
    ASSERT_EQ(::uname(&names), 0);
    EXPECT_EQ(ZorbaloUrlManager::OperatingSystemText(), std::string(names.sysname) + " " + names.release);
}

TEST_F(ZorbaloUrlManagerTest, TheServerAddressIsTheChosenServersOriginAndThePage) {
    const struct {
        Server server;
        const char* url;
    } cases[] = {
        {Server::Localhost, "http://127.0.0.1:8080/appl.asp"},
        {Server::Development, "https://dev.example.com/appl.asp"},
        {Server::Production, "https://api.example.com/appl.asp"},
        {Server::Server2, "https://api2.example.com:8443/appl.asp"},
    };
    for (const auto& c : cases) {
        ZorbaloOptions::zorbaloServer = c.server;
        EXPECT_EQ(ZorbaloUrlManager::GetServerURL("appl.asp"), c.url);
    }
}

TEST_F(ZorbaloUrlManagerTest, StandardParametersEscapeEachValueSoNoneCutsTheAddress) {
    // The whole text is spelled out to fix the order of the pairs. The os value is computed
    // because it differs between machines.
    EXPECT_EQ(ZorbaloUrlManager::GetUrlStandardParameters(), "filler=0&lang=EN&version=1.0.021&os=" + Os());
    // The version text stands in for any value: every one is escaped the same way.
    const struct {
        const char* value;
        // The expected text after escaping. Unescaped, "a&gri=x" would end the version at "a" and
        // add a gri parameter of its own. A bare "+" may be read back as a blank, so it becomes
        // %2B, and "ú" becomes its two UTF-8 bytes, C3 and BA.
        const char* sent;
    } cases[] = {
        {"Linux 7.3.0 #1 SMP", "Linux%207.3.0%20%231%20SMP"}, // a "#" would drop every later parameter
        {"a&gri=x", "a%26gri%3Dx"},
        {"1+1=2%", "1%2B1%3D2%25"},
        {"x86_64/GNU Linux", "x86_64/GNU%20Linux"}, // blanks as %20, the slash unchanged
        {"~-._", "~-._"},
        {"Fútbol", "F%C3%BAtbol"},
    };
    for (const auto& c : cases) {
        // The parameters are built anew on each call, so a version set now shows in the very next
        // address.
        ZorbaloUrlManager::SetGameVersion(c.value);
        EXPECT_EQ(ZorbaloUrlManager::GetUrlStandardParameters(),
                  std::string("filler=0&lang=EN&version=") + c.sent + "&os=" + Os())
            << c.value;
    }
}

TEST_F(ZorbaloUrlManagerTest, AnEmptyOrMissingLanguageStillSendsTheLangPair) {
    // An empty string and no value at all are two different states of the optional, and both must
    // give "lang=" with nothing after it.
    for (const std::optional<std::string>& language : {std::optional<std::string>(""), std::optional<std::string>()}) {
        LanguageController::activeLanguage = language;
        EXPECT_EQ(ZorbaloUrlManager::GetUrlStandardParameters(), "filler=0&lang=&version=1.0.021&os=" + Os());
    }
    LanguageController::activeLanguage = "PT-BR";
    EXPECT_EQ(ZorbaloUrlManager::GetUrlStandardParameters(), "filler=0&lang=PT-BR&version=1.0.021&os=" + Os());
}

TEST_F(ZorbaloUrlManagerTest, CommandAndApplicationAddresses) {
    const std::string standard = ZorbaloUrlManager::GetUrlStandardParameters();
    // This address is written out in full, so a mistake in the standard parameters cannot hide
    // behind the shared variable used below.
    EXPECT_EQ(ZorbaloUrlManager::GetCommandUrl("upload_player_names", "php"),
              "https://api.example.com/commands/upload_player_names.php?filler=0&lang=EN&version=1.0.021&os=" + Os());
    EXPECT_EQ(ZorbaloUrlManager::GetCommandUrl("gri", "asp"), "https://api.example.com/commands/gri.asp?" + standard);
    // The loc pair comes first, straight after the "?", and the standard parameters follow it.
    EXPECT_EQ(ZorbaloUrlManager::GetServerApplUrl("fb-official"),
              "https://api.example.com/appl.asp?loc=fb-official&" + standard);
    // A link key from a server reply cannot add parameters or reach another page.
    EXPECT_EQ(ZorbaloUrlManager::GetServerApplUrl("x&os=evil#y z"),
              "https://api.example.com/appl.asp?loc=x%26os%3Devil%23y+z&" + standard);
}

TEST_F(ZorbaloUrlManagerTest, AddParameterAppendsTextAsGivenAndNumbersInDecimal) {
    std::string url = "u?filler=0";
    // The blank stays a blank, so a caller must escape the text beforehand. The pair is added with
    // "&", which means the address must already hold its "?".
    ZorbaloUrlManager::AddParameter(url, "name", "a b");
    // This is one beyond 2^53 in size. A double cannot hold it, so a detour through floating point
    // would change the last digit to 2.
    ZorbaloUrlManager::AddParameter(url, "n", int64_t{-9007199254740993});
    EXPECT_EQ(url, "u?filler=0&name=a b&n=-9007199254740993");
}

TEST_F(ZorbaloUrlManagerTest, TheSetCoachPointsAddressCarriesTheFormEscapedAndTheId) {
    SetCoachPoints_Form form{"6f1c-42", "Zé Maria", 1235, "Clube A, B"};
    // GetForm adds its fields to an address that already has parameters. Form values turn a blank
    // into "+", while the standard values before them use %20, so both styles occur in this one
    // address.
    const std::string url = OnlineUtil::GetForm(ZorbaloUrlManager::GetCommandUrl("setcoachpoints", "asp") +
                                                    "&nocrypt=1&nocs=1",
                                                form) +
                            "&gri=" + platform::net::EscapeFormValue("id 1");
    EXPECT_EQ(url, "https://api.example.com/commands/setcoachpoints.asp?" +
                       ZorbaloUrlManager::GetUrlStandardParameters() +
                       "&nocrypt=1&nocs=1&coachguid=6f1c-42&coachname=Z%C3%A9+Maria&coachpoints=1235"
                       "&coachteam=Clube+A%2C+B&gri=id+1");
}

TEST_F(ZorbaloUrlManagerTest, AHostSettingThatIsNotASafeOriginGivesNoAddressAndAnErrorLine) {
    std::vector<std::string> errors;
    // The listener refers to the local vector, so the previous one has to be put back before the
    // test ends. The loop uses EXPECT and not ASSERT, which would return early and skip that.
    auto previous = platform::Log::SetListener([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error) errors.emplace_back(line);
    });
    ZorbaloOptions::zorbaloServer = Server::Development;
    // Each entry breaks the rule in its own way, among them http on a host that is not local, a
    // foreign scheme, no scheme, a path, and a user name.
    for (const char* host : {"http://dev.example.com", "ftp://dev.example.com", "dev.example.com",
                             "https://dev.example.com/path", "https://user@dev.example.com", ""}) {
        // Without this, the error line of an earlier host would satisfy the check for a later one.
        errors.clear();
        OnlineTestSettings::Set([&](platform::net::OnlineSettingsValues& v) { v.developmentHost = host; });
        EXPECT_EQ(ZorbaloUrlManager::GetServerURL("appl.asp"), "") << host;
        // The result is wholly empty, not a path without a host, so a caller can test for failure
        // with a simple empty check.
        EXPECT_EQ(ZorbaloUrlManager::GetCommandUrl("gri", "asp"), "") << host;
        EXPECT_FALSE(errors.empty()) << host;
    }
    platform::Log::SetListener(std::move(previous));
}

TEST_F(ZorbaloUrlManagerTest, TheBareBuildersHaveNoHostAndNoStandardParameters) {
    EXPECT_EQ(UrlManager::GetServerURL("p.asp"), "http:///p.asp");
    // The extension defaults to asp, and no "?" is left dangling when there are no standard
    // parameters to follow it.
    EXPECT_EQ(UrlManager::GetCommandUrl("gri"), "http:///commands/gri.asp");
    EXPECT_EQ(UrlManager::GetServerApplUrl("zbm-spl"), "http:///appl.asp?loc=zbm-spl");
    EXPECT_EQ(UrlManager::GetUrlStandardParameters(), "");
}

} // namespace
} // namespace zorbalo::testing
