// What a finished match books: the league table and the coaches' results, the cup exit, morale (home then
// away, clamped), the gate money with its split for a single cup match and its ticket records, the analytics
// event of a match with a human coach, each club's own post-match step, and the division's ticket price that
// a new fixture charges.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include <gtest/gtest.h>

#include "model/Bank.h"
#include "model/CupMatchFixture.h"
#include "platform/nrbf/FieldMarks.h"
#include "platform/random/Xoshiro.h"
#include "platform/services/Analytics.h"
#include "world/TeamCalendar.h"

namespace zorbalo {
namespace {

using testing::CupMatchTest;

// Sets one stored double field of a saved object, as a saved game could hold it.
struct SetDoubleField {
    // Compared with the stored field name exactly. If no field carries it, nothing is written and
    // the object silently keeps its old value.
    std::string name;
    double value = 0.0;
    // Called once for each field the object lists, whatever the field's type. The constexpr test
    // drops the assignment for the other types, where storing a double might not compile or would
    // convert the value.
    template <class T> void operator()(std::string_view fieldName, T& field) {
        if constexpr (std::is_same_v<T, double>)
            if (fieldName == name) field = value;
    }
    // Without this overload a field listed as required would fall to the catch-all below and keep
    // its value. It forwards to the two-argument form, so the type and name checks stay in one
    // place.
    template <class T> void operator()(std::string_view fieldName, T& field, RequiredMark) {
        (*this)(fieldName, field);
    }
    // A field with some other mark is left alone, even when its name matches.
    template <class T, class Mark> void operator()(std::string_view, T&, Mark) {}
};

class PostMatchTest : public CupMatchTest {
protected:
    // Reads the season total of a coach, so a test that compares it with one event's value needs a
    // coach who starts the match without points.
    static int64_t Points(const Coach& coach) { return coach.coachSeason.seasonPoints; }

