// The screen controller's coach news routines, defined beside the news screen: the game's news (nothing to
// show, or news the options say to skip, needs no screen) and a list of news on the screen, with its
// count-down and the wait on the back flag shared with the screen, run on the controller so that it also ends
// when the screen is gone. The screen destroys itself, and the list it showed is empty afterwards. Also the
// developer sample of news that the club screen's developer entries show.
#include <utility>

#include "foundation/ZorList.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "screens/matchday/CoachNewsView.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"

namespace zorbalo {

platform::Task ScreenController::ShowCoachNews(float secondsToClose) {
    if (!DataManager::instance) co_return;
    ZorLimitedList& news = DataManager::instance->properties.coachEventNews;
    if (news.Count() == 0) co_return;
    if (ZorbaloOptions::simulationSkipCoachNewsDisplay) {
        news.Clear();
        co_return;
    }
    // The game's own list, not a copy: closing the screen empties it. It is the data manager's, so the
    // pointer owns nothing.
    co_await ShowCoachNews(std::shared_ptr<ZorList>(std::shared_ptr<ZorList>(), &news), secondsToClose);
}

platform::Task ScreenController::ShowCoachNews(std::shared_ptr<ZorList> newsList, float secondsToClose) {
    auto* view = CreateScreen<CoachNewsView>(coachNewsViewPrefab19);
    if (!view) co_return;
    const platform::ObjectRef screen = view->gameObject()->Ref();
    view->Initialize(std::move(newsList));
    view->StartTimeToClose(secondsToClose);
    co_await platform::StartTask(gameObject(), CompetitionView::WaitForInput(view->backPressed, screen),
                                 "CoachNewsView.WaitForInput");
}

platform::Task ScreenController::ShowSimulatedCoachNews() {
    DataManager* data = DataManager::instance;
    if (!data || !data->allTeams || data->allTeams->Count() < 2 || !data->allCoaches) {
        platform::Log::Warning("ShowSimulatedCoachNews: a world with two clubs is needed for the sample");
        co_return;
    }
    const std::shared_ptr<Team> first = data->allTeams->Team(0);
    const std::shared_ptr<Team> second = data->allTeams->Team(1);
    auto news = std::make_shared<ZorList>();
    for (int round = 0; round < 3; ++round) {
        news->Add(std::make_shared<Coach::CoachEventNews>(first->Coach(), first, nullptr, true));
        news->Add(std::make_shared<Coach::CoachEventNews>(second->Coach(), second, nullptr, false));
        for (int c = 0; c < data->allCoaches->Count(); ++c) {
            const std::shared_ptr<Coach> coach = data->allCoaches->Coach(c);
            if (!coach || !coach->MyTeam()) continue;
            std::shared_ptr<Team> ownClub;
            for (int t = 0; t < data->allTeams->Count() && !ownClub; ++t)
                if (data->allTeams->Team(t).get() == coach->MyTeam()) ownClub = data->allTeams->Team(t);
            news->Add(std::make_shared<Coach::CoachEventNews>(second->Coach(), second, coach, ownClub,
                                                              nullptr, false));
            break;
        }
        const ListOfCoaches unemployed = data->allCoaches->GetAllUnemployedCoaches();
        if (unemployed.Count() > 0)
            news->Add(std::make_shared<Coach::CoachEventNews>(nullptr, nullptr, nullptr, second,
                                                              unemployed.Coach(0), false));
    }
    platform::Task shown = ShowCoachNews(news, 0.0f);
    co_await shown;
}

} // namespace zorbalo
