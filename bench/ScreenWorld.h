// The world of the screen benchmarks: the league world with the game's screens registered, the English texts
// and the screen controller's canvas at a phone's size, and the match-day screen's day opened and run through
// the controller's routine.
#pragma once

#include "LeagueWorld.h"
#include "foundation/LanguageController.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/ui/Template.h"
#include "screens/RegisterScreens.h"
#include "screens/matchday/MatchesView.h"
#include "ui/ScreenController.h"
#include "world/LoadLogosAndShirts.h"

namespace zorbalo::bench {

// The league world with the screens registered and the screen controller's canvas, at a phone's size.
struct ScreenWorld : LeagueWorld {
    explicit ScreenWorld(int divisionCount) : LeagueWorld(divisionCount) {
        RegisterScreens();
        platform::GameObject::Create("LanguageController")
            ->AddComponent<LanguageController>()
            ->SetLanguage("EN");
        platform::Screen::width = 540;
        platform::Screen::height = 960;
        platform::Template::Instantiate("ScreenController", nullptr);
        platform::Engine::RunFrame(); // the data manager's start
        // The game's catalogue of logos and shirts, loaded at once rather than after its delay.
        platform::GameObject::Create("LoadLogosAndShirts")->AddComponent<LoadLogosAndShirts>()->LoadEverything();
        ZorbaloOptions::matchSpeedNoHuman = 50;
        dm->properties.globalCalendar.Add(entry);
    }
    ~ScreenWorld() { ZorbaloOptions::ResetToStartValues(); }

    // A new day in the data manager's list and the controller's routine started over it; its screen.
    MatchesView* OpenDay(platform::TaskRef& routine) {
        ResetDay();
        MakeDay(*dm->allMatches);
        routine = platform::StartTask(ScreenController::instance->gameObject(),
                                      ScreenController::instance->ShowMatchesView(), "bench.ShowMatchesView");
        platform::GameObject* canvas = ScreenController::instance->gameObject();
        return canvas->NewestChild() ? canvas->NewestChild()->GetComponent<MatchesView>() : nullptr;
    }
    // Frames until the routine ends (the day's screen is freed at the end of the last one).
    static int RunDay(const platform::TaskRef& routine) {
        int frames = 0;
        while (!routine.IsDone() && frames < 100000) {
            platform::Engine::RunFrame();
            ++frames;
        }
        return frames;
    }
};


} // namespace zorbalo::bench
