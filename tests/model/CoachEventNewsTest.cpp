// The coach-market news items: their kind and number of rows, their save strings in both directions, the
// rows of the news screen and the sentence of an item.
#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "model/CoachMoneyFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ScreenController.h"

namespace zorbalo {
namespace {

using News = Coach::CoachEventNews;

class CoachEventNewsTest : public testing::CoachMoneyTest {
protected:
    // A coach of the world's list, with a club of the world's list.
    std::shared_ptr<Coach> WorldCoach(const std::string& name, bool human = false) {
        auto coach = std::make_shared<Coach>(name, 1, 50, human);
        dm->allCoaches->Add(coach);
        return coach;
    }
};

TEST_F(CoachEventNewsTest, TheKindOfAnItemFollowsWhichCoachesItNames) {
    auto fired = std::make_shared<Coach>("Fired", 1, 50);
    auto invited = std::make_shared<Coach>("Invited", 2, 50);
    auto hired = std::make_shared<Coach>("Hired", 3, 50);
    struct Case {
        bool f, i, h, resign;
        CoachNewsType type;
        int rows;
    };
    const Case cases[] = {
        {true, false, false, false, CoachNewsType::Fired, 1},
        {true, false, false, true, CoachNewsType::Resigned, 1},
        {true, true, false, false, CoachNewsType::FiredInvited, 2},
        {true, true, true, true, CoachNewsType::FiredInvited, 2},
        {true, false, true, false, CoachNewsType::FiredNotInvited, 2},
        {false, true, false, false, CoachNewsType::Invited, 1},
        {false, true, true, false, CoachNewsType::FiredInvited, 2},
        {false, false, true, false, CoachNewsType::Hired, 1},
        {false, false, false, true, CoachNewsType::FiredNotInvited, 2},
    };
    for (const Case& c : cases) {
        const News news(c.f ? fired : nullptr, nullptr, c.i ? invited : nullptr, nullptr, c.h ? hired : nullptr,
                        c.resign);
        EXPECT_EQ(news.GetNewsType(), c.type) << c.f << c.i << c.h << c.resign;
        EXPECT_EQ(news.GetNumNews(), c.rows) << c.f << c.i << c.h << c.resign;
    }
}

TEST_F(CoachEventNewsTest, SaveStringsRoundTripAndToleratePartsThatAreMissingOrBad) {
    auto coach = WorldCoach("Resigner");
    auto club = WorldTeam("Club");
    auto hired = WorldCoach("Newcomer");
    const News resigned(coach, club, nullptr, true);
    const std::string id = std::to_string(coach->ID()), clubId = std::to_string(club->ID());
    EXPECT_EQ(resigned.ToSaveString(), id + ";" + clubId + ";-1;-1;-1;True");

    const News back(resigned.ToSaveString());
    EXPECT_EQ(back.CoachFired(), coach);
    EXPECT_EQ(back.TeamFired(), club);
    EXPECT_EQ(back.CoachInvited(), nullptr);
    EXPECT_TRUE(back.IsResign());
    EXPECT_EQ(back.GetNewsType(), CoachNewsType::Resigned);

    const News twoFields(id + ";" + clubId);
    EXPECT_EQ(twoFields.CoachFired(), coach);
    EXPECT_EQ(twoFields.TeamFired(), club);
    EXPECT_EQ(twoFields.CoachHired(), nullptr);
    EXPECT_FALSE(twoFields.IsResign());
    EXPECT_TRUE(News(id + ";" + clubId + ";-1;-1;-1;true").IsResign()) << "any letter case";
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning), 0);

    // A bad field counts as missing, with a warning; the other fields are still read.
    const News bad(id + ";x9;;-1;" + std::to_string(hired->ID()) + ";maybe");
    EXPECT_EQ(bad.CoachFired(), coach);
    EXPECT_EQ(bad.TeamFired(), nullptr);
    EXPECT_EQ(bad.CoachHired(), hired);
    EXPECT_FALSE(bad.IsResign());
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "Coach news"), 3) << "x9, the empty field and maybe";
    EXPECT_EQ(bad.GetNewsType(), CoachNewsType::FiredNotInvited);

    // Ids that no longer name anything give none.
    const News gone("999999;999998;-1;-1;-1;False");
    EXPECT_EQ(gone.CoachFired(), nullptr);
    EXPECT_EQ(gone.TeamFired(), nullptr);
}

