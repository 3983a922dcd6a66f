// One row of the world ranking: place, coach, club and points, the own coaches' rows in the human coaches'
// colour, and the follow buttons (the one shown says whether the coach is followed; pressing it changes that).
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace zorbalo {

namespace platform {
class TemplateContext;
class Text;
} // namespace platform

class RankingView;

class RankingPrefab : public platform::Component {
public:
    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ComponentRef<platform::Text> position;
    platform::ComponentRef<platform::Text> coachName;
    platform::ComponentRef<platform::Text> teamName;
    platform::ComponentRef<platform::Text> points;
    // Shown while the coach is followed: pressing it unfollows.
    platform::ObjectRef followingButton;
    // Shown while the coach is not followed: pressing it follows.
    platform::ObjectRef unfollowingButton;

    // ---- State --------------------------------------------------------------------------------------------
    RankingView* rankingView = nullptr;
    std::string playerGuid;

    void Initialize(RankingView* owner, const std::string& guid, int32_t rankingPosition, const std::string& name,
                    const std::string& team, int32_t coachPoints, bool isFollowing);
    // Follow or unfollow the row's coach, by the button shown.
    void ToggleFollowing();
    // The four texts in the human coaches' colour when the row is an own coach's.
    void CheckCoachColor();
    // The owner's pending lists into the options, stored.
    void UpdateZorbaloOptions();

    // Fields: "position", "coachName", "teamName", "points", "followingButton", "unfollowingButton" (each
    // {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);
};

} // namespace zorbalo
