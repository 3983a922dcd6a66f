// The screen controller: the singleton rule of its canvas, screen creation, the dialogs and overlays it shows,
// the black cover's fades and the scene loads. Each screen's own Show operation is defined beside its screen.
#include "ui/ScreenController.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Template.h"
#include "ui/DialogInputfieldView.h"
#include "ui/DialogPopUpView.h"
#include "ui/LoadingView.h"
#include "ui/PauseView.h"
#include "ui/ScrollableTextView.h"

namespace zorbalo {

using platform::GameObject;

void ScreenController::Awake() {
    if (!platform::ClaimSingleton(this, instance)) return;
    ScreenControllerInterface::instance = this;
    GameObject::DontDestroyOnLoad(gameObject());
    FitCanvasToScreen();
}

void ScreenController::Update() { FitCanvasToScreen(); }

void ScreenController::FitCanvasToScreen() {
    auto* canvas = gameObject()->GetComponent<platform::Canvas>();
    if (!canvas) return;
    const bool landscape = Util::GetPerceivedOrientation(platform::Screen::width, platform::Screen::height) ==
                           ScreenOrientation::Landscape;
    canvas->referenceResolution = landscape ? platform::UiSize{LANDSCAPE_REFERENCE_WIDTH, LANDSCAPE_CANVAS_HEIGHT}
                                            : platform::UiSize{PORTRAIT_REFERENCE_WIDTH, PORTRAIT_CANVAS_HEIGHT};
}

void ScreenController::OnDestroy() {
    if (instance == this) ScreenControllerInterface::instance = nullptr;
    platform::ReleaseSingleton(this, instance);
}

GameObject* ScreenController::InstantiateScreen(const std::string& templateName, bool asFirstChild) {
    GameObject* copy = platform::Template::Instantiate(templateName, gameObject(), asFirstChild);
    if (!copy) platform::Log::Errorf("ScreenController: the screen \"{}\" could not be created", templateName);
    return copy;
}

void ScreenController::ReportMissingComponent(GameObject* copy, const std::string& templateName,
                                              std::string_view component) {
    // typeid names are mangled; the log should name the class as written.
    int status = 0;
    char* readable = abi::__cxa_demangle(std::string(component).c_str(), nullptr, nullptr, &status);
    platform::Log::Errorf("ScreenController: the template \"{}\" has no {} component", templateName,
                          status == 0 && readable ? readable : std::string(component));
    std::free(readable);
    GameObject::Destroy(copy);
}

// ---- Show operations that return at once -------------------------------------------------------------------

void ScreenController::ShowDialogPopUp(std::string_view titleKey, std::string_view textKey, Action yesAction,
                                       Action noAction) {
    if (auto* view = CreateScreen<DialogPopUpView>(dialogViewPrefabSimple19))
        view->Initialize(std::string(titleKey), std::string(textKey), std::move(yesAction), std::move(noAction));
}

void ScreenController::ShowDialogPopUp(std::string_view titleKey, std::string_view textKey, Action okAction) {
    if (auto* view = CreateScreen<DialogPopUpView>(dialogViewPrefabSimple19))
        view->Initialize(std::string(titleKey), std::string(textKey), std::move(okAction));
}

void ScreenController::ShowInfoPopUp(std::string_view textKey, Action okAction) {
    ShowDialogPopUp("", textKey, std::move(okAction));
}

void ScreenController::ShowInfoPopUp(std::string_view titleKey, std::string_view textKey, Action okAction) {
    ShowDialogPopUp(titleKey, textKey, std::move(okAction));
}

void ScreenController::ShowDialogPopUpCheckBox(std::string title, std::string text, std::string checkBoxText,
                                               Action yesAction, Action noAction,
                                               std::shared_ptr<BooleanObj> checkBoxState) {
    if (auto* view = CreateScreen<DialogPopUpView>(dialogViewPrefabCb19))
        view->Initialize(title, text, checkBoxText, std::move(yesAction), std::move(noAction),
                         std::move(checkBoxState));
}

void ScreenController::ShowDialogPopUpCheckBox(std::string title, std::string text, std::string checkBoxText,
                                               Action okAction, std::shared_ptr<BooleanObj> checkBoxState) {
    if (auto* view = CreateScreen<DialogPopUpView>(dialogViewPrefabCb19))
        view->Initialize(title, text, checkBoxText, std::move(okAction), std::move(checkBoxState));
}

void ScreenController::ShowThreeDialogPopUp(std::string title, std::string text, Action yesAction, Action noAction,
                                            Action cancelAction) {
    if (auto* view = CreateScreen<DialogPopUpView>(threeDialogViewPrefab19))
        view->Initialize(title, text, std::move(yesAction), std::move(noAction), std::move(cancelAction));
}

void ScreenController::ShowThreeDialogPopUpRanking(std::string title, std::string text, Action yesAction,
                                                   Action moreInfoAction) {
    if (auto* view = CreateScreen<DialogPopUpView>(threeDialogViewPrefab19))
        view->InitializeRankingPermission(title, text, std::move(yesAction), std::move(moreInfoAction));
}

void ScreenController::ShowDialogInputfieldPopUp(std::string_view titleKey, std::string_view textKey,
                                                 std::string_view placeholderKey,
                                                 std::function<void(const std::string&)> yesAction,
                                                 Action noAction) {
    if (auto* view = CreateScreen<DialogInputfieldView>(dialogInputfieldView))
        view->Initialize(std::string(titleKey), std::string(textKey), std::string(placeholderKey),
                         std::move(yesAction), std::move(noAction));
}

void ScreenController::ShowScrollableTextView(std::string_view titleKey, std::string_view textKey) {
    if (auto* view = CreateScreen<ScrollableTextView>(scrollableTextPrefab19))
        view->Initialize(LanguageController::Translate(titleKey), LanguageController::Translate(textKey));
}

// ---- The loading overlay -----------------------------------------------------------------------------------

void ScreenController::ShowLoadingView(std::optional<std::string> description) {
    platform::StartTask(gameObject(), IShowLoadingView(std::move(description)), "ScreenController.IShowLoadingView");
}

platform::Task ScreenController::IShowLoadingView(std::optional<std::string> description) {
    HideLoadingView();
    if (auto* view = CreateScreen<LoadingView>(loadingViewPrefab19)) {
        currentLoadingScreen = view->gameObject();
        view->Initialize(std::move(description));
    }
    co_await platform::NextFrame{};
}

void ScreenController::HideLoadingView() {
    if (GameObject* overlay = currentLoadingScreen.Get()) GameObject::Destroy(overlay);
    currentLoadingScreen = platform::ObjectRef();
}

// ---- The black cover ---------------------------------------------------------------------------------------

void ScreenController::SetAlpha(float alphaValue) {
    if (platform::Image* cover = blackForeground.Get()) cover->color.a = alphaValue;
}

platform::Task ScreenController::FadeBlack(float alphaValue, bool immediately) {
    platform::ComponentRef<platform::Image> coverRef = blackForeground;
    platform::Image* cover = coverRef.Get();
    if (!cover) {
        platform::Log::Error("ScreenController.FadeBlack: there is no black cover");
        co_return;
    }
    cover->gameObject()->SetActive(true);
    const platform::UiColor start = cover->color;
    platform::UiColor end = start;
    end.a = alphaValue;
    // A speed of 0 or less would never arrive: such a fade is immediate.
    if (immediately || !(fadeSpeed > 0.0f)) {
        cover->color = end;
        co_return;
    }
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress += platform::Time::deltaTime * fadeSpeed;
        const float t = std::min(progress, 1.0f);
        cover->color = platform::UiColor(start.r + (end.r - start.r) * t, start.g + (end.g - start.g) * t,
                                         start.b + (end.b - start.b) * t, start.a + (end.a - start.a) * t);
        co_await platform::NextFrame{};
        cover = coverRef.Get();
        if (!cover) co_return;
    }
}

