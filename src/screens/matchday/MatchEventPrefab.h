// One row of the match summary's event list: the home club's side on the left, the away club's on the right, and
// only the side of the club whose event it is shown: its icon, the player's name, the minute and, for goals and
// shoot-out kicks, the score after the event. The summary panel (MatchResumePrefab) makes the rows from its two
// row templates, one with the score texts and one without.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace zorbalo {

namespace platform {
class Image;
class Sprite;
class TemplateContext;
class Text;
} // namespace platform

class MatchEventPrefab : public platform::Component {
public:
    // ---- Set in the template (team1 the home club's side, team2 the away club's) ---------------------------
    platform::ComponentRef<platform::Image> team1Player_EventIcon;
    platform::ComponentRef<platform::Image> team2Player_EventIcon;
    // Only in the row template of the events that show the score.
    platform::ComponentRef<platform::Text> team1Player_CurrentScore;
    platform::ComponentRef<platform::Text> team2Player_CurrentScore;
    platform::ComponentRef<platform::Text> team1Player_Name;
    platform::ComponentRef<platform::Text> team2Player_Name;
    platform::ComponentRef<platform::Text> team1Player_EventTime;
    platform::ComponentRef<platform::Text> team2Player_EventTime;

    // Shows the event on the home side (isPlayer1) or the away side and hides the other: the icon (hidden when
    // the event has none), the name, the time followed by "'", and the score when showGoals and the row has a
    // score text.
    void Initialize(bool isPlayer1, const std::string& playerName, const std::string& eventTime,
                    std::shared_ptr<platform::Sprite> eventSprite, const std::string& currentScore, bool showGoals);
    // Shows (enabler) or hides one side's icon, name, time and, when the row has one, score.
    void ArranjePlayer1(bool enabler);
    void ArranjePlayer2(bool enabler);

    // Fields: "team1Player_EventIcon", "team2Player_EventIcon", "team1Player_CurrentScore",
    // "team2Player_CurrentScore", "team1Player_Name", "team2Player_Name", "team1Player_EventTime",
    // "team2Player_EventTime" (each {"$ref"}; the two scores may be left out).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);
};

} // namespace zorbalo
