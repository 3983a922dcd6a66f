// Career events: what recording one does to the history, the club's pending money and the coach's points,
// and the texts, pictures and sounds an event is shown with.
#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "model/CoachMoneyFixture.h"
#include "platform/audio/AudioSource.h"
#include "ui/ScreenController.h"

namespace zorbalo {
namespace {

using Type = CoachEventType;

class CoachEventTest : public testing::CoachMoneyTest {
protected:
    void SetUp() override {
        CoachMoneyTest::SetUp();
        UseClubsPerDivision(8);
        dm->properties.currentSeasonNumber = 2031;
    }
};

constexpr Type kAllTypes[] = {Type::Started,    Type::Hired,       Type::Fired,       Type::Invited,
                              Type::Resigned,   Type::DivisionUp,  Type::DivisionDown, Type::LeagueWon,
                              Type::LeagueSecond, Type::LeagueThird, Type::CupWon,     Type::BestStriker,
                              Type::HomeWin,    Type::HomeDraw,    Type::HomeLost,    Type::AwayWin,
                              Type::AwayDraw,   Type::AwayLost};

TEST_F(CoachEventTest, ALeagueTitleIsKeptAnnouncedPaidNextSeasonAndScored) {
    for (bool vacation : {false, true}) {
        auto team = ClubWithCoach("Champions", true);
        auto& coach = *team->Coach();
        coach.onVacation = vacation;
        coach.AddEvent(Type::LeagueWon);

        ASSERT_EQ(coach.coachEvents->Count(), 1);
        const auto event = coach.coachEvents->Get(0);
        EXPECT_EQ(event->coachEventType, Type::LeagueWon);
        EXPECT_EQ(event->seasonNumber, 2031);
        EXPECT_EQ(event->PrizeMoney(), 10000000);
        EXPECT_TRUE(event->shallAnnounce);
        EXPECT_EQ(coach.coachSeason.seasonPoints, vacation ? 0 : 40) << "5 points per club of the division";

        ASSERT_EQ(team->PendingBankTransactions()->Count(), 1) << "prizes wait for the next season";
        const auto pending = team->PendingBankTransactions()->Get(0);
        EXPECT_EQ(pending->Type(), TransactionType::Prize);
        EXPECT_EQ(pending->Amount(), 10000000);
        ASSERT_EQ(pending->Parameters().size(), 1u);
        EXPECT_EQ(ParameterObject(pending->Parameters()[0]), event.get());
        EXPECT_EQ(team->Money(), 0);
        EXPECT_EQ(team->NumBankTransactions(), 0);
    }
}

TEST_F(CoachEventTest, MatchResultsOnlyScoreAndAFullHistoryDropsItsOldest) {
    auto team = ClubWithCoach("Results", true);
    auto& coach = *team->Coach();
    coach.AddEvent(Type::HomeWin);
    coach.AddEvent(Type::AwayDraw);
    coach.AddEvent(Type::HomeLost);
    EXPECT_EQ(coach.coachSeason.seasonPoints, 2 + 2 + 0);
    EXPECT_FALSE(coach.HasEvents());
    EXPECT_EQ(team->PendingBankTransactions()->Count(), 0);

    coach.AddEvent(Type::Hired, {team.get()});
    for (int i = 0; i < 29; ++i) coach.AddEvent(Type::Fired, {team.get()});
    ASSERT_EQ(coach.coachEvents->Count(), 30);
    auto division = NewDivision(2);
    coach.AddEvent(Type::DivisionUp, {division.get()});
    EXPECT_EQ(coach.coachEvents->Count(), 30);
    EXPECT_EQ(coach.coachEvents->Get(0)->coachEventType, Type::Fired) << "the oldest (Hired) went";
    EXPECT_EQ(coach.coachEvents->Last()->coachEventType, Type::DivisionUp);
    EXPECT_EQ(coach.coachSeason.seasonPoints, 4 + 10);
}

TEST_F(CoachEventTest, APrizeForACoachWithoutAClubIsNotBooked) {
    Coach free("Free", 1, 50);
    free.AddEvent(Type::CupWon, {CompetitionType::NationalCup});
    EXPECT_EQ(free.coachEvents->Count(), 1);
    EXPECT_EQ(free.coachSeason.seasonPoints, 24);
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "Free has no club"), 1);
}