    // The pointer is borrowed from the bank's list and serves only for reading straight after a
    // booking. An empty list gives null, so callers check it before use, or check first that a
    // booking was made.
    static const Transaction* LastTransaction(const Team& team) {
        const auto& list = team.TeamBank()->transactions;
        return list->Empty() ? nullptr : list->Last().get();
    }
};

TEST_F(PostMatchTest, ALeagueResultGoesIntoTheTableAndTheCoachesResults) {
    // Only the home club's won, drawn and lost counts are listed. The away club's are the mirror
    // image, so a 0:1 with homeLost 1 also expects one away win.
    struct Case {
        int h, a;
        int homePoints, awayPoints;
        int homeWon, homeDrawn, homeLost;
        CoachEventType homeEvent, awayEvent;
    };
    for (const Case c : {Case{3, 1, 3, 0, 1, 0, 0, CoachEventType::HomeWin, CoachEventType::AwayLost},
                         Case{2, 2, 1, 1, 0, 1, 0, CoachEventType::HomeDraw, CoachEventType::AwayDraw},
                         Case{0, 1, 0, 3, 0, 0, 1, CoachEventType::HomeLost, CoachEventType::AwayWin}}) {
        // The digits of the score, such as "31", give each of the three fixtures its own text.
        auto m =
            Fixture(MatchType::League, CompetitionType::League, std::to_string(c.h) + std::to_string(c.a));
        // Each case makes new coaches, so the points and match counts read below come from this
        // one match. Both are computer coaches; the analytics of a human coach have their own
        // test.
        GiveCoach(*m->homeTeam, false, "Home coach");
        GiveCoach(*m->awayTeam, false, "Away coach");
        SetScore(*m, c.h, c.a);
        m->PostMatch();
        const auto& hs = m->homeTeam->teamSeason;
        const auto& as = m->awayTeam->teamSeason;
        EXPECT_EQ(hs.points, c.homePoints);
        EXPECT_EQ(as.points, c.awayPoints);
        EXPECT_EQ(hs.matchesWon, c.homeWon);
        EXPECT_EQ(hs.matchesDrawn, c.homeDrawn);
        EXPECT_EQ(hs.matchesLost, c.homeLost);
        // The columns are crossed on purpose: the away club has won exactly when the home club has
        // lost.
        EXPECT_EQ(as.matchesWon, c.homeLost);
        EXPECT_EQ(as.matchesDrawn, c.homeDrawn);
        EXPECT_EQ(as.matchesLost, c.homeWon);
        EXPECT_EQ(hs.goalsFor, c.h);
        EXPECT_EQ(hs.goalsAgainst, c.a);
        EXPECT_EQ(as.goalsFor, c.a);
        EXPECT_EQ(as.goalsAgainst, c.h);
        EXPECT_EQ(hs.matchesPlayed, 0) << "not counted here";
        // The expected points are looked up by event, not written as numbers, so a change to the
        // point values leaves this test valid while a wrongly chosen event still fails it.
        EXPECT_EQ(Points(*m->homeTeam->Coach()), DataManager::SocialPointsValue(c.homeEvent, {}));
        EXPECT_EQ(Points(*m->awayTeam->Coach()), DataManager::SocialPointsValue(c.awayEvent, {}));
        EXPECT_EQ(m->homeTeam->Coach()->matchesInTeam, 1);
        EXPECT_EQ(m->awayTeam->Coach()->matchesInTeam, 1);
    }
}

TEST_F(PostMatchTest, TheCupLoserLeavesTheCupAndAFirstLegEliminatesNobody) {
    for (const CompetitionType cup : {CompetitionType::NationalCup, CompetitionType::InternationalCup}) {
        // The enum value of the cup doubles as the index into isInCup, goalsFirstLeg and cupTeams,
        // so those arrays must keep the order of the enum.
        const size_t c = static_cast<size_t>(cup);
        auto firstLeg = Fixture(MatchType::CupFirstLeg, cup, "F");
        EnterCup(*firstLeg, cup);
        // The first leg is given a winner on goals, 2:1, to show that even a lost first leg leaves
        // both clubs in the cup.
        SetScore(*firstLeg, 2, 1);
        firstLeg->PostMatch();
        EXPECT_EQ(firstLeg->homeTeam->teamSeason.isInCup[c], IsInCup::Playing);
        EXPECT_EQ(firstLeg->awayTeam->teamSeason.isInCup[c], IsInCup::Playing);
        EXPECT_EQ(firstLeg->homeTeam->teamSeason.goalsFirstLeg[c], 2) << "read by the second leg";
        EXPECT_EQ(firstLeg->awayTeam->teamSeason.goalsFirstLeg[c], 1);
        EXPECT_EQ(firstLeg->homeTeam->teamSeason.points, 0) << "a cup match is not in the table";

        for (const MatchCupRoundWinner winner : {MatchCupRoundWinner::Home, MatchCupRoundWinner::Away}) {
            auto m = Fixture(MatchType::CupSecondLeg, cup, std::string(EnumName(winner)));
            EnterCup(*m, cup);
            // The round's winner is set directly, with no score, because the exit has to follow
            // this field. A second leg can be won by the club that did not win on the day.
            m->matchCupRoundWinner = winner;
            m->PostMatch();
            const auto& loser = winner == MatchCupRoundWinner::Home ? m->awayTeam : m->homeTeam;
            const auto& through = winner == MatchCupRoundWinner::Home ? m->homeTeam : m->awayTeam;
            EXPECT_EQ(loser->teamSeason.isInCup[c], IsInCup::Eliminated);
            // Being out is kept in two places, the club's own flag and the cup's list of clubs,
            // and both must change together. The club that goes through must stay in both.
            EXPECT_FALSE(dm->cupTeams[c]->Contains(loser));
            EXPECT_EQ(through->teamSeason.isInCup[c], IsInCup::Playing);
            EXPECT_TRUE(dm->cupTeams[c]->Contains(through));
        }
    }
}

// The engine's uniform values decide the share of the table entry: home's first, then away's.
TEST_F(PostMatchTest, MoraleMovesByARandomShareOfTheResultsEntryAndStaysInRange) {
    // The entry is the largest change a result can bring, with its sign. The random share then
    // scales it: an entry of 7 moves morale by 0 to 7.
    struct Case {
        int h, a;
        int homeEntry, awayEntry;
        int homeMorale, awayMorale;
    };
    // A draw costs the home club and lifts the away club. The last two cases start at 99 and 1,
    // next to the limits, so that a larger share is cut off: 99 plus 3 stays at 100, and 1 minus 3
    // stops at 0.
    for (const Case c : {Case{2, 0, 7, -7, 50, 50}, Case{1, 1, -3, 3, 50, 50}, Case{0, 2, -10, 10, 50, 50},
                         Case{1, 0, 7, -7, 99, 1}, Case{0, 3, -10, 10, 1, 99}}) {
        auto m = Fixture(MatchType::League, CompetitionType::League);
        m->homeTeam->morale = c.homeMorale;
        m->awayTeam->morale = c.awayMorale;
        SetScore(*m, c.h, c.a);
        // Each score gets its own repeatable seed, for example 520 for 2:0 and 503 for 0:3.
        const uint64_t seed = 500 + static_cast<uint64_t>(c.h * 10 + c.a);
        // Seeding comes after the fixture is built and directly before the update, so that random
        // values used while building cannot shift the two values predicted here.
        SeedBoth(seed);
        platform::Xoshiro256 mirror(seed);
        // The order of these two calls matters: the first value belongs to the home club. Swapping
        // them would pair each club with the other's share.
        const float v1 = mirror.NextFloatInclusive();
        const float v2 = mirror.NextFloatInclusive();
        m->UpdateTeamMorale();
        // Done in float and cut towards zero, so that the result matches to the unit. An entry of
        // -7 with a share of 0.5 gives 3.5, then -3.5, then -3, not -4.
        const int homeDelta = static_cast<int>(std::fabs(static_cast<float>(c.homeEntry)) * v1 *
                                               (c.homeEntry > 0 ? 1.0f : -1.0f));
        const int awayDelta = static_cast<int>(std::fabs(static_cast<float>(c.awayEntry)) * v2 *
                                               (c.awayEntry > 0 ? 1.0f : -1.0f));
        EXPECT_EQ(m->homeTeam->morale, std::clamp(c.homeMorale + homeDelta, 0, 100)) << c.h << ":" << c.a;
        EXPECT_EQ(m->awayTeam->morale, std::clamp(c.awayMorale + awayDelta, 0, 100)) << c.h << ":" << c.a;
    }
    // However many results in a row, morale stays within 0 and 100.
    auto m = Fixture(MatchType::League, CompetitionType::League, "Row");
    // One update may change nothing, since a share below one seventh of an entry of 7 is cut to 0.
    // The 300 rounds make it practically certain that both clubs reach their limit.
    SetScore(*m, 5, 0);
    for (int i = 0; i < 300; ++i) {
        m->UpdateTeamMorale();
        ASSERT_GE(m->awayTeam->morale, 0);
        ASSERT_LE(m->homeTeam->morale, 100);
    }
    // Reaching the exact limits shows that the loop really pressed against them; the range checks
    // alone would also pass if morale never moved.
    EXPECT_EQ(m->homeTeam->morale, 100);
    EXPECT_EQ(m->awayTeam->morale, 0);
}

TEST_F(PostMatchTest, TheGateGoesToTheHomeClubOrIsSplitInASingleCupMatch) {
    // The flag split marks the matches where both clubs are paid. In the two-legged ties and the
    // league the away club gets nothing.
    struct Case {
        MatchType type;
        CompetitionType competition;
        TransactionType booked;
        bool split;
    };
    const Case cases[] = {
        {MatchType::League, CompetitionType::League, TransactionType::TicketsLeague, false},
        {MatchType::CupFirstLeg, CompetitionType::NationalCup, TransactionType::TicketsNationalCup, false},
        {MatchType::CupSecondLeg, CompetitionType::InternationalCup, TransactionType::TicketsInternationalCup,
         false},
        {MatchType::CupSingleLeg, CompetitionType::NationalCup, TransactionType::TicketsNationalCup, true},
        {MatchType::CupSingleLeg, CompetitionType::InternationalCup, TransactionType::TicketsInternationalCup,
         true},
    };
    for (const Case& c : cases) {
        auto m = Fixture(c.type, c.competition, std::string(EnumName(c.type)));
        // An odd gate: the unit left over by the split goes to nobody.
        m->attendance = 12345;
        m->ticketPrice = 3;
        // 12,345 spectators at 3 each. Split, each club gets 18,517, together 37,034, one less
        // than the gate.
        const int64_t gate = 37035;
        const int64_t homeBefore = m->homeTeam->Money();
        const int64_t awayBefore = m->awayTeam->Money();
        // Called by itself and not through PostMatch, so the differences in money below come from
        // the gate alone.
        m->PayTicketsToTeams();
        const int64_t share = c.split ? gate / 2 : gate;
        EXPECT_EQ(m->homeTeam->Money() - homeBefore, share);
        EXPECT_EQ(m->awayTeam->Money() - awayBefore, c.split ? share : 0);
        // Looks at the match from both sides, since each club's record has to name the other club
        // as its opponent.
        for (const auto& [club, opponent] :
             {std::pair{m->homeTeam, m->awayTeam}, std::pair{m->awayTeam, m->homeTeam}}) {
            const bool books = club == m->homeTeam || c.split;
            // This has to stop the test on failure, because the lines below read the last record
            // of a list that could be empty.
            ASSERT_EQ(club->teamTicketIncomeList->Count(), books ? 1 : 0);
            if (!books) continue;
            const auto* t = LastTransaction(*club);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->Type(), c.booked);
            EXPECT_EQ(t->Amount(), share);
            const auto record = club->teamTicketIncomeList->Last();
            EXPECT_EQ(record->OpponentTeam(), opponent);
            // The record holds the club's own share but the attendance and price of the whole
            // match. In a split match the income, 18,517, is therefore not attendance times price.
            EXPECT_EQ(record->Income(), share);
            EXPECT_EQ(record->Attendance(), 12345);
            EXPECT_EQ(record->TicketPrice(), 3);
        }
        EXPECT_EQ(m->homeTeam->teamSeason.seasonBalance.inTickets, share);
    }
    // A friendly takes no money.
    auto friendly = Fixture(MatchType::League, CompetitionType::None, "Friendly");
    // The match type here is still League; the competition None is what makes it a friendly and
    // keeps the gate from being booked.
    const int64_t before = friendly->homeTeam->Money();
    friendly->PayTicketsToTeams();
    EXPECT_EQ(friendly->homeTeam->Money(), before);
    EXPECT_TRUE(friendly->homeTeam->teamTicketIncomeList->Empty());
}

TEST_F(PostMatchTest, AWatchedVideoPaysThePresentCoachesClubsTheirGateOnceMore) {
    // Present means that the club's coach is human. The two Again amounts are what the repeated
    // payment should add, and booked is compared only where such an amount is above zero.
    struct Case {
        MatchType type;
        CompetitionType competition;
        bool homePresent, awayPresent;
        int64_t homeAgain, awayAgain;
        TransactionType booked;
    };
    // An odd gate of 37,035: a single cup match pays each club its half, 18,517.
    const Case cases[] = {
        {MatchType::League, CompetitionType::League, true, false, 37035, 0, TransactionType::TicketsLeague},
        {MatchType::League, CompetitionType::League, false, true, 0, 0, TransactionType::TicketsLeague},
        {MatchType::CupSecondLeg, CompetitionType::NationalCup, true, true, 37035, 0,
         TransactionType::TicketsNationalCup},
        {MatchType::CupSingleLeg, CompetitionType::InternationalCup, true, true, 18517, 18517,
         TransactionType::TicketsInternationalCup},
        {MatchType::CupSingleLeg, CompetitionType::NationalCup, false, true, 0, 18517,
         TransactionType::TicketsNationalCup},
        {MatchType::League, CompetitionType::None, true, true, 0, 0, TransactionType::TicketsLeague},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)) + " " + std::string(EnumName(c.competition)) +
                     (c.homePresent ? " home" : "") + (c.awayPresent ? " away" : ""));
        auto m = Fixture(c.type, c.competition, "V");
        // A club that is not present still gets a coach, a computer one, so the cases differ in
        // the human flag and not in whether a coach exists.
        GiveCoach(*m->homeTeam, c.homePresent, "Ana");
        GiveCoach(*m->awayTeam, c.awayPresent, "Rui");
        m->attendance = 12345;
        m->ticketPrice = 3;
        m->PayTicketsToTeams();
        // The amount is asked for before the second payment and must equal what that payment
        // returns further down.
        EXPECT_EQ(m->GateOfPresentCoaches(), c.homeAgain + c.awayAgain);
        // Taken after the first payment, so that the differences below show the second one alone.
        const int64_t money[2] = {m->homeTeam->Money(), m->awayTeam->Money()};
        const int lines[2] = {m->homeTeam->TeamBank()->transactions->Count(),
                              m->awayTeam->TeamBank()->transactions->Count()};
        const int records[2] = {m->homeTeam->teamTicketIncomeList->Count(), m->awayTeam->teamTicketIncomeList->Count()};

        EXPECT_EQ(m->PayGateAgainToPresentCoaches(), c.homeAgain + c.awayAgain);
        const std::shared_ptr<Team> clubs[2] = {m->homeTeam, m->awayTeam};
        const int64_t again[2] = {c.homeAgain, c.awayAgain};
        for (int i = 0; i < 2; ++i) {
            const Team& club = *clubs[i];
            EXPECT_EQ(club.Money() - money[i], again[i]) << "club " << i;
            // A club with nothing to receive must not get a transaction over zero either.
            EXPECT_EQ(club.TeamBank()->transactions->Count() - lines[i], again[i] > 0 ? 1 : 0) << "club " << i;
            EXPECT_EQ(club.teamTicketIncomeList->Count(), records[i]) << "no second ticket-income record";
            if (again[i] > 0) {
                EXPECT_EQ(LastTransaction(club)->Type(), c.booked);
                EXPECT_EQ(LastTransaction(club)->Amount(), again[i]);
            }
        }
    }
}

