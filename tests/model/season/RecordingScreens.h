// A screen controller for the season's unit tests: every operation the game layer calls does nothing and ends
// at once, and the ones the end of a season hands its results to record what they were given.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/ListOfParameters.h"
#include "foundation/ScreenControllerInterface.h"
#include "platform/engine/GameObject.h"

namespace zorbalo::testing {

// While one lives it is the controller reached through `instance`. The task methods co_return
// without awaiting anything, so code that awaits a screen never has to wait for a frame on its
// account.
class RecordingScreens : public ScreenControllerInterface {
public:
    // The newest object takes over `instance`, whatever was registered before it; nothing puts the
    // earlier one back.
    RecordingScreens() : host_(platform::GameObject::Create("RecordingScreens")) { instance = this; }
    // Clears the registration only while it is still this object's own, so that destroying an
    // older one leaves a newer one registered.
    ~RecordingScreens() {
        if (instance == this) instance = nullptr;
    }
    // A copy would share the host object and the records without being the registered instance.
    RecordingScreens(const RecordingScreens&) = delete;
    RecordingScreens& operator=(const RecordingScreens&) = delete;

    struct EndSeason {
        std::vector<std::shared_ptr<Team>> clubs; // winner, 2nd, 3rd, national cup, international cup, best attack
        // Negative until ShowEndSeasonView fills in the seconds it was given, so a default entry
        // can't pass for a real countdown.
        float secondsToClose = -1;
    };
    struct Form {
        std::string title;
        // Shared with the caller, not copied: changes made to the list after the call show up here
        // too.
        std::shared_ptr<ListOfParameters> list;
        float secondsToClose = -1;
        GridViewMode mode = GridViewMode::Enlarged;
    };
    std::vector<EndSeason> endSeasons;
    std::vector<Form> forms;
    // How often the season waited for the match summary.
    int matchResumes = 0;

    platform::GameObject* HostObject() override { return host_; }
    void ShowDialogPopUp(std::string_view, std::string_view, Action, Action) override {}
    void ShowDialogPopUp(std::string_view, std::string_view, Action) override {}
    void ShowInfoPopUp(std::string_view, Action) override {}
    void ShowThreeDialogPopUpRanking(std::string, std::string, Action, Action) override {}
    void ShowScrollableTextView(std::string_view, std::string_view) override {}
    void ShowLoadingView(std::optional<std::string>) override {}
    void HideLoadingView() override {}
    void SetAlpha(float) override {}
    platform::Task FadeBlack(float, bool) override { co_return; }
    void ShowMainMenu() override {}
    platform::Task ISelectLanguage(std::string, std::function<void(const std::string&)>,
                                   std::vector<std::string>) override {
        co_return;
    }
    // This overload records nothing; only the awaitable one below, which also takes a closing
    // time, adds to `forms`.
    void ShowParameterEditor(std::string_view, std::shared_ptr<ListOfParameters>,
                             std::function<void(ListOfParameters&)>, GridViewMode) override {}
    platform::Task ShowCoachEventView(CoachEventType, std::shared_ptr<Coach>, std::shared_ptr<Team>,
                                      std::shared_ptr<BooleanObj>, std::shared_ptr<BooleanObj>) override {
        co_return;
    }
    void ShowPlayerDetailsView(std::shared_ptr<Player>, PlayerDetailsCallback) override {}
    void ShowTeamView(std::shared_ptr<Team>, std::shared_ptr<Match>) override {}
    platform::Task ShowMatchesView() override { co_return; }
    platform::Task ShowMatchResumeView() override {
        ++matchResumes;
        co_return;
    }
    platform::Task ShowDivisionStandingsView(std::shared_ptr<Division>, std::shared_ptr<ListOfDivisions>, int, int,
                                             std::shared_ptr<Team>) override {
        co_return;
    }
    // The callback that would receive the edited list is dropped, so whoever opened the form is
    // never called back with changes.
    platform::Task ShowParameterEditor(std::string title, std::shared_ptr<ListOfParameters> list,
                                       std::function<void(ListOfParameters&)>, float secondsToClose,
                                       GridViewMode mode) override {
        forms.push_back({title, list, secondsToClose, mode});
        co_return;
    }
    platform::Task ShowEndSeasonView(std::shared_ptr<Team> a, std::shared_ptr<Team> b, std::shared_ptr<Team> c,
                                     std::shared_ptr<Team> d, std::shared_ptr<Team> e, std::shared_ptr<Team> f,
                                     float secondsToClose) override {
        // Keeps the six clubs in argument order, which is the order listed at EndSeason::clubs. A
        // null club stays in its place, so the indexes hold even when a cup had no winner.
        endSeasons.push_back({{a, b, c, d, e, f}, secondsToClose});
        co_return;
    }
    platform::Task ShowCoachScoreView() override { co_return; }
    platform::Task AnnounceCoachEvents() override { co_return; }
    platform::Task ShowCoachNews(float) override { co_return; }

    // Runs a task of the season to its end; these screens never wait, so it ends at once.
    bool Run(platform::Task task) { return platform::StartTask(host_, std::move(task), "test").IsDone(); }

private:
    // The object that Run starts its tasks on and HostObject hands to the game layer. The
    // destructor leaves it alone.
    platform::GameObject* host_;
};

} // namespace zorbalo::testing
