// The match summary: the search for the next match of a present coach, Next, the share of the screen's picture
// and the rewarded video that doubles the shown match's gate money.
#include "screens/matchday/MatchResumeView.h"

#include <utility>

#include "model/ListOfMatches.h"
#include "model/Match.h"
#include "online/VideoAds.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/matchday/MatchResumePrefab.h"
#include "ui/ScreenController.h"
#include "ui/ScreenShare.h"
#include "world/DataManager.h"
#include "world/GlobalCalendar.h"

namespace zorbalo {

using platform::GameObject;

namespace {

constexpr const char* kSeenHandler = "AdSuccessfullySeen";
constexpr const char* kNotSeenHandler = "RemoveAdsCallbacks";

bool Active(const platform::ObjectRef& object) {
    const GameObject* o = object.Get();
    return o && o->activeSelf();
}

void SetActive(const platform::ObjectRef& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

} // namespace

void MatchResumeView::Awake() {
    RegisterHandler("NextButton", [this] { NextButton(); });
    RegisterHandler("ShareButton", [this] { ShareButton(); });
    RegisterHandler("AskToShowAd", [this] { AskToShowAd(); });
}

void MatchResumeView::OnDestroy() {
    if (VideoAds* ads = VideoAds::instance) {
        ads->adSuccessfullySeen.RemoveOwner(this);
        ads->adNotSeen.RemoveOwner(this);
    }
}

void MatchResumeView::Initialize(std::shared_ptr<ListOfMatches> matches) {
    listOfMatches = std::move(matches);
    ResetView();
    SearchNext_HasPresentCoachTeam(0);
}

void MatchResumeView::SearchNext_HasPresentCoachTeam(int start) {
    matchIndex = -1;
    const int count = listOfMatches ? listOfMatches->Count() : 0;
    for (int i = start < 0 ? 0 : start; i < count; ++i) {
        const std::shared_ptr<Match> match = listOfMatches->Match(i);
        if (!match || !match->HasPresentCoach()) continue;
        MatchResumePrefab* summary = panel.Get();
        if (summary) summary->Initialize(match);
        if (platform::Text* title = titleText.Get(); title && match->calEntry) title->text = match->calEntry->GetTitle();
        // The video is offered only where it pays: a present coach's club took gate money from the match.
        SetActive(videoAdButton, summary && summary->CanDoubleMoney());
        matchIndex = i;
        return;
    }
    if (DataManager* dm = DataManager::instance) dm->recordedMatches->Clear();
    isDone = true;
    // Done is done: the summary closes, so that no match can be shown (and claimed) again.
    Close();
}

void MatchResumeView::NextButton() {
    if (isDone || Sharing()) return;
    SearchNext_HasPresentCoachTeam(matchIndex + 1);
}

// ---- The share -------------------------------------------------------------------------------------------

void MatchResumeView::ShareButton() {
    if (isDone || Sharing()) return;
    shareTask_ = StartCoroutine(TakeSSAndShare(), "MatchResumeView.TakeSSAndShare");
}

void MatchResumeView::ShowButtons(bool next, bool share, bool video) {
    SetActive(nextButton, next);
    SetActive(shareButton, share);
    SetActive(videoAdButton, video);
}

platform::Task MatchResumeView::TakeSSAndShare() {
    videoAdWasActive = Active(videoAdButton);
    ShowButtons(false, false, false);
    lastShare = std::make_shared<ScreenShareOutcome>();
    // The share draws the frame it reads and shows its own error pop-up; the buttons come back either way, or a
    // failed share would leave the season waiting on a summary without its Next.
    co_await ShareScreenPicture(shareTitle, shareDescription, lastShare);
    ShowButtons(true, true, videoAdWasActive);
}

// ---- The video bonus -------------------------------------------------------------------------------------

void MatchResumeView::AskToShowAd() {
    ScreenController* controller = ScreenController::instance;
    if (!controller || isDone) return;
    const platform::ObjectRef self = gameObject()->Ref();
    controller->ShowDialogPopUp("VIDEO_BONUS_TITLE", "VIDEO_BONUS_DOUBLE_REVENUE", [this, self] {
        if (self.Alive() && !IsClosed()) ShowAd();
    }, [] {});
}

void MatchResumeView::ShowAd() {
    VideoAds* ads = VideoAds::instance;
    if (!ads) return; // no service: no video, nothing paid
    ads->adSuccessfullySeen.Add(this, kSeenHandler, [this] { AdSuccessfullySeen(); });
    ads->adNotSeen.Add(this, kNotSeenHandler, [this] { RemoveAdsCallbacks(); });
    ads->ShowAd();
}

void MatchResumeView::AdSuccessfullySeen() {
    RemoveAdsCallbacks();
    if (MatchResumePrefab* summary = panel.Get()) summary->GiveDoubleMoney();
    SetActive(videoAdButton, false);
    if (ScreenController* controller = ScreenController::instance)
        controller->ShowDialogPopUp("VIDEO_BONUS_TITLE", "VIDEO_BONUS_DOUBLE_REVENUE_CONFIRM", Action{});
}

void MatchResumeView::RemoveAdsCallbacks() {
    if (VideoAds* ads = VideoAds::instance) {
        ads->adSuccessfullySeen.Remove(this, kSeenHandler);
        ads->adNotSeen.Remove(this, kNotSeenHandler);
    }
}

// ---- The season loop's wait ------------------------------------------------------------------------------

platform::Task MatchResumeView::WaitUntilDone(platform::ObjectRef screen) {
    while (true) {
        const GameObject* object = screen.Get();
        if (!object || object->IsDestroyed()) co_return;
        const auto* view = object->GetComponent<MatchResumeView>();
        if (!view || view->isDone) co_return;
        if (DataManager::instance && DataManager::instance->stopZorbalo) co_return;
        co_await platform::NextFrame{};
    }
}

void MatchResumeView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("panel", panel);
    f.RefObject("nextButton", nextButton);
    f.RefObject("shareButton", shareButton);
    f.RefObject("videoAdButton", videoAdButton);
    f.Ref("titleText", titleText);
    ReportUnknownFields(fields, ctx, {"panel", "nextButton", "shareButton", "videoAdButton", "titleText"});
}

} // namespace zorbalo