TEST_F(PostMatchTest, OnlyAMatchWithAHumanCoachSendsMatchEnded) {
    auto computer = Fixture(MatchType::League, CompetitionType::League, "C");
    // The counter is not assumed to start at zero, so both matches are measured against this
    // value.
    const int64_t before = platform::Analytics::Count();
    computer->PostMatch();
    EXPECT_EQ(platform::Analytics::Count(), before);

    auto m = Fixture(MatchType::League, CompetitionType::League, "H");
    GiveCoach(*m->awayTeam, true, "Human");
    SetScore(*m, 2, 1);
    // Sent before the clubs' own post-match step recomputes the averages.
    m->homeTeam->averageSkill = 77;
    m->awayTeam->averageSkill = 44;
    // Read before PostMatch, so the expected event describes the teams as they stood when the
    // match ended.
    const std::string homeFormation = m->homeTeam->teamMatch.GetMatchFormationString();
    const std::string awayFormation = m->awayTeam->teamMatch.GetMatchFormationString();
    m->PostMatch();
    // Must hold before the last event is examined, otherwise the checks below could read an event
    // from elsewhere.
    ASSERT_EQ(platform::Analytics::Count(), before + 1);
    EXPECT_EQ(platform::Analytics::LastName(), "MatchEnded");
    const platform::Analytics::Entries expected = {{"Version", dm->GetGameVersion()},
                                                   {"HomeCoachHuman", "False"},
                                                   {"AwayCoachHuman", "True"},
                                                   {"HomeTeamSkill", "77"},
                                                   {"AwayTeamSkill", "44"},
                                                   {"HomeTeamFormation", homeFormation},
                                                   {"AwayTeamFormation", awayFormation},
                                                   {"Score", "2-1"}};
    EXPECT_EQ(platform::Analytics::LastEntries(), expected);
    EXPECT_EQ(m->homeTeam->averageSkill, 50) << "then recomputed from the squad";
    EXPECT_EQ(CountLogged(platform::LogLevel::Debug, "Analytics MatchEnded {Version="), 1);
}

