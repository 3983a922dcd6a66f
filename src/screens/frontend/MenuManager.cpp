// The start menu.
#include "screens/frontend/MenuManager.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "foundation/BooleanObj.h"
#include "foundation/CompositeFormat.h"
#include "foundation/LanguageController.h"
#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "online/OnlineUtil.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "ui/PickerScrollList.h"
#include "ui/ResizeCellGroup.h"
#include "ui/ScreenController.h"
#include "world/Calendars.h"
#include "world/DataManager.h"

namespace zorbalo {

using platform::GameObject;

namespace {

// May be null, so callers test the result before using it.
ScreenController* Screens() { return ScreenController::instance; }

// An action that runs the menu's operation only while the menu still exists (a callback may come after the
// scene was left).
ZorView::Action WhileAlive(MenuManager* menu, void (MenuManager::*operation)()) {
    const platform::ComponentRef<MenuManager> ref(menu);
    return [ref, operation] {
        if (MenuManager* m = ref.Get()) (m->*operation)();
    };
}

// The type test keeps out text, comments and other nodes that are not elements. The name must
// match exactly, including case, so Info is not info.
bool IsElement(const pugi::xml_node& node, const char* name) {
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

} // namespace

// The flag is a shared object because the quit dialog is given the same one for its check box, and
// ExitConfirmed reads it afterwards. The starting false has no effect on the dialog: ExitPressed
// loads the stored option first.
MenuManager::MenuManager() : confirmQuit(std::make_shared<BooleanObj>(false)) {}

// Handlers are registered under the strings given here. A method can be renamed freely, but a
// changed string changes the name the handler is registered under.
void MenuManager::Awake() {
    RegisterHandler("PlayPressed", [this] { PlayPressed(); });
    RegisterHandler("NextLeaguePressed", [this] { NextLeaguePressed(); });
    RegisterHandler("PreviousLeaguePressed", [this] { PreviousLeaguePressed(); });
    RegisterHandler("OnTeamNumberChanged", [this] { OnTeamNumberChanged(); });
    RegisterHandler("OnDivisionNumberChanged", [this] { OnDivisionNumberChanged(); });
    RegisterHandler("LeagueSelected", [this] { LeagueSelected(); });
    RegisterHandler("RankingPressed", [this] { RankingPressed(); });
    RegisterHandler("SocialPressed", [this] { SocialPressed(); });
    RegisterHandler("OptionsPressed", [this] { OptionsPressed(); });
    RegisterHandler("LanguagePressed", [this] { LanguagePressed(); });
    RegisterHandler("EditorPressed", [this] { EditorPressed(); });
    RegisterHandler("AboutPressed", [this] { AboutPressed(); });
    RegisterHandler("ExitPressed", [this] { ExitPressed(); });
    RegisterHandler("OnMenuPanelGridChanged", [this] { OnMenuPanelGridChanged(); });
}

// Fills the menu from what is already stored, then starts RetrieveInfo last. ResetView shows the
// information message kept from an earlier reply, so the menu does not wait for the network. The
// data manager, sound manager and controller may each be absent; the parts that need them are then
// skipped or left blank.
void MenuManager::Start() {
    platform::Log::Breadcrumb("MAIN MENU START");
    FitCanvas();
    DataManager* dm = DataManager::instance;
    if (SoundManager::instance && dm && dm->musicMenu) SoundManager::instance->PlayMusic(dm->musicMenu);
    if (ScreenController* screens = Screens())
        platform::StartTask(screens->gameObject(), screens->FadeBlack(0.0f, true), "MenuManager.FadeBlack");

    // The logo picture and the two title texts exclude each other: with a logo the texts are
    // hidden, without one they take its place. Having no data manager counts as having no logo.
    const bool hasLogo = dm && dm->ImgMenuLogo();
    if (platform::Image* logo = menuLogo.Get()) {
        logo->gameObject()->SetActive(hasLogo);
        if (hasLogo) logo->sprite = dm->ImgMenuLogo();
    }
    if (platform::Text* title = menuTitleText.Get()) {
        title->gameObject()->SetActive(!hasLogo);
        title->text = dm ? dm->AppTitle() : std::string();
    }
    if (platform::Text* version = menuTitleVersion.Get()) {
        version->gameObject()->SetActive(!hasLogo);
        version->text = dm ? dm->VersionTitle() : std::string();
    }
    if (platform::Text* version = versionText.Get()) version->text.clear();
    if (dm) dm->properties.Reset();
    ResetView();
    StartCoroutine(RetrieveInfo(), "MenuManager.RetrieveInfo");
}

// The language is compared on each update, so a change made anywhere reaches the menu without a
// call to it. SetLanguage relies on this.
void MenuManager::Update() {
    FitCanvas();
    if (LanguageChanged()) ResetView();
    ZorView::Update();
}

// Runs on each update as well as at the start, so a later change of the controller's resolution is
// followed. If either canvas is missing, the menu's own resolution stays.
void MenuManager::FitCanvas() {
    // The menu's canvas has the controller canvas's units, so a caption here is as large as one on a screen.
    auto* own = gameObject()->GetComponent<platform::Canvas>();
    const auto* controller = Screens() ? Screens()->gameObject()->GetComponent<platform::Canvas>() : nullptr;
    if (own && controller) own->referenceResolution = controller->referenceResolution;
}

// The translated messages are kept in fields and used later by the dialogs, so this must run again
// after a change of language or they would appear in the old one.
void MenuManager::ResetView() {
    ZorView::ResetView();
    quitConfirmText = LanguageController::Translate("MENU_QUITCONFIRM");
    playText = LanguageController::Translate("MENU_PLAYTEXT");
    leagueTeamNumberErrorMsg = LanguageController::Translate("MENU_LEAGUETEAMPERDIVISIONERROR");
    if (GameObject* ad = adButtonImage.Get()) {
        const std::string language = LanguageController::activeLanguage.value_or("");
        // Both Portuguese codes share one picture; any other language, or none being active, takes
        // the English one. An empty picture name or a sprite that cannot be loaded leaves the
        // current picture in place.
        const std::string& picture = language == "PT-PT" || language == "PT-BR" ? adImagePT : adImageEN;
        if (auto* image = ad->GetComponent<platform::Image>(); image && !picture.empty())
            if (auto sprite = Util::LoadSprite(picture)) image->sprite = sprite;
    }
    UpdateButtons();
    UpdateRetrieveInfoText();
}

void MenuManager::ForceRearrangeElements() { ZorView::ForceRearrangeElements(REARRANGE_FRAMES, Action{}); }

// The badge follows the option that the names editor clears after a successful download. The
// social button is hidden and the exit button shown whatever the template says.
void MenuManager::UpdateButtons() {
    if (platform::Image* badge = updateAvailable.Get()) badge->gameObject()->SetActive(ZorbaloOptions::updateAvailable);
    if (platform::Button* social = socialButton.Get()) social->gameObject()->SetActive(false);
    if (GameObject* exit = exitButton.Get()) exit->SetActive(true);
    ForceRearrangeElements();
}

// ---- Play and the league picker ----------------------------------------------------------------------------

void MenuManager::PlayPressed() {
    DataManager* dm = DataManager::instance;
    platform::Analytics::CustomEvent("PlayPressed",
                                     {{"Version", dm ? dm->GetGameVersion() : std::string()},
                                      {"ActiveLanguage", LanguageController::activeLanguage.value_or("")}});
    // The dialog offers to continue, which opens the saved games, or to start anew. Without saved
    // games, or without a controller to show the dialog, it goes straight to the new game.
    if (dm && dm->HasSavedGames() && Screens()) {
        Screens()->ShowDialogPopUp("MENU_PLAYBUTTON", playText, WhileAlive(this, &MenuManager::ContinuePressed),
                                   WhileAlive(this, &MenuManager::NewGamePressed));
        return;
    }
    NewGamePressed();
}

void MenuManager::ContinuePressed() {
    if (Screens()) Screens()->ShowSaveLoadView(false, Action{}, Action{});
}

void MenuManager::NewGamePressed() {
    if (platform::RectTransform* group = menuGroup.Get()) {
        group->gameObject()->SetActive(false);
        group->gameObject()->SetActive(true);
    }
    StartCoroutine(ShowLeagueSelect(), "MenuManager.ShowLeagueSelect");
}

// Waits one frame after NewGamePressed has switched the menu group off and on before the league
// panel is opened and filled.
platform::Task MenuManager::ShowLeagueSelect() {
    co_await platform::NextFrame{};
    ShowLeaguePopUp();
}

void MenuManager::ShowLeaguePopUp() {
    // Fetched anew at each opening. The picker's entries, the starting item and the club count
    // checked in LeagueSelected all come from this one list, so it has to be set before the rest.
    possibleLeagues = DataManager::GetPossibleLeagues();
    if (GameObject* panel = leaguePanel.Get()) panel->SetActive(true);
    FillLeaguePicker();
    if (PickerScrollList* picker = leaguePickerScroll.Get()) {
        // StartingLeague returns an index into possibleLeagues. It serves as the picker's item
        // number because FillLeaguePicker, which must run first, adds the entries in the same
        // order.
        picker->SetStartingItem(StartingLeague(possibleLeagues));
        picker->StartAtStartingItem();
    }
    Util::SetGameObjectText(leaguePanel.Get(), LEAGUE_TITLE_PATH,
                            LanguageController::Translate("MENU_CHOOSELEAGUETITLE"));
    // Each range before its value, so that the value is held in the right range.
    if (platform::Slider* teams = teamNumberSlider.Get()) {
        // This slider moves over positions in the table of division configurations, not over
        // numbers of teams. OnTeamNumberChanged turns the position into the number shown.
        teams->wholeNumbers = true;
        teams->minValue = static_cast<float>(TeamsSliderMin());
        teams->maxValue = static_cast<float>(TeamsSliderMax());
        teams->SetValue(static_cast<float>(TeamsSliderStart(ZorbaloOptions::lastChoiceTeamsPerDivision)), false);
    }
    if (platform::Slider* divisions = divisionNumberSlider.Get()) {
        divisions->wholeNumbers = true;
        divisions->minValue = static_cast<float>(ZorbaloOptions::numDivisionsMin);
        divisions->maxValue = static_cast<float>(DIVISIONS_SLIDER_MAX);
        divisions->SetValue(static_cast<float>(ZorbaloOptions::numDivisionsMax), false);
    }
    ResetView();
    ForceRearrangeElements();
    // Both handlers are called directly so that the captions and stored choices match the sliders
    // even if setting the values above reported no change.
    OnTeamNumberChanged();
    OnDivisionNumberChanged();
    if (Screens()) Screens()->HideLoadingView();
}

// Rebuilds the entries from scratch. The template's entry is cloned and configured once, that
// working copy is cloned for each league, and it is destroyed at the end. The first clone has no
// parent, so it never counts as an entry of the group.
void MenuManager::FillLeaguePicker() {
    GameObject* group = leaguePickerGroup ? leaguePickerGroup->gameObject() : nullptr;
    if (!group) return;
    // Destroyed entries may still be listed among the group's children for a while, next to the
    // new ones. That is why SelectedLeague skips them instead of using the child index.
    for (int i = 0; i < group->ChildCount(); ++i) GameObject::Destroy(group->Child(i));
    GameObject* workingCopy =
        leagueEntryPrefab19 ? platform::Template::Clone(leagueEntryPrefab19.Get(), nullptr) : nullptr;
    if (!workingCopy) {
        platform::Log::Error("MenuManager: the template has no league entry");
        return;
    }
    workingCopy->SetActive(true);
    ReloadElementsConfig(workingCopy);
    // Without a column to measure, the width is zero and the entries keep the width of the
    // template.
    const float width = pickerColumn ? platform::RectTransform::RectOf(pickerColumn->gameObject()).width : 0.0f;
    for (const auto& [code, clubs] : possibleLeagues) {
        GameObject* entry = platform::Template::Clone(workingCopy, group);
        if (!entry) continue;
        // The object's name carries the league's code. SelectedLeague returns this name as the
        // player's choice, so it must stay the bare code and not the translated caption.
        entry->name = code;
        if (auto* rect = entry->GetComponent<platform::RectTransform>(); rect && width > 0) rect->sizeDelta.x = width;
        if (auto* text = entry->GetComponentInChildren<platform::Text>())
            text->text = LanguageController::Translate("NAC_" + code);
        // Without a flag of its own the entry keeps the template's picture.
        const std::string flag = std::string(LEAGUE_FLAG_PREFIX) + code;
        if (auto* image = entry->GetComponentInChildren<platform::Image>();
            image && platform::Resources::FindFile(flag, {".png", ".jpg"}))
            if (auto sprite = Util::LoadSprite(flag)) image->sprite = sprite;
    }
    GameObject::Destroy(workingCopy);
}

// Finds the first position whose configuration reaches the minimum, which counts on the table
// being in ascending order. With a table of 8, 10, 12 and a minimum of 10 the result is 1. If none
// reaches the minimum, the last position is used and the slider has a single place to stand.
int MenuManager::TeamsSliderMin() {
    const auto& configurations = Calendars::divisionConfigurations;
    for (size_t i = 0; i < configurations.size(); ++i)
        if (configurations[i] >= TEAMS_PER_DIVISION_MIN) return static_cast<int>(i);
    return TeamsSliderMax();
}

// The position of the last configuration; the table must not be empty.
int MenuManager::TeamsSliderMax() { return static_cast<int>(Calendars::divisionConfigurations.size()) - 1; }

// Turns the remembered number of teams back into a slider position. With a table of 8, 10, 12 and
// a minimum of 10, a last choice of 12 gives position 2, while 14 is not found and falls back to
// position 1. A choice below the minimum is not found either, as the search starts at the slider's
// lowest position.
int MenuManager::TeamsSliderStart(int lastChoiceTeamsPerDivision) {
    const auto& configurations = Calendars::divisionConfigurations;
    for (int i = TeamsSliderMin(); i <= TeamsSliderMax(); ++i)
        if (configurations[static_cast<size_t>(i)] == lastChoiceTeamsPerDivision) return i;
    return TeamsSliderMin();
}

// With configurations 8, 10, 12, 16 and 14 clubs the result is 12. Zero means that even the
// smallest configuration needs more clubs than the league has. The order of the table does not
// matter here.
int MenuManager::LargestConfigurationFor(int builtInClubs) {
    int largest = 0;
    for (const int configuration : Calendars::divisionConfigurations)
        if (configuration <= builtInClubs) largest = std::max(largest, configuration);
    return largest;
}

// Prefers the league chosen last, then the default country named in the active language's texts,
// then the first entry. A remembered league that is no longer in the list is passed over. An empty
// list also gives 0, so the result is not proof that an entry exists.
int MenuManager::StartingLeague(const std::vector<std::pair<std::string, int>>& leagues) {
    const auto indexOf = [&leagues](const std::string& code) {
        for (size_t i = 0; i < leagues.size(); ++i)
            if (leagues[i].first == code) return static_cast<int>(i);
        return -1;
    };
    if (ZorbaloOptions::lastChoiceLeague)
        if (const int at = indexOf(*ZorbaloOptions::lastChoiceLeague); at >= 0) return at;
    if (const int at = indexOf(LanguageController::Translate("**DEFAULT_COUNTRY")); at >= 0) return at;
    return 0;
}

// Returns the code of the entry under the picker, or an empty string when there is no picker, no
// group or no entry at that position. LeagueSelected takes the empty string as nothing chosen.
std::string MenuManager::SelectedLeague() const {
    const PickerScrollList* picker = leaguePickerScroll.Get();
    const GameObject* group = leaguePickerGroup ? leaguePickerGroup->gameObject() : nullptr;
    if (!picker || !group) return {};
    // The entries are the group's live children, in order.
    int index = 0;
    for (int i = 0; i < group->ChildCount(); ++i) {
        const GameObject* entry = group->Child(i);
        if (entry->IsDestroyed() || !entry->activeSelf()) continue;
        // The index advances for live, active entries alone. After a refill with three destroyed
        // children followed by four new ones, item 1 is child 4, not child 1.
        if (index++ == picker->CurrentItem()) return entry->name;
    }
    return {};
}

void MenuManager::NextLeaguePressed() {
    if (PickerScrollList* picker = leaguePickerScroll.Get()) picker->ScrollToNext();
}

void MenuManager::PreviousLeaguePressed() {
    if (PickerScrollList* picker = leaguePickerScroll.Get()) picker->ScrollToPrevious();
}

// Reads the slider afresh and clamps its position to the table before the lookup. Without a slider
// the lowest allowed configuration is taken.
int MenuManager::ChosenConfiguration() const {
    const platform::Slider* teams = teamNumberSlider.Get();
    const int index = teams ? static_cast<int>(teams->value()) : TeamsSliderMin();
    return Calendars::divisionConfigurations.at(
        static_cast<size_t>(std::clamp(index, 0, TeamsSliderMax())));
}

// The position is put into the properties before the number of teams is read back, so that the
// caption and the remembered choice follow the slider's new place. Without a slider the position
// already stored is used.
void MenuManager::OnTeamNumberChanged() {
    DataManager* dm = DataManager::instance;
    if (!dm) return;
    if (const platform::Slider* teams = teamNumberSlider.Get())
        dm->properties.divisionConfigurationIndex = static_cast<int32_t>(teams->value());
    ZorbaloOptions::lastChoiceTeamsPerDivision = dm->TeamsPerDivision();
    if (platform::Text* text = teamNumberText.Get()) text->text = std::to_string(dm->TeamsPerDivision());
}

void MenuManager::OnDivisionNumberChanged() {
    const platform::Slider* divisions = divisionNumberSlider.Get();
    if (!divisions) return;
    ZorbaloOptions::numDivisionsMax = static_cast<int>(divisions->value());
    // The caption is one less than the stored maximum: a slider at 5 stores 5 and shows 4.
    if (platform::Text* text = divisionNumberText.Get()) text->text = std::to_string(ZorbaloOptions::numDivisionsMax - 1);
}

// Checks the choice, remembers it, then starts the coaches screen and the building of the new game
// side by side. A refused choice returns before the panel is closed, so the player can pick
// another league or fewer teams.
void MenuManager::LeagueSelected() {
    const std::string code = SelectedLeague();
    if (code.empty()) return;
    const std::string leagueName = LanguageController::Translate("NAC_" + code);
    int builtInClubs = 0;
    for (const auto& [nation, clubs] : possibleLeagues)
        if (nation == code) builtInClubs = clubs;
    const int largest = LargestConfigurationFor(builtInClubs);
    const int chosen = ChosenConfiguration();
    // With configurations 8, 10, 12, 16, a league of 14 clubs and a choice of 16, the largest
    // fitting one is 12, so the choice is refused and the message names 12.
    if (largest < chosen) {
        if (Screens())
            Screens()->ShowInfoPopUp(CompositeFormat::FormatWith(leagueTeamNumberErrorMsg, leagueName, largest).text,
                                     Action{});
        return;
    }
    // Remembered after the check has passed, so a refused league does not become the one
    // StartingLeague picks next time.
    ZorbaloOptions::lastChoiceLeague = code;
    ZorbaloOptions::lastChoiceTeamsPerDivision = chosen;
    ZorbaloOptions::ManageLastChoiceLeague(Util::ManageOption::WriteToCache, nullptr);
    ZorbaloOptions::ManageDivisionOptions(Util::ManageOption::WriteToCache, nullptr);
    if (GameObject* panel = leaguePanel.Get()) panel->SetActive(false);

    DataManager* dm = DataManager::instance;
    if (!dm || !Screens()) return;
    // A new game never starts with the coaches of a game left earlier: the coaches screen reads the world's
    // human coaches, and the world still holds the last game's until the new game's build empties it.
    dm->ClearData();
    // This task belongs to the menu, and its two outcomes go through WhileAlive, so neither runs
    // on a menu that is gone. The world has to be emptied before this point, since the screen
    // opens while the new game is still being built.
    StartCoroutine(Screens()->ShowCoachesView(WhileAlive(this, &MenuManager::OnCoachesViewOK),
                                              WhileAlive(this, &MenuManager::OnCoachesViewCancel)),
                   "ScreenController.ShowCoachesView");
    // On the data manager, which outlives the menu.
    platform::StartTask(dm->gameObject(), dm->NewGame(code), "DataManager.NewGame");
}

// The data manager starts the new game first, and the screens follow.
void MenuManager::OnCoachesViewOK() {
    if (DataManager::instance) DataManager::instance->StartUpNewGame();
    if (Screens()) Screens()->StartUpNewGame();
}

// ---- The other buttons -------------------------------------------------------------------------------------

void MenuManager::RankingPressed() {
    if (Screens()) Screens()->ShowRankingView(true, true, {});
}

void MenuManager::OptionsPressed() {
    if (Screens()) Screens()->ShowOptionsView(WhileAlive(this, &MenuManager::OptionsReturn));
}

// The callback is passed without WhileAlive because SetLanguage uses no member of the menu.
// Without a translation service the list of languages is empty.
void MenuManager::LanguagePressed() {
    if (!Screens()) return;
    const std::vector<std::string> languages =
        LanguageController::instance ? LanguageController::instance->languagesSupported : std::vector<std::string>{};
    Screens()->SelectLanguage(LanguageController::Translate("OPTIONS_SELECTLANGUAGETITLE"), &MenuManager::SetLanguage,
                              languages);
}

// Does not refresh the menu itself: the next Update sees the changed language and calls ResetView.
void MenuManager::SetLanguage(const std::string& langCode) {
    if (!LanguageController::instance) {
        platform::Log::Error("No translation service to set the language in");
        return;
    }
    LanguageController::instance->SetLanguage(langCode);
    Util::UpdateLanguage();
}

void MenuManager::EditorPressed() { StartCoroutine(OpenEditor(), "MenuManager.OpenEditor"); }

namespace {
// Holds a reference that is checked after the wait, because the menu may have been left in the
// meantime; the editor is then not opened.
platform::Task InvokeLater(platform::ComponentRef<MenuManager> menu, float seconds) {
    co_await Util::Wait(seconds);
    if (MenuManager* m = menu.Get()) m->OpenEditorInvoke();
}
} // namespace

// Empties the world and puts up the loading view, then leaves the opening to a second task that
// waits 0.1 seconds. The pause gives the loading view time to appear before the editor is built.
platform::Task MenuManager::OpenEditor() {
    if (DataManager::instance) DataManager::instance->ClearData();
    if (Screens()) Screens()->ShowLoadingView();
    StartCoroutine(InvokeLater(platform::ComponentRef<MenuManager>(this), 0.1f), "MenuManager.OpenEditorInvoke");
    co_await platform::NextFrame{};
}

void MenuManager::OpenEditorInvoke() {
    if (Screens()) Screens()->ShowEditTeamsView(true, WhileAlive(this, &MenuManager::EditorReturn));
}

void MenuManager::AboutPressed() {
    if (Screens()) Screens()->ShowAboutView();
}

// Loads the stored option into the shared flag first. If it is false, the application quits
// without asking, and it does the same when there is no controller to show the dialog.
void MenuManager::ExitPressed() {
    confirmQuit->Value(ZorbaloOptions::GetFlag(ZorbaloOptions::Flags::confirmQuit, true));
    if (!confirmQuit->Value() || !Screens()) {
        ExitConfirmed();
        return;
    }
    // The dialog works on the same flag object, so ExitConfirmed finds the check box's final state
    // in it. The empty action for a refusal stores nothing, and the next press reads the option
    // again.
    Screens()->ShowDialogPopUpCheckBox(LanguageController::Translate("MENU_EXIT"), quitConfirmText,
                                       ZorbaloOptions::GetFlagText(ZorbaloOptions::Flags::confirmQuit),
                                       WhileAlive(this, &MenuManager::ExitConfirmed), Action{}, confirmQuit);
}

// The option is set and pending preferences are flushed before quitting; in any other order the
// player's choice in the check box could be lost.
void MenuManager::ExitConfirmed() {
    ZorbaloOptions::SetFlag(ZorbaloOptions::Flags::confirmQuit, confirmQuit->Value());
    platform::Prefs::FlushIfDirty();
    Util::QuitApplication();
}

void MenuManager::OnMenuPanelGridChanged() {
    if (platform::RectTransform* group = menuGroup.Get())
        if (auto* sizer = group->gameObject()->GetComponent<ResizeCellGroup>()) sizer->autoResizeHeight = true;
}

// ---- The information message -------------------------------------------------------------------------------

int MenuManager::MinutesSince2015(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    // The start of 2015 in UTC, whatever the local time zone. Half past midnight on the second day
    // gives 1470 minutes, and a started minute is not counted. An int holds about four thousand
    // years of minutes.
    const sys_days epoch = year{2015} / January / 1;
    return static_cast<int>(duration_cast<minutes>(when - epoch).count());
}

// Looks for the first info element anywhere in the reply. A reply that is not well-formed or has
// no such element gives empty texts, the same as a reply with no message, so callers cannot tell
// these cases apart.
MenuManager::InfoText MenuManager::ReadInfoReply(std::string_view reply) {
    InfoText info;
    pugi::xml_document document;
    if (!document.load_buffer(reply.data(), reply.size())) return info;
    pugi::xml_node root = document.find_node([](const pugi::xml_node& n) { return IsElement(n, "info"); });
    if (!root) return info;
    // Every caption and link inside an infotext element of it, in document order: a later one replaces an
    // earlier one.
    struct Reader : pugi::xml_tree_walker {
        // The walker needs the info element to know where to stop climbing, and the result to
        // write into; both must be set before traverse. Returning true from for_each keeps the
        // walk going, while false would end it early.
        pugi::xml_node root;
        InfoText* info = nullptr;
        bool for_each(pugi::xml_node& node) override {
            const bool caption = IsElement(node, "caption");
            if (!caption && !IsElement(node, "link")) return true;
            // Climbs from the element towards info and accepts it if an infotext lies between, at
            // whatever depth. A caption directly under info is ignored. An accepted element
            // without text stores an empty string, which also replaces an earlier value.
            for (pugi::xml_node p = node.parent(); p && p != root; p = p.parent())
                if (IsElement(p, "infotext")) {
                    (caption ? info->caption : info->link) = node.text().get();
                    break;
                }
            return true;
        }
    } reader;
    reader.root = root;
    reader.info = &info;
    root.traverse(reader);
    return info;
}

// Asks the server for the message when the interval has passed and a connection exists. The early
// exits leave the stored time and message alone, so the next start of the menu tries again.
platform::Task MenuManager::RetrieveInfo() {
    const int now = MinutesSince2015(std::chrono::system_clock::now());
    const int last = ZorbaloOptions::retrieveInfoLastTimestamp;
    const int interval = ZorbaloOptions::retrieveInfoInterval;
    // Widened to 64 bits so that an extreme stored time cannot overflow the subtraction. With 1000
    // minutes gone and an interval of 1440 the request is skipped. A stored time in the future
    // gives a negative difference and is skipped too, given an interval of zero or more.
    if (static_cast<int64_t>(now) - last < interval) {
        platform::Log::Infof("Skip RetrieveInfo. currentTime:{0}; lastTimeStamp:{1}; retrieveInfoInterval:{2}", now,
                             last, interval);
        co_return;
    }
    // The connection check reports through this shared flag. Without a URL manager it stays false
    // and no request is made.
    auto canConnect = std::make_shared<BooleanObj>(false);
    if (ZorbaloUrlManager::instance) co_await ZorbaloUrlManager::instance->CheckConnectionToMasterServer(canConnect);
    if (!canConnect->Value()) co_return;
    const std::string url = ZorbaloUrlManager::GetCommandUrl("retrieveinfo", "asp");
    std::unique_ptr<platform::net::HttpRequest> request = platform::net::HttpClient::Get(url);
    co_await request->Finished();
    if (!OnlineUtil::NoErrorsHappened(*request)) {
        platform::Log::Warningf("Error MenuManger::RetrieveInfo().\nURL:{}\nError:{}", url, request->Result().error);
        co_return;
    }
    // Passes on the time taken at the start, so the interval counts from the beginning of the
    // attempt and not from the arrival of the reply.
    StoreInfoReply(request->Result().body, now);
}

// Replaces the stored message and time together, then redraws from the stored values. A reply
// without a readable message clears the old one, which hides the button, and still counts as
// retrieved for the interval.
void MenuManager::StoreInfoReply(std::string_view reply, int now) {
    platform::Log::Info(reply);
    const InfoText info = ReadInfoReply(reply);
    ZorbaloOptions::mainMenuInfoTextCaption = info.caption;
    ZorbaloOptions::mainMenuInfoTextLink = info.link;
    ZorbaloOptions::retrieveInfoLastTimestamp = now;
    UpdateRetrieveInfoText();
}

// Works from the options and not from a reply, so ResetView can call it before anything has been
// retrieved. The caption decides whether the button is visible, the link whether it does anything.
void MenuManager::UpdateRetrieveInfoText() {
    platform::Button* button = retrieveInfoButton.Get();
    if (!button) return;
    const std::string caption = ZorbaloOptions::mainMenuInfoTextCaption.value_or("");
    const std::string link = ZorbaloOptions::mainMenuInfoTextLink.value_or("");
    button->gameObject()->SetActive(!caption.empty());
    if (caption.empty()) return;
    if (auto* text = button->gameObject()->GetComponentInChildren<platform::Text>()) text->text = caption;
    // The previous binding is removed first, so a message without a link does not keep opening the
    // page of the one before it.
    button->handlerName.clear();
    button->onClick = nullptr;
    if (!link.empty()) {
        // The menu's object and the link are captured by value, so a later message does not change
        // what this binding opens; it is replaced when the button is next updated.
        GameObject* menu = gameObject();
        button->onClick = [this, menu, link] {
            RunIfOpen("RetrieveInfoPressed", [menu, link] {
                if (DataManager* dm = DataManager::instance)
                    platform::StartTask(menu, dm->OpenPageAppl(link), "DataManager.OpenPageAppl");
            });
        };
    }
}

// Each field's name appears twice, once where it is read and once in the list of known names
// below. A new field has to be added in both places, or it is read but still missing from the
// names that ReportUnknownFields is given.
void MenuManager::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("menuGroup", menuGroup);
    f.Ref("menuLogo", menuLogo);
    f.Ref("menuTitleText", menuTitleText);
    f.Ref("menuTitleVersion", menuTitleVersion);
    f.Ref("versionText", versionText);
    f.Ref("updateAvailable", updateAvailable);
    f.Ref("socialButton", socialButton);
    f.Ref("retrieveInfoButton", retrieveInfoButton);
    f.RefObject("exitButton", exitButton);
    f.RefObject("adButtonImage", adButtonImage);
    f.RefObject("leaguePanel", leaguePanel);
    f.Ref("leaguePickerGroup", leaguePickerGroup);
    f.RefObject("leagueEntryPrefab19", leagueEntryPrefab19);
    f.Ref("pickerColumn", pickerColumn);
    f.Ref("leaguePickerScroll", leaguePickerScroll);
    f.Ref("teamNumberSlider", teamNumberSlider);
    f.Ref("teamNumberText", teamNumberText);
    f.Ref("divisionNumberSlider", divisionNumberSlider);
    f.Ref("divisionNumberText", divisionNumberText);
    f.Get("adImagePT", adImagePT);
    f.Get("adImageEN", adImageEN);
    ReportUnknownFields(fields, ctx,
                        {"menuGroup", "menuLogo", "menuTitleText", "menuTitleVersion", "versionText",
                         "updateAvailable", "socialButton", "retrieveInfoButton", "exitButton", "adButtonImage",
                         "leaguePanel", "leaguePickerGroup", "leagueEntryPrefab19", "pickerColumn",
                         "leaguePickerScroll", "teamNumberSlider", "teamNumberText", "divisionNumberSlider",
                         "divisionNumberText", "adImagePT", "adImageEN"});
}

} // namespace zorbalo
