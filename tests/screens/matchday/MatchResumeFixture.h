// What the match summary's tests share: the match-day fixture's world (main divisions of computer clubs), the
// rewarded-video service, finished matches built by hand in the data manager's recorded matches (the clubs'
// scores, shoot-out states, first legs, events and gate as a played day leaves them), and the summary opened
// through the controller's routine from a task, as the season loop opens it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Match.h"
#include "model/Team.h"
#include "online/VideoAds.h"
#include "platform/engine/GameObject.h"
#include "platform/services/LocalRewardedVideo.h"
#include "screens/matchday/MatchDayFixture.h"
#include "screens/matchday/MatchEventPrefab.h"
#include "screens/matchday/MatchResumePrefab.h"
#include "screens/matchday/MatchResumeView.h"

namespace zorbalo::testing {

class MatchResumeTest : public MatchDayTest {
protected:
    static constexpr const char* kView = "_Canvas/MatchResumeView";

    void SetUp() override {
        MatchDayTest::SetUp();
        platform::LocalRewardedVideo::ResetForTests();
        platform::GameObject::Create("VideoAds")->AddComponent<VideoAds>();
        harness->RunFrames(1);
    }
    void TearDown() override {
        wait_ = {};
        platform::LocalRewardedVideo::ResetForTests();
        platform::LocalRewardedVideo::SetWindowedForTests(std::nullopt);
        MatchDayTest::TearDown();
    }

    // Two fresh clubs of a new main division, the home club's coach present when asked, the away club's too.
    std::pair<std::shared_ptr<Team>, std::shared_ptr<Team>> Clubs(bool homePresent, bool awayPresent) {
        auto division = std::make_shared<Division>(static_cast<int>(divisions.size()) + 1, DivisionType::Main);
        auto home = MakeClub(fmt::format("Casa {}", clubCount));
        auto away = MakeClub(fmt::format("Fora {}", clubCount));
        for (const auto& club : {home, away}) {
            division->AddTeam(club);
            club->teamSeason.leaguePosition = division->teams.Count();
        }
        division->ComputeTargetSkills();
        dataManager->allDivisions->Add(division);
        divisions.push_back(division);
        if (homePresent) MakePresent(*home);
        if (awayPresent) MakePresent(*away);
        return {home, away};
    }

    // A match of the type as the day leaves it for the summary: its score, in the recorded matches, its gate
    // booked as the match's end books it.
    std::shared_ptr<Match> Finished(MatchType type, CompetitionType competition, bool homePresent, bool awayPresent,
                                    int homeGoals, int awayGoals) {
        auto [home, away] = Clubs(homePresent, awayPresent);
        auto m = std::make_shared<Match>(home, away, std::make_shared<GlobalCalendarEntry>(type, competition, 2, false),
                                         2);
        home->PrepareMatch(*m);
        away->PrepareMatch(*m);
        m->PreMatch();
        home->teamMatch.goals = homeGoals;
        away->teamMatch.goals = awayGoals;
        m->PayTicketsToTeams();
        dataManager->recordedMatches->Add(m);
        return m;
    }

    // The controller's routine, started from a task as the season loop starts it; the summary has shown.
    void Open() {
        auto* host = platform::GameObject::Create("SeasonLoop");
        wait_ = platform::StartTask(host, controller->ShowMatchResumeView(), "SeasonLoop");
        harness->RunFrames(SHOW_FRAMES);
    }
    bool WaitEnded() const { return wait_.IsDone(); }

    // The summary open on the canvas (not closing), or nullptr.
    static MatchResumeView* View() {
        auto* view = UiHarness::FindComponent<MatchResumeView>(kView);
        return view && !view->IsClosed() && !view->gameObject()->IsDestroyed() ? view : nullptr;
    }
    static std::string Read(const std::string& path) { return UiHarness::ReadText(std::string(kView) + "/" + path); }
    static bool Shown(const std::string& path) {
        const platform::GameObject* o = UiHarness::Find(std::string(kView) + "/" + path);
        return o && o->activeInHierarchy();
    }
    // The live rows of the event list, top first.
    static std::vector<platform::GameObject*> EventRows() {
        std::vector<platform::GameObject*> rows;
        platform::GameObject* content = UiHarness::Find(std::string(kView) + "/Panel/Events/Viewport/Content");
        if (!content) return rows;
        for (int i = 0; i < content->ChildCount(); ++i)
            if (platform::GameObject* row = content->Child(i); !row->IsDestroyed()) rows.push_back(row);
        return rows;
    }
    bool PressNext() {
        const bool pressed = harness->Press(std::string(kView) + "/NextButton");
        harness->RunFrames(2);
        return pressed;
    }

private:
    platform::TaskRef wait_;
};

} // namespace zorbalo::testing
