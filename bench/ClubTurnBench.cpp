// Speed of the club screen's turn at a phone's portrait size: the opening with a squad of 30 up to the frame
// after its rows are built (headless, so no text is rasterised), the same on a first open drawn by the software
// renderer with every text rasterised afresh, and a scripted whole turn (open, answer the dialogs, the best
// line-up, confirm) with its frames counted.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>

#include "ScreenWorld.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/Stadium.h"
#include "model/Team.h"
#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/club/TeamMainView.h"
#include "screens/matchday/SubstitutionsView.h"
#include "ui/DialogPopUpView.h"

using namespace zorbalo;
using zorbalo::bench::ScreenWorld;

namespace {

// The first club's coach present on this device, its match against the second club the day's first.
struct ClubTurnWorld : ScreenWorld {
    ClubTurnWorld() : ScreenWorld(2) {
        club = clubs[0];
        club->SetCoach(std::make_shared<Coach>("Rui Tavares", 900, 50, true));
        dm->allCoaches->Add(club->Coach());
        club->SetHistoryDataLength();
        club->InitBank(2000000);
        club->stadium->SetNumberSeats(25000);
        club->ResetNumPlayersAccountable();
        match = std::make_shared<Match>(club, clubs[1], entry, 2);
        club->PrepareMatch(*match);
        clubs[1]->PrepareMatch(*match);
        match->PreMatch();
        dm->allMatches->Add(match);
        dm->properties.gameDay.currentCalendarDay = dm->properties.globalCalendar.Count() - 1;
        // The season's sponsorship is paid: the openings measured show the screen alone, without its message.
        club->teamSeason.SetReceivedSponsorship(true);
    }
    static platform::GameObject* Canvas() { return ScreenController::instance->gameObject(); }
    template <class V> static V* Newest() {
        platform::GameObject* canvas = Canvas();
        for (int i = canvas->ChildCount() - 1; i >= 0; --i)
            if (platform::GameObject* child = canvas->Child(i); !child->IsDestroyed())
                if (V* view = child->GetComponent<V>()) return view;
        return nullptr;
    }
    // Whether a screen has passed its reveal, as a player who waits to see it.
    static bool Visible(const ZorView* view) {
        const auto* group = view ? view->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr;
        return group && group->alpha >= 1.0f;
    }
    // Answers the newest pop-up: OK when it has one, else no. False when none is open.
    static bool AnswerNewestPopUp() {
        DialogPopUpView* popUp = Newest<DialogPopUpView>();
        if (!popUp) return false;
        const platform::Button* ok = popUp->okButton.Get();
        if (ok && ok->gameObject()->activeInHierarchy())
            popUp->OkPressed();
        else
            popUp->NoPressed();
        return true;
    }
    // Everything the turn left on the canvas goes, with the frame that frees it.
    void Clear() {
        while (AnswerNewestPopUp()) {}
        if (TeamMainView* view = Newest<TeamMainView>()) platform::GameObject::Destroy(view->gameObject());
        ScreenController::instance->HideLoadingView();
        platform::Engine::RunFrame();
        club->teamMatch.SetPrepared(false);
    }
    // The opening up to the frame after the rows were built; its frames, or -1.
    TeamMainView* OpenToFirstFrameWithRows(int& frames) {
        ScreenController::instance->ShowTeamView(club, match);
        TeamMainView* view = Newest<TeamMainView>();
        frames = 0;
        while (view && !view->listFilled && frames < 10) {
            platform::Engine::RunFrame();
            ++frames;
        }
        platform::Engine::RunFrame();
        ++frames;
        return view && view->listFilled ? view : nullptr;
    }
    std::shared_ptr<Team> club;
    std::shared_ptr<Match> match;
};

} // namespace

