// The world ranking screen: the opening and its request, the outcomes (the server's ranking, else the local
// copy), the list and its scroll to the own coaches, the search, the pending follow changes and the close that
// sends them, the picture share and the redraw on a change of language.
#include "screens/frontend/RankingView.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>

#include "foundation/LanguageController.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "online/OnlineUtil.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/frontend/RankingPrefab.h"
#include "ui/ResizeCellGroup.h"
#include "ui/ScreenController.h"
#include "ui/ScreenShare.h"
#include "world/DataManager.h"
#include "world/RankingCopy.h"

namespace zorbalo {

using platform::GameObject;

namespace {

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char may hold.
std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// The non-empty parts of a comma-separated list, in order.
std::vector<std::string> SplitList(std::string_view list) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The bound includes list.size() because a trailing comma moves start there. For "a,,b," the
    // parts are "a" at 0, nothing at 2 and "b" at 3; then start is 5, the size, find gives npos,
    // the empty part is dropped and the loop breaks.
    while (start <= list.size()) {
        const size_t comma = list.find(',', start);
        const size_t end = comma == std::string_view::npos ? list.size() : comma;
        if (end > start) parts.emplace_back(list.substr(start, end - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

// The counterpart of SplitList: non-empty parts joined here come back the same and in the same
// order. An empty list gives an empty string.
std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += ',';
        joined += part;
    }
    return joined;
}

bool Contains(const std::vector<std::string>& list, const std::string& guid) {
    return std::find(list.begin(), list.end(), guid) != list.end();
}

// Removes one occurrence for each GUID in gone and ignores those not in the list. Entries that are
// not in gone keep their order.
void RemoveEach(std::vector<std::string>& list, const std::vector<std::string>& gone) {
    for (const std::string& guid : gone)
        if (const auto at = std::find(list.begin(), list.end(), guid); at != list.end()) list.erase(at);
}

void Show(const platform::ObjectRef& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

// The game's human coaches, in list order; none outside a game.
std::vector<std::shared_ptr<Coach>> HumanCoaches() {
    std::vector<std::shared_ptr<Coach>> coaches;
    const DataManager* data = DataManager::instance;
    if (!data || !data->allCoaches) return coaches;
    const ListOfCoaches humans = data->allCoaches->GetAllHumanCoaches();
    for (int i = 0; i < humans.Count(); ++i)
        if (std::shared_ptr<Coach> coach = humans.Coach(i)) coaches.push_back(std::move(coach));
    return coaches;
}

// The own coaches' GUIDs in upper case: the human coaches', else the last saved game's.
std::vector<std::string> OwnCoachGuidsUpper() {
    std::vector<std::string> guids;
    const auto humans = HumanCoaches();
    // A running game decides by its own human coaches; the GUIDs stored in the options count when
    // there is no game or it has no human coach.
    if (!humans.empty()) {
        for (const auto& coach : humans)
            guids.push_back(Upper(coach->MyGUID()));
    } else {
        for (const std::string& part : SplitList(ZorbaloOptions::lastGameCoachGuids))
            guids.push_back(Upper(part));
    }
    return guids;
}

} // namespace

// OnGridChanged is registered beside the button handlers, and the first list depends on it:
// FillRankingList merely notes what to show until that handler has run once.
void RankingView::Awake() {
    RegisterHandler("BackPressed", [this] { BackPressed(); });
    RegisterHandler("SearchByName", [this] { SearchByName(); });
    RegisterHandler("ReturnToGlobalRanking", [this] { ReturnToGlobalRanking(); });
    RegisterHandler("ShareButton", [this] { ShareButton(); });
    RegisterHandler("OnGridChanged", [this] { OnGridChanged(); });
}

// ---- Own coaches -----------------------------------------------------------------------------------------

std::string RankingView::GetLastGameCoachGuids() {
    // With the world ranking switched off the requests carry no own coaches. OwnCoachGuidsUpper
    // does not look at this option, so own rows are still recognised and coloured. The GUIDs here
    // keep their case, unlike the ones used for comparing.
    if (!ZorbaloOptions::playWorldRanking) return {};
    const auto humans = HumanCoaches();
    if (humans.empty()) return ZorbaloOptions::lastGameCoachGuids;
    std::vector<std::string> guids;
    for (const auto& coach : humans)
        guids.push_back(coach->MyGUID());
    return Join(guids);
}

// Both sides are in upper case, so the comparison ignores case. The list is the one taken by the
// latest FillRankingList, and an empty GUID never matches.
bool RankingView::IsOwnRow(std::string_view guid) const {
    return !guid.empty() && Contains(fillOwnGuids_, Upper(guid));
}

void RankingView::EraseSavedRankingAndFollows() { RankingCopy::EraseSavedRankingAndFollows(); }

// ---- Opening ---------------------------------------------------------------------------------------------

void RankingView::Initialize(bool showLoading, bool showWarnings, std::function<bool()> checkBefore) {
    platform::Log::Infof("RankingView.Initialize: loading overlay {}, warnings {}, check before showing {}", showLoading,
                         showWarnings, checkBefore != nullptr);
    // Without the overlay the screen stays transparent while the request runs; the end of
    // FillRankingList makes it visible again.
    if (!showLoading) SetViewTransparent(true);
    // Changes not yet sent are stored in the options, so those left from an earlier opening are
    // taken up here. They count at once in the rows' followed state and go out when this screen
    // closes.
    for (const std::string& guid : SplitList(ZorbaloOptions::followGuidsToSendToServer))
        guidsToFollow.push_back(guid);
    for (const std::string& guid : SplitList(ZorbaloOptions::unfollowGuidsToSendToServer))
        guidsToUnfollow.push_back(guid);

    showLoadingView = showLoading;
    showWarningMessages = showWarnings;
    checkBeforeShowing = std::move(checkBefore);
    // Set before SetHeaderAndFooter, which chooses the title and the buttons by it.
    viewingGlobalRanking = true;
    SetHeaderAndFooter();
    ResetView();
    RemoveRows();

    // The overlay goes up before the request because RequestGlobalRanking can fail within the
    // call, when there is no usable address, and OnRankingFailed then has to take the overlay
    // down.
    if (showLoadingView) ShowLoading(LanguageController::Translate("RANKING_LOADING") + "...");
    RequestGlobalRanking();
}

// An address that does not begin with "http" gives an empty string. The three callers treat that
// as a failed request and run their failure handler without going online.
std::string RankingView::CommandUrl(std::string_view command) {
    const std::string url = ZorbaloUrlManager::GetCommandUrl(command, "asp");
    if (url.rfind("http", 0) != 0) return {};
    return url + std::string(COMMAND_SWITCHES);
}

void RankingView::ShowLoading(std::optional<std::string> description) const {
    if (ScreenController* controller = ScreenController::instance) controller->ShowLoadingView(std::move(description));
}

void RankingView::HideLoading() const {
    if (ScreenController* controller = ScreenController::instance) controller->HideLoadingView();
}

// ---- The global ranking ----------------------------------------------------------------------------------

void RankingView::RequestGlobalRanking() {
    GetRankingForm.limitRecords = ZorbaloOptions::rankingLimitRecords;
    // The own coaches' GUIDs are sent along with the record limit; the string is empty when the
    // world ranking is switched off.
    GetRankingForm.includeCoachGuids = GetLastGameCoachGuids();
    const std::string url = CommandUrl("getcoachranking");
    if (url.empty()) {
        OnRankingFailed();
        return;
    }
    OnlineUtil::Call(gameObject(), url, GetRankingForm,
                     OnlineUtil::RecordsCallback([this](Records records) { OnRankingReceived(std::move(records)); }),
                     OnlineUtil::Callback([this] { OnRankingFailed(); }));
}

void RankingView::OnRankingReceived(Records records) {
    globalRanking = std::move(records);
    // An empty reply counts as a failure, so the local copy gets its chance and is not overwritten
    // with nothing.
    if (!globalRanking || globalRanking->empty()) {
        OnRankingFailed();
    } else {
        std::string error;
        // The copy is written before the caller's check, so it is renewed even when the screen is
        // not going to be shown. A failed write is logged and the ranking is shown all the same.
        if (!RankingCopy::Write(*globalRanking, &error))
            platform::Log::Warningf("RankingView: the ranking's local copy was not written: {}", error);
        if (checkBeforeShowing && !checkBeforeShowing()) {
            // The caller's screen is gone: nothing is shown, but the copy is fresh.
            if (showLoadingView) HideLoading();
            CloseRankingView();
            return;
        }
        FillRankingList(true);
    }
    if (showLoadingView) HideLoading();
}

// Reached for a missing address, a failed request and an empty reply alike. A non-empty local copy
// is shown as if it had just arrived, with no message to the player; otherwise the screen closes,
// after a dialog if warnings are wanted.
void RankingView::OnRankingFailed() {
    if (Records copy = RankingCopy::Read(); copy && !copy->empty()) {
        globalRanking = std::move(copy);
        FillRankingList(true);
        if (showLoadingView) HideLoading();
        platform::Log::Debug(OFFLINE_WARNING);
        return;
    }
    if (showLoadingView) HideLoading();
    if (showWarningMessages) {
        if (ScreenController* controller = ScreenController::instance) {
            // The dialog can outlive this view, so its callback holds an object reference and
            // looks the view up when pressed, instead of keeping this. Since the view is closed
            // right below, the callback also checks IsClosed.
            const platform::ObjectRef self = gameObject()->Ref();
            controller->ShowDialogPopUp("ERROR_NETWORK_FAILED", "ERROR_RETRIEVING_RANKIN", [self] {
                if (GameObject* o = self.Get())
                    if (auto* view = o->GetComponent<RankingView>(); view && !view->IsClosed()) view->BackPressed();
            });
        }
    }
    // Without warnings (the club screen's opening of a new or loaded game) the screen closes silently too,
    // rather than leaving the club screen under the overlay.
    CloseRankingView();
}

// ---- The list --------------------------------------------------------------------------------------------

void RankingView::OnGridChanged() {
    CheckCurrentLayoutGroup();
    gridReady_ = true;
    if (pendingFill_) {
        const bool global = *pendingFill_;
        // Cleared before the fill, so the request is carried out once and a later grid change does
        // not repeat it.
        pendingFill_.reset();
        FillRankingList(global);
    }
}

// A child already marked destroyed can still be listed under its parent, so it is left out. The
// result is a separate vector, which lets RemoveRows destroy rows while it loops.
std::vector<GameObject*> RankingView::Rows() const {
    std::vector<GameObject*> rows;
    const platform::RectTransform* list = rankingList.Get();
    if (!list) return rows;
    const GameObject* parent = list->gameObject();
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (GameObject* child = parent->Child(i); child && !child->IsDestroyed()) rows.push_back(child);
    return rows;
}

void RankingView::RemoveRows() {
    for (GameObject* row : Rows())
        GameObject::Destroy(row);
}

// Rebuilds the whole list from the held global or search records, without a request. It also finds
// the own coaches' rows for the scroll, then starts the scroll and the fade-in of the view.
void RankingView::FillRankingList(bool globalRankingShown) {
    // Until the grid has reported its shape nothing is built. One request is remembered, so a
    // second call before then replaces the first.
    if (!gridReady_) {
        pendingFill_ = globalRankingShown;
        return;
    }
    RemoveRows();
    // Zero stands for "no own coach found". An own coach in the very first row leaves the same
    // value, and that row needs no scroll.
    firstHumanCoach = 0;
    lastHumanCoach = 0;
    platform::RectTransform* list = rankingList.Get();
    if (!list || !rankingPrefab()) return;
    // The base is set up once and every row is cloned from it, so the configuration must be loaded
    // before the loop. It is destroyed after the loop.
    GameObject* base = PreparePrefabBase(list, rankingPrefab());
    if (!base) return;
    ReloadElementsConfig(base);

    viewingGlobalRanking = globalRankingShown;
    const Records& records = viewingGlobalRanking ? globalRanking : searchRanking;
    // Taken once for the whole fill and before any row exists, because each row asks IsOwnRow
    // during its Initialize.
    fillOwnGuids_ = OwnCoachGuidsUpper();
    fillCoachGuids_ = GetLastGameCoachGuids();
    const int inView = resizeCellGroup ? resizeCellGroup->maxElementsInView : 0;
    GameObject* parent = list->gameObject();
    bool darkenThis = false;
    bool darkenNext = false;
    const int count = records ? static_cast<int>(records->size()) : 0;
    for (int index = 0; index < count; ++index) {
        const Get_Ranking& record = (*records)[index];
        GameObject* row = platform::Template::Clone(base, parent);
        if (!row) continue;
        row->SetActive(true);
        DarkenListBackgroundObj(row, darkenThis, darkenNext);
        // The server's flag is corrected by the changes it has not received yet, and a pending
        // unfollow wins. A coach with isFollowee 1 and a GUID in guidsToUnfollow is shown as not
        // followed; one with 0 and a GUID in guidsToFollow is shown as followed.
        const bool followed = (record.isFollowee == 1 || Contains(guidsToFollow, record.coachGuid)) &&
                              !Contains(guidsToUnfollow, record.coachGuid);
        if (auto* prefab = row->GetComponent<RankingPrefab>())
            prefab->Initialize(this, record.coachGuid, record.rankingPosition, record.coachName, record.teamName,
                               record.points, followed);
        // lastHumanCoach moves on while the row still fits in one view with the first own coach.
        // With 8 rows in view and own coaches at 20, 25 and 30, first is 20 and last is 25 (5 <
        // 8); 30 is passed over because 10 is not below 8.
        if (IsOwnRow(record.coachGuid)) {
            if (firstHumanCoach == 0)
                firstHumanCoach = index;
            else if (index - firstHumanCoach < inView)
                lastHumanCoach = index;
        }
    }
    // From here on ResetView rebuilds the rows as well, so that a change of language reaches them.
    listShown_ = true;
    // The list goes back to its top first; GoToPosition returns without touching the position when
    // no scroll is needed.
    list->anchoredPosition = {0.0f, 0.0f};
    SetHeaderAndFooter();
    StartCoroutine(GoToPosition(), "RankingView.GoToPosition");
    GameObject::Destroy(base);
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "RankingView.ISetViewTransparent");
}

platform::Task RankingView::GoToPosition() {
    co_await platform::Seconds{0.01};
    // The rows' layout pass first, or the list's scroll would clamp the content to a height it has not got yet.
    while (ForceRearrange() > 0)
        co_await platform::NextFrame{};
    const int inView = resizeCellGroup ? resizeCellGroup->maxElementsInView : 0;
    // Nothing moves without an own coach or when the own rows are near the top: with 8 rows in
    // view, first 5 and last 0 stay put, while first 20 scrolls.
    if (firstHumanCoach == 0 || !(inView < firstHumanCoach || inView < lastHumanCoach)) co_return;
    const int target = lastHumanCoach != 0 ? lastHumanCoach : firstHumanCoach;
    const platform::GridLayoutGroup* grid = gridLayoutGroup.Get();
    platform::RectTransform* list = rankingList.Get();
    if (!grid || !list) co_return;
    // Places the target as the last row in view. With target 25 and 8 rows in view the offset is
    // 25 - 8 + 1 = 18 cell heights, so rows 18 to 25 are showing, and with them a first own coach
    // at 20.
    list->anchoredPosition = {0.0f, grid->cellSize.y * static_cast<float>(target - inView + 1)};
}

// Reads viewingGlobalRanking and lastSearch, so both must be up to date before the call. The share
// button belongs to the global ranking and the return button to a search result; one of the two is
// shown at a time.
void RankingView::SetHeaderAndFooter() {
    if (platform::Text* header = headerText.Get())
        header->text = viewingGlobalRanking ? LanguageController::Translate("RANKING_TITLE")
                                            : LanguageController::Translate("RANKING_SEARCH_BY_NAME_TITLE", lastSearch);
    Show(shareButton, viewingGlobalRanking);
    Show(returnToRankingButton, !viewingGlobalRanking);
}

void RankingView::ReturnToGlobalRanking() { FillRankingList(true); }

// ---- The pending changes ---------------------------------------------------------------------------------

void RankingView::Follow(const std::string& guid) {
    // A GUID stands in at most one of the two lists. Following a coach whose unfollow is still
    // pending just cancels that unfollow, so nothing is sent for him; a follow already pending is
    // left as it is and nothing is saved.
    if (!Contains(guidsToFollow, guid) && !Contains(guidsToUnfollow, guid)) {
        guidsToFollow.push_back(guid);
        UpdateZorbaloOptions();
    } else if (Contains(guidsToUnfollow, guid)) {
        RemoveEach(guidsToUnfollow, {guid});
        UpdateZorbaloOptions();
    }
}

void RankingView::Unfollow(const std::string& guid) {
    // The mirror of Follow: a pending follow is cancelled, and an unfollow is queued when neither
    // list holds the GUID.
    if (!Contains(guidsToFollow, guid) && !Contains(guidsToUnfollow, guid)) {
        guidsToUnfollow.push_back(guid);
        UpdateZorbaloOptions();
    } else if (Contains(guidsToFollow, guid)) {
        RemoveEach(guidsToFollow, {guid});
        UpdateZorbaloOptions();
    }
}

// Both lists are stored after each change, so changes that have not reached the server outlast the
// screen and are read back by Initialize.
void RankingView::UpdateZorbaloOptions() {
    ZorbaloOptions::followGuidsToSendToServer = Join(guidsToFollow);
    ZorbaloOptions::unfollowGuidsToSendToServer = Join(guidsToUnfollow);
    ZorbaloOptions::SaveOptions();
}

// ---- Closing ---------------------------------------------------------------------------------------------

void RankingView::BackPressed() { CloseRankingView(); }

// Closes without sending; whatever is still pending remains in the options. The check lets it be
// called on a view that is already closed.
void RankingView::Finish() {
    if (!IsClosed()) Close();
}

// Pending changes are sent first and the view closes when the server has taken them all. While a
// request is on its way further calls are ignored, so the same batch is not sent twice.
void RankingView::CloseRankingView() {
    if (IsClosed() || followRequestInFlight_) return;
    if (guidsToFollow.empty() && guidsToUnfollow.empty()) {
        Finish();
        return;
    }
    const int f = static_cast<int>(guidsToFollow.size());
    const int u = static_cast<int>(guidsToUnfollow.size());
    const int carriedFollows = std::min(f, MAX_GUIDS_SENDING);
    // Follows fill the request first and unfollows take the room left. If the limit were 10, 7
    // follows and 6 unfollows would go as 7 and 3, leaving 3 for the next request; with 12
    // follows, 10 - 12 is negative and max makes it 0 unfollows.
    const int carriedUnfollows = f + u > MAX_GUIDS_SENDING ? std::max(0, MAX_GUIDS_SENDING - f) : u;
    // Copies are sent and the pending lists stay whole until the server confirms, so a failed
    // request loses nothing.
    std::vector<std::string> follows(guidsToFollow.begin(), guidsToFollow.begin() + carriedFollows);
    std::vector<std::string> unfollows(guidsToUnfollow.begin(), guidsToUnfollow.begin() + carriedUnfollows);

    SendFollowForm.followers = GetLastGameCoachGuids();
    SendFollowForm.addFollowees = Join(follows);
    SendFollowForm.removeFollowees = Join(unfollows);
    ShowLoading(std::nullopt);
    const std::string url = CommandUrl("updatefollowees");
    if (url.empty()) {
        OnFollowsFailed();
        return;
    }
    // Set before the call: if an outcome came back within it, setting the flag afterwards would
    // leave it on and block every later close.
    followRequestInFlight_ = true;
    // The success callback carries the batch itself, so that OnFollowsSent removes exactly what
    // was sent.
    OnlineUtil::Call(gameObject(), url, SendFollowForm,
                     OnlineUtil::Callback([this, follows = std::move(follows), unfollows = std::move(unfollows)] {
                         OnFollowsSent(follows, unfollows);
                     }),
                     OnlineUtil::Callback([this] { OnFollowsFailed(); }));
}

void RankingView::OnFollowsSent(const std::vector<std::string>& follows, const std::vector<std::string>& unfollows) {
    // Must be cleared before the call to CloseRankingView below, which returns at once while it is
    // set.
    followRequestInFlight_ = false;
    RemoveEach(guidsToFollow, follows);
    RemoveEach(guidsToUnfollow, unfollows);
    // Stored before going on, so the confirmed changes are not sent again at a later opening.
    UpdateZorbaloOptions();
    if (!guidsToFollow.empty() || !guidsToUnfollow.empty()) {
        // More than one request's worth was pending: the next batch goes before the screen closes.
        CloseRankingView();
        return;
    }
    Finish();
    HideLoading();
}

// The pending lists are left untouched. The dialog's first answer builds the batch again and
// retries; the second closes the screen and leaves the changes in the options for the next
// opening. Without a screen controller there is no dialog and the screen stays open.
void RankingView::OnFollowsFailed() {
    followRequestInFlight_ = false;
    HideLoading();
    ScreenController* controller = ScreenController::instance;
    if (!controller) return;
    const platform::ObjectRef self = gameObject()->Ref();
    // Looks the view up anew at each answer, because it may be gone by the time the dialog is
    // pressed.
    auto view = [self]() -> RankingView* {
        GameObject* o = self.Get();
        return o ? o->GetComponent<RankingView>() : nullptr;
    };
    controller->ShowDialogPopUp(
        "ERROR_NETWORK_FAILED", "RANKING_ERROR_SYNC_FOLLOWERS",
        [view] {
            if (RankingView* v = view()) v->CloseRankingView();
        },
        [view] {
            if (RankingView* v = view()) v->Finish();
        });
}

// ---- Search ----------------------------------------------------------------------------------------------

void RankingView::SearchByName() {
    // Coming from the global ranking, an earlier search result is shown again without asking for a
    // name. Pressed while a search result is on show, it goes on to ask for a new one.
    if (searchRanking && !searchRanking->empty() && viewingGlobalRanking) {
        FillRankingList(false);
        return;
    }
    ScreenController* controller = ScreenController::instance;
    if (!controller) return;
    const platform::ObjectRef self = gameObject()->Ref();
    controller->ShowDialogInputfieldPopUp(
        "RANKING_SEARCH_FRIENDS_TITLE", "RANKING_SEARCH_FRIENDS_DESC", "RANKING_SEARCH_FRIENDS_HINT",
        [self](const std::string& name) {
            if (GameObject* o = self.Get())
                if (auto* view = o->GetComponent<RankingView>(); view && !view->IsClosed()) view->SearchFriend(name);
        },
        [] {});
}

void RankingView::SearchFriend(const std::string& name) {
    SearchFriendForm.nameQuery = name;
    SearchFriendForm.includeCoachGuids = GetLastGameCoachGuids();
    // The previous name is kept because lastSearch feeds the header and is replaced before the
    // outcome is known. An empty or failed search puts it back, so the header still matches the
    // held result.
    searchedBefore_ = lastSearch;
    lastSearch = name;
    ShowLoading(std::nullopt);
    const std::string url = CommandUrl("getcoachesbyname");
    if (url.empty()) {
        OnSearchFailed();
        return;
    }
    OnlineUtil::Call(gameObject(), url, SearchFriendForm,
                     OnlineUtil::RecordsCallback([this](Records records) { OnSearchReceived(std::move(records)); }),
                     OnlineUtil::Callback([this] { OnSearchFailed(); }));
}

void RankingView::OnSearchReceived(Records records) {
    if (records && !records->empty()) {
        // Replaced by a non-empty result alone, so a search that finds nobody does not discard the
        // earlier one.
        searchRanking = std::move(records);
        Show(returnToRankingButton, true);
        FillRankingList(false);
    } else {
        // The list and the held result stay, and so does the name they were found by.
        lastSearch = searchedBefore_;
        if (ScreenController* controller = ScreenController::instance)
            controller->ShowDialogPopUp("RANKING_SEARCH_RESULT_EMPTY_TITLE", "RANKING_SEARCH_RESULT_EMPTY_DESC",
                                        Action{});
    }
    HideLoading();
}

void RankingView::OnSearchFailed() {
    lastSearch = searchedBefore_;
    HideLoading();
    if (ScreenController* controller = ScreenController::instance)
        controller->ShowDialogPopUp("ERROR_NETWORK_FAILED", "RANKING_ERROR_SEARCH", Action{});
}

// ---- The picture share -----------------------------------------------------------------------------------

void RankingView::ShareButton() {
    // A second press while a picture is being taken is ignored; TakeSSAndShare sets the flag and
    // clears it at its end.
    if (sharing_) return;
    StartCoroutine(TakeSSAndShare(), "RankingView.TakeSSAndShare");
}

// Swaps the footer for the title while the picture is taken, then puts both back whether or not
// the sharing worked.
platform::Task RankingView::TakeSSAndShare() {
    sharing_ = true;
    Show(footer, false);
    Show(zorbaloTitle, true);
    // Hidden during every layout pass so far: laid out now, before the frame of the picture is drawn.
    if (GameObject* title = zorbaloTitle.Get()) ApplyLayouts(title, false);
    // Held by shared_ptr so that this task and the sharing one use the same outcome; it is read
    // after the wait has ended.
    auto outcome = std::make_shared<ScreenShareOutcome>();
    co_await ShareScreenPicture(std::string(shareTitle), std::string(shareDescription), outcome);
    if (!outcome->shared) platform::Log::Warningf("RankingView: the picture was not shared: {}", outcome->failure);
    Show(footer, true);
    Show(zorbaloTitle, false);
    sharing_ = false;
}

// ---- The view's overrides --------------------------------------------------------------------------------

void RankingView::ResetView() {
    // The base resets first, then the header is translated anew. The refill uses the records
    // already held and keeps the kind of list on show.
    ZorView::ResetView();
    SetHeaderAndFooter();
    // The rows hold translated texts too (a coach without a club).
    if (listShown_) FillRankingList(viewingGlobalRanking);
}

void RankingView::Update() {
    // While paused neither the language check nor the base's update runs; a language change is
    // looked for again at the first update after the pause.
    if (paused_) return;
    if (LanguageChanged()) ResetView();
    ZorView::Update();
}

void RankingView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("headerText", headerText);
    f.Ref("rankingList", rankingList);
    f.Ref("gridLayoutGroup", gridLayoutGroup);
    f.Ref("resizeCellGroup", resizeCellGroup);
    f.RefObject("footer", footer);
    f.RefObject("shareButton", shareButton);
    f.RefObject("returnToRankingButton", returnToRankingButton);
    f.RefObject("zorbaloTitle", zorbaloTitle);
    f.RefObject("rankingPrefab19", rankingPrefab19);
    // This list repeats the names read above. A field added there has to be added here too, or it
    // would be reported as unknown.
    ReportUnknownFields(fields, ctx,
                        {"headerText", "rankingList", "gridLayoutGroup", "resizeCellGroup", "footer", "shareButton",
                         "returnToRankingButton", "zorbaloTitle", "rankingPrefab19"});
}

} // namespace zorbalo
