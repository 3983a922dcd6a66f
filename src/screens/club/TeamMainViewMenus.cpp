// The club screen's menus and its read-only information tables: the menu panel rebuilt from the item template
// on every opening, the formation items of the match menu, and the entries that open the other screens, run a
// flow of the club screen or show a table in the parameter grid.
#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "foundation/Color.h"
#include "foundation/CompositeFormat.h"
#include "foundation/LanguageController.h"
#include "foundation/ListOfParameters.h"
#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "foundation/ZorObject.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/season/GameManager.h"
#include "online/VideoAds.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/services/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/club/TeamMainView.h"
#include "ui/MsgDlgView.h"
#include "ui/ScreenController.h"
#include "world/CalendarTableEntry.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"
#include "world/ListOfDivisions.h"
#include "world/TeamCalendar.h"

namespace zorbalo {

using platform::GameObject;

namespace {

// The pointer is read afresh on each call, so code that runs later, from a coroutine or a pop-up's
// answer, sees the controller that exists at that moment. It can be null, and callers test it
// first.
ScreenController* Screens() { return ScreenController::instance; }

// The look of one item kind: the data manager's font, text colour and background colour of its style.
struct ItemStyle {
    // These point into the data manager's own fields rather than holding copies, so a style must
    // not be kept longer than the data manager. The shared pointer behind font may itself be
    // empty.
    const std::shared_ptr<platform::FontFace>* font;
    const Color* textColor;
    const Color* backgroundColor;
};

// Each kind has its own three fields in the data manager; Close reads the ones named Cancel. A
// value outside the listed kinds falls through to the Standard look, so the three pointers are set
// for any input.
ItemStyle StyleOf(const DataManager& dm, TeamMainView::MenuItemFormat format) {
    using F = TeamMainView::MenuItemFormat;
    switch (format) {
    case F::Title:
        return {&dm.MenuItem_Title_Font, &dm.MenuItem_Title_TextColor, &dm.MenuItem_Title_BackgroundColor};
    case F::Disabled:
        return {&dm.MenuItem_Disabled_Font, &dm.MenuItem_Disabled_TextColor, &dm.MenuItem_Disabled_BackgroundColor};
    case F::Close:
        return {&dm.MenuItem_Cancel_Font, &dm.MenuItem_Cancel_TextColor, &dm.MenuItem_Cancel_BackgroundColor};
    case F::Highlight:
        return {&dm.MenuItem_Highlight_Font, &dm.MenuItem_Highlight_TextColor,
                &dm.MenuItem_Highlight_BackgroundColor};
    case F::Standard:
    default:
        return {&dm.MenuItem_Standard_Font, &dm.MenuItem_Standard_TextColor, &dm.MenuItem_Standard_BackgroundColor};
    }
}

// Every image of the object and below it, inactive ones included.
void CollectImages(GameObject* object, std::vector<platform::Image*>& images) {
    // Images are appended and the list is never cleared, so the whole recursion fills one vector:
    // the object's own images first, then each child's subtree in child order.
    for (platform::Image* image : object->GetComponents<platform::Image>()) images.push_back(image);
    for (int i = 0; i < object->ChildCount(); ++i) CollectImages(object->Child(i), images);
}

void PlayClickSound() {
    // A missing sound or data manager just means silence; a press works without either.
    if (SoundManager::instance && DataManager::instance)
        SoundManager::instance->PlaySound(DataManager::instance->soundDefaultClick, false, false);
}

// The numbers of a formation text ("1-4-4-2"), one per position in PlayerPosition order.
std::array<int, 4> FormationCounts(std::string_view formation) {
    // All four start at zero, so positions the text does not mention stay 0: "1-4" gives {1, 4, 0,
    // 0} and an empty text gives four zeros.
    std::array<int, 4> counts{};
    size_t position = 0;
    for (size_t start = 0; position < counts.size() && start <= formation.size(); ++position) {
        // The last number has no dash after it, so find returns npos and min turns that into the
        // text's length. For "1-4-4-2" the ends are 1, 3, 5 and 7.
        const size_t end = std::min(formation.find('-', start), formation.size());
        int value = 0;
        // Characters other than digits are skipped rather than ending the number, and several
        // digits add up in base ten, so "12" gives 12.
        for (size_t i = start; i < end; ++i)
            if (formation[i] >= '0' && formation[i] <= '9') value = value * 10 + (formation[i] - '0');
        counts[position] = value;
        // Steps over the dash. After the last number start is one past the length, which ends the
        // loop even when fewer than four numbers were found.
        start = end + 1;
    }
    return counts;
}

// The division of the world's list that is the club's (the club only points at it).
std::shared_ptr<Division> OwnDivision(const Team& team) {
    // Null is a normal result, for a club without a division or when there is no data manager, so
    // callers must accept it.
    if (!DataManager::instance || !team.division) return nullptr;
    const auto& divisions = *DataManager::instance->allDivisions;
    // The club holds a plain pointer, so the list is searched by address for the shared pointer
    // that owns the same object. Callers can then keep the division alive, which the club's
    // pointer alone could not do.
    for (int i = 0; i < divisions.Count(); ++i)
        if (divisions.Get(i).get() == team.division) return divisions.Get(i);
    return nullptr;
}

// The local time as the long time text, "HH:mm:ss".
std::string LongLocalTime() {
    // The clock is read once, so hour, minute and second belong to the same moment; three separate
    // reads could straddle a change of minute.
    const auto now = platform::CurrentLocalTimeOfDay();
    // Each part is padded to two digits: 9 h 5 min 7 s becomes "09:05:07".
    return fmt::format("{:02}:{:02}:{:02}", now.hour, now.minute, now.second);
}

// A read-only table in the parameter grid: no save action, normal rows.
void ShowTable(std::string_view title, std::shared_ptr<ListOfParameters> table) {
    // The table is moved on to the controller, so the caller's pointer is spent afterwards.
    // Without a controller the finished table is simply dropped.
    if (Screens()) Screens()->ShowParameterEditor(title, std::move(table), nullptr, GridViewMode::Normal);
}

void MoneyRow(ListOfParameters& table, std::string_view label, int64_t amount) {
    // The amount is turned into money text here, so the grid receives a finished string; NumberRow
    // passes the integer itself.
    table.RegisterReadOnlyParameter(label, Util::MoneyString(amount), TextAlignment::MiddleRight);
}

void NumberRow(ListOfParameters& table, std::string_view label, int64_t value) {
    table.RegisterReadOnlyParameter(label, value, TextAlignment::MiddleRight);
}

} // namespace

// ---- Building the menus ------------------------------------------------------------------------------------

void TeamMainView::ShowMenu(Menu menu) {
    // Entries that open a submenu call this from their own press, so the pressed item is among
    // those destroyed. The rising index relies on Destroy leaving the child in the parent's list
    // for the moment; if it were removed at once, every second child would be skipped. Children
    // already marked by an earlier rebuild are passed over.
    if (platform::RectTransform* group = menuGroup.Get()) {
        GameObject* parent = group->gameObject();
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (GameObject* child = parent->Child(i); !child->IsDestroyed()) GameObject::Destroy(child);
    }
    // Used only while the items are being built, to decide which entries are enabled, and null
    // without a club or coach. The presses do not capture it; they ask the club for its coach
    // again.
    const Coach* coach = myTeam ? myTeam->Coach().get() : nullptr;
    // Wraps a member function: the entry runs first and the panel closes after it. The returned
    // closure copies the member pointer, because it outlives this call and the helper itself.
    auto hides = [this](void (TeamMainView::*entry)()) {
        return [this, entry] {
            (this->*entry)();
            HideMenu();
        };
    };
    // The reverse order of hides and thenHide: the panel is already closed when the entry runs and
    // opens its screen.
    auto hideThen = [this](std::function<void()> entry) {
        return [this, entry = std::move(entry)] {
            HideMenu();
            entry();
        };
    };
    // The panel is not hidden here, since ShowMenu swaps the items inside the open panel.
    auto opens = [this](Menu next) { return [this, next] { ShowMenu(next); }; };
    // Same order as hides, but for a free-standing function instead of a member of the view.
    auto thenHide = [this](std::function<void()> entry) {
        return [this, entry = std::move(entry)] {
            entry();
            HideMenu();
        };
    };
    // The start function is stored, not its task, so each press creates a new coroutine, which
    // runs under the given name. The menu panel is not closed by this helper.
    auto onScreen = [this](std::string name, std::function<platform::Task()> start) {
        return [this, name = std::move(name), start = std::move(start)] { StartCoroutine(start(), name); };
    };
    // Taken once per build and captured by many of the entries below, which therefore use the
    // controller as it was when the menu opened. Null is tested at each press, not here.
    ScreenController* screens = Screens();
    DataManager* dm = DataManager::instance;

    switch (menu) {
    case Menu::Match: {
        AddMenuItem("TEAM_MATCHBUTTON", nullptr, MenuItemFormat::Title);
        // Index -1 matches no entry of the formations table and goes to FormationSelected as it
        // is. This item is enabled whatever players are available.
        AddMenuFormationItem(bestFormationText, -1, true);
        // Available players per position, in the same order as the numbers of a formation text.
        // Without a club or a squad the counts stay zero, which disables each formation that needs
        // anyone.
        std::array<int, 4> available{};
        if (myTeam && myTeam->Players())
            for (const auto& item : *myTeam->Players()) {
                const auto* player = static_cast<const Player*>(item.get());
                // A negative position becomes a huge number in this cast, so the single size check
                // below keeps values on both sides of the range out of the array.
                const auto position = static_cast<size_t>(player->position);
                if (player->Available() && position < available.size()) ++available[position];
            }
        for (size_t index = 0; index < DataManager::formations.size(); ++index) {
            const std::string_view formation = DataManager::formations[index];
            const std::array<int, 4> needed = FormationCounts(formation);
            bool enabled = true;
            // Each position must be covered on its own; a surplus in one does not make up for a
            // gap in another. With {2, 5, 3, 4} available, "1-4-4-2" is disabled because 3 is less
            // than 4.
            for (size_t position = 0; position < needed.size(); ++position)
                enabled = enabled && available[position] >= needed[position];
            // The label drops the first number and its dash, so "1-4-4-2" is shown as "4-4-2". The
            // min matters for very short texts, as substr throws when it starts past the end. The
            // index still refers to the full table.
            AddMenuFormationItem(formation.substr(std::min<size_t>(2, formation.size())), static_cast<int>(index),
                                 enabled);
        }
        break;
    }
    case Menu::Season:
        AddMenuItem("TEAM_SEASONBUTTON", nullptr, MenuItemFormat::Title);
        AddMenuItem("TEAM_SEASONSTANDINGSBUTTON", hides(&TeamMainView::ShowStandings), MenuItemFormat::Standard);
        AddMenuItem("TEAM_ZORBALOCUPDRAWBUTTON", thenHide([this, screens] {
                        if (screens) screens->ShowCupDrawView(myTeam);
                    }),
                    MenuItemFormat::Standard);
        // Whether the coach has events is checked only now, while building. The entry goes grey
        // without a coach too, and is looked at again at the next opening.
        AddMenuItem("TEAM_ZORBALOCOACHHISTORYBUTTON", thenHide([this, screens] {
                        if (screens && myTeam) screens->ShowCoachHistoryView(myTeam->Coach());
                    }),
                    coach && coach->HasEvents() ? MenuItemFormat::Standard : MenuItemFormat::Disabled);
        AddMenuItem("TEAM_CALENDAR", hides(&TeamMainView::ShowCalendar), MenuItemFormat::Standard);
        // The table is put together at the press, not when the menu opens, so it shows the figures
        // of that moment.
        AddMenuItem("TEAM_STRIKERS_SEASON", thenHide([] {
                        ShowTable(LanguageController::Translate("BESTSTRIKERS_SEASON_TITLE"),
                                  GameManager::GetStrikersSeasonListOfParameters(false, false, false));
                    }),
                    MenuItemFormat::Standard);
        AddMenuItem("TEAM_STRIKERS_EVER", thenHide([] {
                        ShowTable(LanguageController::Translate("BESTSTRIKERS_EVER_TITLE"),
                                  GameManager::GetStrikersEverListOfParameters());
                    }),
                    MenuItemFormat::Standard);
        // A stand-in until the transfer screens are built: the controller logs that the market is missing.
        AddMenuItem("PLAYER_MARKET", thenHide([screens] {
                        if (screens) screens->ShowPlayerMarketView();
                    }),
                    MenuItemFormat::Standard);
        AddMenuItem("WINNERS", thenHide([screens] {
                        if (screens) screens->ShowTitlesView();
                    }),
                    MenuItemFormat::Standard);
        AddMenuItem("COACHRANKING_TITLE", hides(&TeamMainView::ShowCoachRanking), MenuItemFormat::Standard);
        // Disabled without a coach or while the coach cannot resign. A disabled item gets no press
        // at all, so AskCoachResign does not repeat this check.
        AddMenuItem("COACH_RESIGN", hides(&TeamMainView::AskCoachResign),
                    coach && coach->CanResign() ? MenuItemFormat::Standard : MenuItemFormat::Disabled);
        break;
    case Menu::Finance:
        AddMenuItem("TEAM_FINANCEBUTTON", nullptr, MenuItemFormat::Title);
        // Asked at each opening, so the entry comes and goes with the daily ad. The developer menu
        // offers the same flow without this condition.
        if (VideoAds::DailyAdAvailable())
            AddMenuItem("VIDEO_BONUS_TITLE", hides(&TeamMainView::AskToShowDailyAd), MenuItemFormat::Highlight);
        // The callback holds a ComponentRef instead of the raw pointer: if this view is gone by
        // the time the buying screen calls back, Get returns null and nothing happens.
        AddMenuItem("TEAM_FINANCEPLAYERBUYBUTTON", hideThen([this, screens] {
                        if (screens && myTeam)
                            screens->ShowPlayerBuyView(myTeam->Coach(),
                                                       [ref = platform::ComponentRef<TeamMainView>(this)] {
                                                           if (TeamMainView* view = ref.Get()) view->RefreshView();
                                                       });
                    }),
                    MenuItemFormat::Standard);
        AddMenuItem("TEAM_FINANCEBANKBUTTON", hides(&TeamMainView::BankPressed), MenuItemFormat::Standard);
        AddMenuItem("TEAM_FINANCESTADIUMBUTTON", hides(&TeamMainView::StadiumPressed), MenuItemFormat::Standard);
        AddMenuItem("TEAM_FINANCETICKETSBUTTON", hides(&TeamMainView::TicketsPressed), MenuItemFormat::Standard);
        AddMenuItem("MENU_TEAMSEASONBALANCE", hides(&TeamMainView::ShowSeasonBalance), MenuItemFormat::Standard);
        AddMenuItem("MENU_PRIZES", hides(&TeamMainView::ShowPrizes), MenuItemFormat::Standard);
        // Unlike the buying entry, this one calls ResetView instead of RefreshView when the screen
        // reports back.
        AddMenuItem("MENU_TEAMPLAYEROFFERS", thenHide([this, screens] {
                        if (screens && myTeam)
                            screens->ShowPlayerSellView(myTeam->Players(), myTeam, false,
                                                        [ref = platform::ComponentRef<TeamMainView>(this)] {
                                                            if (TeamMainView* view = ref.Get()) view->ResetView();
                                                        });
                    }),
                    MenuItemFormat::Standard);
        break;
    case Menu::Zorbalo:
        AddMenuItem("TEAM_ZORBALOBUTTON", nullptr, MenuItemFormat::Title);
        AddMenuItem("TEAM_ZORBALO_DEVELOPERMENU", opens(Menu::Developer), MenuItemFormat::Standard);
        AddMenuItem("FACEBOOK", opens(Menu::Facebook), MenuItemFormat::Standard);
        // Not wrapped in a hiding helper, because OpenTeamEditor closes the menu itself as its
        // first step; ChooseLanguage below does the same.
        AddMenuItem("TEAM_ZORBALOTEAMEDITORBUTTON", [this] { OpenTeamEditor(); }, MenuItemFormat::Standard);
        AddMenuItem("TEAM_ZORBALOOPTIONSBUTTON", hideThen([screens] {
                        if (screens) screens->ShowOptionsView(nullptr);
                    }),
                    MenuItemFormat::Standard);
        // The same save screen that OnExitSavePressed opens, but without a callback, so saving
        // from here does not lead on to the main menu.
        AddMenuItem("TEAM_ZORBALOSAVEBUTTON", thenHide([screens] {
                        if (screens) screens->ShowSaveLoadView(true, nullptr, nullptr);
                    }),
                    MenuItemFormat::Standard);
        // Left out altogether in a social game instead of being greyed. A missing data manager
        // counts as a game that is not social.
        if (!dm || !dm->properties.isSocialGame)
            AddMenuItem("TEAM_ZORBALOCOACHESBUTTON", thenHide([this, screens] {
                            if (screens)
                                screens->ShowCoachesView([ref = platform::ComponentRef<TeamMainView>(this)] {
                                    if (TeamMainView* view = ref.Get()) view->CheckActiveCoach();
                                });
                        }),
                        MenuItemFormat::Standard);
        // Needs no developer menu: the table of internal figures is read-only, so it stands among
        // the ordinary entries.
        AddMenuItem("TEAM_ZORBALOSHOWPARAMETERSBUTTON", hides(&TeamMainView::ShowInternalParameters),
                    MenuItemFormat::Standard);
        AddMenuItem("OPTIONS_LANGUAGEBUTTON", [this] { ChooseLanguage(); }, MenuItemFormat::Standard);
        AddMenuItem("COACH_POINTSTABLE", hides(&TeamMainView::ShowPointsTable), MenuItemFormat::Standard);
        AddMenuItem("MENU_ABOUT", thenHide([screens] {
                        if (screens) screens->ShowAboutView();
                    }),
                    MenuItemFormat::Standard);
        AddMenuItem("TEAM_ZORBALOEXITBUTTON", hides(&TeamMainView::AskExitGame), MenuItemFormat::Standard);
        break;
    case Menu::Facebook: {
        AddMenuItem("FACEBOOK", nullptr, MenuItemFormat::Title);
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> pages = {{
            {"FACEBOOK_OFFICIAL_PAGE", "fb-official"},
            {"FACEBOOK_PLAYERS_PAGE", "fb-players"},
            {"FACEBOOK_TESTERS_PAGE", "fb-testers"},
            {"FACEBOOK_TOMARO_PAGE", "fb-tomaro"},
        }};
        for (const auto& [label, link] : pages)
            AddMenuItem(label, onScreen("DataManager.OpenPageAppl", [link = std::string(link)] {
                            // Both branches must yield a Task, so without a data manager an empty
                            // one is handed to StartCoroutine.
                            return DataManager::instance ? DataManager::instance->OpenPageAppl(link)
                                                         : platform::Task{};
                        }),
                        MenuItemFormat::Standard);
        break;
    }
    case Menu::Developer:
        AddMenuItem("TEAM_ZORBALO_DEVELOPERMENU", nullptr, MenuItemFormat::Title);
        AddMenuItem("TEAM_DUMPMENU", opens(Menu::Dump), MenuItemFormat::Standard);
        AddMenuItem("MENU_COACH_NEWS", onScreen("ScreenController.ShowSimulatedCoachNews", [] {
                        return Screens() ? Screens()->ShowSimulatedCoachNews() : platform::Task{};
                    }),
                    MenuItemFormat::Standard);
        AddMenuItem("ENDOFSEASON_TITLE", onScreen("ScreenController.ShowEndSeasonView", [] {
                        ScreenController* controller = Screens();
                        DataManager* world = DataManager::instance;
                        if (!controller || !world) return platform::Task{};
                        // Takes the first clubs of the world's list, whatever their results. With
                        // fewer than six the remaining slots stay null: four clubs leave slots 4
                        // and 5 empty, and they are passed on like that.
                        std::array<std::shared_ptr<Team>, 6> clubs;
                        for (int i = 0; i < 6 && i < world->allTeams->Count(); ++i)
                            clubs[static_cast<size_t>(i)] = world->allTeams->Get(i);
                        return controller->ShowEndSeasonView(clubs[0], clubs[1], clubs[2], clubs[3], clubs[4],
                                                             clubs[5], 0.0f);
                    }),
                    MenuItemFormat::Standard);
        // Works on the live squad, so the view is reset afterwards to show the unlocked players.
        // Without a club only the reset happens.
        AddMenuItem("MENU_UNLOCK_ALL_PLAYERS", [this] {
                        if (myTeam && myTeam->Players())
                            for (const auto& item : *myTeam->Players()) static_cast<Player*>(item.get())->Unlock();
                        ResetView();
                    },
                    MenuItemFormat::Standard);
        // The clock time in the text lets test reports sent at different seconds be told apart.
        AddMenuItem("MENU_SEND_ERROR", onScreen("DataManager.SendError", [] {
                        return DataManager::instance
                                   ? DataManager::instance->SendError(0, "TeamMain",
                                                                      fmt::format("Test. {}", LongLocalTime()))
                                   : platform::Task{};
                    }),
                    MenuItemFormat::Standard);
        // One entry per dialog type. The type travels as an int32_t because that is the parameter
        // MsgDlgViewPressed takes; it is cast back there.
        for (const auto& [label, type] : {std::pair{"MsgDlgView Info", MsgDlgView::MsgDlgType::Info},
                                          std::pair{"MsgDlgView YesNo", MsgDlgView::MsgDlgType::YesNo},
                                          std::pair{"MsgDlgView Custom", MsgDlgView::MsgDlgType::Custom}})
            AddMenuItem(label, onScreen("TeamMainView.MsgDlgViewPressed", [this, code = static_cast<int32_t>(type)] {
                            return MsgDlgViewPressed(code);
                        }),
                        MenuItemFormat::Standard);
        AddMenuItem("VIDEO_BONUS_TITLE", hides(&TeamMainView::AskToShowDailyAd), MenuItemFormat::Standard);
        AddMenuItem("MENU_SEND_RANKING_POINTS", thenHide([screens] {
                        // The option is read at the press, so a change made since the menu was
                        // built counts. With it off nothing is sent and a pop-up gives the reason.
                        if (ZorbaloOptions::playWorldRanking) {
                            if (DataManager::instance) DataManager::instance->UpdateCoachPointsInServer(false, true, true);
                        } else if (screens) {
                            screens->ShowInfoPopUp("ERROR_PERMISSION_DENIED", "ERROR_WORLD_RANKING_NOT_AUTHORIZED",
                                                   nullptr);
                        }
                    }),
                    MenuItemFormat::Standard);
        break;
    case Menu::Dump:
        break;
    }
    // Placed after the switch, so each menu gets its close entry last without having to add it
    // itself.
    AddMenuCloseItem();
    // Switched on only after the items exist. When one menu leads to another the panel is already
    // active and this changes nothing.
    if (GameObject* panel = menuPanel.Get()) panel->SetActive(true);
    // The panel was hidden during the screen's layout passes: lay it out with its new items.
    ForceRearrangeElements();
}

// An item from the template under the group: its text, the kind's look, and what a press does. The item's
// object is named after its label (a key, or the text itself), so tests and walks find it by that name.
namespace {

// Returns null when the template or the group is missing or cloning fails; the menu then simply
// lacks that item. The item becomes a child of the group, which is how the next ShowMenu finds and
// destroys it.
GameObject* MakeMenuItem(const platform::ObjectRef& prefab, const platform::ComponentRef<platform::RectTransform>& group,
                         std::string_view name, const std::string& text, TeamMainView::MenuItemFormat format,
                         bool pressTransition, std::function<void()> onPress) {
    GameObject* original = prefab.Get();
    platform::RectTransform* parent = group.Get();
    if (!original || !parent) return nullptr;
    GameObject* item = platform::Template::Clone(original, parent->gameObject());
    if (!item) return nullptr;
    item->name = std::string(name);
    // Activated explicitly, so the item shows whatever state the template is kept in.
    item->SetActive(true);
    // Without a data manager only the text is set and the item keeps the template's colours and
    // font.
    if (DataManager* dm = DataManager::instance) {
        const ItemStyle style = StyleOf(*dm, format);
        if (auto* label = item->GetComponentInChildren<platform::Text>(true)) {
            label->text = text;
            label->color = *style.textColor;
            // The label refers to its font by name. If the style has no font loaded, the
            // template's stays.
            if (*style.font) label->font = (*style.font)->name();
        }
        std::vector<platform::Image*> images;
        // All images from the item's root down get the same background colour, so an icon added to
        // the template would be tinted as well.
        CollectImages(item, images);
        for (platform::Image* image : images) image->color = *style.backgroundColor;
    } else if (auto* label = item->GetComponentInChildren<platform::Text>(true)) {
        label->text = text;
    }
    if (auto* button = item->GetComponent<platform::Button>()) {
        // The copy brings along the template's handler name; clearing it leaves onClick to decide
        // what a press does.
        button->handlerName.clear();
        // Without a press transition the pressed tint is the normal one.
        if (!pressTransition) button->colors.pressed = button->colors.normal;
        // Set even for titles and disabled items, whose onPress is empty. The test is needed
        // because calling an empty std::function throws.
        button->onClick = [onPress = std::move(onPress)] {
            if (onPress) onPress();
        };
    }
    return item;
}

} // namespace

void TeamMainView::AddMenuItem(std::string_view label, std::function<void()> action, MenuItemFormat format) {
    // Title and Disabled items keep an empty press, so any action passed with them is ignored and
    // they make no click sound either.
    const bool runs = format == MenuItemFormat::Standard || format == MenuItemFormat::Close ||
                      format == MenuItemFormat::Highlight;
    std::function<void()> press;
    // The label is copied into a string because the closure lives as long as the item, while the
    // string_view may point at text that is gone by then.
    if (runs)
        press = [this, name = std::string(label), action = std::move(action)] {
            // The inner lambda borrows action by reference, so it must run before RunIfOpen
            // returns; keeping it for later would leave it pointing into a closure that may have
            // been destroyed with its item.
            RunIfOpen(name, [&action] {
                if (action) action();
            });
            // Comes after the action, which may already have replaced the menu. It touches nothing
            // captured, only the global managers, and sounds whether or not RunIfOpen ran the
            // action.
            PlayClickSound();
        };
    // The label serves twice: untranslated as the object's name and translated as the visible
    // text. Only titles lose the pressed tint here, so a disabled entry still reacts visibly to a
    // press but does nothing.
    MakeMenuItem(menuItemPrefab, menuGroup, label, LanguageController::Translate(label), format,
                 format != MenuItemFormat::Title, std::move(press));
}

// The text is shown without translation and is also the object's name, so the item for "1-4-4-2"
// is found as "4-4-2".
void TeamMainView::AddMenuFormationItem(std::string_view text, int formationIndex, bool enabled) {
    std::function<void()> press;
    if (enabled)
        press = [this, formationIndex] {
            // All formation items pass the same name to RunIfOpen; only the captured index tells
            // them apart.
            RunIfOpen("FormationSelected", [this, formationIndex] { FormationSelected(formationIndex); });
            PlayClickSound();
        };
    // The enabled flag is also passed as the press transition, so a formation that cannot be
    // played shows no pressed tint, unlike a disabled entry made by AddMenuItem.
    MakeMenuItem(menuItemPrefab, menuGroup, text, std::string(text),
                 enabled ? MenuItemFormat::Standard : MenuItemFormat::Disabled, enabled, std::move(press));
}

void TeamMainView::AddMenuCloseItem() { AddMenuItem("TEAM_CLOSEPANEL", [this] { HideMenu(); }, MenuItemFormat::Close); }

void TeamMainView::HideMenu() {
    // Only switches the panel off. The items live on until the next ShowMenu, so an entry can
    // close the menu it was pressed in while its own closure is still running. Calling this twice
    // does no harm.
    if (GameObject* panel = menuPanel.Get()) panel->SetActive(false);
}

// ---- The template's buttons --------------------------------------------------------------------------------

void TeamMainView::MatchPressed() { ShowMenu(Menu::Match); }
void TeamMainView::SeasonPressed() { ShowMenu(Menu::Season); }
void TeamMainView::FinancePressed() { ShowMenu(Menu::Finance); }
void TeamMainView::ZorbaloPressed() { ShowMenu(Menu::Zorbalo); }

// The menu closes even when there is no opponent to show.
void TeamMainView::OpponentPressed() {
    if (Screens() && myOpponent) Screens()->ShowPlayerListView(myOpponent, myTeam);
    HideMenu();
}
void TeamMainView::OpponentTeamPressed() { OpponentPressed(); }

// Leaves the menu alone: the finance entry is wrapped in hides, which closes it afterwards.
// StadiumPressed and TicketsPressed work the same way.
void TeamMainView::BankPressed() {
    if (Screens() && myTeam) Screens()->ShowBankAccount(myTeam->TeamBank());
}

void TeamMainView::StadiumPressed() {
    // The stadium screen calls back later, so the view is held through a ComponentRef and
    // refreshed only if it still exists.
    if (Screens() && myTeam)
        Screens()->ShowStadiumView(myTeam, [ref = platform::ComponentRef<TeamMainView>(this)] {
            if (TeamMainView* view = ref.Get()) view->RefreshView();
        });
}

void TeamMainView::TicketsPressed() {
    if (Screens() && myTeam) Screens()->ShowTicketsView(myTeam->teamTicketIncomeList);
}

// The online ranking with its loading overlay and warnings, no check before showing.
void TeamMainView::OnWorldRankingPressed() {
    if (Screens()) Screens()->ShowRankingView(true, true, nullptr);
}

// Activates the whole screen object, not the menu panel, which ShowMenu and HideMenu switch.
void TeamMainView::ShowPanel() { gameObject()->SetActive(true); }

// ---- Entries -----------------------------------------------------------------------------------------------

void TeamMainView::ShowStandings() {
    DataManager* dm = DataManager::instance;
    if (!dm || !myTeam || !Screens()) return;
    // Stays 0 until a league round has been played.
    int roundNumber = 0;
    const GlobalCalendar& calendar = dm->properties.globalCalendar;
    const int today = dm->properties.gameDay.currentCalendarDay;
    // Looks only at days before the current one and lets later entries overwrite earlier ones, so
    // the last played league round wins. With league round 1 on day 0, a cup game on day 1 and
    // round 2 on day 2, all played, the result is 2 when today is 3, but 1 when today is 2.
    for (int i = 0; i < today && i < calendar.Count(); ++i) {
        const auto entry = calendar.Get(i);
        if (entry->played && entry->gameCompetition == CompetitionType::League) roundNumber = entry->round;
    }
    auto mains = std::make_shared<ListOfDivisions>(dm->allDivisions->GetMainDivisions());
    // The club's own division is passed as a shared pointer and may be null when the club has
    // none. The list of main divisions is a separate object made for this call.
    StartCoroutine(Screens()->ShowDivisionStandingsView(OwnDivision(*myTeam), std::move(mains), roundNumber, 0, myTeam),
                   "ScreenController.ShowDivisionStandingsView");
}

void TeamMainView::ShowCalendar() {
    if (!myTeam || !Screens()) return;
    // Built once and then reused at each opening. Nothing here compares clubs, so whoever changes
    // the club or the opponent has to clear calendarTable, or the old pairing is shown again.
    if (!calendarTable) {
        calendarTable = std::make_shared<ZorList>();
        const auto& own = myTeam->teamSeason.calendar;
        const auto other = myOpponent ? myOpponent->teamSeason.calendar : nullptr;
        // The club's own calendar sets the number of rows. Where the opponent's is shorter or
        // absent the second half of the row is null: with 5 own entries and 3 of the opponent,
        // rows 3 and 4 have no counterpart. Without an own calendar the table is empty.
        for (int i = 0; own && i < own->Count(); ++i) {
            std::shared_ptr<const TeamCalendarEntry> theirs =
                other && i < other->Count() ? other->TeamCalendarEntry(i) : nullptr;
            calendarTable->Add(std::make_shared<CalendarTableEntry>(own->TeamCalendarEntry(i), theirs));
        }
    }
    Screens()->ShowLeagueCalendar(myTeam, myOpponent, calendarTable);
}

std::shared_ptr<ListOfParameters> TeamMainView::CoachRankingTable(const ListOfCoaches& coaches) {
    // A copy: the world's coach order is what the saved game keeps and what later passes walk.
    ListOfCoaches ranking(coaches.Items());
    ranking.SortByCurrentSocialPointsDesc();
    auto table = std::make_shared<ListOfParameters>();
    // Counts each coach in the sorted list, including those left out below, so a displayed rank is
    // the true place. Equal points still get consecutive ranks.
    int rank = 0;
    for (const auto& item : ranking) {
        ++rank;
        const auto* coach = static_cast<const Coach*>(item.get());
        // The table holds the first twenty plus any human coach further down. A human in place 57
        // appears right after the twentieth row, labelled 57.
        if (rank > 20 && !coach->human) continue;
        const std::string label = coach->human ? fmt::format("<color=yellow>{} {}</color>", rank, coach->Name())
                                               : fmt::format("{} {}", rank, coach->Name());
        NumberRow(*table, label, coach->CurrentSocialPoints());
    }
    return table;
}

void TeamMainView::ShowCoachRanking() {
    DataManager* dm = DataManager::instance;
    if (!dm || !Screens()) return;
    Screens()->ShowCoachRanking("ID:COACHRANKING_TITLE", CoachRankingTable(*dm->allCoaches));
}

void TeamMainView::ShowSeasonBalance() {
    if (!myTeam) return;
    // A reference into the club's live season data. It is read only within this call, as each
    // amount becomes text straight away, so the table does not follow later bookings.
    const Team::TeamSeasonBalance& b = myTeam->teamSeason.seasonBalance;
    auto table = std::make_shared<ListOfParameters>();
    table->StartSection("ID:TEAM_BALANCE_INCOME");
    MoneyRow(*table, "ID:TEAM_BALANCE_TICKETS", b.inTickets);
    MoneyRow(*table, "ID:TEAM_BALANCE_PLAYERS_SOLD", b.inPlayersSold);
    MoneyRow(*table, "ID:TEAM_BALANCE_PRIZES", b.inPrizes);
    MoneyRow(*table, "ID:TEAM_BALANCE_SPONSORSHIP", b.inSponsorship);
    MoneyRow(*table, "ID:TEAM_BALANCE_OTHER", b.inOther);
    table->StartSection("ID:TEAM_BALANCE_OUTCOME");
    MoneyRow(*table, "ID:TEAM_BALANCE_SALARIES", b.outSalaries);
    MoneyRow(*table, "ID:TEAM_BALANCE_PLAYERS_BOUGHT", b.outPlayerBought);
    MoneyRow(*table, "ID:TEAM_BALANCE_STADIUM", b.outStadium);
    MoneyRow(*table, "ID:TEAM_BALANCE_OTHER", b.outOther);
    table->StartSection("ID:TEAM_BALANCE_RESUME");
    // The totals are the ones stored with the balance, not sums of the rows above. A new kind of
    // income or expense therefore needs both a row here and its share in the stored totals.
    MoneyRow(*table, "ID:TEAM_BALANCE_INCOME", b.totalIn);
    MoneyRow(*table, "ID:TEAM_BALANCE_OUTCOME", b.totalOut);
    MoneyRow(*table, "ID:TEAM_BALANCE_TOTAL_BALANCE", b.totalBalance);
    ShowTable("ID:MENU_TEAMSEASONBALANCE", std::move(table));
}

void TeamMainView::ShowPrizes() {
    DataManager* dm = DataManager::instance;
    auto table = std::make_shared<ListOfParameters>();
    // The same parameters choose the amount and word the label, so the two cannot drift apart. A
    // prize of zero or less gets no row, while the section headings are added regardless.
    auto row = [&table](CoachEventType type, ParameterList parameters) {
        const int64_t prize = DataManager::PrizeMoneyValue(type, parameters);
        if (prize > 0) MoneyRow(*table, Coach::CoachEvent::GetTransactionText(type, parameters), prize);
    };
    table->StartSection("ID:WINNERS");
    row(CoachEventType::LeagueWon, {});
    row(CoachEventType::CupWon, {CompetitionType::InternationalCup});
    row(CoachEventType::CupWon, {CompetitionType::NationalCup});
    row(CoachEventType::LeagueSecond, {});
    row(CoachEventType::LeagueThird, {});
    table->StartSection("ID:BESTSTRIKERS_SEASON_TITLE");
    // The best striker's prize is looked up for each division separately, with the division passed
    // along as a ZorObject pointer. Without a data manager these rows drop out and the cup rows
    // remain.
    if (dm)
        for (const auto& division : *dm->allDivisions)
            row(CoachEventType::BestStriker, {CompetitionType::League, static_cast<const ZorObject*>(division.get())});
    row(CoachEventType::BestStriker, {CompetitionType::InternationalCup});
    row(CoachEventType::BestStriker, {CompetitionType::NationalCup});
    ShowTable(LanguageController::Translate("MENU_PRIZES"), std::move(table));
}

void TeamMainView::ShowPointsTable() {
    if (!DataManager::instance) return;
    auto table = std::make_shared<ListOfParameters>();
    // The order here is the order of the rows. An event whose points depend on a competition or a
    // division type carries it as a parameter and is listed once for each.
    const std::pair<CoachEventType, ParameterList> events[] = {
        {CoachEventType::LeagueWon, {}},
        {CoachEventType::CupWon, {CompetitionType::NationalCup}},
        {CoachEventType::CupWon, {CompetitionType::InternationalCup}},
        {CoachEventType::LeagueSecond, {}},
        {CoachEventType::LeagueThird, {}},
        {CoachEventType::BestStriker, {CompetitionType::League}},
        {CoachEventType::BestStriker, {CompetitionType::NationalCup}},
        {CoachEventType::BestStriker, {CompetitionType::InternationalCup}},
        {CoachEventType::DivisionUp, {DivisionType::Main}},
        {CoachEventType::DivisionDown, {DivisionType::Main}},
        {CoachEventType::Hired, {}},
        {CoachEventType::Fired, {}},
        {CoachEventType::Invited, {}},
        {CoachEventType::HomeWin, {}},
        {CoachEventType::HomeDraw, {}},
        {CoachEventType::HomeLost, {}},
        {CoachEventType::AwayWin, {}},
        {CoachEventType::AwayDraw, {}},
        {CoachEventType::AwayLost, {}},
        {CoachEventType::Resigned, {}},
    };
    for (const auto& [type, parameters] : events) {
        const int64_t points = DataManager::SocialPointsValue(type, parameters);
        // Only zero is left out. Events that cost points have negative values and keep their row,
        // whereas ShowPrizes drops negative amounts too.
        if (points != 0) NumberRow(*table, Coach::CoachEvent::GetFullDescription(type, parameters), points);
    }
    ShowTable("ID:COACH_POINTSTABLE", std::move(table));
}

void TeamMainView::ShowInternalParameters() {
    DataManager* dm = DataManager::instance;
    if (!dm) return;
    auto table = std::make_shared<ListOfParameters>();
    // Price level and inflation are fractions, so they are formatted as text here before
    // registering; the counts below go through NumberRow as integers.
    auto n2 = [](double value) { return CompositeFormat::FormatValue(FormatArg(value), "n2"); };
    table->StartSection("ID:GEN_FINANCIAL_DATA");
    table->RegisterReadOnlyParameter("ID:GEN_PRICE_LEVEL", n2(GameProperties::PriceLevel()), TextAlignment::MiddleRight);
    table->RegisterReadOnlyParameter("ID:GEN_INFLATION", n2(GameProperties::Inflation()), TextAlignment::MiddleRight);
    table->StartSection("ID:GEN_DATABASE");
    NumberRow(*table, "ID:GEN_NUMBER_OF_TEAMS", dm->allTeams->Count());
    NumberRow(*table, "ID:GEN_NUMBER_OF_DIVISIONS", dm->allDivisions->Count());
    NumberRow(*table, "ID:GEN_TEAMS_PER_DIVISION", dm->TeamsPerDivision());
    table->StartSection("ID:GEN_DATA_USAGE");
    NumberRow(*table, "ID:GEN_NUM_BANK_TRANSACTIONS", dm->allTeams->NumBankTransactions());
    NumberRow(*table, "ID:GEN_TICKET_INCOME_DATA", dm->allTeams->NumTicketIncomeEntries());
    NumberRow(*table, "ID:GEN_NUM_COACH_EVENTS", dm->allCoaches->NumCoachEvents());
    NumberRow(*table, "ID:GEN_PLAYER_TRANSFER", dm->properties.playerTransferEventList.Count());
    NumberRow(*table, "ID:GEN_COACH_EVENT_NEWS", dm->properties.coachEventNews.Count());
    NumberRow(*table, "ID:GEN_LAST_WINNERS", dm->properties.lastWinners.Count());
    table->StartSection("ID:GEN_INTERNAL_VARS");
    // The label is the plain name of the static counter, not a language key like the other rows.
    NumberRow(*table, "ZorObject.lastUsedID", ZorObject::lastUsedID);
    ShowTable("ID:TEAM_ZORBALOSHOWPARAMETERSBUTTON", std::move(table));
}

void TeamMainView::AskCoachResign() {
    if (!Screens()) return;
    // The answer arrives after this function has returned, and the screen may be gone by then. The
    // callback therefore keeps a ComponentRef and starts TryCoachResign on the view only if it
    // still exists; declining does nothing.
    const platform::ComponentRef<TeamMainView> ref(this);
    // Both texts are translated here; the pop-up passes a text that is no key through unchanged.
    Screens()->ShowDialogPopUp(LanguageController::Translate("COACH_RESIGN"),
                               LanguageController::Translate("COACH_RESIGN_CONFIRM", DataManager::SOCIAL_POINTS_RESIGN),
                               [ref] {
                                   if (TeamMainView* view = ref.Get())
                                       view->StartCoroutine(view->TryCoachResign(), "TeamMainView.TryCoachResign");
                               },
                               [] {});
}

void TeamMainView::OpenTeamEditor() {
    HideMenu();
    if (Screens()) Screens()->ShowLoadingView();
    // The view goes in as a parameter, not a capture. Parameters are copied into the coroutine's
    // frame, while captures would live in this temporary lambda and dangle after the first
    // suspension.
    StartCoroutine(
        [](platform::ComponentRef<TeamMainView> ref) -> platform::Task {
            // The short pause gives the loading view time to appear before the editor is opened.
            co_await Util::Wait(0.1f);
            // Looked up only after the wait, because the view can be destroyed in the meantime.
            // The controller is tested again for the same reason.
            TeamMainView* view = ref.Get();
            if (view && Screens())
                Screens()->ShowEditTeamsView(false, [ref] {
                    if (TeamMainView* v = ref.Get()) v->OnTeamsEdited();
                });
        }(platform::ComponentRef<TeamMainView>(this)),
        "OpenEditorInvoke");
}

void TeamMainView::OnTeamsEdited() { ResetView(); }

void TeamMainView::ChooseLanguage() {
    HideMenu();
    if (!Screens()) return;
    // A copy of the supported codes, which can be moved on without touching the controller's list.
    // It stays empty when there is no language controller.
    std::vector<std::string> codes;
    if (LanguageController::instance) codes = LanguageController::instance->languagesSupported;
    Screens()->SelectLanguage(LanguageController::Translate("OPTIONS_SELECTLANGUAGETITLE"),
                              [ref = platform::ComponentRef<TeamMainView>(this)](const std::string& code) {
                                  if (TeamMainView* view = ref.Get()) view->SetLanguage(code);
                              },
                              std::move(codes));
}

void TeamMainView::SetLanguage(const std::string& code) {
    // The language has to change before ResetView, so that the texts it sets are already in the
    // new one. Menu items are translated when they are built, so they follow at the next ShowMenu.
    if (LanguageController::instance) LanguageController::instance->SetLanguage(code);
    ResetView();
    // Called directly so that the screen catches up at once instead of at its next regular update.
    Update();
}

void TeamMainView::AskExitGame() {
    if (!Screens()) return;
    const platform::ComponentRef<TeamMainView> ref(this);
    // Turns one of the exit steps into a callback with its own ComponentRef, so each answer does
    // nothing once the view is gone.
    auto run = [ref](void (TeamMainView::*step)()) {
        return [ref, step] {
            if (TeamMainView* view = ref.Get()) (view->*step)();
        };
    };
    // The three callbacks are matched to the answers by position: save and quit, quit without
    // saving, cancel.
    Screens()->ShowThreeDialogPopUp(saveQuitTitle, saveQuitText, run(&TeamMainView::OnExitSavePressed),
                                    run(&TeamMainView::OnExitOnlyPressed), run(&TeamMainView::OnCancelPressed));
}

void TeamMainView::OnExitSavePressed() {
    if (!Screens()) return;
    // Leaving the save screen without saving keeps the game running.
    Screens()->ShowSaveLoadView(true,
                                [ref = platform::ComponentRef<TeamMainView>(this)] {
                                    if (TeamMainView* view = ref.Get()) view->ExitSavedSuccess();
                                },
                                nullptr);
}

// Reached only through the save screen's success callback. The autosave file is left in place,
// unlike in OnExitOnlyPressed. The main menu opens even without a data manager.
void TeamMainView::ExitSavedSuccess() {
    if (DataManager* dm = DataManager::instance) {
        dm->UpdateCoachPointsInServer(false, false, true);
        dm->stopZorbalo = true;
    }
    if (Screens()) Screens()->ShowMainMenu();
}

void TeamMainView::OnExitOnlyPressed() {
    if (DataManager* dm = DataManager::instance) {
        dm->UpdateCoachPointsInServer(false, false, true);
        dm->stopZorbalo = true;
        // Quitting without saving also removes the autosave, so the abandoned progress is not left
        // behind in it.
        dm->DeleteAutoSaveFile();
    }
    if (Screens()) Screens()->ShowMainMenu();
}

// The game keeps running. When the question came from the menu, hides has already closed the panel
// and this changes nothing.
void TeamMainView::OnCancelPressed() { HideMenu(); }

platform::Task TeamMainView::MsgDlgViewPressed(int32_t messageType) {
    ScreenController* screens = Screens();
    // The dialog is created beside this screen's object, under the same parent, not inside it.
    GameObject* parent = gameObject()->parent();
    if (!screens || !parent) co_return;
    // One shared object goes to both the dialog and WaitForInput, which is how the answer travels
    // between them. It starts as Void, and the coroutine's frame keeps it alive during the wait.
    auto answer = std::make_shared<MsgDlgReturnObj>(MsgDlgReturn::Void);
    GameObject* copy = platform::Template::Instantiate(screens->messageWithImageViewPrefab(), parent);
    auto* dialog = copy ? copy->GetComponent<MsgDlgImgView>() : nullptr;
    if (!dialog) {
        platform::Log::Errorf("TeamMainView: the dialog \"{}\" could not be created",
                              screens->messageWithImageViewPrefab());
        // The copy can exist yet lack the dialog component. It is then destroyed, so that no dead
        // object stays on the screen.
        if (copy) GameObject::Destroy(copy);
        co_return;
    }
    copy->SetActive(true);
    const auto type = static_cast<MsgDlgView::MsgDlgType>(messageType);
    // Stays empty for the Info and YesNo types.
    MsgDlgView::Buttons buttons;
    // A custom dialog has no buttons of its own; one OK button lets the test dialog be closed.
    if (type == MsgDlgView::MsgDlgType::Custom)
        buttons.push_back(std::make_shared<DlgViewButtonInfo>(std::nullopt, "OK", MsgDlgReturn::OK,
                                                              ZorLayoutButton::AutoLayout::Single));
    dialog->Initialize(type, "Message title", "Message text", devMessageImage, nullptr, answer, buttons);
    // The wait runs as a coroutine of this view, and this one resumes when it ends. The answer
    // itself is not evaluated, since the entry only tries the dialog out.
    const platform::TaskRef wait = StartCoroutine(MsgDlgView::WaitForInput(answer), "MsgDlgView.WaitForInput");
    co_await wait;
}

} // namespace zorbalo
