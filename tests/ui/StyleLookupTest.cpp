// The style lookup: the fallbacks through "*", the "#" references, "null", the cache the lookup writes into
// the style dictionary, the yes/no and draw-type readers, and reference loops.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "ui/ZorComponent.h"
#include "world/DataManager.h"

namespace zorbalo {
namespace {

class StyleLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataManager::configDictionary.clear();
        previous_ = platform::Log::SetListener([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        DataManager::configDictionary.clear();
        platform::Log::SetListener(std::move(previous_));
    }

    static void Set(const std::string& key, std::optional<std::string> value) {
        DataManager::configDictionary[key] = std::move(value);
    }
    static const std::optional<std::string>* Stored(const std::string& key) {
        const auto found = DataManager::configDictionary.find(key);
        return found == DataManager::configDictionary.end() ? nullptr : &found->second;
    }

    std::vector<std::string> warnings;

private:
    platform::Log::Listener previous_;
};

TEST_F(StyleLookupTest, MissingStyleFallsBackToTheBaseStarAndCachesUnderItsOwnKey) {
    Set("Button.*.TextColor", "255;0;0");
    EXPECT_EQ(ZorComponent::GetStyleValue("Button.{0}.TextColor", "Green", true, std::nullopt), "255;0;0");
    ASSERT_NE(Stored("Button.Green.TextColor"), nullptr);
    EXPECT_EQ(*Stored("Button.Green.TextColor"), "255;0;0");

    // Without the fallbacks the same miss gives the default and caches it.
    EXPECT_EQ(ZorComponent::GetStyleValue("Button.{0}.FontSize", "Green", false, "12"), "12");
    EXPECT_EQ(*Stored("Button.Green.FontSize"), "12");
    EXPECT_EQ(Stored("Button.*.FontSize"), nullptr);
}

TEST_F(StyleLookupTest, AnyBaseAnyStyleIsFoundAndCachedAtBothLevels) {
    Set("*.*.FontSize", "22");
    EXPECT_EQ(ZorComponent::GetStyleValue("LabelStyle.{0}.FontSize", "Small", true, std::nullopt), "22");
    EXPECT_EQ(*Stored("*.Small.FontSize"), "22");
    EXPECT_EQ(*Stored("LabelStyle.Small.FontSize"), "22");
    // *.Style.Property is preferred to *.*.Property.
    Set("*.Big.FontSize", "40");
    EXPECT_EQ(ZorComponent::GetStyleValue("LabelStyle.{0}.FontSize", "Big", true, std::nullopt), "40");
}

TEST_F(StyleLookupTest, KeysAreCompositeFormatsAndOneThatDoesNotFormatHasNoValue) {
    // Doubled braces in a reference are braces; the style name goes in only once.
    Set("#Odd{Alert}", "7");
    Set("Label.*.Odd", "#Odd{{{0}}}");
    EXPECT_EQ(ZorComponent::GetStyleValue("Label.{0}.Odd", "Alert", true, std::nullopt), "7");
    Set("#Name.{0}", "8");
    Set("Label.*.Name", "#Name.{0}");
    EXPECT_EQ(ZorComponent::GetStyleValue("Label.{0}.Name", "{0}", true, std::nullopt), "8");
    EXPECT_TRUE(warnings.empty());

    Set("Label.*.Size", "#Common.{0.Size");
    EXPECT_EQ(ZorComponent::GetStyleValue("Label.{0}.Size", "Alert", true, "12"), "12");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("#Common.{0.Size"), std::string::npos) << warnings[0];
}

TEST_F(StyleLookupTest, ReferencesResolveThroughTheDictionaryAndKeepTheirTarget) {
    Set("#Red", "255;0;0");
    Set("Button.Alert.TextColor", "#Red");
    EXPECT_EQ(ZorComponent::GetStyleValue("Button.{0}.TextColor", "Alert", true, std::nullopt), "255;0;0");
    EXPECT_EQ(*Stored("Button.Alert.TextColor"), "255;0;0");
    EXPECT_EQ(*Stored("#Red"), "255;0;0");

    // A reference is itself a template (a key beginning with "#"): its "{0}" takes the style name.
    Set("#Common.Alert.Size", "31");
    Set("Label.*.Size", "#Common.{0}.Size");
    EXPECT_EQ(ZorComponent::GetStyleValue("Label.{0}.Size", "Alert", true, std::nullopt), "31");

    // A reference to a missing key gives the default; trailing line ends are dropped from found values.
    Set("Button.Lost.TextColor", "#Nowhere");
    EXPECT_EQ(ZorComponent::GetStyleValue("Button.{0}.TextColor", "Lost", true, "1;2;3"), "1;2;3");
    Set("Button.*.Font", "Fonts/DejaVuSans\r\n");
    EXPECT_EQ(ZorComponent::GetStyleValue("Button.{0}.Font", "Any", true, std::nullopt), "Fonts/DejaVuSans");
}

TEST_F(StyleLookupTest, NullMeansNoValueOnlyWhenReachedThroughAFallbackOrReference) {
    Set("ImageStyle.*.Texture", "NULL");
    EXPECT_EQ(ZorComponent::GetStyleValue("ImageStyle.{0}.Texture", "Plain", true, "Art/default"), std::nullopt);
    EXPECT_EQ(*Stored("ImageStyle.Plain.Texture"), std::nullopt);

    // Through the any-family fallback the "null" ends that inner lookup empty, so the caller's default holds.
    Set("*.*.Sound", "null");
    EXPECT_EQ(ZorComponent::GetStyleValue("ImageStyle.{0}.Sound", "Plain", true, std::nullopt), std::nullopt);
    EXPECT_EQ(*Stored("*.Plain.Sound"), std::nullopt);
    EXPECT_EQ(ZorComponent::GetStyleValue("ButtonStyle.{0}.Sound", "Plain", true, "click"), "click");

    Set("ImageStyle.Direct.Texture", "NULL");
    EXPECT_EQ(ZorComponent::GetStyleValue("ImageStyle.{0}.Texture", "Direct", true, std::nullopt), "NULL");

    Set("#None", "null");
    Set("ImageStyle.ByRef.Texture", "#None");
    EXPECT_EQ(ZorComponent::GetStyleValue("ImageStyle.{0}.Texture", "ByRef", true, "x"), std::nullopt);
}

TEST_F(StyleLookupTest, TheFirstCallersDefaultStandsForLaterLookups) {
    EXPECT_TRUE(ZorComponent::GetStyleValue("Button.{0}.BestFit", "Green", true, true));
    EXPECT_EQ(*Stored("Button.Green.BestFit"), "True");
    EXPECT_TRUE(ZorComponent::GetStyleValue("Button.{0}.BestFit", "Green", true, false));

    // A miss without a default is cached as none, and answers none afterwards even when a default is given.
    EXPECT_EQ(ZorComponent::GetStyleValue("Button.{0}.Width", "Green", true, std::nullopt), std::nullopt);
    EXPECT_EQ(ZorComponent::GetStyleValue("Button.{0}.Width", "Green", true, "40"), std::nullopt);
}

TEST_F(StyleLookupTest, YesNoAndDrawTypeReadersIgnoreCase) {
    Set("A.x.Flag", "TRUE");
    Set("A.y.Flag", "yes");
    Set("A.x.ImageType", "tiled");
    Set("A.y.ImageType", "Stretched");
    EXPECT_TRUE(ZorComponent::GetStyleValue("A.{0}.Flag", "x", false, false));
    EXPECT_FALSE(ZorComponent::GetStyleValue("A.{0}.Flag", "y", false, true));
    EXPECT_EQ(ZorComponent::GetStyleValue("A.{0}.ImageType", "x", false, ImageDrawType::Simple), ImageDrawType::Tiled);
    EXPECT_EQ(ZorComponent::GetStyleValue("A.{0}.ImageType", "y", false, ImageDrawType::Sliced),
              ImageDrawType::Sliced);
    EXPECT_EQ(ZorComponent::GetStyleValue("A.{0}.ImageType", "z", false, ImageDrawType::Filled),
              ImageDrawType::Filled);
    EXPECT_EQ(*Stored("A.z.ImageType"), "Filled");
}

TEST_F(StyleLookupTest, AReferenceLoopStopsWithAWarningAndGivesTheDefault) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> entries;
        std::string keyTemplate;
    };
    // A reference names a key that itself begins with "#".
    const std::vector<Case> cases = {
        {"self", {{"#Self", "#Self"}, {"Button.Loop.TextColor", "#Self"}}, "Button.{0}.TextColor"},
        {"two keys", {{"#A", "#B"}, {"#B", "#A"}, {"Label.Loop.Font", "#A"}}, "Label.{0}.Font"},
        {"through a template", {{"Img.*.Texture", "#Img.{0}.Texture"}, {"#Img.Loop.Texture", "#Img.{0}.Texture"}},
         "Img.{0}.Texture"},
        {"back through a fallback", {{"Lbl.Loop.Size", "#Ref.{0}.Size"}, {"#Ref.*.Size", "#Ref.{0}.Size"}},
         "Lbl.{0}.Size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager::configDictionary.clear();
        warnings.clear();
        for (const auto& [key, value] : c.entries) Set(key, value);
        EXPECT_EQ(ZorComponent::GetStyleValue(c.keyTemplate, "Loop", true, "fallback"), "fallback");
        EXPECT_EQ(warnings.size(), 1u);
        // Answered from the cache now, without a second warning.
        EXPECT_EQ(ZorComponent::GetStyleValue(c.keyTemplate, "Loop", true, "other"), "fallback");
        EXPECT_EQ(warnings.size(), 1u);
    }
}

TEST(StyleNumbers, WholeAndRealNumbers) {
    EXPECT_EQ(style::ParseInt(" 42 "), 42);
    EXPECT_EQ(style::ParseInt("-7"), -7);
    EXPECT_EQ(style::ParseInt("4.5"), std::nullopt);
    EXPECT_EQ(style::ParseInt("99999999999"), std::nullopt);
    EXPECT_EQ(style::ParseInt(""), std::nullopt);
    EXPECT_FLOAT_EQ(*style::ParseFloat("-3.25"), -3.25f);
    EXPECT_EQ(style::ParseFloat("2px"), std::nullopt);
}

} // namespace
} // namespace zorbalo
