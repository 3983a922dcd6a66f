// The game-world singleton: one data manager owns every list of the current game's world (clubs, players,
// coaches, divisions, cup entries, the day's matches and sales, the best-striker lists), the game-wide
// record, the human coaches recorded on this computer, the style colours and fonts, and the sounds the match
// day plays. It inherits the game's constants (GameConstants.h), so every part may name them DataManager::X;
// code that needs only a constant includes that header alone.
//
// The world lists are held through shared pointers so that this header names the model classes without
// including them (the clubs include this header for the constants); they are never null. Other parts change
// the lists in place and keep no copies: reading a saved game puts new lists here, so a list is always
// fetched from the data manager when it is needed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/Color.h"
#include "online/OnlineForms.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Task.h"
#include "world/BasicTeamsReader.h"
#include "world/GameConstants.h"
#include "world/GameProperties.h"
#include "world/OrderedDictionary.h"
#include "world/WorldTypes.h"

namespace zorbalo {

class BooleanObj;
class Coach;
class Division;
class GlobalCalendarEntry;
class ListOfCoaches;
class ListOfDivisions;
class ListOfMatches;
class ListOfPlayers;
class ListOfTeams;
class Player;
class Team;
class ZorList;
enum class FireCoach : int32_t;

namespace platform {
class AudioSource;
class FontFace;
class Sprite;
} // namespace platform

class DataManager : public platform::Singleton<DataManager>, public GameConstants {
public:
    using CompetitionType = zorbalo::CompetitionType;
    using DivisionType = zorbalo::DivisionType;
    using IsInCup = zorbalo::IsInCup;
    using FileStatus = zorbalo::FileStatus;

    // The form of one upload of a coach's points to the online ranking ("setcoachpoints").
    using SetCoachPoints_Form = zorbalo::SetCoachPoints_Form;

    // ---- Paths in the data folder (the other game constants are GameConstants') -----------------------------
    // These two are made absolute inside the data folder once, at start-up.
    static inline std::string SAVELOAD_PATH = "SaveGames";
    static inline std::string CHANGEDNAMES_PATH = "ChangedNames.csv";

    // ---- Instance ---------------------------------------------------------------------------
    // Creates every world list empty.
    DataManager();
    ~DataManager() override;

    // The first data manager becomes the instance and is kept across scene loads (StartUpOnCreate); a later
    // one destroys its own object at once and does nothing else.
    void Awake() override;
    void OnDestroy() override;
    // Before every other start of the first scene (StartUpBeforeFirstFrame).
    static constexpr int START_ORDER = -1000;
    int StartOrder() const override;
    void Start() override;

    // The scene's sounds: a source on this object for each, with the game's shipped clip. The scene that
    // makes the data manager calls this; until then the fields are empty and nothing sounds.
    void CreateSoundSources();

    const std::string& Version() const { return version19; }
    const std::string& ConfigFile() const { return configFile19; }
    const std::string& AppTitle() const { return appTitle19; }
    const std::string& VersionTitle() const { return versionTitle19; }
    const std::shared_ptr<platform::Sprite>& ImgMenuLogo() const { return imgMenuLogo19; }

    // The product name; `formatted` is not used.
    static std::string GetAppTitle(bool formatted);
    // version19, ".", "02" and the build suffix: shown to the player and sent with every server request.
    std::string GetGameVersion() const;
    // Clubs per main division of this game. An index outside the nine configurations (a damaged saved game)
    // throws std::out_of_range.
    int TeamsPerDivision() const;

    // The prize money and the ranking points of a career event; 0 for whatever the tables do not name. The
    // ranking points read TeamsPerDivision() of the data manager first, so they need one.
    static int64_t PrizeMoneyValue(CoachEventType eventType, std::span<const CoachEventParameter> parameters);
    static int64_t SocialPointsValue(CoachEventType eventType,
                                     std::span<const CoachEventParameter> parameters);
    // The ranking points with a given number of clubs per division.
    static int64_t SocialPointsValue(CoachEventType eventType,
                                     std::span<const CoachEventParameter> parameters, int teamsPerDivision);

