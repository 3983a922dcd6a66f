// One event row of the match summary, filled for the side of the club whose event it is.
#include "screens/matchday/MatchEventPrefab.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"

namespace zorbalo {

namespace {

template <class T> void SetShown(const platform::ComponentRef<T>& element, bool shown) {
    if (T* component = element.Get()) component->gameObject()->SetActive(shown);
}

void Arrange(bool enabler, const platform::ComponentRef<platform::Image>& icon,
             const platform::ComponentRef<platform::Text>& name, const platform::ComponentRef<platform::Text>& time,
             const platform::ComponentRef<platform::Text>& score) {
    SetShown(icon, enabler);
    SetShown(name, enabler);
    SetShown(time, enabler);
    SetShown(score, enabler);
}

} // namespace

void MatchEventPrefab::ArranjePlayer1(bool enabler) {
    Arrange(enabler, team1Player_EventIcon, team1Player_Name, team1Player_EventTime, team1Player_CurrentScore);
}

void MatchEventPrefab::ArranjePlayer2(bool enabler) {
    Arrange(enabler, team2Player_EventIcon, team2Player_Name, team2Player_EventTime, team2Player_CurrentScore);
}

void MatchEventPrefab::Initialize(bool isPlayer1, const std::string& playerName, const std::string& eventTime,
                                  std::shared_ptr<platform::Sprite> eventSprite, const std::string& currentScore,
                                  bool showGoals) {
    ArranjePlayer1(isPlayer1);
    ArranjePlayer2(!isPlayer1);
    platform::Image* icon = (isPlayer1 ? team1Player_EventIcon : team2Player_EventIcon).Get();
    platform::Text* name = (isPlayer1 ? team1Player_Name : team2Player_Name).Get();
    platform::Text* time = (isPlayer1 ? team1Player_EventTime : team2Player_EventTime).Get();
    platform::Text* score = (isPlayer1 ? team1Player_CurrentScore : team2Player_CurrentScore).Get();
    if (icon) {
        // A shoot-out call has no picture: an empty icon would draw as a white block.
        icon->gameObject()->SetActive(eventSprite != nullptr);
        icon->sprite = std::move(eventSprite);
    }
    if (name) name->text = playerName;
    if (time) time->text = eventTime + "'";
    if (score) {
        score->gameObject()->SetActive(showGoals);
        if (showGoals) score->text = currentScore;
    }
}

void MatchEventPrefab::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("team1Player_EventIcon", team1Player_EventIcon);
    f.Ref("team2Player_EventIcon", team2Player_EventIcon);
    f.Ref("team1Player_CurrentScore", team1Player_CurrentScore);
    f.Ref("team2Player_CurrentScore", team2Player_CurrentScore);
    f.Ref("team1Player_Name", team1Player_Name);
    f.Ref("team2Player_Name", team2Player_Name);
    f.Ref("team1Player_EventTime", team1Player_EventTime);
    f.Ref("team2Player_EventTime", team2Player_EventTime);
}

} // namespace zorbalo
