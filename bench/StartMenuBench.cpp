// Speed of the start menu and the new-game set-up, headless at a phone's size (540 x 960; headless draws no
// text): the whole road of a new game of the largest nation (the menu, the league picker's OK, a typed coach
// with a drawn club, the game scene loaded), the menu scene's load through its first frame drawn by the
// software renderer, the opening of the league picker, and the fill of the club panel with every club of the
// largest nation.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/StartUpScenes.h"
#include "foundation/LanguageController.h"
#include "foundation/ZorbaloOptions.h"
#include "model/ListOfTeams.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Template.h"
#include "screens/frontend/CoachesView.h"
#include "screens/frontend/MenuManager.h"
#include "ui/PickerScrollList.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"

using namespace zorbalo;
using platform::Engine;
using platform::GameObject;

namespace {

// The first scene's services, the screen controller, the two start-up scenes and a game scene that holds
// nothing (the season loop's own scene is not what is measured), at a phone's size.
struct MenuWorld {
    MenuWorld() {
        platform::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "resources");
        platform::Log::SetStderrLevel(platform::LogLevel::Error);
        Engine::Init({.headless = true, .fixedStep = 1.0 / 64});
        platform::Screen::width = 540;
        platform::Screen::height = 960;
        StartUpScenes::Register();
        if (!Engine::HasScene(ScreenController::GAME_SCENE))
            Engine::RegisterScene(std::string(ScreenController::GAME_SCENE), [] {});
        GameObject::Create("LanguageController")->AddComponent<LanguageController>()->SetLanguage("EN");
        dm = GameObject::Create("DataManager")->AddComponent<DataManager>();
        platform::Template::Instantiate("ScreenController", nullptr);
        Engine::RunFrame(); // the data manager's start
        // No question about the first club: it is drawn.
        ZorbaloOptions::SetFlag(ZorbaloOptions::Flags::askChooseInitialTeam, false);
        ZorbaloOptions::chooseInitialTeam = false;
        ZorbaloOptions::retrieveInfoInterval = 1 << 30;
    }
    ~MenuWorld() {
        ZorbaloOptions::ResetToStartValues();
        Engine::Shutdown();
    }
    MenuWorld(const MenuWorld&) = delete;
    MenuWorld& operator=(const MenuWorld&) = delete;

    // The menu scene loaded and started; its menu.
    MenuManager* OpenMenu(int& frames) {
        ScreenController::instance->ShowMainMenu();
        MenuManager* menu = nullptr;
        while (!menu && frames < 1000) {
            Engine::RunFrame();
            ++frames;
            if (GameObject* canvas = Engine::Find(ScreenController::START_MENU_CANVAS))
                menu = canvas->GetComponent<MenuManager>();
        }
        return menu;
    }
    // The menu opened for a benchmark that only works on it, or none with the run marked as failed.
    MenuManager* OpenMenuFor(benchmark::State& state) {
        int frames = 0;
        MenuManager* menu = OpenMenu(frames);
        if (!menu) state.SkipWithError("the menu never opened");
        return menu;
    }
    template <class F> static bool RunUntil(F&& done, int& frames, int limit = 2000) {
        for (int i = 0; i < limit && !done(); ++i, ++frames) Engine::RunFrame();
        return done();
    }
    static void PickLeague(MenuManager& menu, const std::string& code) {
        for (size_t i = 0; i < menu.possibleLeagues.size(); ++i)
            if (menu.possibleLeagues[i].first == code) menu.leaguePickerScroll->ScrollToItem(static_cast<int>(i));
    }
    static std::string LargestNation(const MenuManager& menu) {
        std::string largest;
        int most = 0;
        for (const auto& [code, clubs] : menu.possibleLeagues)
            if (clubs > most) {
                most = clubs;
                largest = code;
            }
        return largest;
    }
    static CoachesView* Coaches() {
        GameObject* screen = ScreenController::instance->coachesViewObj.Get();
        return screen && !screen->IsDestroyed() ? screen->GetComponent<CoachesView>() : nullptr;
    }

    DataManager* dm = nullptr;
};

} // namespace

