// How a match is shown: the exact text, score text and icon of every kind of event, the newest printable
// event, a club's score string in each kind of match row with its colours, and the developer dump row.
#include <string>

#include <gtest/gtest.h>

#include "foundation/LanguageController.h"
#include "model/CupMatchFixture.h"
#include "platform/resources/PixelImage.h"
#include "platform/resources/Sprite.h"
#include "ui/ScreenController.h"

namespace zorbalo {
namespace {

using testing::CupMatchTest;
using E = MatchEventType;

// Adds the default language and fixed colours to the cup fixture, so the tests can compare whole
// strings, rich-text tags included, against literals.
class MatchTextTest : public CupMatchTest {
protected:
    // The base set-up runs first because the colours below are written through dm, which this
    // class does not create itself.
    void SetUp() override {
        CupMatchTest::SetUp();
        auto* language =
            platform::GameObject::Create("LanguageController")->AddComponent<LanguageController>();
        // The language is chosen before the table is filled, the same order the language loop
        // further down keeps. Literals such as "Saved!" and "Wide!" are the texts of this default
        // language.
        LanguageController::activeLanguage = std::string(LanguageController::DEFAULT_LANGUAGE);
        language->Fill_Translation();
        // The channels are whole 255ths so that they turn into exact hex digits: 128/255 becomes
        // 80, which gives #0080FF for the away side, and 192/255 becomes C0, which gives the grey
        // #C0C0C0 of first-leg goals.
        dm->MatchEvent_Home_Color = Color{1.0f, 1.0f, 1.0f, 1.0f};
        dm->MatchEvent_Away_Color = Color{0.0f, 128.0f / 255.0f, 1.0f, 1.0f};
        dm->COLOR_GOALS_FIRST_LEG = Color{192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f, 1.0f};
    }

    void TearDown() override {
        // activeLanguage is static and outlives the test. Without this reset the next test would
        // start with whatever language was set last, for example ES after the language loop.
        LanguageController::activeLanguage = std::string();
        CupMatchTest::TearDown();
    }