TEST_F(PostMatchTest, EachClubRecordsItsDayPlayersCoachAndDismissalFlag) {
    auto m = Fixture(MatchType::League, CompetitionType::League);
    // Each club needs a calendar entry for this match beforehand, because the result is written
    // into it and FindEntry looks it up by the same day.
    for (const auto& club : {m->homeTeam, m->awayTeam})
        club->teamSeason.calendar->Add(
            std::make_shared<TeamCalendarEntry>(*m->calEntry, nullptr, club == m->homeTeam));
    m->attendance = 4000;
    m->homeTeam->stadium->SetNumberSeats(10000);
    m->awayTeam->stadium->SetNumberSeats(10000);
    // Kept for comparison: with equal stadiums on both sides, only the home one may change.
    const double awayOccupancy = m->awayTeam->stadium->OccupancyRate();
    SetScore(*m, 3, 1);
    const auto scorer = m->homeTeam->teamMatch.selectedPlayers->Player(5);
    // The goals are set by hand, as no minutes are played here. PostMatch has to carry them from
    // the match figures into the season and the history.
    scorer->playerMatch.goalsScored = 3;
    m->PostMatch();

    const auto homeDay = m->homeTeam->teamSeason.calendar->FindEntry(*m->calEntry);
    const auto awayDay = m->awayTeam->teamSeason.calendar->FindEntry(*m->calEntry);
    ASSERT_TRUE(homeDay && awayDay);
    EXPECT_TRUE(homeDay->played);
    EXPECT_EQ(homeDay->goalsFor, 3);
    EXPECT_EQ(homeDay->goalsAgainst, 1);
    EXPECT_TRUE(awayDay->played);
    EXPECT_EQ(awayDay->goalsFor, 1);
    EXPECT_EQ(awayDay->goalsAgainst, 3);
    EXPECT_NE(m->homeTeam->stadium->OccupancyRate(), 0.0) << "the home ground saw the crowd";
    EXPECT_EQ(m->awayTeam->stadium->OccupancyRate(), awayOccupancy);
    EXPECT_EQ(scorer->playerSeason.goalsScored[2], 3) << "the match's best-striker list";
    EXPECT_EQ(scorer->history.goalsScored, 3);
    EXPECT_TRUE(m->homeTeam->shallAnalyseCoachDismiss);
    EXPECT_TRUE(m->awayTeam->shallAnalyseCoachDismiss);
}

