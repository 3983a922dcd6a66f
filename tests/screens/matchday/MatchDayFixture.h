// What the match-day screen tests share: the screen fixture's harness, services and controller with the
// game's screens registered, a world of main divisions of computer clubs, the day's fixtures in the data
// manager's list, and the day started from a task inside a frame as the season loop starts it, with the
// frame counted from there.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfMatches.h"
#include "model/ListOfPlayers.h"
#include "model/Match.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/random/Random.h"
#include "screens/RegisterScreens.h"
#include "screens/matchday/ListScreenChecks.h"
#include "screens/matchday/MatchesView.h"
#include "screens/matchday/SubstitutionsView.h"
#include "ui/ScreenFixture.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"
#include "world/ListOfDivisions.h"

namespace zorbalo::testing {

class MatchDayTest : public ScreenTest {
protected:
    void SetUp() override {
        ZorbaloOptions::ResetToStartValues();
        ScreenTest::SetUp();
        Util::ResetState(1234);
        platform::Random::Seed(1234);
        RegisterScreens();
        // The data manager's start (options read, cup lists made) runs before the first frame: the tests
        // change options and build the world after it.
        harness->RunFrames(1);
        ZorbaloOptions::ResetToStartValues();
        dataManager->properties.numStrikersLists = 8;
    }
    void TearDown() override {
        for (const auto& d : divisions)
            d->teams.Clear();
        divisions.clear();
        played.clear();
        view = {};
        minuteFrames.fill(0);
        finishedFrame = -1;
        frame = 0;
        dayEnded = false;
        clubCount = 0;
        lineUpScreens = 0;
        lastLineUp_ = {};
        ScreenTest::TearDown();
        ZorbaloOptions::ResetToStartValues();
        Util::ResetState(0);
    }

    // 3 keepers, 8 defenders, 8 midfielders and 6 forwards of mixed skills.
    std::shared_ptr<Team> MakeClub(const std::string& name) {
        const int index = clubCount++;
        static constexpr std::array<int, 4> kPerPosition = {3, 8, 8, 6};
        auto squad = std::make_shared<ListOfPlayers>();
        int n = 0;
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < kPerPosition[static_cast<size_t>(p)]; ++i, ++n)
                squad->Add(std::make_shared<Player>(fmt::format("Jogador {} {}", index, n), n % 9 == 0,
                                                    static_cast<PlayerPosition>(p), "ESP",
                                                    40 + (index * 7 + n * 13) % 50, index * 100 + n + 1));
        auto team = std::make_shared<Team>(index + 1, name, std::nullopt, "255,255,255", "40,90,150", 50,
                                           squad, "POR");
        team->SetCoach(std::make_shared<Coach>(fmt::format("Treinador {}", index), index + 1, 50));
        team->Players()->BeginSeason();
        return team;
    }

    // Main divisions numbered from 1 with their clubs, in the data manager's list.
    void MakeDivisions(int count, int clubsEach) {
        for (int d = 0; d < count; ++d) {
            auto division = std::make_shared<Division>(d + 1, DivisionType::Main);
            for (int c = 0; c < clubsEach; ++c) {
                auto club = MakeClub(fmt::format("Clube {}-{}", d + 1, c + 1));
                division->AddTeam(club);
                club->teamSeason.leaguePosition = c + 1;
            }
            division->ComputeTargetSkills();
            dataManager->allDivisions->Add(division);
            divisions.push_back(division);
        }
    }

    // The day's entry as the current calendar day, so that the screen has its title.
    std::shared_ptr<GlobalCalendarEntry> MakeEntry(MatchType type, CompetitionType competition) {
        auto entry = std::make_shared<GlobalCalendarEntry>(type, competition, 1, false);
        dataManager->properties.globalCalendar.Add(entry);
        dataManager->properties.gameDay.currentCalendarDay =
            dataManager->properties.globalCalendar.Count() - 1;
        return entry;
    }

    // A prepared fixture in the day's list.
    std::shared_ptr<Match> AddMatch(const std::shared_ptr<Team>& home, const std::shared_ptr<Team>& away,
                                    const std::shared_ptr<GlobalCalendarEntry>& entry) {
        auto m = std::make_shared<Match>(home, away, entry, 2);
        home->PrepareMatch(*m);
        away->PrepareMatch(*m);
        m->PreMatch();
        dataManager->allMatches->Add(m);
        played.push_back(m);
        return m;
    }

    // A league day: in every division, clubs 2i and 2i + 1 meet.
    void MakeLeagueDay(int divisionCount = 2, int clubsEach = 4) {
        MakeDivisions(divisionCount, clubsEach);
        const auto entry = MakeEntry(MatchType::League, CompetitionType::League);
        for (const auto& d : divisions)
            for (int c = 0; c + 1 < d->teams.Count(); c += 2)
                AddMatch(d->teams.Get(c), d->teams.Get(c + 1), entry);
    }

