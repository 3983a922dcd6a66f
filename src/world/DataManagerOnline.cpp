// The data manager's online operations: the human coaches' points to the world ranking with the user's consent,
// error reports, and server pages opened in the browser after the online check. Sends and pages run on the
// data manager's object, which lives for the whole process, so they outlive the screens that start them.
#include <fmt/format.h>

#include "foundation/BooleanObj.h"
#include "foundation/LanguageController.h"
#include "foundation/ScreenControllerInterface.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/Team.h"
#include "online/OnlineUtil.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlEscape.h"
#include "world/DataManager.h"

namespace zorbalo {
namespace {

ScreenControllerInterface* Screens() { return ScreenControllerInterface::instance; }

// One coach's outcome: the flag that makes him due again, and with showInfoAndWarnings the overlay hidden and
// the outcome's pop-up.
void PointsSent(bool showInfoAndWarnings, const std::shared_ptr<Coach>& coach, bool success) {
    if (showInfoAndWarnings && Screens()) {
        Screens()->HideLoadingView();
        if (success)
            Screens()->ShowDialogPopUp("RANKING_SEND_POINTS_SUCESS_TITLE", "RANKING_SEND_POINTS_SUCESS_DESC", {});
        else
            Screens()->ShowDialogPopUp("MENU_SEND_RANKING_POINTS", "RANKING_ERROR_SEND_POINTS", {});
    }
    coach->errorSendingPoints = !success;
}

platform::Task SendErrorRequest(std::string url) {
    std::unique_ptr<platform::net::HttpRequest> request = platform::net::HttpClient::Get(url);
    co_await request->Finished();
    if (!OnlineUtil::NoErrorsHappened(*request))
        platform::Log::Errorf("Error DataManager::SendError().\nURL:{}\nError:{}", url, request->Result().error);
}

} // namespace

void DataManager::UpdateCoachPointsInServer(bool newSeason, bool showInfoAndWarnings, bool forceSend) {
    platform::Log::Infof("DataManager.UpdateCoachPointsInServer(newSeason: {}, showInfoAndWarnings: {}, forceSend: {})",
                         newSeason, showInfoAndWarnings, forceSend);
    if (!ZorbaloOptions::playWorldRanking) return;
    const std::string url = ZorbaloUrlManager::GetCommandUrl("setcoachpoints", "asp") + "&nocrypt=1&nocs=1";
    const ListOfCoaches humans = allCoaches->GetAllHumanCoaches();
    for (int i = 0; i < humans.Count(); ++i) {
        const std::shared_ptr<Coach> coach = humans.Coach(i);
        if (!coach || !coach->ShouldSendSocialPoints(newSeason, forceSend)) continue;
        coach->CheckGUID();
        SetCoachPointsForm.coachguid = coach->MyGUID();
        SetCoachPointsForm.coachname = coach->Name();
        // At the season's end EndOfSeason has already added the season to totalSocialPoints.
        SetCoachPointsForm.coachpoints = newSeason ? coach->totalSocialPoints : coach->CurrentSocialPoints();
        const Team* club = coach->MyTeam();
        SetCoachPointsForm.coachteam = club ? club->Name() : std::string();
        if (showInfoAndWarnings && Screens()) Screens()->ShowLoadingView();
        OnlineUtil::SendPointsToServer<Coach>(
            gameObject(), url, SetCoachPointsForm, coach,
            [showInfoAndWarnings](std::shared_ptr<Coach> c) { PointsSent(showInfoAndWarnings, c, true); },
            [showInfoAndWarnings](std::shared_ptr<Coach> c) { PointsSent(showInfoAndWarnings, c, false); });
    }
}

void DataManager::CheckRankingPermission() {
    if (ZorbaloOptions::playWorldRanking) return;
    if (!Screens()) return;
    // The pop-up may outlive this object in a test: its actions find the data manager when pressed.
    Screens()->ShowThreeDialogPopUpRanking(
        LanguageController::Translate("COACH_WORLD_RANKING"), LanguageController::Translate("COACH_RANKING_CONFIRM"),
        [] {
            if (instance) instance->AcceptedRankingPermission();
        },
        [] {
            if (instance) instance->MoreInfoRankingPermission();
        });
}

void DataManager::AcceptedRankingPermission() {
    ZorbaloOptions::playWorldRanking = true;
    ZorbaloOptions::SaveOptions();
}

void DataManager::MoreInfoRankingPermission() {
    if (Screens()) Screens()->ShowScrollableTextView("COACH_WORLD_RANKING", "COACH_WORLD_RANKING_DESCRIPTION");
}

platform::Task DataManager::SendError(int32_t errorCode, std::string errorTitle, std::string errorMessage) {
    platform::Log::Infof("DataManager.SendError({}, \"{}\")", errorCode, errorTitle);
    std::string url = ZorbaloUrlManager::GetCommandUrl("senderror", "asp");
    url += fmt::format("&errorCode={}&errorTitle={}&errorMsg={}", errorCode,
                       platform::net::EscapeFormValue(errorTitle), platform::net::EscapeFormValue(errorMessage));
    co_await platform::StartTask(gameObject(), SendErrorRequest(std::move(url)), "DataManager.SendError");
}

platform::Task DataManager::OpenPage(std::string url) {
    if (Screens()) Screens()->ShowLoadingView();
    auto canConnect = std::make_shared<BooleanObj>(false);
    if (ZorbaloUrlManager::instance) co_await ZorbaloUrlManager::instance->CheckConnectionToMasterServer(canConnect);
    if (Screens()) Screens()->HideLoadingView();
    if (canConnect->Value())
        ZorbaloUrlManager::OpenUrl(url);
    else if (Screens())
        Screens()->ShowInfoPopUp("CONNECTION_FAILED", {});
}

platform::Task DataManager::OpenPageAppl(std::string linkKey) {
    platform::Log::Infof("DataManager.OpenPageAppl(\"{}\")", linkKey);
    co_await platform::StartTask(gameObject(), OpenPage(ZorbaloUrlManager::GetServerApplUrl(linkKey)),
                                 "DataManager.OpenPage");
}

} // namespace zorbalo