    // The translation of "COMPETITION_TYPE_" and the value's name in upper case.
    static std::string GetCompetitionName(CompetitionType forCompetitionType);
    // The sound of a match event, or nullptr: with event sounds on, goals and injuries their own sounds and
    // every other event none; else, with notifications on, the general notice for every event.
    platform::AudioSource* GetMatchEventAudioSource(MatchEventType eventType) const;

    // ---- Built-in clubs and the names file (BasicTeamsReader.cpp, ChangedNames.cpp) --------------------------
    // Empties and refills the clubs, players and coaches from the club files (the nation's clubs and the strongest
    // foreign ones, or every club without a nation), then applies the names file; its result.
    static bool LoadBasicTeams(bool fullLoad, const std::optional<std::string>& leagueNac);
    // The nations a new game may be played in, in the order of their translated names, with their club counts.
    static std::vector<std::pair<std::string, int>> GetPossibleLeagues();
    // Applies a names file to the world; false (after its pop-up) when it could not be read through.
    static bool LoadChangedNames(std::string_view fileName, const std::optional<std::string>& fileCode);

    // Empties, in place, the clubs, players, coaches, divisions, both cup lists, the day's sales and every
    // striker list. The day's matches, the kept matches, the number of striker lists, the game-wide record
    // and the recorded coaches stay.
    void ClearData();
    // Adds a record of the sale to the game-wide transfer history (which keeps the last 30).
    void AddPlayerTransferEvent(const std::shared_ptr<Player>& player, const std::shared_ptr<Team>& fromTeam,
                                const std::shared_ptr<Team>& toTeam, int64_t price, int64_t newSalary);
    // Completes an agreed sale: the seller books it, the buyer books the purchase, the history records it and
    // the player joins the day's sales; he plays for the seller until the day ends. Needs the data manager.
    static void PlayerTraded(const std::shared_ptr<Player>& player, const std::shared_ptr<Team>& fromTeam,
                             const std::shared_ptr<Team>& toTeam, int64_t price, int64_t newSalary);
    // Each letter and digit replaced by another by a fixed substitution; everything else unchanged.
    static std::string Encode(std::string_view username);

    // ---- Recorded human coaches (DataManagerRecordedCoaches.cpp) ----------------------------
    // Fills the record from the two stored lists; stored lists of unequal lengths load nothing (logged) and
    // stay as they are until a coach is recorded again.
    void LoadAllRecordedCoaches();
    // Records a coach whose GUID is new and stores the record; a known GUID changes nothing. An empty GUID is
    // not recorded; a "," in the name is stored as a space (it would break the stored lists), with a warning.
    void AddRecordedCoach(const std::string& guid, const std::string& name);
    // Forgets a recorded coach and stores the record; an unknown GUID changes nothing.
    void DeleteRecordedCoach(const std::string& guid);
    // Writes the record into its two options and writes every option.
    void SaveRecordedCoaches();
    // Gives every human coach of the world a GUID and records him.
    void CheckCoachesGuids();

    // ---- New game (DataManagerNewGame.cpp) --------------------------------------------------
    // The start menu's new game for the nation code: shows the loading overlay, waits one frame, then builds
    // the world in the next frame (BuildNewGame). The caller starts the task.
    platform::Task NewGame(std::string leagueNac);
    // The frame's work of NewGame: the music faded, the world emptied, the economy of a new game, fresh
    // histories, the nation's clubs with the strongest foreign ones loaded from the club files (or from
    // files already read), the divisions dealt, the striker lists counted, the overlay hidden.
    void BuildNewGame(const std::string& leagueNac);
    void BuildNewGame(const std::string& leagueNac, std::span<const BasicTeamsReader::TeamFile> teamFiles);
    // Deals allTeams, strongest first, into main divisions of TeamsPerDivision() clubs (at most
    // numDivisionsMax divisions, the last of them regional when the nation has clubs left or it is short)
    // and the international division (last, at most 50 foreign clubs; the weakest beyond leave the game).
    void CreateDivisions();
    // When the human coaches are confirmed: every division's target skills, initial skills and money; a new
    // game; the local copy of the online ranking erased.
    void StartUpNewGame();

