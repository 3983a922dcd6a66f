// The data manager's start-up: what it does when its object is created and before the first frame, the
// reading of the style configuration into the style dictionary and into the 37 colour and font fields the
// screens read directly, and the screenshot hot keys it checks once per frame.
#include <array>
#include <cctype>
#include <exception>
#include <filesystem>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/ListOfTeams.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/storage/DataFolder.h"
#include "world/DataManager.h"
#include "world/ScreenshotKeys.h"
#include "world/StyleConfig.h"

namespace zorbalo {

namespace {

// A configuration key (upper case) and the field it sets: a colour or a font.
struct AppliedKey {
    std::string_view key;
    Color DataManager::*color = nullptr;
    std::shared_ptr<platform::FontFace> DataManager::*font = nullptr;
};

constexpr AppliedKey C(std::string_view key, Color DataManager::*field) { return {key, field, nullptr}; }
constexpr AppliedKey F(std::string_view key, std::shared_ptr<platform::FontFace> DataManager::*field) {
    return {key, nullptr, field};
}

const std::array<AppliedKey, 37> kAppliedKeys = {
    C("DEFAULT_TEXTCOLOR", &DataManager::DEFAULT_TEXTCOLOR),
    C("BACKGROUND_STANDARD_COLOR", &DataManager::BACKGROUND_STANDARD_COLOR),
    C("COLOR_GOAL_HUMAN", &DataManager::COLOR_GOAL_HUMAN),
    C("COLOR_GOAL_STANDARD_TEXT", &DataManager::COLOR_GOAL_STANDARD_TEXT),
    C("COLOR_GOAL_PENALTY_SHOOTOUT_WON_TEXT", &DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_WON_TEXT),
    C("COLOR_GOAL_PENALTY_SHOOTOUT_LOST_TEXT", &DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_LOST_TEXT),
    C("COLOR_GOAL_STANDARD_BACKGROUND", &DataManager::COLOR_GOAL_STANDARD_BACKGROUND),
    C("COLOR_GOAL_PENALTY_SHOOTOUT_WON_BACKGROUND", &DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_WON_BACKGROUND),
    C("COLOR_GOAL_PENALTY_SHOOTOUT_LOST_BACKGROUND", &DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_LOST_BACKGROUND),
    C("COLOR_OBSCURE_LIST_LIGHT", &DataManager::COLOR_OBSCURE_LIST_LIGHT),
    C("COLOR_OBSCURE_LIST_DARK", &DataManager::COLOR_OBSCURE_LIST_DARK),
    C("COLOR_COACH_HUMAN", &DataManager::COLOR_COACH_HUMAN),
    C("COLOR_COACH_STANDARD", &DataManager::COLOR_COACH_STANDARD),
    C("COLOR_CLOCK_BEFORE_MATCH", &DataManager::COLOR_CLOCK_BEFORE_MATCH),
    C("COLOR_CLOCK_NORMAL", &DataManager::COLOR_CLOCK_NORMAL),
    C("COLOR_CLOCK_ENDING", &DataManager::COLOR_CLOCK_ENDING),
    C("COLOR_CLOCK_FINISHED", &DataManager::COLOR_CLOCK_FINISHED),
    C("COLOR_STADIUM_FULL", &DataManager::COLOR_STADIUM_FULL),
    C("COLOR_STADIUM_EMPTY", &DataManager::COLOR_STADIUM_EMPTY),
    C("COLOR_GOALS_FIRST_LEG", &DataManager::COLOR_GOALS_FIRST_LEG),
    F("MENUITEM_TITLE_FONT", &DataManager::MenuItem_Title_Font),
    C("MENUITEM_TITLE_TEXTCOLOR", &DataManager::MenuItem_Title_TextColor),
    C("MENUITEM_TITLE_BACKGROUNDCOLOR", &DataManager::MenuItem_Title_BackgroundColor),
    F("MENUITEM_STANDARD_FONT", &DataManager::MenuItem_Standard_Font),
    C("MENUITEM_STANDARD_TEXTCOLOR", &DataManager::MenuItem_Standard_TextColor),
    C("MENUITEM_STANDARD_BACKGROUNDCOLOR", &DataManager::MenuItem_Standard_BackgroundColor),
    F("MENUITEM_HIGHLIGHT_FONT", &DataManager::MenuItem_Highlight_Font),
    C("MENUITEM_HIGHLIGHT_TEXTCOLOR", &DataManager::MenuItem_Highlight_TextColor),
    C("MENUITEM_HIGHLIGHT_BACKGROUNDCOLOR", &DataManager::MenuItem_Highlight_BackgroundColor),
    F("MENUITEM_DISABLED_FONT", &DataManager::MenuItem_Disabled_Font),
    C("MENUITEM_DISABLED_TEXTCOLOR", &DataManager::MenuItem_Disabled_TextColor),
    C("MENUITEM_DISABLED_BACKGROUNDCOLOR", &DataManager::MenuItem_Disabled_BackgroundColor),
    F("MENUITEM_CANCEL_FONT", &DataManager::MenuItem_Cancel_Font),
    C("MENUITEM_CANCEL_TEXTCOLOR", &DataManager::MenuItem_Cancel_TextColor),
    C("MENUITEM_CANCEL_BACKGROUNDCOLOR", &DataManager::MenuItem_Cancel_BackgroundColor),
    C("MATCHEVENT_HOME_COLOR", &DataManager::MatchEvent_Home_Color),
    C("MATCHEVENT_AWAY_COLOR", &DataManager::MatchEvent_Away_Color),
};

const AppliedKey* FindAppliedKey(std::string_view upperKey) {
    for (const AppliedKey& applied : kAppliedKeys)
        if (applied.key == upperKey) return &applied;
    return nullptr;
}

std::string UpperTrimmed(std::string_view key) {
    return Util::ToUpperAscii(Util::TrimWhiteSpace(key));
}

// The folder joined with the name's last part, so that running the step again (or in another folder) never
// stacks folders.
std::string InDataFolder(const std::string& name) {
    return (platform::DataFolder::Path() / std::filesystem::path(name).filename()).string();
}

} // namespace

bool DataManager::StartUpOnCreate() {
    platform::Log::Debugf("Persistent data folder: {}", platform::DataFolder::Path().string());
    if (!ClaimInstance()) return false;
    platform::GameObject::DontDestroyOnLoad(gameObject());
    // Every server request carries the game's version; the address builders below the world learn it here.
    ZorbaloUrlManager::SetGameVersion(GetGameVersion());
    properties = GameProperties();
    // The scene's value: the engine runs this step as the object is made, before a scene could set fields.
    if (configFile19.empty()) configFile19 = std::string(STYLE_CONFIG_RESOURCE);
    ParseConfigFile();
    SAVELOAD_PATH = InDataFolder(SAVELOAD_PATH);
    CHANGEDNAMES_PATH = InDataFolder(CHANGEDNAMES_PATH);
    // A save the program did not finish leaves its temporary file; the saved game beside it is whole.
    platform::RemoveStaleTemporaryFile(std::filesystem::path(SAVELOAD_PATH) / SAVE_TEMPORARY_FILE_NAME);
    return true;
}

void DataManager::StartUpBeforeFirstFrame() {
    // The game's log never writes stack traces, so the engine's setting for them has nothing to switch off.
    if (LanguageController::instance != nullptr)
        LanguageController::instance->StartController();
    else
        platform::Log::Error("The data manager's start found no translation service: every text shows as its key");
    cupTeams = {std::make_shared<ListOfTeams>(), std::make_shared<ListOfTeams>()};
    ZorbaloOptions::ReadOptions();
    LoadAllRecordedCoaches();
    if (LanguageController::instance != nullptr) Util::UpdateLanguage();
}

void DataManager::ParseConfigFile() {
    configDictionary.clear();
    if (configFile19.empty()) return;
    const std::optional<std::string> text = platform::Resources::LoadText(configFile19);
    if (!text) {
        platform::Log::Errorf("The style configuration \"{}\" is missing", configFile19);
        return;
    }
    const std::vector<std::string> order = StyleConfig::Read(*text, configDictionary);

    for (const std::string& key : order) {
        const auto entry = configDictionary.find(key);
        if (entry == configDictionary.end() || !entry->second) continue;
        std::string value = *entry->second;
        if (value.starts_with('#')) {
            const auto target = configDictionary.find(value);
            if (target == configDictionary.end() || !target->second) {
                platform::Log::Warningf("Key not found: {}", value);
                continue;
            }
            value = *target->second;
        }
        const std::string upper = UpperTrimmed(key);
        const AppliedKey* applied = FindAppliedKey(upper);
        if (!applied) continue;
        try {
            if (applied->color)
                this->*(applied->color) = Util::ParseColor(value);
            else
                this->*(applied->font) = Util::LoadFont(value);
        } catch (const std::exception&) {
            platform::Log::Errorf("Error applying color. DataManager.ParseConfigFile(). string={}; value={}", upper,
                                  value);
        }
    }
}

void DataManager::Update() {
    if (!ScreenshotKeys::CombinationHeld()) {
        hasScreenshot = false;
        return;
    }
    if (hasScreenshot) return;
    hasScreenshot = true;
    const std::filesystem::path& folder = platform::DataFolder::Path();
    if (folder.empty()) {
        platform::Log::Warning("No screenshot: there is no data folder to keep it in");
        return;
    }
    StartCoroutine(TakeScreenshot(ScreenshotKeys::NextPicturePath(folder, ScreenshotKeys::Now()).string()),
                   "TakeScreenshot");
}

platform::Task DataManager::TakeScreenshot(std::string screen_path) {
    // The picture is taken once the frame of the key press has been drawn.
    platform::Renderer::RequestDraw();
    co_await platform::NextFrame{};
    if (platform::Renderer::SavePicture(screen_path))
        platform::Log::Debugf("Screenshot ({}) saved!", screen_path);
}

} // namespace zorbalo