TEST_F(CoachEventTest, OnlyPromotionsTitlesAndCupsAreAnnounced) {
    for (Type type : kAllTypes) {
        const bool announced = type >= Type::DivisionUp && type <= Type::CupWon;
        EXPECT_EQ(Coach::CoachEvent(type, 1, 0, true, {}).shallAnnounce, announced) << EnumName(type);
        EXPECT_EQ(Coach::CoachEvent(type, 1, 0, {}).shallAnnounce, announced) << EnumName(type);
        EXPECT_FALSE(Coach::CoachEvent(type, 1, 0, false, {}).shallAnnounce) << EnumName(type);
        EXPECT_FALSE(Coach::CoachEvent(type, {}).shallAnnounce) << EnumName(type);
        EXPECT_EQ(Coach::CoachEvent::ShallAddToHistory(type), type <= Type::BestStriker) << EnumName(type);
    }
}

TEST_F(CoachEventTest, EveryKeyBuiltFromATypeNameIsInTheTable) {
    UseEnglishTexts();
    auto translated = [](const std::string& key) { return LanguageController::Translate(key) != key; };
    for (Type type : kAllTypes) {
        const std::string name = "COACH_EVENT_" + UpperEnumName(type);
        for (const char* suffix : {"", "_TITLE", "_MESSAGE"})
            EXPECT_TRUE(translated(name + suffix)) << name + suffix;
        if ((type >= Type::Hired && type <= Type::Resigned) || type == Type::DivisionUp || type == Type::DivisionDown) {
            EXPECT_TRUE(translated(name + "_SHORT")) << name;
            EXPECT_TRUE(translated(name + "_GEN")) << name;
        }
    }
    for (const char* key : {"COACH_EVENT_DIVISIONUP_TO", "COACH_EVENT_DIVISIONDOWN_TO"})
        EXPECT_TRUE(translated(key)) << key;
}

TEST_F(CoachEventTest, AnnouncementTexts) {
    UseEnglishTexts();
    auto division = NewDivision(2);
    const Coach::CoachEvent cup(Type::CupWon, 2031, 5000000, {CompetitionType::NationalCup});
    EXPECT_EQ(cup.GetTitleText(), "Cup winners!");
    EXPECT_EQ(cup.GetMessageText("Ana"), "Congratulations Ana! You have won the National Cup. Prize money: " +
                                             Util::MoneyString(5000000) + ".");
    const Coach::CoachEvent up(Type::DivisionUp, 2031, 0, {division.get()});
    EXPECT_EQ(up.GetMessageText("Ana"), "Congratulations Ana! Your club has been promoted. Next season: Division 2.");
    const Coach::CoachEvent second(Type::LeagueSecond, 2031, 3000000, {});
    EXPECT_EQ(second.GetMessageText("Rui"),
              "Well done Rui! Your club finished second in the league. Prize money: " + Util::MoneyString(3000000) + ".");
    EXPECT_EQ(Coach::CoachEvent(Type::Fired, {}).GetMessageText("Rui"), "Rui, you have been sacked.");
}

TEST_F(CoachEventTest, HistoryColumnsAndOneLineDescriptions) {
    UseEnglishTexts();
    auto club = NewTeam("Vila Nova");
    auto division = NewDivision(3);
    using D = CoachEventShortDescription;
    struct Case {
        Type type;
        ParameterList parameters;
        const char* event;
        const char* desc;
        const char* full;
    };
    const Case cases[] = {
        {Type::Started, {}, "Career start", "Career start", "Career start"},
        {Type::Hired, {club.get()}, "Hired", "Vila Nova", "Hired by Vila Nova"},
        {Type::Fired, {}, "Sacked", "", "Sacked"},
        {Type::Invited, {club.get()}, "Changed club", "Vila Nova", "Accepted an offer from Vila Nova"},
        {Type::Resigned, {club.get()}, "Resigned", "Vila Nova", "Resigned at Vila Nova"},
        {Type::DivisionUp, {division.get()}, "Promoted", "Division 3", "Promoted to Division 3"},
        {Type::DivisionDown, {division.get()}, "Relegated", "Division 3", "Relegated to Division 3"},
        {Type::DivisionDown, {DivisionType::Main}, "Relegated", "", "Relegated"},
        {Type::DivisionDown, {}, "Relegated", "", "Relegated"},
        {Type::DivisionUp, {int32_t{3}}, "Promoted", "", ""},
        {Type::LeagueWon, {}, "Winner", "League", "League champions!"},
        {Type::LeagueSecond, {}, "2nd", "League", "League runners-up"},
        {Type::LeagueThird, {}, "3rd", "League", "Third in the league"},
        {Type::CupWon, {CompetitionType::InternationalCup}, "Winner", "International Cup", "International Cup winners"},
        {Type::BestStriker, {}, "Top scorer", "", "Top scorer"},
        {Type::HomeWin, {}, "Home win", "", "Home win"},
        {Type::AwayLost, {}, "Away defeat", "", "Away defeat"},
    };
    for (const Case& c : cases) {
        const Coach::CoachEvent event(c.type, c.parameters);
        EXPECT_EQ(event.GetShortDescription(D::Event), c.event) << EnumName(c.type);
        EXPECT_EQ(event.GetShortDescription(D::Desc), c.desc) << EnumName(c.type);
        EXPECT_EQ(event.GetFullDescription(), c.full) << EnumName(c.type);
    }
}

