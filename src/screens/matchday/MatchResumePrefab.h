// The match summary's panel for one match: both clubs with their logos and scores, the shoot-out score of a match
// decided on penalties, the first-leg score of a cup second leg, the events newest first, the attendance and
// the gate money; and the doubled gate of a watched video, paid once to the clubs whose coach is present.
// The panel's event container holds only event rows; the team fields and the row templates sit outside it.
#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace zorbalo {

namespace platform {
class Image;
class RectTransform;
class TemplateContext;
class Text;
} // namespace platform

class Match;

class MatchResumePrefab : public platform::Component {
public:
    // ---- Set in the template ------------------------------------------------------------------------------
    // The row of an event without a score and the row of a goal or a penalty kick, with its score texts.
    platform::ObjectRef eventPrefab;
    platform::ObjectRef eventGoalsPrefab;
    // The clubs' backgrounds, left as the template draws them.
    platform::ComponentRef<platform::Image> team1BackColor;
    platform::ComponentRef<platform::Image> team2BackColor;
    platform::ComponentRef<platform::Image> team1Logo;
    platform::ComponentRef<platform::Image> team2Logo;
    platform::ComponentRef<platform::Text> team1Name;
    platform::ComponentRef<platform::Text> team2Name;
    platform::ComponentRef<platform::Text> team1Score;
    platform::ComponentRef<platform::Text> team2Score;
    platform::ComponentRef<platform::Text> team1PenaltyScore;
    platform::ComponentRef<platform::Text> team2PenaltyScore;
    platform::ComponentRef<platform::Text> team1FirstHandScore;
    platform::ComponentRef<platform::Text> team2FirstHandScore;
    platform::ComponentRef<platform::Text> stadiumNumber;
    platform::ComponentRef<platform::Text> stadiumTickerSales;
    // The list of event rows (a scroll view's content).
    platform::ComponentRef<platform::RectTransform> eventsParent;
    // The groups of the two shoot-out and the two first-leg scores with their captions, shown with them.
    platform::ObjectRef penaltyGroup;
    platform::ObjectRef firstLegGroup;

    // ---- State --------------------------------------------------------------------------------------------
    std::shared_ptr<Match> _match;

    // The match on the panel; the previous match's rows go.
    void Initialize(std::shared_ptr<Match> match);
    // One club won the shoot-out and the other lost it.
    bool WasDecidedByPenalties() const;
    // A present coach's club took gate money from the match and the video has not paid it again yet.
    bool CanDoubleMoney() const;
    // Pays the present coaches' clubs their gate money once more (once per match shown) and marks the
    // revenue " x2". The amount paid.
    int64_t GiveDoubleMoney();
    // No streak reward exists in the game: always false, and nothing asks.
    bool CheckFiveStraightWins() const { return false; }

    // Fields: "eventPrefab", "eventGoalsPrefab", "team1BackColor", "team2BackColor", "team1Logo", "team2Logo",
    // "team1Name", "team2Name", "team1Score", "team2Score", "team1PenaltyScore", "team2PenaltyScore",
    // "team1FirstHandScore", "team2FirstHandScore", "stadiumNumber", "stadiumTickerSales", "eventsParent",
    // "penaltyGroup", "firstLegGroup" (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    void ShowGate(bool doubled);

    bool moneyDoubled_ = false;
};

} // namespace zorbalo