    // ---- Day matches and best strikers (DataManagerMatches.cpp) -----------------------------
    // The day's fixtures of a calendar entry into allMatches: each main division's pairs for a league round,
    // the drawn pairs still playing for a cup leg.
    void CreateMatches(const std::shared_ptr<GlobalCalendarEntry>& calEntry);
    // Striker list 0 is the national cup's, 1 the international cup's, 2 + i the division at index i.
    static int GetStrikersListIndex(const Division& division);
    static int GetStrikersListIndex(CompetitionType competition);
    static CompetitionType GetStrikersListCompetitionType(int index);
    static std::string GetStrikersListName(int index);
    // Rebuilds every striker list once a day (or when forced): the first ten scorers with a goal plus anyone
    // level with the leader, or with onlyTopGoals the leaders only; with setPrizes each listed player's club
    // is booked the best-striker prize for the next season.
    static void UpdateStrikers(bool forceUpdate, bool onlyTopGoals, bool setPrizes);

    // ---- Coach dismissal and substitute search (DataManagerCoachDismiss.cpp, DataManagerCoachSearch.cpp) --
    // What one dismissal pass may take, dialogs included; the clubs it does not reach keep their flag.
    static constexpr int64_t COACH_DISMISS_PASS_TIME_MAX_MS = 1000;
    // One pass after a match day: the clubs that played, in a shuffled order, each coach who may be fired
    // replaced through a chain of invitations, until the time is up. Ends after the last attempt's frame.
    platform::Task AnalyseCoachDismiss();
    // A firing attempt with a result holder of its own.
    platform::Task TryFireCoach(std::shared_ptr<Team> team1,
                                std::shared_ptr<ListOfCoaches> availableCoachesBasic,
                                std::vector<FireCoach> flags);
    // One firing attempt: the search for a chain of substitutes, and when one is agreed the coaches moved
    // down the chain with their career events and news. The candidates (none: computed here) get the club's
    // coach appended when he is not among them. coachWasFired is set exactly when the coach was replaced.
    platform::Task TryFireCoach(std::shared_ptr<Team> team1,
                                std::shared_ptr<ListOfCoaches> availableCoachesBasic,
                                std::shared_ptr<BooleanObj> coachWasFired, std::vector<FireCoach> flags);
    // One level of the search for forTeam from the candidate at startAtIndex: the first candidate the hiring
    // rules allow and who would come is linked; his own club searches below him; the answers come back up.
    // coachFound tells whether forTeam got a substitute; coachInvitations keeps the agreed chain only.
    platform::Task FindSubstituteCoach_New(std::shared_ptr<Team> forTeam,
                                           std::shared_ptr<ListOfCoaches> availableCoachesBasic,
                                           int32_t startAtIndex, std::shared_ptr<ZorList> coachInvitations,
                                           std::shared_ptr<BooleanObj> coachFound,
                                           std::vector<FireCoach> flags);
    // Asks coachInvited whether he takes the club: by the computer's rule, or in the invitation dialog for a
    // coach present on this device; a present coachFired who is replaced is then shown his dismissal.
    platform::Task CoachAcceptsInvitation(std::shared_ptr<Coach> coachFired,
                                          std::shared_ptr<Coach> coachInvited, std::shared_ptr<Team> team,
                                          std::shared_ptr<BooleanObj> accepted);

    // ---- Saved games (DataManagerSaveGame.cpp; the file itself: SavedGameFile.h) ----------------------------
    // The fixed name of the file every save is written to before it replaces the saved game.
    static constexpr std::string_view SAVE_TEMPORARY_FILE_NAME = "savegame.temp";
    // The scene a loaded game starts in.
    static constexpr std::string_view GAME_SCENE = "Game";
    // The most bytes of a saved game's file name.
    static constexpr size_t SAVE_FILE_NAME_BYTES_MAX = 255;

