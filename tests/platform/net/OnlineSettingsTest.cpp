// The online settings: the shipped file is complete and valid, the data folder's file overrides single
// entries, a bad override entry leaves the shipped value with a warning, and a host that is not an allowed
// origin is emptied with an error so that its requests fail.
#include "platform/net/OnlineSettings.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"

namespace zorbalo::platform::net {
namespace {

using testing::LogCapture;
using testing::TempFolder;

class OnlineSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(ZORBALO_RESOURCES_DIR);
        ASSERT_TRUE(DataFolder::Init(folder.Path()));
    }
    void TearDown() override { OnlineSettings::ResetForTests(); }

    // Writes the override file and reads the settings again.
    const OnlineSettingsValues& Override(const std::string& text) {
        std::ofstream(folder / std::string(OnlineSettings::OVERRIDE_FILE_NAME)) << text;
        OnlineSettings::Reload();
        return OnlineSettings::Get();
    }

    TempFolder folder;
};

TEST_F(OnlineSettingsTest, TheShippedFileGivesEveryEntryWithoutAWarning) {
    LogCapture log;
    OnlineSettings::Reload();
    const OnlineSettingsValues& v = OnlineSettings::Get();
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_TRUE(log.others.empty()) << log.others.front();
    EXPECT_EQ(v.localhostHost, "http://127.0.0.1:8080");
    EXPECT_EQ(v.developmentHost, "https://dev.zorbalo.invalid");
    EXPECT_EQ(v.productionHost, "https://www.zorbalo.invalid");
    EXPECT_EQ(v.server2Host, "https://server2.zorbalo.invalid");
    EXPECT_EQ(v.pingAddresses.size(), 6u);
    EXPECT_EQ(v.testPage, "https://example.com/");
    EXPECT_EQ(v.testPageMarker, "Example Domain");
    EXPECT_EQ(v.connectTimeoutSeconds, 5);
    EXPECT_EQ(v.totalTimeoutSeconds, 15);
    EXPECT_EQ(v.maxReplyBytes, 1u << 20);
    EXPECT_EQ(v.testPageConnectTimeoutSeconds, 2);
    EXPECT_EQ(v.testPageTotalTimeoutSeconds, 3);
    EXPECT_EQ(v.maxDownloadBytes, 8u << 20);
    EXPECT_EQ(v.videoAdsGameId, "zorbalo-desktop-1");
}

TEST_F(OnlineSettingsTest, AnEntryMissingFromTheShippedFileIsAnError) {
    // So the test above fails when the shipped file loses an entry, rather than a built-in default covering it.
    TempFolder resources;
    std::filesystem::create_directories(resources / "Config");
    std::ofstream(resources / "Config" / "Online.json")
        << R"({"hosts": {"Localhost": "http://127.0.0.1:8080", "Development": "https://d.invalid",
                         "Production": "https://p.invalid"},
               "pingAddresses": ["1.1.1.1"], "testPageMarker": "M", "connectTimeoutSeconds": 5,
               "totalTimeoutSeconds": 15, "maxReplyBytes": 10, "testPageConnectTimeoutSeconds": 2,
               "testPageTotalTimeoutSeconds": 3, "maxDownloadBytes": 20, "videoAdsGameId": "g"})";
    Resources::SetRoot(resources.Path());
    LogCapture log;
    OnlineSettings::Reload();
    Resources::SetRoot(ZORBALO_RESOURCES_DIR);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("\"hosts.Server2\""), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[1].find("\"testPage\""), std::string::npos) << log.errors[1];
    EXPECT_EQ(OnlineSettings::Get().maxReplyBytes, 10u);
}

TEST_F(OnlineSettingsTest, TheDataFolderFileOverridesSingleEntries) {
    LogCapture log;
    const OnlineSettingsValues& v = Override(R"({
        // a player's own server
        "hosts": {"Production": "https://play.example.org:8443"},
        "totalTimeoutSeconds": 30,
        "pingAddresses": ["192.0.2.1"]
    })");
    EXPECT_TRUE(log.errors.empty() && log.others.empty());
    EXPECT_EQ(v.productionHost, "https://play.example.org:8443");
    EXPECT_EQ(v.totalTimeoutSeconds, 30);
    EXPECT_EQ(v.pingAddresses, std::vector<std::string>{"192.0.2.1"});
    // What the file does not name stays as shipped.
    EXPECT_EQ(v.developmentHost, "https://dev.zorbalo.invalid");
    EXPECT_EQ(v.connectTimeoutSeconds, 5);
    EXPECT_EQ(v.testPageMarker, "Example Domain");
}