// ---- Scene loads -------------------------------------------------------------------------------------------

void ScreenController::ShowMainMenu() { platform::Engine::LoadScene(MAIN_MENU_SCENE); }

void ScreenController::StartUpNewGame() {
    GameObject* menuCanvas = nullptr;
    for (int i = 0; i < platform::Engine::RootCount() && !menuCanvas; ++i) {
        GameObject* root = platform::Engine::Root(i);
        if (root && root->name == START_MENU_CANVAS) menuCanvas = root;
    }
    if (!menuCanvas) menuCanvas = platform::Engine::Find(START_MENU_CANVAS);
    GameObject::Destroy(menuCanvas);
    platform::Engine::LoadScene(GAME_SCENE);
}

// ---- Waiting routines --------------------------------------------------------------------------------------

platform::Task ScreenController::ShowPauseView() {
    auto* view = CreateScreen<PauseView>(pauseViewPrefab19);
    if (!view) co_return;
    const platform::ObjectRef screen = view->gameObject();
    const std::shared_ptr<BooleanObj> back = view->backPressed;
    view->Initialize();
    co_await platform::StartTask(gameObject(), PauseView::WaitForInput(back), "PauseView.WaitForInput");
    // The overlay usually closed itself already; destroying a freed one does nothing.
    GameObject::Destroy(screen.Get());
}

// ---- Template fields ---------------------------------------------------------------------------------------

