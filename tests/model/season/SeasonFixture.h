// What the season-loop tests share: the screen fixture's harness, services and controller with the game's
// screens and scenes registered, a seeded new game started as the start menu starts one (the new game's task,
// the confirmation of the coaches, then the controller's load of the game scene), the frames of one season
// counted up to the frame in which it closes, and what a season leaves behind for comparing two runs.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/StartUpScenes.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfMatches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "model/season/GameManager.h"
#include "platform/engine/Time.h"
#include "platform/random/Random.h"
#include "platform/storage/DataFolder.h"
#include "ui/ScreenFixture.h"
#include "world/Calendars.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"
#include "world/LastWinnersRecord.h"
#include "world/ListOfDivisions.h"
#include "world/PlayerTransferEvent.h"

namespace zorbalo::testing {

// A screen on the canvas that shows (not being destroyed, not hidden): how often it was shown and how many
// frames each showing lasted.
struct Watched {
    platform::ObjectRef object;
    int frames = 0;
    int shown = 0;
    std::vector<int> lifetimes;

    // Follows the screen at the path after a frame; true in its answerAfter-th frame, when it may be answered.
    bool Follow(const char* path, int answerAfter) {
        platform::GameObject* now = UiHarness::Find(path);
        if (now && (now->IsDestroyed() || !now->activeInHierarchy())) now = nullptr;
        // A screen freed since shows as none: its frames end its life.
        if (now != object.Get() || (!now && frames > 0)) {
            if (frames > 0) lifetimes.push_back(frames);
            object = now ? now->Ref() : platform::ObjectRef();
            frames = 0;
            if (now) ++shown;
        }
        if (!now) return false;
        return ++frames == answerAfter;
    }
};

class SeasonTest : public ScreenTest {
protected:
    void SetUp() override { StartServices(); }
    void TearDown() override { StopServices(); }