    // Writes the current game under its save name: a save by the player (false, false, the screen's action,
    // whether a listed save is replaced and its path), the season loop's automatic save before a match day
    // (true, false, none, false, none) and the club screen's save as the application is paused (true, true,
    // none, false, none); an automatic save of a game without a name is "Auto-save". forcedSave is not used.
    void SaveGame(bool isAutoSave, bool forcedSave, std::function<void()> onSave, bool isOverwrite,
                  std::string overwritePath);
    // The save screen's save under the name the player typed (already checked by IsValidSaveGameName): the
    // name becomes the game's save name once the file is in place. True when it was saved.
    bool SaveGameAs(const std::string& name, bool isAutoSave, std::function<void()> onSave, bool isOverwrite,
                    const std::string& overwritePath);
    // Enough free storage in the data folder to save; tells the player when there is not.
    bool HasEnoughSpace();
    static std::string ActiveSaveGameVersion();
    static bool GameVersionAllowed(std::string_view gameVersion);
    // Reads the file's first value only: true when it is a version this build reads.
    bool CheckSaveGameVersion(const std::string& filePath);
    // True when the saved-games folder holds at least one saved game this build can read.
    bool HasSavedGames();
    // The files of the saved-games folder named "*.bin" exactly, in the folder's order.
    static std::vector<std::string> SavedGameFiles();
    // The path of a saved game of that name: always a direct child of the saved-games folder.
    static std::string SavedGamePath(std::string_view name);
    // A saved game's display name: its file name without ".bin".
    static std::string SavedGameName(std::string_view path);
    // A name (already trimmed) the player may save under: not empty, none of / \ : * ? < > | " nor a control
    // character, and a file name of at most 255 bytes.
    static bool IsValidSaveGameName(std::string_view name);
    // Deletes the automatic save's file; a failure is ignored.
    void DeleteAutoSaveFile();
    // Reads a saved game into the world: every value decoded and checked first, and only then the world
    // replaced, relinked and its histories and names rebuilt. False, with `error` saying why, when the file is
    // refused; the world is then exactly as it was.
    bool ReadSavedGame(const std::string& filePath, std::string* error);
    // A loaded game starts: marked loaded, the local ranking copy erased, the music faded, the scene "Game".
    void StartLoadedGame();

    // ---- Online operations (DataManagerOnline.cpp) -------------------------------------------------------
    // With the world-ranking consent, starts one send of the points of each human coach who is due (every one
    // with newSeason or forceSend, else those whose last send failed) on this object and returns at once. The
    // season-end send (newSeason) sends totalSocialPoints alone, since the season was just added to it;
    // every other send sends totalSocialPoints + the running season's points. With showInfoAndWarnings each
    // send shows the loading overlay and its outcome's pop-up.
    void UpdateCoachPointsInServer(bool newSeason, bool showInfoAndWarnings, bool forceSend);
    // Asks for the world-ranking consent unless it is already given.
    void CheckRankingPermission();
    // The consent pop-up's actions: the consent given and stored at once; the explaining text shown.
    void AcceptedRankingPermission();
    void MoreInfoRankingPermission();
    // Sends an error report to the command server (no request id), as a task on the caller's object; the
    // request itself runs on this object, so it is not withdrawn when the caller goes. A failure is logged.
    platform::Task SendError(int32_t errorCode, std::string errorTitle, std::string errorMessage);
    // Under the loading overlay, the online check; then the address in the browser, or "CONNECTION_FAILED".
    platform::Task OpenPage(std::string url);
    // OpenPage of the server's application page of the link key, run on this object and awaited.
    platform::Task OpenPageAppl(std::string linkKey);

    // ---- Fields -----------------------------------------------------------------------------
    GameProperties properties;

    // The build's version (the project version in CMakeLists.txt); set as the object is made.
    std::string version19;
    // The resource name of the style configuration.
    std::string configFile19;
    std::string appTitle19;
    std::string versionTitle19;
    std::shared_ptr<platform::Sprite> imgMenuLogo19;