TEST_F(PostMatchTest, TheTicketPriceFollowsTheDivisionThePriceLevelAndTheMoneyRatio) {
    // With level 50 and ratio 1 the formula gives 104 x 0.25 x 50 / 20 = 65, which is then divided
    // by the ratio. Ratio 2 gives 32.5, cut to 32; ratio 1000 gives 0.065, raised to the minimum
    // of 1; ratio 0 counts as 0.01 and gives 6500. An infinite ratio also ends at 1, and one that
    // is not a number leaves 65.
    struct Case {
        int number;
        double priceLevel;
        double moneyRatio;
        int64_t price;
    };
    // The top division's first target is 99: (99 + 5) x 0.25 x level / 20. A division at the money ratio's
    // floor holds the float 0.01f widened, a little below 0.01: 14.82f / that is just above 1482.
    for (const Case c : {Case{1, 50, 1.0, 65}, Case{1, 50, 2.0, 32}, Case{1, 100, 1.0, 130},
                         Case{1, 50, 0.5, 130}, Case{1, 50, 1000.0, 1}, Case{1, 50, 0.0, 6500},
                         Case{2, 50, 1.0, 60}, Case{1, 11.4, static_cast<double>(0.01f), 1482},
                         Case{1, 50, HUGE_VAL, 1}, Case{1, 50, std::nan(""), 65}}) {
        // The price level is global, not part of the division, so each case sets it again before
        // the price is read.
        GameProperties::SetEconomy(c.priceLevel, 0.0);
        auto d = NewDivision(c.number);
        for (int i = 0; i < 8; ++i)
            d->AddTeam(NewTeam("D" + std::to_string(i)));
        d->ComputeTargetSkills();
        // The ratio is written through the same field listing a saved game uses, after the targets
        // are computed, so it can take values such as infinity.
        SetDoubleField set{"moneyRatio", c.moneyRatio};
        d->Fields(set);
        EXPECT_EQ(d->GetTicketPrice(), c.price) << c.number << " " << c.priceLevel << " " << c.moneyRatio;
    }

    // A fixture charges its clubs' division prices: the home one in the league, both in the cups.
    GameProperties::SetEconomy(50.0, 0.0);
    // This replaces the fixture's own division, and the economy is set back to level 50 first,
    // because the last case above left another state behind.
    division = NewDivision(1);
    for (int i = 0; i < 6; ++i)
        division->AddTeam(NewTeam("Filler " + std::to_string(i)));
    division->ComputeTargetSkills();
    // Each club's division price is 65, as in the first case above. The international cup charges
    // the sum of both, 130, the national cup less than that sum, and a friendly just 1.
    const struct {
        MatchType type;
        CompetitionType competition;
        int64_t price;
    } fixtures[] = {{MatchType::League, CompetitionType::League, 65},
                    {MatchType::CupSingleLeg, CompetitionType::NationalCup, 86},
                    {MatchType::CupFirstLeg, CompetitionType::InternationalCup, 130},
                    {MatchType::League, CompetitionType::None, 1}};
    for (const auto& f : fixtures) {
        auto m = Fixture(f.type, f.competition, std::string(EnumName(f.competition)));
        // The price is already there when the fixture has been built; no match step has run yet.
        EXPECT_EQ(m->ticketPrice, f.price) << EnumName(f.competition);
    }
}

} // namespace
} // namespace zorbalo