TEST_F(CoachEventTest, BankTextsOfPrizes) {
    UseEnglishTexts();
    auto second = NewDivision(2);
    auto striker = NewPlayer("Zé Golo", PlayerPosition::Forward);
    struct Case {
        Type type;
        ParameterList parameters;
        const char* text;
    };
    const Case cases[] = {
        {Type::LeagueWon, {}, "League champions"},
        {Type::LeagueThird, {}, "Third in the league"},
        {Type::CupWon, {CompetitionType::NationalCup}, "National Cup winners"},
        {Type::BestStriker, {}, "Top scorer"},
        {Type::BestStriker, {CompetitionType::League, striker.get(), second.get()}, "Top scorer (Division 2): Zé Golo"},
        {Type::BestStriker, {CompetitionType::NationalCup, striker.get(), second.get()},
         "Top scorer (National Cup): Zé Golo"},
        {Type::BestStriker, {CompetitionType::InternationalCup}, "Top scorer (International Cup)"},
        // A later competition value replaces the first one.
        {Type::BestStriker, {CompetitionType::NationalCup, second.get(), CompetitionType::League},
         "Top scorer (Division 2)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Coach::CoachEvent::GetTransactionText(c.type, c.parameters), c.text) << c.text;
    EXPECT_EQ(Coach::CoachEvent(Type::BestStriker, cases[4].parameters).GetFullDescription(),
              "Top scorer (Division 2): Zé Golo");
}

TEST_F(CoachEventTest, PicturesComeFromTheScreenControllerAndSoundsFromTheDataManager) {
    auto* screens = platform::GameObject::Create("Screens")->AddComponent<ScreenController>();
    ASSERT_EQ(ScreenController::instance, screens);
    struct Picture {
        Type type;
        std::shared_ptr<platform::Sprite> ScreenController::*field;
        const char* resource;
    };
    const Picture pictures[] = {
        {Type::Hired, &ScreenController::coachHiredIcon, "Art/Coach/coach_hired"},
        {Type::Fired, &ScreenController::coachFiredIcon, "Art/Coach/coach_fired"},
        {Type::Invited, &ScreenController::coachInvitedIcon, "Art/Coach/coach_invited"},
        {Type::Resigned, &ScreenController::coachResignedIcon, "Art/Coach/coach_resigned"},
        {Type::DivisionUp, &ScreenController::divisionUpImage, "Art/Coach/division_up"},
        {Type::DivisionDown, &ScreenController::divisionDownImage, "Art/Coach/division_down"},
        {Type::LeagueWon, &ScreenController::coachLeagueWinnerImage, "Art/Coach/league_winner"},
        {Type::LeagueSecond, &ScreenController::coachLeagueSecondImage, "Art/Coach/league_second"},
        {Type::LeagueThird, &ScreenController::coachLeagueThirdImage, "Art/Coach/league_third"},
        {Type::CupWon, &ScreenController::coachCupWinnerImage, "Art/Coach/cup_winner"},
    };
    for (const Picture& p : pictures) screens->*p.field = Util::LoadSprite(p.resource);
    for (const Picture& p : pictures) {
        const auto image = Coach::CoachEvent(p.type, {}).GetMessageImage();
        ASSERT_NE(image, nullptr) << p.resource;
        EXPECT_EQ(image, screens->*p.field) << p.resource;
    }
    for (Type type : {Type::Started, Type::BestStriker, Type::HomeWin, Type::AwayLost})
        EXPECT_EQ(Coach::CoachEvent(type, {}).GetMessageImage(), nullptr) << EnumName(type);

    dm->CreateSoundSources();
    ASSERT_NE(dm->soundWinner, nullptr);
    ASSERT_NE(dm->soundDivisionUp, nullptr);
    EXPECT_EQ(Coach::CoachEvent(Type::DivisionUp, {}).GetMessageSound(), dm->soundDivisionUp);
    for (Type type : {Type::LeagueWon, Type::LeagueSecond, Type::LeagueThird, Type::CupWon})
        EXPECT_EQ(Coach::CoachEvent(type, {}).GetMessageSound(), dm->soundWinner) << EnumName(type);
    for (Type type : {Type::DivisionDown, Type::Hired, Type::BestStriker, Type::HomeWin})
        EXPECT_EQ(Coach::CoachEvent(type, {}).GetMessageSound(), nullptr) << EnumName(type);
}

} // namespace
} // namespace zorbalo