    // The services as the first scene leaves them, the options at their defaults but for the headless
    // season's: computer speed 50, no news shown, no automatic save.
    void StartServices() {
        ZorbaloOptions::ResetToStartValues();
        ScreenTest::SetUp();
        StartUpScenes::Register();
        previousNamesPath_ = DataManager::CHANGEDNAMES_PATH;
        previousSavePath_ = DataManager::SAVELOAD_PATH;
        DataManager::CHANGEDNAMES_PATH = "no-names-file-for-this-test.csv";
        // The automatic saves go to a folder of the test's own.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        saveFolder = std::filesystem::temp_directory_path() /
                     ("zorbalo-season-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(saveFolder);
        DataManager::SAVELOAD_PATH = (saveFolder / "SaveGames").string();
        platform::DataFolder::SetFreeSpaceForTests(int64_t{1} << 40);
        // The data manager's start (the options read) comes first; the test's options after it.
        harness->RunFrames(1);
        ZorbaloOptions::ResetToStartValues();
        ZorbaloOptions::matchSpeedNoHuman = 50;
        ZorbaloOptions::simulationSkipCoachNewsDisplay = true;
        ZorbaloOptions::autoSave = false;
    }
    void StopServices() {
        DataManager::CHANGEDNAMES_PATH = previousNamesPath_;
        DataManager::SAVELOAD_PATH = previousSavePath_;
        platform::DataFolder::SetFreeSpaceForTests(std::nullopt);
        std::filesystem::remove_all(saveFolder);
        ScreenTest::TearDown();
        ZorbaloOptions::ResetToStartValues();
        Util::ResetState(0);
    }

    // A new game of the nation, seeded; before the game scene loads, `beforeScene` may change the world (a
    // human coach, say). The game scene's first frame is the next one.
    template <class F> void StartGame(const std::string& nation, int perDivision, int divisionsMax, uint64_t seed,
                                      F&& beforeScene) {
        Util::ResetState(seed);
        platform::Random::Seed(seed);
        // Object ids count on across games in one process; a replay starts them where the first run did.
        ZorObject::lastUsedID = 0;
        for (int c = 0; c < Calendars::NUM_CONFIGURATIONS; ++c)
            if (Calendars::divisionConfigurations[static_cast<size_t>(c)] == perDivision)
                dataManager->properties.divisionConfigurationIndex = c;
        ASSERT_EQ(dataManager->TeamsPerDivision(), perDivision);
        ZorbaloOptions::numDivisionsMax = divisionsMax;
        const platform::TaskRef newGame =
            platform::StartTask(platform::GameObject::Create("Canvas"), dataManager->NewGame(nation), "NewGame");
        ASSERT_TRUE(harness->RunUntil([&] { return newGame.IsDone(); }, 4));
        dataManager->StartUpNewGame();
        beforeScene();
        controller->StartUpNewGame();
        ASSERT_NE(GameManager::instance, nullptr) << "the game scene holds the season loop";
        sceneFirstFrame = platform::Time::frameCount + 1;
    }
    void StartGame(const std::string& nation, int perDivision, int divisionsMax, uint64_t seed) {
        StartGame(nation, perDivision, divisionsMax, seed, [] {});
    }

    // Frames until the season number rises (the frame in which the season closes), at most `limit`; the
    // frames run, or -1 when it did not close. `eachFrame` runs after every frame.
    template <class F> int RunSeason(F&& eachFrame, int limit = 80000) {
        const int season = dataManager->properties.currentSeasonNumber;
        for (int frames = 1; frames <= limit; ++frames) {
            harness->RunFrames(1);
            eachFrame();
            if (dataManager->properties.currentSeasonNumber != season) return frames;
        }
        return -1;
    }
    int RunSeason() {
        return RunSeason([] {});
    }

    // The world a season left: every division's clubs in order with their points and goals, the last
    // winners and the transfer log.
    std::string Fingerprint() const {
        std::string out;
        for (const auto& d : *dataManager->allDivisions) {
            const auto& division = static_cast<const Division&>(*d);
            out += fmt::format("D{}:", division.number);
            for (const auto& t : division.teams) {
                const auto& team = static_cast<const Team&>(*t);
                out += fmt::format("{}/{}/{}/{},", team.dbTeamID, team.teamSeason.points, team.teamSeason.goalsFor,
                                   team.Players()->Count());
            }
        }
        for (const auto& item : dataManager->properties.lastWinners)
            out += "W" + static_cast<const LastWinnersRecord&>(*item).ToSaveString() + ";";
        for (const auto& item : dataManager->properties.playerTransferEventList)
            out += "T" + static_cast<const PlayerTransferEvent&>(*item).ToSaveString() + ";";
        return out;
    }

    // Each coach's titles by competition.
    std::map<const Coach*, std::array<int32_t, 4>> Titles() const {
        std::map<const Coach*, std::array<int32_t, 4>> titles;
        for (const auto& item : *dataManager->allCoaches) {
            const auto& coach = static_cast<const Coach&>(*item);
            titles[&coach] = coach.titles;
        }
        return titles;
    }

    // The coaches with a CupWon event of that cup in the season.
    std::vector<const Coach*> CupWinnersByEvent(CompetitionType cup, int season) const {
        std::vector<const Coach*> coaches;
        for (const auto& item : *dataManager->allCoaches) {
            const auto& coach = static_cast<const Coach&>(*item);
            if (!coach.coachEvents) continue;
            for (const auto& e : *coach.coachEvents) {
                const auto& event = static_cast<const Coach::CoachEvent&>(*e);
                if (event.coachEventType != CoachEventType::CupWon || event.seasonNumber != season) continue;
                const auto& p = event.Parameters();
                if (!p.empty() && std::holds_alternative<CompetitionType>(p[0]) && std::get<CompetitionType>(p[0]) == cup)
                    coaches.push_back(&coach);
            }
        }
        return coaches;
    }

    std::vector<int> DivisionSizes() const {
        std::vector<int> sizes;
        for (const auto& d : *dataManager->allDivisions)
            sizes.push_back(static_cast<const Division&>(*d).teams.Count());
        return sizes;
    }

    int64_t PlayersInSquads() const {
        int64_t players = 0;
        for (const auto& t : *dataManager->allTeams)
            players += static_cast<const Team&>(*t).Players()->Count();
        return players;
    }

    int64_t sceneFirstFrame = 0;
    std::filesystem::path saveFolder;

private:
    std::string previousNamesPath_;
    std::string previousSavePath_;
};

} // namespace zorbalo::testing
