// The world ranking of coaches from the command server: the global ranking (or, when the server cannot be
// reached, its local copy), a search by name, the own coaches' rows coloured and scrolled into view, follows and
// unfollows kept in the options until the screen closes and sends them, and a shared picture of the screen.
// Only ScreenController::ShowRankingView creates it; it closes itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "online/OnlineForms.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class GridLayoutGroup;
class RectTransform;
class TemplateContext;
class Text;
} // namespace platform

class ResizeCellGroup;

class RankingView : public ZorView {
public:
    using Get_Ranking = zorbalo::Get_Ranking;
    using Get_Ranking_Form = zorbalo::Get_Ranking_Form;
    using Search_Friend_Form = zorbalo::Search_Friend_Form;
    using Send_Follow_Form = zorbalo::Send_Follow_Form;
    using Records = std::optional<std::vector<Get_Ranking>>;

    static constexpr std::string_view shareTitle = "Zorbalo";
    static constexpr std::string_view shareDescription = "Ranking";
    // The most GUIDs one follow request carries.
    static constexpr int MAX_GUIDS_SENDING = 30;
    // The switches every ranking command carries after its address.
    static constexpr std::string_view COMMAND_SWITCHES = "&nocrypt=1&nocs=1&json=1";
    // Only in the debug log: the user is not told that the list is the local copy.
    static constexpr std::string_view OFFLINE_WARNING = "FALTA DIZER QUE O RANKING MOSTRADO É OFFLINE!";

    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ComponentRef<platform::Text> headerText;
    platform::ComponentRef<platform::RectTransform> rankingList;
    platform::ComponentRef<platform::GridLayoutGroup> gridLayoutGroup;
    platform::ComponentRef<ResizeCellGroup> resizeCellGroup;
    platform::ObjectRef footer;
    platform::ObjectRef shareButton;
    platform::ObjectRef returnToRankingButton;
    platform::ObjectRef zorbaloTitle;
    platform::ObjectRef rankingPrefab19;
    platform::GameObject* rankingPrefab() const { return rankingPrefab19.Get(); }

    // ---- State --------------------------------------------------------------------------------------------
    // The pending changes, in the order made; a GUID stands in at most one of them.
    std::vector<std::string> guidsToFollow;
    std::vector<std::string> guidsToUnfollow;
    bool viewingGlobalRanking = true;
    std::string lastSearch;
    bool showLoadingView = false;
    bool showWarningMessages = false;
    std::function<bool()> checkBeforeShowing;
    Records globalRanking;
    Records searchRanking;
    Get_Ranking_Form GetRankingForm;
    Send_Follow_Form SendFollowForm;
    Search_Friend_Form SearchFriendForm;
    // Row indexes of the own coaches that the scroll brings into view (0: none, or the first row).
    int firstHumanCoach = 0;
    int lastHumanCoach = 0;

    void Awake() override;
    void Initialize(bool showLoading, bool showWarnings, std::function<bool()> checkBefore);

    // The own coaches' GUIDs joined by ",": the game's human coaches, else the last saved game's; "" without
    // the ranking consent.
    static std::string GetLastGameCoachGuids();
    // Whether the GUID is one of the own coaches' (the game's human coaches, else the last saved game's),
    // compared in upper case, whatever the consent; and GetLastGameCoachGuids(): both as the list being filled
    // took them once, for its rows.
    bool IsOwnRow(std::string_view guid) const;
    const std::string& RowsCoachGuids() const { return fillCoachGuids_; }
    // Deletes the local copy and empties the pending changes; needs no screen.
    static void EraseSavedRankingAndFollows();

    // ---- Bound in the template ------------------------------------------------------------------------------
    void BackPressed();
    void SearchByName();
    void ReturnToGlobalRanking();
    void ShareButton();
    void OnGridChanged();

    // ---- The requests and their outcomes ---------------------------------------------------------------------
    void RequestGlobalRanking();
    void OnRankingReceived(Records records);
    void OnRankingFailed();
    void SearchFriend(const std::string& name);
    void OnSearchReceived(Records records);
    void OnSearchFailed();
    // Closes at once without pending changes; otherwise sends the first of them and stays open until they are
    // all accepted (or the player gives up after a failure). Ignored while a follow request is in flight and
    // once closed.
    void CloseRankingView();

    // ---- The list -------------------------------------------------------------------------------------------
    // Fills the rows from the global ranking or the search result; before the grid first reports its size the
    // fill waits for it.
    void FillRankingList(bool globalRankingShown);
    void SetHeaderAndFooter();
    platform::Task GoToPosition();
    // The rows (RankingPrefab objects) under the list, in order.
    std::vector<platform::GameObject*> Rows() const;

    // ---- The pending changes (the rows' follow buttons) -------------------------------------------------------
    void Follow(const std::string& guid);
    void Unfollow(const std::string& guid);
    // Both lists into their options, and all options stored.
    void UpdateZorbaloOptions();

    // ---- The picture share ----------------------------------------------------------------------------------
    platform::Task TakeSSAndShare();

    void ResetView() override;
    using ZorView::ResetView;
    void Update() override;
    void OnApplicationPause(bool paused) override { paused_ = paused; }

    // Fields: "headerText", "rankingList", "gridLayoutGroup", "resizeCellGroup", "footer", "shareButton",
    // "returnToRankingButton", "zorbaloTitle", "rankingPrefab19" (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    // The command's address with the ranking switches; "" when no address can be built.
    static std::string CommandUrl(std::string_view command);
    void ShowLoading(std::optional<std::string> description) const;
    void HideLoading() const;
    void Finish();
    void RemoveRows();
    void OnFollowsSent(const std::vector<std::string>& follows, const std::vector<std::string>& unfollows);
    void OnFollowsFailed();

    bool gridReady_ = false;
    std::optional<bool> pendingFill_;
    bool followRequestInFlight_ = false;
    bool sharing_ = false;
    bool paused_ = false;
    bool listShown_ = false;
    std::string searchedBefore_;
    std::vector<std::string> fillOwnGuids_;
    std::string fillCoachGuids_;
};

} // namespace zorbalo