// Menu, Play, the largest nation's league, OK, a typed coach with a drawn club, Play, and the game scene.
static void BM_NewGameRoadOfTheLargestNation(benchmark::State& state) {
    MenuWorld world;
    int frames = 0;
    std::string nation;
    for (auto _ : state) {
        frames = 0;
        MenuManager* menu = world.OpenMenu(frames);
        if (!menu) {
            state.SkipWithError("the menu never opened");
            break;
        }
        menu->PlayPressed();
        world.RunUntil([menu] { return menu->leaguePanel->activeSelf(); }, frames);
        nation = MenuWorld::LargestNation(*menu);
        MenuWorld::PickLeague(*menu, nation);
        world.RunUntil([menu] { return menu->leaguePickerScroll->Settled(); }, frames);
        menu->LeagueSelected();
        world.RunUntil([] { return !ScreenController::instance->currentLoadingScreen.Get(); }, frames);
        CoachesView* coaches = MenuWorld::Coaches();
        if (!coaches) {
            state.SkipWithError("the coaches screen never opened");
            break;
        }
        coaches->coachName = "Bench Coach";
        coaches->coachGuid.clear();
        coaches->AddHumanCoach();
        coaches->PlayPressed();
        world.RunUntil([] { return Engine::ActiveSceneName() == ScreenController::GAME_SCENE; }, frames);
        if (Engine::ActiveSceneName() != ScreenController::GAME_SCENE) {
            state.SkipWithError("the game scene never loaded");
            break;
        }
    }
    state.counters["frames"] = frames;
    state.counters["clubs"] = world.dm->allTeams->Count();
    state.SetLabel(nation);
}
BENCHMARK(BM_NewGameRoadOfTheLargestNation)->Unit(benchmark::kMillisecond);

// The menu scene's load through its first frame drawn by the software renderer at 540 x 960, every text
// rasterised afresh: one iteration in a new world and renderer per repetition.
static void BM_StartMenuStartToItsFirstDrawnFrame(benchmark::State& state) {
    MenuWorld world;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    platform::Renderer::Attach(renderer);
    const int64_t rasterised = platform::Renderer::TextRasterisations();
    double frameMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        ScreenController::instance->ShowMainMenu();
        Engine::RunFrame();
        frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        platform::Renderer::DrawFrame();
    }
    state.counters["frameMs"] = frameMs;
    if (!Engine::Find(ScreenController::START_MENU_CANVAS)) state.SkipWithError("no menu after a frame");
    state.counters["texts"] = static_cast<double>(platform::Renderer::TextRasterisations() - rasterised);
    platform::Renderer::Attach(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_StartMenuStartToItsFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(10);

// The league picker's opening: the nations counted from the club files, their twelve entries and the sliders.
static void BM_OpenTheLeaguePicker(benchmark::State& state) {
    MenuWorld world;
    MenuManager* menu = world.OpenMenuFor(state);
    if (!menu) return;
    for (auto _ : state) {
        menu->ShowLeaguePopUp();
        state.PauseTiming();
        Engine::RunFrame(); // frees the entries replaced
        state.ResumeTiming();
    }
    state.counters["entries"] = static_cast<double>(menu->possibleLeagues.size());
}
BENCHMARK(BM_OpenTheLeaguePicker)->Unit(benchmark::kMillisecond);

// The club panel filled with every main and regional club of the largest nation, without text rasterisation.
static void BM_FillTheClubPanelOfTheLargestNation(benchmark::State& state) {
    MenuWorld world;
    MenuManager* menu = world.OpenMenuFor(state);
    if (!menu) return;
    menu->ShowLeaguePopUp();
    const std::string nation = MenuWorld::LargestNation(*menu);
    world.dm->properties.divisionConfigurationIndex = 3;
    ZorbaloOptions::numDivisionsMax = ZorbaloOptions::NUM_DIVISIONS_MAX;
    world.dm->BuildNewGame(nation);
    platform::StartTask(ScreenController::instance->gameObject(),
                        ScreenController::instance->ShowCoachesView({}, {}), "bench.ShowCoachesView");
    Engine::RunFrame();
    CoachesView* coaches = MenuWorld::Coaches();
    ZorbaloOptions::chooseInitialTeam = true;
    ListOfTeams candidates = CoachesView::ClubCandidates();
    candidates.SortByName();
    for (auto _ : state) {
        coaches->FillTeamPanel(candidates);
        state.PauseTiming();
        Engine::RunFrame(); // frees the rows replaced
        state.ResumeTiming();
    }
    state.counters["clubs"] = candidates.Count();
    state.SetLabel(nation);
}
BENCHMARK(BM_FillTheClubPanelOfTheLargestNation)->Unit(benchmark::kMillisecond);