TEST_F(CoachEventNewsTest, IdsBeyondThirtyTwoBitsAreReadBack) {
    // The id counter is process-wide: later tests expect it where it was.
    struct RestoreCounter {
        int64_t saved = ZorObject::lastUsedID;
        ~RestoreCounter() { ZorObject::lastUsedID = saved; }
    } restore;
    ZorObject::lastUsedID = 3000000000;
    auto coach = WorldCoach("Late");
    ASSERT_GT(coach->ID(), INT32_MAX);
    const News news(coach, nullptr, nullptr, false);
    EXPECT_EQ(News(news.ToSaveString()).CoachFired(), coach);
}

class CoachNewsRowTest : public CoachEventNewsTest {
protected:
    void SetUp() override {
        CoachEventNewsTest::SetUp();
        UseEnglishTexts();
        screens = platform::GameObject::Create("Screens")->AddComponent<ScreenController>();
        screens->coachFiredIcon = Util::LoadSprite("Art/Coach/coach_fired");
        screens->coachHiredIcon = Util::LoadSprite("Art/Coach/coach_hired");
        screens->coachInvitedIcon = Util::LoadSprite("Art/Coach/coach_invited");
        screens->coachResignedIcon = Util::LoadSprite("Art/Coach/coach_resigned");
        row = MakeRow();
    }

    // The children a news row holds, by the names the rows are filled by.
    static platform::GameObject* MakeRow() {
        using platform::GameObject;
        GameObject* row = GameObject::Create("News");
        GameObject::Create("Text", GameObject::Create("Coach", row))->AddComponent<platform::Text>();
        for (const char* panelName : {"Panel1", "Panel2"}) {
            GameObject* panel = GameObject::Create(panelName, row);
            GameObject::Create("Background", panel)->AddComponent<platform::Image>();
            GameObject::Create("TeamName", panel)->AddComponent<platform::Text>();
            GameObject::Create("TeamDivision", panel)->AddComponent<platform::Text>();
        }
        GameObject::Create("ImgAction", row)->AddComponent<platform::Image>();
        GameObject::Create("Text", GameObject::Create("TxtAction", row))->AddComponent<platform::Text>();
        return row;
    }

    std::string TextAt(std::string_view path) const { return Util::GetGameObjectText(row, path)->text; }
    bool Shown(std::string_view path) const { return Util::GetGameObject(row, path)->activeSelf(); }

    std::shared_ptr<Team> ClubIn(const std::string& name, Division& division, const char* text, const char* back) {
        auto club = std::make_shared<Team>(9, name, std::nullopt, text, back, 50, NewSquad({1, 1, 1, 1}), "POR");
        Place(club, division, 1);
        return club;
    }

    ScreenController* screens = nullptr;
    platform::GameObject* row = nullptr;
};

