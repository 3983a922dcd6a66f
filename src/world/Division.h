// A league level of the world: its number, its type, its clubs and the target skills by league place that
// its clubs and coaches are measured against. The per-type division counts of the game-wide record follow
// every division made and every change of type. Still to come with the competitions: the initial skills and
// money of a new game, the ticket price and money ratio, the season hooks, and promotion and relegation.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ZorObject.h"
#include "model/ListOfTeams.h"
#include "world/WorldTypes.h"

namespace zorbalo {

class Division : public ZorObject {
public:
    // No object id; counts one more division of the type.
    Division(int32_t number, DivisionType type);

    DivisionType Type() const { return type_; }
    // Moves one count of the per-type division counts from the old type to the new.
    void SetType(DivisionType value);

    // Human coaches lead only clubs of the main divisions.
    bool AcceptsHumanCoaches() const { return type_ == DivisionType::Main; }

    // The target skill of a league place (1 is the leader) from the division's first target and its step,
    // kept within the players' skill range.
    int GetTargetSkillForPosition(int position) const;
    // The first target and the step by place, from the type, the number and the clubs now in the division
    // (the main divisions below the second share the range left by the first two).
    void ComputeTargetSkills();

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
};

} // namespace zorbalo
