// The match summary that follows a match day on which a coach present on this device played: one of his
// matches at a time on the summary panel, with Next to the following one, a share of the screen's picture and a
// rewarded video that pays the match's gate money a second time. Once no match is left it empties the data
// manager's recorded matches, sets isDone and closes. ScreenController::ShowMatchResumeView shows it for the
// season loop and waits until it is done.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class TemplateContext;
class Text;
} // namespace platform

class ListOfMatches;
class MatchResumePrefab;
struct ScreenShareOutcome;

class MatchResumeView : public ZorView {
public:
    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ComponentRef<MatchResumePrefab> panel;
    platform::ObjectRef nextButton;
    platform::ObjectRef shareButton;
    platform::ObjectRef videoAdButton;
    // The title bar's text: the shown match's competition and round.
    platform::ComponentRef<platform::Text> titleText;

    // ---- State --------------------------------------------------------------------------------------------
    // Set when no further match is left to show.
    bool isDone = false;
    std::shared_ptr<ListOfMatches> listOfMatches;
    // The match shown, -1 when none.
    int matchIndex = -1;
    std::string shareTitle = "Zorbalo";
    std::string shareDescription = "Results";
    bool videoAdWasActive = false;
    // The outcome of the last share (none before the first).
    std::shared_ptr<ScreenShareOutcome> lastShare;

    void Awake() override;
    // Removes the video handlers it may still have, so that a video ending later pays nothing.
    void OnDestroy() override;

    // Keeps the list and shows its first match of a present coach.
    void Initialize(std::shared_ptr<ListOfMatches> matches);
    // The first match of a present coach from `start` on, shown with the video offered when its gate can be
    // paid again; without one, the data manager's recorded matches are emptied, isDone set and the view closed.
    void SearchNext_HasPresentCoachTeam(int start);

    // Bound in the template.
    void NextButton();
    void ShareButton();
    void AskToShowAd();

    // The video and its two outcomes.
    void ShowAd();
    void AdSuccessfullySeen();
    void RemoveAdsCallbacks();

    // Whether a share is running.
    bool Sharing() const { return !shareTask_.IsDone(); }

    // Yields a frame at a time until the summary is done, its object is gone or the game stops.
    static platform::Task WaitUntilDone(platform::ObjectRef screen);

    // Fields: "panel", "nextButton", "shareButton", "videoAdButton", "titleText" (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    // Hides the buttons, shares the screen's picture and gives the buttons back on every path.
    platform::Task TakeSSAndShare();
    void ShowButtons(bool next, bool share, bool video);

    platform::TaskRef shareTask_;
};

} // namespace zorbalo