TEST_F(CoachNewsRowTest, AFiringFollowedByAHiringTakesTwoRows) {
    auto division = NewDivision(1);
    auto club = ClubIn("São Martinho", *division, "255,255,0", "0,0,255");
    auto fired = std::make_shared<Coach>("Old Boss", 1, 50);
    auto hired = std::make_shared<Coach>("New Boss", 2, 50, true);
    const News news(fired, club, hired, false);

    news.FillNewsPrefab(row, 1);
    EXPECT_EQ(TextAt("Coach/Text"), "Old Boss");
    EXPECT_EQ(TextAt("Panel1/TeamName"), "SÃO MARTINHO");
    EXPECT_EQ(TextAt("Panel1/TeamDivision"), "Division 1");
    EXPECT_EQ(Util::GetGameObjectText(row, "Panel1/TeamName")->color, platform::UiColor(1.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(Util::GetGameObjectImage(row, "Panel1/Background")->color, platform::UiColor(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(Util::GetGameObjectImage(row, "ImgAction")->sprite, screens->coachFiredIcon);
    EXPECT_FALSE(Shown("Panel2"));
    EXPECT_TRUE(Shown("TxtAction"));
    EXPECT_EQ(TextAt("TxtAction/Text"), "SACKED");

    news.FillNewsPrefab(row, 2);
    EXPECT_EQ(TextAt("Coach/Text"), "New Boss");
    EXPECT_EQ(Util::GetGameObjectText(row, "Coach/Text")->color, platform::UiColor(dm->COLOR_COACH_HUMAN));
    EXPECT_EQ(TextAt("Panel1/TeamName"), "SÃO MARTINHO") << "the hired coach takes the fired one's club";
    EXPECT_EQ(Util::GetGameObjectImage(row, "ImgAction")->sprite, screens->coachHiredIcon);
    EXPECT_EQ(TextAt("TxtAction/Text"), "HIRED");
    EXPECT_EQ(Util::GetGameObjectText(row, "TxtAction/Text")->color, platform::UiColor(dm->COLOR_COACH_HUMAN));

    news.FillNewsPrefab(row, 3);
    EXPECT_EQ(TextAt("Coach/Text"), "New Boss") << "a third row fills nothing";
    EXPECT_FALSE(Shown("Panel2"));
    EXPECT_FALSE(Shown("TxtAction"));
}

TEST_F(CoachNewsRowTest, AnInvitationShowsBothClubsAndNoAction) {
    auto first = NewDivision(1);
    auto second = NewDivision(2);
    auto inviting = ClubIn("Inviting", *first, "255,255,255", "0,0,0");
    auto leaving = ClubIn("Rot-Weiß Süd", *second, "255,255,255", "0,0,0");
    auto coach = std::make_shared<Coach>("Wanted", 1, 50);
    const News news(nullptr, inviting, coach, leaving, nullptr, false);
    news.FillNewsPrefab(row, 1);
    EXPECT_EQ(TextAt("Coach/Text"), "Wanted");
    EXPECT_EQ(TextAt("Panel1/TeamName"), "INVITING");
    EXPECT_TRUE(Shown("Panel2"));
    EXPECT_EQ(TextAt("Panel2/TeamName"), "ROT-WEIß SÜD") << "each letter by itself: ß has no capital of its own";
    EXPECT_EQ(TextAt("Panel2/TeamDivision"), "Division 2");
    EXPECT_EQ(Util::GetGameObjectImage(row, "ImgAction")->sprite, screens->coachInvitedIcon);
    EXPECT_FALSE(Shown("TxtAction"));

    const News resigned(coach, leaving, nullptr, true);
    resigned.FillNewsPrefab(row, 1);
    EXPECT_FALSE(Shown("Panel2"));
    EXPECT_EQ(Util::GetGameObjectImage(row, "ImgAction")->sprite, screens->coachResignedIcon);
    EXPECT_EQ(TextAt("TxtAction/Text"), "RESIGNED");
}

TEST_F(CoachNewsRowTest, TheSentenceOfAnItem) {
    auto first = NewDivision(1);
    auto a = ClubIn("Atlético", *first, "255,255,255", "0,0,0");
    auto b = ClubIn("Benfeitoria", *first, "255,255,255", "0,0,0");
    auto fired = std::make_shared<Coach>("Ana", 1, 50);
    auto invited = std::make_shared<Coach>("Bruno", 2, 50);
    auto hired = std::make_shared<Coach>("Carla", 3, 50);
    EXPECT_EQ(News(fired, a, invited, b, hired, false).GetDescription(),
              "Atlético have sacked Ana and lured Bruno away from Benfeitoria, who then hired Carla.");
    EXPECT_EQ(News(fired, a, nullptr, false).GetDescription(), "Atlético (Division 1) have sacked Ana.");
    EXPECT_EQ(News(nullptr, nullptr, nullptr, b, hired, false).GetDescription(), "Benfeitoria have hired Carla.");
}

} // namespace
} // namespace zorbalo