    // Screen colours; the style configuration overwrites these defaults, which DataManager.cpp sets (a change
    // of one default rebuilds that file alone).
    Color DEFAULT_TEXTCOLOR;
    Color BACKGROUND_STANDARD_COLOR;
    Color COLOR_GOAL_HUMAN;
    Color COLOR_GOAL_STANDARD_TEXT;
    Color COLOR_GOAL_PENALTY_SHOOTOUT_WON_TEXT;
    Color COLOR_GOAL_PENALTY_SHOOTOUT_LOST_TEXT;
    Color COLOR_GOAL_STANDARD_BACKGROUND;
    Color COLOR_GOAL_PENALTY_SHOOTOUT_WON_BACKGROUND;
    Color COLOR_GOAL_PENALTY_SHOOTOUT_LOST_BACKGROUND;
    Color COLOR_OBSCURE_LIST_LIGHT;
    Color COLOR_OBSCURE_LIST_DARK;
    Color COLOR_COACH_HUMAN;
    Color COLOR_COACH_STANDARD;
    Color COLOR_CLOCK_BEFORE_MATCH;
    Color COLOR_CLOCK_NORMAL;
    Color COLOR_CLOCK_ENDING;
    Color COLOR_CLOCK_FINISHED;
    Color COLOR_STADIUM_FULL;
    Color COLOR_STADIUM_EMPTY;
    Color COLOR_GOALS_FIRST_LEG;

    // The five menu-item looks of the club screen's menus, from the style configuration.
    std::shared_ptr<platform::FontFace> MenuItem_Title_Font;
    Color MenuItem_Title_TextColor;
    Color MenuItem_Title_BackgroundColor;
    std::shared_ptr<platform::FontFace> MenuItem_Standard_Font;
    Color MenuItem_Standard_TextColor;
    Color MenuItem_Standard_BackgroundColor;
    std::shared_ptr<platform::FontFace> MenuItem_Highlight_Font;
    Color MenuItem_Highlight_TextColor;
    Color MenuItem_Highlight_BackgroundColor;
    std::shared_ptr<platform::FontFace> MenuItem_Disabled_Font;
    Color MenuItem_Disabled_TextColor;
    Color MenuItem_Disabled_BackgroundColor;
    std::shared_ptr<platform::FontFace> MenuItem_Cancel_Font;
    Color MenuItem_Cancel_TextColor;
    Color MenuItem_Cancel_BackgroundColor;

    Color MatchEvent_Home_Color;
    Color MatchEvent_Away_Color;

    std::shared_ptr<ListOfTeams> allTeams;
    // Indexed by CompetitionType: the national cup, then the international cup.
    std::array<std::shared_ptr<ListOfTeams>, 2> cupTeams;
    std::shared_ptr<ListOfPlayers> allPlayers;
    // Sold during the current day; they stay in the seller's squad until the day ends.
    std::shared_ptr<ListOfPlayers> tradedPlayers;
    std::shared_ptr<ListOfCoaches> allCoaches;
    std::shared_ptr<ListOfDivisions> allDivisions;
    // The current day's matches.
    std::shared_ptr<ListOfMatches> allMatches;
    // 0 the national cup, 1 the international cup, then one per main division; sized when a season begins.
    std::vector<std::shared_ptr<ListOfPlayers>> strikers;
    // Kept for the match summary.
    std::shared_ptr<ListOfMatches> recordedMatches;
    // Human coaches who played on this computer: GUID to name, in the order they were recorded.
    OrderedDictionary allRecordedCoaches;

    // Set when the user leaves a running game; every wait of the season loop then ends early.
    bool stopZorbalo = false;
    // Nothing sets it.
    std::shared_ptr<GameSocial> social;
    bool isNewGame = false;
    bool isLoadedGame = false;

