// The language code comes from the first locale variable set, and the browser call refuses what it cannot
// open.
#include "platform/services/Device.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/services/EnvOverride.h"
#include "platform/storage/TempFolder.h"

using namespace zorbalo::platform;
using zorbalo::platform::testing::EnvOverride;
using zorbalo::platform::testing::LogCapture;

TEST(Device, LanguageCodeFromLocaleNames) {
    struct Case {
        const char* name;
        const char* code;
    };
    for (const Case& c : {Case{"es_ES.UTF-8", "es"}, Case{"pt_BR", "pt"}, Case{"de", "de"},
                          Case{"FR_fr", "fr"}, Case{"it_IT@euro", "it"}, Case{"nl.UTF-8", "nl"},
                          Case{"pt_BR:pt:en", "pt"}, Case{"C", "en"}, Case{"C.UTF-8", "en"},
                          Case{"POSIX", "en"}, Case{"", "en"}, Case{"fil_PH", "en"}, Case{"e1_XX", "en"}}) {
        EXPECT_EQ(LanguageCodeFromLocaleName(c.name), c.code) << '"' << c.name << '"';
    }
}

TEST(Device, FirstSetLocaleVariableDecidesTheLanguage) {
    using Env = std::vector<std::pair<const char*, const char*>>;
    struct Case {
        Env env; // the variables not named are unset
        const char* code;
    };
    const std::vector<Case> cases = {
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, "fr"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, "it"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "es"}}, "de"},
        {{{"LANGUAGE", "pt_BR:pt"}}, "pt"},
        {{{"LC_ALL", "C"}, {"LANG", "es_ES"}}, "en"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        EnvOverride env;
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
            env.Set(name, std::nullopt);
        std::string shown;
        for (const auto& [name, value] : c.env) {
            env.Set(name, value);
            shown += std::string(name) + "=" + value + " ";
        }
        EXPECT_EQ(SystemLanguageCode(), c.code) << shown;
    }
}

TEST(Device, EmptyAddressIsNotOpened) {
    LogCapture log;
    EXPECT_FALSE(OpenURL(""));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Device, PlatformIsLinux) {
    EXPECT_EQ(PlatformName(), "Linux");
}

TEST(Device, TheDesktopReportsItsFactsAsAPhoneWould) {
    EXPECT_EQ(DeviceTypeName(), "Desktop");
    EXPECT_EQ(ApplicationProductName(), "Zorbalo");
    char host[256] = {};
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(DeviceName(), host);
    EXPECT_FALSE(DeviceModel().empty());
}

TEST(Device, TheModelIsTheFirmwaresProductNameElseTheSystemsName) {
    struct Case {
        const char* firmware;
        std::string model;
    };
    for (const Case& c : {Case{"ThinkPad X1 Carbon\n", "ThinkPad X1 Carbon"}, Case{"  Mini PC \r\n", "Mini PC"},
                          Case{"", PlatformName()}, Case{"\n", PlatformName()},
                          Case{"To be filled by O.E.M.\n", PlatformName()}, Case{"System Product Name", PlatformName()}})
        EXPECT_EQ(DeviceModelFrom(c.firmware), c.model) << '"' << c.firmware << '"';
}