void ScreenController::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    const std::pair<const char*, std::string*> templates[] = {
        {"dialogViewPrefabSimple19", &dialogViewPrefabSimple19},
        {"dialogViewPrefabCb19", &dialogViewPrefabCb19},
        {"threeDialogViewPrefab19", &threeDialogViewPrefab19},
        {"dialogInputfieldView", &dialogInputfieldView},
        {"loadingViewPrefab19", &loadingViewPrefab19},
        {"messageWithImageViewPrefab19", &messageWithImageViewPrefab19},
        {"pauseViewPrefab19", &pauseViewPrefab19},
        {"scrollableTextPrefab19", &scrollableTextPrefab19},
        {"aboutViewPrefab19", &aboutViewPrefab19},
        {"bankViewPrefab19", &bankViewPrefab19},
        {"coachesViewPrefab19", &coachesViewPrefab19},
        {"coachHistoryViewPrefab19", &coachHistoryViewPrefab19},
        {"coachNewsViewPrefab19", &coachNewsViewPrefab19},
        {"cupDrawViewPrefab19", &cupDrawViewPrefab19},
        {"endSeasonViewPrefab19", &endSeasonViewPrefab19},
        {"editTeamsViewPrefab19", &editTeamsViewPrefab19},
        {"leagueCalendarViewPrefab19", &leagueCalendarViewPrefab19},
        {"matchesViewPrefab19", &matchesViewPrefab19},
        {"matchResumeViewPrefab19", &matchResumeViewPrefab19},
        {"parametersViewPrefab19", &parametersViewPrefab19},
        {"playerBuyViewPrefab19", &playerBuyViewPrefab19},
        {"playerDetailsViewPrefab19", &playerDetailsViewPrefab19},
        {"playerListViewPrefab19", &playerListViewPrefab19},
        {"playerMarketViewPrefab19", &playerMarketViewPrefab19},
        {"playerSellViewPrefab19", &playerSellViewPrefab19},
        {"rankingViewPrefab19", &rankingViewPrefab19},
        {"saveLoadViewPrefab19", &saveLoadViewPrefab19},
        {"stadiumViewPrefab19", &stadiumViewPrefab19},
        {"standingsViewPrefab19", &standingsViewPrefab19},
        {"substitutionViewPrefab19", &substitutionViewPrefab19},
        {"teamMainViewPrefab19", &teamMainViewPrefab19},
        {"ticketsViewPrefab19", &ticketsViewPrefab19},
        {"titlesViewPrefab19", &titlesViewPrefab19},
        {"scoreViewPrefab", &scoreViewPrefab},
    };
    const std::pair<const char*, std::shared_ptr<platform::Sprite>*> pictures[] = {
        {"coachInvitedMessageImage", &coachInvitedMessageImage},
        {"coachFiredMessageImage", &coachFiredMessageImage},
        {"coachLeagueWinnerImage", &coachLeagueWinnerImage},
        {"coachLeagueSecondImage", &coachLeagueSecondImage},
        {"coachLeagueThirdImage", &coachLeagueThirdImage},
        {"coachCupWinnerImage", &coachCupWinnerImage},
        {"divisionUpImage", &divisionUpImage},
        {"divisionDownImage", &divisionDownImage},
        {"coachHiredIcon", &coachHiredIcon},
        {"coachFiredIcon", &coachFiredIcon},
        {"coachInvitedIcon", &coachInvitedIcon},
        {"coachResignedIcon", &coachResignedIcon},
        {"goalEventIcon", &goalEventIcon},
        {"penaltyGoalEventIcon", &penaltyGoalEventIcon},
        {"redCardEventIcon", &redCardEventIcon},
        {"yellowCardEventIcon", &yellowCardEventIcon},
        {"secondYellowCardEventIcon", &secondYellowCardEventIcon},
        {"injuredEventIcon", &injuredEventIcon},
        {"disallowedEventIcon", &disallowedEventIcon},
        {"playerInEventIcon", &playerInEventIcon},
        {"playerOutEventIcon", &playerOutEventIcon},
        {"genericHumanIcon", &genericHumanIcon},
    };
    std::vector<std::string_view> known{"type", "blackForeground", "fadeSpeed"};
    for (const auto& [key, target] : templates) {
        known.push_back(key);
        f.Get(key, *target);
    }
    for (const auto& [key, target] : pictures) {
        known.push_back(key);
        std::string name;
        f.Get(key, name);
        if (name.empty()) continue;
        *target = platform::Resources::LoadSprite(name);
        if (!*target) ctx.Error(std::string(key) + ": no picture \"" + name + "\"");
    }
    f.Ref("blackForeground", blackForeground);
    f.Get("fadeSpeed", fadeSpeed);
    for (const auto& [key, value] : fields.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) ctx.Error("unknown field \"" + key + "\"");
}

} // namespace zorbalo