TEST_F(OnlineSettingsTest, ABadOverrideEntryKeepsTheShippedValueWithAWarning) {
    struct Case {
        const char* file;
        bool (*kept)(const OnlineSettingsValues&);
    };
    const Case cases[] = {
        {R"({"totalTimeoutSeconds": "30"})", [](const auto& v) { return v.totalTimeoutSeconds == 15; }},
        {R"({"totalTimeoutSeconds": -1})", [](const auto& v) { return v.totalTimeoutSeconds == 15; }},
        {R"({"connectTimeoutSeconds": 0})", [](const auto& v) { return v.connectTimeoutSeconds == 5; }},
        {R"({"maxReplyBytes": 1.5})", [](const auto& v) { return v.maxReplyBytes == 1u << 20; }},
        {R"({"maxDownloadBytes": 1e300})", [](const auto& v) { return v.maxDownloadBytes == 8u << 20; }},
        {R"({"pingAddresses": ["1.1.1.1", "one.one"]})", [](const auto& v) { return v.pingAddresses.size() == 6; }},
        {R"({"pingAddresses": []})", [](const auto& v) { return v.pingAddresses.size() == 6; }},
        {R"({"testPage": "http://example.com/"})", [](const auto& v) { return v.testPage == "https://example.com/"; }},
        {R"({"testPageMarker": ""})", [](const auto& v) { return v.testPageMarker == "Example Domain"; }},
        {R"({"hosts": {"Production": 7}})", [](const auto& v) { return v.productionHost == "https://www.zorbalo.invalid"; }},
        {R"({"hosts": ["https://a.example"]})", [](const auto& v) { return v.productionHost == "https://www.zorbalo.invalid"; }},
        {R"({"hostz": {}})", [](const auto& v) { return v.productionHost == "https://www.zorbalo.invalid"; }},
        {R"({"videoAdsGameId": null})", [](const auto& v) { return v.videoAdsGameId == "zorbalo-desktop-1"; }},
        {R"({"totalTimeoutSeconds": 30,)", [](const auto& v) { return v.totalTimeoutSeconds == 15; }},
        {R"(["totalTimeoutSeconds", 30])", [](const auto& v) { return v.totalTimeoutSeconds == 15; }},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_TRUE(c.kept(Override(c.file))) << c.file;
        EXPECT_TRUE(log.errors.empty()) << c.file;
        EXPECT_EQ(log.others.size(), 1u) << c.file;
    }
}

TEST_F(OnlineSettingsTest, AHostThatIsNotAnAllowedOriginIsEmptiedWithAnError) {
    const char* const refused[] = {
        "http://play.example.org",        // plain http off this machine
        "ftp://play.example.org",         // another scheme
        "https://play.example.org/zor",   // a path
        "https://play.example.org/",      // even an empty one
        "https://user:pw@play.example.org", // a user
        "https://play.example.org?x=1",
        "play.example.org",
        "https://",
        "https://play.example.org:99999",
    };
    for (const char* host : refused) {
        LogCapture log;
        const std::string file = std::string(R"({"hosts": {"Development": ")") + host + R"("}})";
        const OnlineSettingsValues& v = Override(file);
        EXPECT_EQ(v.developmentHost, "") << host;
        EXPECT_EQ(log.errors.size(), 1u) << host;
        EXPECT_EQ(v.productionHost, "https://www.zorbalo.invalid") << host;
    }
    for (const char* host : {"http://localhost:8080", "http://127.0.0.2", "http://[::1]:9000", "HTTPS://A.Example"}) {
        LogCapture log;
        EXPECT_EQ(Override(std::string(R"({"hosts": {"Development": ")") + host + R"("}})").developmentHost, host);
        EXPECT_TRUE(log.errors.empty()) << host;
    }
}

TEST_F(OnlineSettingsTest, TestsSetTheValuesInCodeUntilReset) {
    OnlineSettingsValues values;
    values.productionHost = "http://127.0.0.1:1234";
    OnlineSettings::SetForTests(values);
    EXPECT_EQ(OnlineSettings::Get().productionHost, "http://127.0.0.1:1234");
    OnlineSettings::ResetForTests();
    EXPECT_EQ(OnlineSettings::Get().productionHost, "https://www.zorbalo.invalid");
}

} // namespace
} // namespace zorbalo::platform::net
