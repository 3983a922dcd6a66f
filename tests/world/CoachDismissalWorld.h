// A small world of the coach market on the data manager, for the dismissal and substitute-search tests: main
// divisions of eight clubs, clubs with a computer or human coach at a chosen league place, morale and number
// of matches, unemployed coaches, and readable forms of what a dismissal leaves behind (the news of the day
// and each coach's career events).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/ZorList.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Task.h"
#include "world/Calendars.h"
#include "world/DataManager.h"
#include "world/Division.h"

namespace zorbalo::testing {

class CoachDismissalWorld {
public:
    explicit CoachDismissalWorld(DataManager& dm) : dm_(dm) {
        for (int i = 0; i < DataManager::NUM_DIVISION_CONFIGURATIONS; ++i)
            if (Calendars::TeamsInConfiguration(i) == 8) dm_.properties.divisionConfigurationIndex = i;
    }

    // Main division n (1 is the top), made on first use.
    Division& MainDivision(int number) {
        while (static_cast<int>(divisions_.size()) < number)
            divisions_.push_back(
                std::make_shared<Division>(static_cast<int>(divisions_.size()) + 1, DivisionType::Main));
        return *divisions_[static_cast<size_t>(number - 1)];
    }

    // A club of the world in division `division` at that league place, with its own coach ("<name> coach").
    // Flagged as having played unless told otherwise.
    std::shared_ptr<Team> Club(const std::string& name, int division, int position, int morale, int matches,
                               double coachSkill = 50, bool human = false, bool played = true) {
        auto team = std::make_shared<Team>(7, name, std::nullopt, "255,255,255", "0,0,0", 50,
                                           std::make_shared<ListOfPlayers>(), "POR");
        auto coach = NewCoach(name + " coach", coachSkill, human);
        team->SetCoach(coach);
        coach->matchesInTeam = matches;
        team->morale = morale;
        team->averageSkill = 50;
        team->shallAnalyseCoachDismiss = played;
        Division& league = MainDivision(division);
        league.teams.Add(team);
        team->division = &league;
        team->teamSeason.leaguePosition = position;
        dm_.allTeams->Add(team);
        return team;
    }

    std::shared_ptr<Coach> Unemployed(const std::string& name, double skill = 50, bool human = false) {
        return NewCoach(name, skill, human);
    }

    // Frames until the task has ended (at most `limit`); whether it did.
    static bool RunUntilDone(const platform::TaskRef& task, int limit = 2000) {
        for (int i = 0; i < limit && !task.IsDone(); ++i)
            platform::Engine::RunFrame();
        return task.IsDone();
    }

    // The day's news, one line each: "Fired a@A", "Resigned a@A", "Invited b A<-B", "Hired u@B".
    std::vector<std::string> News() const {
        std::vector<std::string> lines;
        for (const auto& item : dm_.properties.coachEventNews) {
            const auto& news = static_cast<const Coach::CoachEventNews&>(*item);
            switch (news.GetNewsType()) {
            case CoachNewsType::Fired:
            case CoachNewsType::Resigned:
                lines.push_back(fmt::format("{} {}@{}", news.IsResign() ? "Resigned" : "Fired",
                                            news.CoachFired()->Name(), news.TeamFired()->Name()));
                break;
            case CoachNewsType::Invited:
                lines.push_back(fmt::format("Invited {} {}<-{}", news.CoachInvited()->Name(),
                                            news.TeamFired()->Name(), news.TeamInvited()->Name()));
                break;
            case CoachNewsType::Hired:
                lines.push_back(
                    fmt::format("Hired {}@{}", news.CoachHired()->Name(), news.TeamInvited()->Name()));
                break;
            default:
                lines.push_back("unexpected news item " + news.ToSaveString());
            }
        }
        return lines;
    }

    // A coach's career events, one line each: "Fired A".
    static std::vector<std::string> Events(const Coach& coach) {
        std::vector<std::string> lines;
        for (const auto& item : *coach.coachEvents) {
            const auto& event = static_cast<const Coach::CoachEvent&>(*item);
            const auto* club = event.Parameters().empty()
                                   ? nullptr
                                   : dynamic_cast<const Team*>(ParameterObject(event.Parameters()[0]));
            lines.push_back(fmt::format("{} {}", EventName(event.coachEventType), club ? club->Name() : "-"));
        }
        return lines;
    }

    // Each club's coach, "club=coach", in the world's order.
    std::vector<std::string> Coaches() const {
        std::vector<std::string> lines;
        for (const auto& item : *dm_.allTeams) {
            const auto& team = static_cast<const Team&>(*item);
            lines.push_back(team.Name() + "=" + (team.Coach() ? team.Coach()->Name() : "-"));
        }
        return lines;
    }

private:
    std::shared_ptr<Coach> NewCoach(const std::string& name, double skill, bool human) {
        auto coach = std::make_shared<Coach>(
            name, 100, static_cast<int>(skill), human,
            human ? "00000000-0000-4000-8000-00000000000" + std::to_string(++guids_) : std::string());
        coach->SetMySkill(skill);
        dm_.allCoaches->Add(coach);
        return coach;
    }

    static const char* EventName(CoachEventType type) {
        switch (type) {
        case CoachEventType::Hired:
            return "Hired";
        case CoachEventType::Fired:
            return "Fired";
        case CoachEventType::Invited:
            return "Invited";
        case CoachEventType::Resigned:
            return "Resigned";
        default:
            return "Other";
        }
    }

    DataManager& dm_;
    std::vector<std::shared_ptr<Division>> divisions_;
    int guids_ = 0;
};

} // namespace zorbalo::testing