    // Cup ties of one main division's clubs, one match per pair.
    void MakeCupDay(int ties, MatchType type = MatchType::CupSingleLeg) {
        MakeDivisions(1, ties * 2);
        const auto entry = MakeEntry(type, CompetitionType::NationalCup);
        for (int c = 0; c + 1 < divisions[0]->teams.Count(); c += 2) {
            auto m = AddMatch(divisions[0]->teams.Get(c), divisions[0]->teams.Get(c + 1), entry);
            for (const auto& club : {m->homeTeam, m->awayTeam}) {
                dataManager->cupTeams[0]->Add(club);
                club->teamSeason.isInCup[0] = IsInCup::Playing;
            }
        }
    }

    static void MakePresent(Team& team) { team.SetCoach(std::make_shared<Coach>("Ana", 900, 50, true)); }

    // Starts the day from a task in the next frame: frame 0. The screen exists after.
    void StartDay() {
        auto* host = platform::GameObject::Create("SeasonLoop");
        platform::StartTask(host, StartInNextFrame(controller, &dayEnded), "SeasonLoop");
        harness->RunFrames(1);
        frame = 0;
        view =
            platform::ComponentRef<MatchesView>(UiHarness::FindComponent<MatchesView>("_Canvas/MatchesView"));
    }
    // The season loop's wait for the day, from the next frame on (MatchDayFixture.cpp).
    static platform::Task StartInNextFrame(ScreenController* controller, bool* done);

    // The next frame, counted. A line-up screen open after it is counted and, unless a test answers it
    // itself, left at once with its Done (which also runs a tap's play action that releases the clock).
    void Step() {
        harness->RunFrames(1);
        ++frame;
        if (auto* lineUp = UiHarness::FindComponent<SubstitutionsView>("_Canvas/SubstitutionsView");
            lineUp && !lineUp->IsClosed()) {
            if (lastLineUp_.Get() != lineUp->gameObject()) {
                lastLineUp_ = lineUp->gameObject()->Ref();
                ++lineUpScreens;
            }
            if (autoLeaveLineUps) lineUp->PlayPressed();
        }
    }

    // Frames until `done` (which a test's routine sets as the screen it waits for ends), at most to frame `limit`;
    // a tap on the screen's background (its top-left corner) in frame `tapAt`. The frame it ended in, or -1.
    int FrameOfEnd(int limit, int tapAt = -1) {
        while (!done && frame < limit) {
            if (frame + 1 == tapAt)
                harness->TapAt({5.0f, 5.0f});
            else
                harness->RunFrames(1);
            ++frame;
        }
        return done ? frame : -1;
    }

    // Frames until the screen reports every match finished (at most limit); the frames of each minute's
    // first showing and of the end are recorded.
    void RunDayToEnd(int limit = 20000) {
        int shown = view ? view->gameTime : 0;
        while (view && !view->allMatchesFinished && frame < limit) {
            Step();
            if (!view || view->allMatchesFinished) break;
            if (view->gameTime != shown) {
                shown = view->gameTime;
                minuteFrames[shown] = frame;
            }
        }
        // The screen is destroyed in the frame in which it reports the end, so a frame that leaves no screen
        // is that frame.
        if (finishedFrame < 0 && (!view || view->allMatchesFinished)) finishedFrame = frame;
    }

    // A summary of the matches played: every event and the score, for comparing two runs.
    std::vector<std::string> Results() const {
        std::vector<std::string> rows;
        for (const auto& m : played) {
            std::string row = m->GetDumpRow();
            for (const auto& e : m->eventList)
                row += fmt::format("|{}:{}:{}", e.gameTime, EnumName(e.eventType),
                                   e.player ? e.player->Name() : "");
            rows.push_back(row);
        }
        return rows;
    }

    std::vector<std::shared_ptr<Division>> divisions;
    std::vector<std::shared_ptr<Match>> played;
    platform::ComponentRef<MatchesView> view;
    std::array<int, 130> minuteFrames{};
    int finishedFrame = -1;
    int frame = 0;
    int clubCount = 0;
    bool dayEnded = false;
    // Set by a test's own routine when the screen it waits for is done (FrameOfEnd).
    bool done = false;
    // The line-up screens seen open after a step, and whether Step leaves them at once.
    int lineUpScreens = 0;
    bool autoLeaveLineUps = true;

private:
    platform::ObjectRef lastLineUp_;
};

} // namespace zorbalo::testing