static void BM_ClubScreenOfASquadOf30OpenedToItsFirstFrameWithRows(benchmark::State& state) {
    ClubTurnWorld world;
    int frames = 0;
    for (auto _ : state) {
        if (!world.OpenToFirstFrameWithRows(frames)) state.SkipWithError("the rows were never built");
        state.PauseTiming();
        world.Clear();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["rows"] = static_cast<double>(world.club->Players()->Count());
}
BENCHMARK(BM_ClubScreenOfASquadOf30OpenedToItsFirstFrameWithRows)->Unit(benchmark::kMillisecond);

// A first open drawn by the software renderer, its texts rasterised afresh: the screen is drawn in the first frame
// in which it is visible (its reveal over). "openMs" is the opening through that frame's update, "drawMs" the
// draw with the rasterisation of its texts. In a new world the font files are opened at every size the texts
// try; with `fontsLoaded` a club screen was opened and drawn once before, on another renderer, as the game's
// earlier screens leave the fonts loaded, so that only the rasterisation of this screen's texts is counted.
static void FirstOpenToFirstDrawnFrame(benchmark::State& state, bool fontsLoaded) {
    ClubTurnWorld world;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* warmUp = SDL_CreateSoftwareRenderer(surface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    int frames = 0;
    const auto openUntilVisible = [&] {
        TeamMainView* view = world.OpenToFirstFrameWithRows(frames);
        while (view && !ClubTurnWorld::Visible(view) && frames < 60) {
            platform::Engine::RunFrame();
            ++frames;
        }
        if (!ClubTurnWorld::Visible(view)) state.SkipWithError("the screen never became visible");
    };
    if (fontsLoaded) {
        platform::Renderer::Attach(warmUp);
        openUntilVisible();
        platform::Renderer::DrawFrame();
        world.Clear();
    }
    platform::Renderer::Attach(renderer);
    const int64_t rasterised = platform::Renderer::TextRasterisations();
    double openMs = 0, drawMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        openUntilVisible();
        const auto t1 = std::chrono::steady_clock::now();
        platform::Renderer::DrawFrame();
        openMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
        drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count();
    }
    state.counters["frames"] = frames;
    state.counters["openMs"] = openMs;
    state.counters["drawMs"] = drawMs;
    state.counters["texts"] = static_cast<double>(platform::Renderer::TextRasterisations() - rasterised);
    platform::Renderer::Attach(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyRenderer(warmUp);
    SDL_FreeSurface(surface);
}

static void BM_ClubScreenFirstOpenToItsFirstDrawnFrame(benchmark::State& state) {
    FirstOpenToFirstDrawnFrame(state, false);
}
BENCHMARK(BM_ClubScreenFirstOpenToItsFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

static void BM_ClubScreenFirstOpenWithTheFontsLoaded(benchmark::State& state) {
    FirstOpenToFirstDrawnFrame(state, true);
}
BENCHMARK(BM_ClubScreenFirstOpenWithTheFontsLoaded)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// Open, answer the dialogs newest first (the sponsorship's message), the best line-up, confirm: frames until the
// club is prepared and the screen is gone.
static void BM_ClubTurnScriptedFromOpenToHandBack(benchmark::State& state) {
    ClubTurnWorld world;
    world.club->teamSeason.SetReceivedSponsorship(false);
    int frames = 0;
    int dialogs = 0;
    for (auto _ : state) {
        ScreenController::instance->ShowTeamView(world.club, world.match);
        frames = 0;
        dialogs = 0;
        bool picked = false;
        while ((!world.club->teamMatch.Prepared() || ClubTurnWorld::Newest<TeamMainView>()) && frames < 200) {
            platform::Engine::RunFrame();
            ++frames;
            TeamMainView* view = ClubTurnWorld::Newest<TeamMainView>();
            if (!picked && !ClubTurnWorld::Visible(view)) continue;
            if (ClubTurnWorld::AnswerNewestPopUp()) {
                ++dialogs;
                continue;
            }
            if (SubstitutionsView* lineUp = ClubTurnWorld::Newest<SubstitutionsView>()) {
                if (ClubTurnWorld::Visible(lineUp)) lineUp->PlayPressed();
                continue;
            }
            if (view && !picked) {
                view->FormationSelected(-1);
                picked = true;
            }
        }
        state.PauseTiming();
        if (!world.club->teamMatch.Prepared()) state.SkipWithError("the turn never ended");
        world.Clear();
        // Every turn measured pays the sponsorship and has its message to answer.
        world.club->teamSeason.SetReceivedSponsorship(false);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["dialogs"] = dialogs;
}
BENCHMARK(BM_ClubTurnScriptedFromOpenToHandBack)->Unit(benchmark::kMillisecond);
