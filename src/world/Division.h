// A league level of the world: its number, its type, its clubs and the target skills by league place that
// its clubs and coaches are measured against, the initial skills and money of its clubs in a new game, its
// ticket price and the slowly moving money ratio of its clubs, the season hooks, and promotion and
// relegation with the division below. The per-type division counts of the game-wide record follow every
// division made and every change of type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ZorObject.h"
#include "foundation/ZorbaloOptions.h"
#include "model/ListOfTeams.h"
#include "world/WorldTypes.h"

namespace zorbalo {

class Division : public ZorObject {
public:
    // No object id; counts one more division of the type.
    Division(int32_t number, DivisionType type);
    // For the saved-game reader: counts nothing (a loaded game brings its own counts).
    explicit Division(ForReadingTag tag) : ZorObject(tag) {}

    DivisionType Type() const { return type_; }
    // Moves one count of the per-type division counts from the old type to the new.
    void SetType(DivisionType value);
    // What every club of the division was given at the start of a new game.
    int64_t TeamInitMoney() const { return teamInitMoney; }
    double MoneyRatio() const { return moneyRatio; }
    // What a spectator pays for a match here: the first target skill and the price level, against the money
    // ratio of the clubs; at least 1 (DivisionTicketPrice.cpp).
    int64_t GetTicketPrice() const;

    // Appends or inserts the club and makes this its division.
    void AddTeam(const std::shared_ptr<Team>& team);
    void InsertTeam(int index, const std::shared_ptr<Team>& team);
    // Removes the club's first place here; its division link is cleared only when it pointed here.
    void RemoveTeam(const std::shared_ptr<Team>& team);

    // Human coaches lead only clubs of the main divisions.
    bool AcceptsHumanCoaches() const { return type_ == DivisionType::Main; }

    // The target skill of a league place (1 is the leader) from the division's first target and its step,
    // kept within the players' skill range.
    int GetTargetSkillForPosition(int position) const;
    // The first target and the step by place, from the type, the number and the clubs now in the division
    // (the main divisions below the second share the range left by the first two).
    void ComputeTargetSkills();
    // A new game's set-up of the division: the target skills, then the clubs' initial skills, then their
    // initial money.
    void Initialize();
    // The club at index i gets the initial skill targetSkillFirst - deltaSkillByPosition x i, truncated.
    void SetTeamsInitSkill();
    // The fair salary of the first target skill, 350 times, into every club's bank.
    void SetTeamsInitMoney();
    // The same amount, without booking it.
    void ComputeTeamInitMoney();

    bool HasHumanCoach() const;
    bool HasPresentCoach(ZorbaloOptions::SimulationFlag flag) const;

    // Promotion and relegation with the division below (this one is the upper): its first clubs come up to
    // the bottom of this one in their order, this one's last clubs go down to the top of it in their order
    // (the bottom club last of them); at most as many as the lower division holds. The coaches get their
    // DivisionUp and DivisionDown.
    void SwapTeams(Division& withDivision, int numTeams);
    // A main division's clubs get their fixture slots from their places in the division.
    void BeginSeason();
    // Standings order for a main division, average skill (highest first) for the others; the places then
    // become the clubs' league positions.
    void ComputeTeamsLeaguePosition();
    // 98% of the old ratio and 2% of the clubs' average, in single precision, never below 0.01.
    void ComputeMoneyRatio();
    // After a league day: the positions, then the money ratio.
    void PostDay() override;
    // The clubs' division links, which the saved game does not keep.
    void PostLoad() override;
    std::string GetDumpHeader() const override;
    std::string GetDumpRow() const override;

    // "DIVISION_NAME" with the number and its letter (1 is "A") for a main division, "DIVISION_REGIONAL" and
    // "DIVISION_INTERNATIONAL" for the others, translated.
    std::string GetName() const override;
    std::string GetShortName() const;

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("number", number);
        v("type", type_);
        v("teams", teams);
        v("targetSkillFirst", targetSkillFirst);
        v("deltaSkillByPosition", deltaSkillByPosition);
        v("teamInitMoney", teamInitMoney);
        v("moneyRatio", moneyRatio);
    }

    // 1 for the top division; the international division is 0.
    int32_t number = 0;

private:
    DivisionType type_ = DivisionType::Main;

public:
    ListOfTeams teams;

private:
    int32_t targetSkillFirst = 0;
    // Half the drop of the target skill from one league place to the next.
    double deltaSkillByPosition = 0.0;
    int64_t teamInitMoney = 0;
    // The clubs' money against their salaries, smoothed day by day.
    double moneyRatio = 1.0;
};

} // namespace zorbalo
