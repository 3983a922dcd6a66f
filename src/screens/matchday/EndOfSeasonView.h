// The summing-up of a finished season: the first three clubs of the league, the winners of the national and
// the international cup, each with its shirt and coach, and the club with the best attack with its goals. It
// shows at once, filled; with a count-down it presses its own back button once the time is up, and every touch
// gives the full time again. Its back button closes it. Only ScreenController::ShowEndSeasonView creates it,
// and waits until the back flag is set.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "screens/matchday/CompetitionView.h"

namespace zorbalo {

namespace platform {
class Button;
class Image;
class TemplateContext;
class Text;
} // namespace platform

class Team;

class EndOfSeasonView : public CompetitionView {
public:
    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ComponentRef<platform::Button> backButton;
    // Captions, set in the template and not changed by the screen.
    platform::ComponentRef<platform::Text> leagueWinnerText;
    platform::ComponentRef<platform::Text> league2ndText;
    platform::ComponentRef<platform::Text> league3rdText;
    platform::ComponentRef<platform::Text> cupNationalWinnerText;
    platform::ComponentRef<platform::Text> cupInternationalWinnerText;
    platform::ComponentRef<platform::Text> league1Team;
    platform::ComponentRef<platform::Text> league1Coach;
    platform::ComponentRef<platform::Image> league1Shirt;
    platform::ComponentRef<platform::Text> league2Team;
    platform::ComponentRef<platform::Text> league2Coach;
    platform::ComponentRef<platform::Image> league2Shirt;
    platform::ComponentRef<platform::Text> league3Team;
    platform::ComponentRef<platform::Text> league3Coach;
    platform::ComponentRef<platform::Image> league3Shirt;
    platform::ComponentRef<platform::Text> cupNationalTeamName;
    platform::ComponentRef<platform::Image> cupNationalTeamShirt;
    platform::ComponentRef<platform::Text> cupNationalCoach;
    platform::ComponentRef<platform::Text> cupInternationalTeamName;
    platform::ComponentRef<platform::Image> cupInternationalTeamShirt;
    platform::ComponentRef<platform::Text> cupInternationalCoach;
    // A whole cup's block.
    platform::ObjectRef panelNationalCup;
    platform::ObjectRef panelInternationalCup;
    platform::ComponentRef<platform::Text> bestAttackText;
    platform::ComponentRef<platform::Text> bestAttackValueText;

    // The back flag and the count-down are the base's.

    void Awake() override;

    // The third club and the two cup winners may be none: their places are then hidden.
    void Initialize(const std::shared_ptr<Team>& leagueWinner, const std::shared_ptr<Team>& league2nd,
                    const std::shared_ptr<Team>& league3rd, const std::shared_ptr<Team>& cupNationalWinner,
                    const std::shared_ptr<Team>& cupInternationalWinner, const std::shared_ptr<Team>& bestAttack);

    // Bound in the template: sets the back flag and closes the screen.
    void BackButtonPressed();

    void Update() override;

    // Fields: each of the fields above by its name ({"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

protected:
    // At 0 the screen presses its own back button.
    void TimeIsUp() override;

private:
    void FillInfo(const std::shared_ptr<Team>& leagueWinner, const std::shared_ptr<Team>& league2nd,
                  const std::shared_ptr<Team>& league3rd, const std::shared_ptr<Team>& cupNationalWinner,
                  const std::shared_ptr<Team>& cupInternationalWinner, const std::shared_ptr<Team>& bestAttack);
};

} // namespace zorbalo