    std::shared_ptr<platform::Sprite> redCardIcon;
    std::shared_ptr<platform::Sprite> yellowCardIcon;
    std::shared_ptr<platform::Sprite> secondYellowCardIcon;
    std::shared_ptr<platform::Sprite> injuryIcon;

    // Sources on this object (CreateSoundSources); the engine frees them with it.
    platform::AudioSource* soundDefaultClick = nullptr;
    platform::AudioSource* soundMatchEvent = nullptr;
    platform::AudioSource* soundRedCard = nullptr;
    platform::AudioSource* soundWinner = nullptr;     // a title won
    platform::AudioSource* soundDivisionUp = nullptr; // a promotion
    platform::AudioSource* soundInjury = nullptr;
    platform::AudioSource* soundGoal = nullptr;

    // The options of the same keys. They are the options' own fields (the options table reads and writes
    // them), seen here under their names.
    bool& matchEventAudioNotification;
    bool& matchEventSound;

    platform::AudioSource* musicMenu = nullptr;
    platform::AudioSource* musicTeamMain = nullptr;

    // Match days since the last save.
    int32_t matchesWithoutSaving = 0;
    // The current saved game's name without folder or ".bin"; none for a new game.
    std::optional<std::string> saveFileName;

    // ---- Static state -----------------------------------------------------------------------
    // The parsed style configuration.
    static inline std::unordered_map<std::string, std::optional<std::string>> configDictionary;
    static inline bool hasScreenshot = false;

    // ==== Start-up, style configuration and screenshots (DataManagerStartUp.cpp) ===================
    // The style configuration shipped with the game (resources/Config/Style.txt).
    static constexpr std::string_view STYLE_CONFIG_RESOURCE = "Config/Style";
    // What the data manager does as its object is made (Awake): the singleton rule, kept across scene loads, a
    // new game-wide record, the style configuration read, the saved-games folder and the names file made
    // absolute in the data folder. False for a copy, which has destroyed its object.
    bool StartUpOnCreate();
    // Before the first frame (Start, before every other start of the first scene): the translation service,
    // new cup lists, every option, the recorded coaches, the money texts of the language.
    void StartUpBeforeFirstFrame();
    // Rebuilds configDictionary from the resource configFile19 and applies its 37 colour and font keys.
    void ParseConfigFile();
    // The screenshot hot keys, once per frame.
    void Update() override;

private:
    // Captures the screen into the file once the frame is drawn.
    platform::Task TakeScreenshot(std::string screen_path);
    // ==== End of start-up ==========================================================================

private:
    static constexpr int32_t TEAMS_PER_DIVISION_MIN = 2;
    static constexpr int64_t PRIZE_MONEY_LEAGUEWINNER = 10000000;
    static constexpr int64_t PRIZE_MONEY_LEAGUESECOND = 3000000;
    static constexpr int64_t PRIZE_MONEY_LEAGUETHIRD = 1000000;
    static constexpr int64_t PRIZE_MONEY_BEST_STRIKER_LEAGUE = 3000000;
    static constexpr int64_t PRIZE_MONEY_NATIONALCUPWINNER = 5000000;
    static constexpr int64_t PRIZE_MONEY_BEST_STRIKER_NATIONALCUP = 2000000;
    static constexpr int64_t PRIZE_MONEY_INTERNATIONALCUPWINNER = 15000000;
    static constexpr int64_t PRIZE_MONEY_BEST_STRIKER_INTERNATIONALCUP = 5000000;
    // Digits fixed per build, appended to the version text.
    static constexpr std::string_view VERSION_BUILD_SUFFIX = "1";

    static int64_t BestStrikerLeaguePrize(std::span<const CoachEventParameter> parameters);
    // The club of allTeams the coach leads, as the world holds it; none when he has no club there.
    std::shared_ptr<Team> ClubOf(const Coach& coach) const;
    // Records the human coaches' GUIDs in the option lastGameCoachGuids and writes the options.
    void SaveCoachGuids();

    SetCoachPoints_Form SetCoachPointsForm;
};

} // namespace zorbalo
