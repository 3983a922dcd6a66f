// The next round of a cup: one row per tie with both clubs, then the clubs that skip the round sorted by name,
// for the national cup and, in a world with an international division, the international cup. With a base
// club (sale mode) every club shown opens its squad list. Only ScreenController::ShowCupDrawView creates it;
// nobody waits for it, and its back button closes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "model/ListOfTeams.h"
#include "platform/engine/ObjectRef.h"
#include "ui/ZorView.h"
#include "world/WorldTypes.h"

namespace zorbalo {

namespace platform {
class Button;
class RectTransform;
class TemplateContext;
} // namespace platform

class Team;

class CupDrawView : public ZorView {
public:
    enum class CupDrawViewMode : int32_t { Normal = 0, Sale = 1 };
    static constexpr int32_t REARRANGE_FRAMES = 2;

    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ComponentRef<platform::RectTransform> cupDrawGroupParent;
    platform::ComponentRef<platform::Button> nextButton;
    platform::ComponentRef<platform::Button> prevButton;
    platform::ObjectRef cupMatchPrefab19;
    platform::ObjectRef cupTeamPrefab19;
    platform::ObjectRef sectionTitlePrefab19;

    // ---- State --------------------------------------------------------------------------------------------
    std::string nationalCupTitle = "#>National Cup";
    std::string internationalCupTitle = "#>International Cup";
    std::string skipCupTitle = "#>Skipping next round";
    std::string cupMatches = "#>Cup matches";
    std::shared_ptr<Team> baseTeam;
    ListOfTeams nationalCupTeams;
    ListOfTeams internationalCupTeams;
    CupDrawViewMode viewMode = CupDrawViewMode::Normal;
    CompetitionType currentCompetitionType = CompetitionType::None;
    bool listFilled = false;

    void Awake() override;

    void Initialize(std::shared_ptr<Team> forTeam);

    // Bound in the template.
    void OnGridChanged();
    void NextPressed();
    void PrevPressed();
    void BackPressed();
    // A club panel's tap in sale mode: the club's squad list, the draw staying behind it.
    void TeamSelected(const std::shared_ptr<Team>& team);

    void FillList();

    void ResetView() override;
    using ZorView::ResetView;
    void ForceRearrangeElements() override;
    using ZorView::ForceRearrangeElements;

    // Fields: "cupDrawGroupParent", "nextButton", "prevButton", "cupMatchPrefab19", "cupTeamPrefab19",
    // "sectionTitlePrefab19" (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    void FillCupMatchesList(const ListOfTeams& teams);
    void SetTeam(const std::shared_ptr<Team>& team, platform::GameObject* panel);
    void SetSkipTeam(const std::shared_ptr<Team>& team, platform::GameObject* row);
    void BindTeam(const std::shared_ptr<Team>& team, platform::GameObject* panel);
    void SetTitle(const std::string& title) const;
    static void SetInteractable(const platform::ComponentRef<platform::Button>& button, bool value);
};

} // namespace zorbalo