    // The icon test compares sprites by pointer, so a single pixel is enough; the name only tells
    // them apart.
    static std::shared_ptr<platform::Sprite> Icon(const std::string& name) {
        return platform::Sprite::FromPixels(platform::PixelImage(1, 1), name);
    }
};

TEST_F(MatchTextTest, EveryEventHasItsTextAndScoreText) {
    auto m = Fixture(MatchType::CupSingleLeg, CompetitionType::NationalCup);
    auto zico = NewPlayer("Zico Lima", PlayerPosition::Forward);
    // The two texts are equal where a type never shows its minute: the shoot-out kicks and the
    // taker's call. Elsewhere the second one is the first plus the minute.
    struct Case {
        E type;
        bool home;
        const char* plain;    // no colour, no minute
        const char* withTime; // with the minute, no colour
        bool showGoals;
    };
    // An in-match penalty goal reads like any other goal, with name and minute, while a shoot-out
    // goal shows a fixed word. The four kinds of missed kick also show the score; the taker's call
    // does not.
    const Case cases[] = {
        {E::DisallowedGoal, true, "Zico Lima", "Zico Lima 37'", false},
        {E::Goal, true, "Zico Lima", "Zico Lima 37'", true},
        {E::RedCard, false, "Zico Lima", "Zico Lima 37'", false},
        {E::YellowCard, true, "Zico Lima", "Zico Lima 37'", false},
        {E::SecondYellowCard, true, "Zico Lima", "Zico Lima 37'", false},
        {E::Injury, true, "Zico Lima", "Zico Lima 37'", false},
        {E::PenaltyGoalInMatch, false, "Zico Lima", "Zico Lima 37'", true},
        {E::PenaltyGoalShootout, true, "Goal!", "Goal!", true},
        {E::PenaltyDefended, false, "Saved!", "Saved!", true},
        {E::PenaltySide, true, "Wide!", "Wide!", true},
        {E::PenaltyOver, true, "Over the bar!", "Over the bar!", true},
        {E::PenaltyPost, true, "Off the post!", "Off the post!", true},
        {E::PenaltyPlayer, true, "Zico Lima...", "Zico Lima...", false},
        {E::PlayerOut, true, "Zico Lima", "Zico Lima 37'", false},
        {E::PlayerIn, false, "Zico Lima", "Zico Lima 37'", false},
    };
    for (const Case& c : cases) {
        // Team and home flag are set to agree, and the flag picks the expected colour. The goals 2
        // and 1 differ, so a swapped score text would fail.
        const Match::MatchEvent e(c.type, 37, c.home ? m->homeTeam : m->awayTeam, zico, 2, 1, c.home);
        const std::string colour = c.home ? "#FFFFFFff" : "#0080FFff";
        EXPECT_EQ(e.GetTextDescription(false, false), c.plain) << EnumName(c.type);
        EXPECT_EQ(e.GetTextDescription(false, true), c.withTime) << EnumName(c.type);
        // The tag wraps the finished text, minute included: a home goal becomes
        // <color=#FFFFFFff>Zico Lima 37'</color>. The colour digits are upper case and the alpha
        // is lower case, and the comparison is exact.
        EXPECT_EQ(e.GetTextDescription(true, true), "<color=" + colour + ">" + c.withTime + "</color>");
        // The score text comes out as 2 - 1 even for types whose ShowGoals is false, such as
        // cards. GetGoalsDescription does not hide anything itself; ShowGoals is a separate
        // question.
        EXPECT_EQ(e.GetGoalsDescription(false), "2 - 1");
        EXPECT_EQ(e.GetGoalsDescription(true), "<color=" + colour + ">2 - 1</color>");
        EXPECT_EQ(e.ShowGoals(), c.showGoals) << EnumName(c.type);
        // Substitutions are the only types that are not printable, yet they still have a text, as
        // their rows show.
        EXPECT_EQ(e.Printable(), c.type != E::PlayerOut && c.type != E::PlayerIn);
    }
    // A value outside the enumeration (a damaged saved game) shows its number's name: none.
    const Match::MatchEvent odd(static_cast<E>(99), 1, m->homeTeam, zico, 0, 0, true);
    // The minute is requested here too, but an unknown type yields no trailing 1' either.
    EXPECT_EQ(odd.GetTextDescription(false, true), "");
}

// The loop relies on PlayerIn having the highest number. A type added after it would escape this
// check until the bound is moved.
TEST_F(MatchTextTest, EveryEventTypeHasItsTranslationsInEveryLanguage) {
    for (int t = 0; t <= static_cast<int>(E::PlayerIn); ++t) {
        const std::string key = "MATCHEVENT_" + UpperEnumName(static_cast<E>(t));
        for (const char* language : {"EN", "PT-PT", "PT-BR", "ES"}) {
            LanguageController::activeLanguage = std::string(language);
            // The table is filled again after each switch, so that the lookups below read the new
            // language and not the previous one.
            LanguageController::instance->Fill_Translation();
            // Getting the key itself back is taken as the sign of a missing translation. The next
            // check makes sure that the first argument, 3, really lands in the result text of each
            // language.
            EXPECT_NE(LanguageController::Translate(key), key) << key << " in " << language;
            EXPECT_NE(LanguageController::Translate("MATCH_RESULT", "3", "4").find('3'), std::string::npos);
        }
    }
}

// The events carry neither team nor player, which shows that the icon depends on the event type
// alone.
TEST_F(MatchTextTest, EventIconsComeFromTheScreenController) {
    auto* screens = platform::GameObject::Create("Screens")->AddComponent<ScreenController>();
    const struct {
        // A pointer to member lets one row serve twice: first to store a sprite in the field, then
        // to read it back as the expected answer.
        std::shared_ptr<platform::Sprite> ScreenController::*field;
        std::vector<E> types;
    } icons[] = {
        {&ScreenController::goalEventIcon, {E::Goal}},
        {&ScreenController::penaltyGoalEventIcon, {E::PenaltyGoalInMatch, E::PenaltyGoalShootout}},
        {&ScreenController::redCardEventIcon, {E::RedCard}},
        {&ScreenController::yellowCardEventIcon, {E::YellowCard}},
        {&ScreenController::secondYellowCardEventIcon, {E::SecondYellowCard}},
        {&ScreenController::injuredEventIcon, {E::Injury}},
        {&ScreenController::disallowedEventIcon,
         {E::DisallowedGoal, E::PenaltyDefended, E::PenaltySide, E::PenaltyOver, E::PenaltyPost}},
        {&ScreenController::playerInEventIcon, {E::PlayerIn}},
        {&ScreenController::playerOutEventIcon, {E::PlayerOut}},
    };
    int n = 0;
    // Every field gets its own sprite before the first comparison, so an event mapped to the wrong
    // field returns a different pointer and fails.
    for (const auto& icon : icons)
        screens->*icon.field = Icon("icon " + std::to_string(n++));
    int covered = 0;
    for (const auto& icon : icons) {
        for (const E type : icon.types) {
            const Match::MatchEvent e(type, 1, nullptr, nullptr, 0, 0, true);
            EXPECT_EQ(e.GetSprite(), screens->*icon.field) << EnumName(type);
            ++covered;
        }
    }
    // The rows hold 1 + 2 + 1 + 1 + 1 + 1 + 5 + 1 + 1 = 14 types. A new event type with an icon
    // needs a place in a row and a higher count here.
    EXPECT_EQ(covered, 14) << "every type but the taker's call";
    EXPECT_EQ(Match::MatchEvent(E::PenaltyPlayer, 1, nullptr, nullptr, -1, -1, true).GetSprite(), nullptr);
}

// The search has to step back over substitutions, not just look at the last event, and must give
// null when nothing else is left.
TEST_F(MatchTextTest, TheNewestPrintableEventSkipsSubstitutions) {
    auto m = Fixture(MatchType::League, CompetitionType::League);
    const auto p = m->homeTeam->teamMatch.selectedPlayers->Player(0);
    EXPECT_EQ(m->GetLastPrintableEvent(), nullptr);
    m->AddEvent(E::PlayerOut, 60, *m->homeTeam, p, -1, -1);
    m->AddEvent(E::PlayerIn, 60, *m->homeTeam, p, -1, -1);
    EXPECT_EQ(m->GetLastPrintableEvent(), nullptr) << "only substitutions: nothing to show";
    // The player belongs to the home club but the away club is passed, so the false isHome checked
    // below comes from the team argument, not from the player.
    m->AddEvent(E::Goal, 61, *m->awayTeam, p, 0, 1);
    m->AddEvent(E::PlayerOut, 62, *m->homeTeam, p, -1, -1);
    ASSERT_NE(m->GetLastPrintableEvent(), nullptr);
    // The list now holds out, in, goal, out, so the goal at index 2 is the answer. The result
    // points into eventList itself and is no copy, so do not keep it while the list changes.
    EXPECT_EQ(m->GetLastPrintableEvent(), &m->eventList[2]);
    EXPECT_FALSE(m->GetLastPrintableEvent()->isHome);
}

// The first-leg part sits on the outer side, left of the home goals and right of the away goals,
// two spaces apart. Any shoot-out status but None replaces the whole string with the shoot-out
// goals.
TEST_F(MatchTextTest, ScoreStringsOfEachKindOfMatchRow) {
    struct Case {
        const char* what;
        MatchType type;
        PenaltyShootoutStatus status;
        const char* home;
        const char* away;
    };
    // First legs 1 (home club of this match) and 3; match goals 2 and 0; shoot-out goals 4 and 5; font 30
    // gives size 21.
    const Case cases[] = {
        {"league", MatchType::League, PenaltyShootoutStatus::None, "2", "0"},
        {"first leg", MatchType::CupFirstLeg, PenaltyShootoutStatus::None, "2", "0"},
        {"second leg", MatchType::CupSecondLeg, PenaltyShootoutStatus::None,
         "<size=21><color=#C0C0C0>1</color></size>  2", "0  <size=21><color=#C0C0C0>3</color></size>"},
        {"second leg in a shoot-out", MatchType::CupSecondLeg, PenaltyShootoutStatus::Shooting, "4", "5"},
        {"second leg after a shoot-out", MatchType::CupSecondLeg, PenaltyShootoutStatus::Lost, "4", "5"},
        {"single match", MatchType::CupSingleLeg, PenaltyShootoutStatus::None, "2", "0"},
        {"single match after a shoot-out", MatchType::CupSingleLeg, PenaltyShootoutStatus::Won, "4", "5"},
    };
    for (const Case& c : cases) {
        auto m = Fixture(c.type, CompetitionType::NationalCup, c.what);
        // Every row gets first-leg and shoot-out goals, even a league match, to prove that match
        // type and status choose what is shown. The six numbers all differ, so each string reveals
        // its source.
        SetFirstLeg(*m, CompetitionType::NationalCup, 1, 3);
        SetScore(*m, 2, 0);
        m->homeTeam->teamMatch.penaltyShootoutGoals = 4;
        m->awayTeam->teamMatch.penaltyShootoutGoals = 5;
        m->homeTeam->teamMatch.penaltyShootoutStatus = c.status;
        m->awayTeam->teamMatch.penaltyShootoutStatus = c.status;
        EXPECT_EQ(m->homeTeam->GetGoalsString(*m, true, 30), c.home) << c.what;
        EXPECT_EQ(m->awayTeam->GetGoalsString(*m, false, 30), c.away) << c.what;
    }
    // A second leg whose first leg was skipped shows the match goals alone, as a single match.
    ZorbaloOptions::playNationalCupFirstLeg = false;
    auto skipped = Fixture(MatchType::CupSecondLeg, CompetitionType::NationalCup, "skipped");
    SetScore(*skipped, 2, 0);
    EXPECT_EQ(skipped->homeTeam->GetGoalsString(*skipped, true, 30), "2");
    // 0.7 x 25 = 17.5 rounds to the even 18.
    ZorbaloOptions::playNationalCupFirstLeg = true;
    auto rounding = Fixture(MatchType::CupSecondLeg, CompetitionType::NationalCup, "rounding");
    SetFirstLeg(*rounding, CompetitionType::NationalCup, 0, 0);
    // A first leg without goals still shows its grey 0, because 0 is a played result.
    EXPECT_EQ(rounding->homeTeam->GetGoalsString(*rounding, true, 25),
              "<size=18><color=#C0C0C0>0</color></size>  0");
}

// The shoot-out outranks the coach: a human coach changes the goal colour only while the status is
// None. The coach's own colour ignores the shoot-out.
TEST_F(MatchTextTest, ScoreAndCoachColoursFollowTheShootoutAndTheCoach) {
    auto m = Fixture(MatchType::CupSingleLeg, CompetitionType::NationalCup);
    Team& club = *m->homeTeam;
    const Color clear{0.0f, 0.0f, 0.0f, 0.0f};
    struct Case {
        // A null background stands for the fully transparent colour, expected while no shoot-out
        // has begun.
        PenaltyShootoutStatus status;
        bool human;
        Color DataManager::*text;
        Color DataManager::*background;
    };
    const Case cases[] = {
        {PenaltyShootoutStatus::None, false, &DataManager::COLOR_GOAL_STANDARD_TEXT, nullptr},
        {PenaltyShootoutStatus::None, true, &DataManager::COLOR_GOAL_HUMAN, nullptr},
        {PenaltyShootoutStatus::Shooting, true, &DataManager::COLOR_GOAL_STANDARD_TEXT,
         &DataManager::COLOR_GOAL_STANDARD_BACKGROUND},
        {PenaltyShootoutStatus::Won, false, &DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_WON_TEXT,
         &DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_WON_BACKGROUND},
        {PenaltyShootoutStatus::Lost, true, &DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_LOST_TEXT,
         &DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_LOST_BACKGROUND},
    };
    // Distinct colours, so that each answer names its own style key.
    float shade = 0.1f;
    // Only the red channel varies, from 0.10 in steps of 0.05 up to 0.50 for the ninth key. All
    // are opaque, so none equals the transparent colour.
    for (Color DataManager::*key :
         {&DataManager::COLOR_GOAL_STANDARD_TEXT, &DataManager::COLOR_GOAL_HUMAN,
          &DataManager::COLOR_GOAL_STANDARD_BACKGROUND, &DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_WON_TEXT,
          &DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_WON_BACKGROUND,
          &DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_LOST_TEXT,
          &DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_LOST_BACKGROUND, &DataManager::COLOR_COACH_STANDARD,
          &DataManager::COLOR_COACH_HUMAN}) {
        dm->*key = Color{shade, 0.5f, 0.5f, 1.0f};
        shade += 0.05f;
    }
    // This has to come before the loop, whose first pass gives the club a coach.
    EXPECT_EQ(club.GetCoachTextColor(), dm->COLOR_COACH_STANDARD) << "no coach";
    for (const Case& c : cases) {
        // All rows share one club, so each pass sets both the coach and the status anew.
        GiveCoach(club, c.human);
        club.teamMatch.penaltyShootoutStatus = c.status;
        EXPECT_EQ(club.GetGoalTextColor(), dm->*c.text) << EnumName(c.status) << c.human;
        EXPECT_EQ(club.GetGoalBackgroundColor(), c.background ? dm->*c.background : clear)
            << EnumName(c.status);
        EXPECT_EQ(club.GetCoachTextColor(), c.human ? dm->COLOR_COACH_HUMAN : dm->COLOR_COACH_STANDARD);
    }
}

// Columns are separated by semicolons, and a cup tie leaves the division empty, hence the two
// semicolons after CupSingleLeg.
TEST_F(MatchTextTest, TheDumpRowNamesTheEnumerations) {
    auto m = Fixture(MatchType::CupSingleLeg, CompetitionType::NationalCup);
    EXPECT_EQ(m->GetDumpHeader(), "Match type;Division;Home team;Away team;Home avg skill;Away avg "
                                  "skill;Home goals;Away goals;Goal diff;"
                                  "Winner;Ticket price;Attendance;Income;Cup round winner;Home pen. "
                                  "shootout;Home pen. shot;Home pen. goals;"
                                  "Away pen. shootout;Away pen. shot;Away pen. goals");
    m->homeTeam->averageSkill = 61;
    m->awayTeam->averageSkill = 58;
    SetScore(*m, 1, 1);
    m->attendance = 1000;
    m->ticketPrice = 7;
    m->matchCupRoundWinner = MatchCupRoundWinner::Away;
    m->homeTeam->teamMatch.penaltyShootoutStatus = PenaltyShootoutStatus::Lost;
    m->homeTeam->teamMatch.penaltiesShot = 5;
    m->homeTeam->teamMatch.penaltyShootoutGoals = 3;
    m->awayTeam->teamMatch.penaltyShootoutStatus = PenaltyShootoutStatus::Won;
    m->awayTeam->teamMatch.penaltiesShot = 5;
    m->awayTeam->teamMatch.penaltyShootoutGoals = 4;
    // Income is price times attendance, 7 x 1000 = 7000. The 1:1 score gives difference 0 and D,
    // while the cup round winner stays a separate column and says Away.
    EXPECT_EQ(m->GetDumpRow(), "CupSingleLeg;;Home;Away;61;58;1;1;0;D;7;1000;7000;Away;Lost;5;3;Won;5;4");

    auto league = Fixture(MatchType::League, CompetitionType::League, "L");
    SetScore(*league, 0, 2);
    const std::string row = league->GetDumpRow();
    // rfind with position 0 matches only at the start of the row. The league row is checked in
    // pieces, leaving out the columns this test does not set, such as the skills.
    EXPECT_EQ(row.rfind("League;" + division->GetName() + ";LHome;LAway;", 0), 0u) << row;
    // The difference is home minus away, 0 - 2 = -2, so an away win is negative and marked A.
    EXPECT_NE(row.find(";0;2;-2;A;"), std::string::npos) << row;
    // Untouched shoot-out fields still fill their columns, with None and 0, so the row keeps its
    // length in a league match.
    EXPECT_NE(row.find(";None;None;0;0;None;0;0"), std::string::npos) << row;
}

} // namespace
} // namespace zorbalo
