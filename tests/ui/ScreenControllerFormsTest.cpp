// The forms the screen controller builds: the options editor over every option (edited as a player would,
// saved, and found again after a restart on the same data folder; the sound rows act at once), the language
// picker (the first start's preselection from the system's language, the choice reported to the caller, and
// what a save without a selected row reports), and the dialogs of the human coaches' career. Pictures of the
// options editor and of the language picker at the three window sizes are left for looking at.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/SoundManager.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/Team.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Task.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Template.h"
#include "platform/ui/Toggle.h"
#include "screens/RegisterScreens.h"
#include "screens/club/PlayerListView.h"
#include "foundation/BooleanObj.h"
#include "ui/MsgDlgView.h"
#include "ui/ParametersView.h"
#include "ui/ScreenFixture.h"

namespace zorbalo::testing {
namespace {

using platform::GameObject;
using platform::Prefs;
using platform::RectTransform;
using platform::TaskRef;

constexpr const char* kContent = "_Canvas/ParametersView/GridPanel/Viewport/Content/";
const std::vector<std::string> kLanguages = {"EN", "PT-PT", "PT-BR", "ES"};

// The locale environment as the system would set it, put back afterwards.
class SystemLanguage {
public:
    explicit SystemLanguage(const char* locale) {
        if (const char* old = std::getenv("LC_ALL")) previous_ = old;
        ::setenv("LC_ALL", locale, 1);
    }
    ~SystemLanguage() {
        if (previous_)
            ::setenv("LC_ALL", previous_->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> previous_;
};

class ScreenControllerFormsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataFolder = std::filesystem::temp_directory_path() /
                     ("zorbalo-forms-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        Prefs::Open(dataFolder / Prefs::FILE_NAME);
        sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    }
    void TearDown() override {
        ScreenTest::TearDown();
        Prefs::Close();
        std::filesystem::remove_all(dataFolder);
        ZorbaloOptions::ResetToStartValues();
        ScreenController::AfterLanguageSelected = nullptr;
    }

    ParametersView* Form() const { return UiHarness::FindComponent<ParametersView>("_Canvas/ParametersView"); }
    static std::string Row(const std::string& id) { return kContent + id; }

    // Scrolls the grid as a player would drag it, until the row lies in the middle of the grid.
    void ScrollTo(const std::string& id) {
        GameObject* row = UiHarness::Find(Row(id));
        ASSERT_NE(row, nullptr) << id;
        ParametersView* form = Form();
        auto* content = form->parameterGroupParent->GetComponent<RectTransform>();
        const float cell = form->gridLayoutGroup->cellSize.y;
        const float viewport = RectTransform::RectOf(form->parameterGroupParent->parent()).height;
        content->anchoredPosition.y =
            std::max(0.0f, static_cast<float>(row->SiblingIndex()) * cell - viewport / 2.0f);
        harness->RunFrames(2);
    }

    // The program ends and starts again on the same data folder: the options are read from the store as the
    // data manager's start reads them.
    void Restart() {
        harness.reset();
        Prefs::Close();
        ZorbaloOptions::ResetToStartValues();
        LanguageController::activeLanguage = std::string();
        harness = std::make_unique<UiHarness>(540, 960);
        Prefs::Open(dataFolder / Prefs::FILE_NAME);
        language = GameObject::Create("LanguageController")->AddComponent<LanguageController>();
        sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        dataManager = GameObject::Create("DataManager")->AddComponent<DataManager>();
        harness->RunFrames(1);
    }

    std::filesystem::path dataFolder;
    SoundManager* sound = nullptr;
};

// ---- The options editor ----------------------------------------------------------------------------------

TEST_F(ScreenControllerFormsTest, TheOptionsEditorShowsTheEditableOptionsAndTheirChangesOutliveARestart) {
    int returned = 0;
    controller->ShowOptionsView([&returned] { ++returned; });
    harness->RunFrames(SHOW_FRAMES);
    ParametersView* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/ParametersView/TitleBar/Title"), "Options");
    int editable = 0;
    for (int i = 0; i < form->allParameters->Count(); ++i)
        if (form->allParameters->Parameter(i)->MaySave()) ++editable;
    EXPECT_GE(editable, 50);
    EXPECT_LE(editable, 62);
    // Hidden options have no row.
    for (const char* hidden : {"totalCoins", "wonPromoCoins", "updateAvailable2", "lastChoiceTeamsPerDivision",
                               "retrieveInfoLastTimestamp"})
        EXPECT_EQ(form->allParameters->FindParameterById(hidden), nullptr) << hidden;
    SaveAtThreeSizes("OptionsEditor");

    // A slider acts on the sound at once, before any save.
    ScrollTo("soundEffectsVolume");
    auto* volume = UiHarness::FindComponent<platform::Slider>(Row("soundEffectsVolume") + "/ParameterSlider");
    ASSERT_NE(volume, nullptr);
    const platform::PointerPosition left = UiHarness::CenterOf(volume->gameObject());
    harness->DragBetween(left, {left.x - 1000.0f, left.y});
    EXPECT_EQ(sound->VolumeSound(), 0);
    EXPECT_EQ(UiHarness::ReadText(Row("soundEffectsVolume") + "/ParameterSlider/Text"), "0");
    // A toggle and a radio group.
    ScrollTo("autoSave");
    ASSERT_TRUE(harness->Press(Row("autoSave") + "/ParameterCheckbox"));
    ScrollTo("simulationModePartial");
    ASSERT_TRUE(harness->Press(Row("simulationModePartial") + "/ParameterCheckbox"));
    EXPECT_FALSE(UiHarness::FindComponent<platform::Toggle>(Row("simulationModeOff") + "/ParameterCheckbox")->isOn());
    // Nothing is stored before the save.
    EXPECT_TRUE(ZorbaloOptions::autoSave);
    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(ZorbaloOptions::autoSave);
    EXPECT_EQ(ZorbaloOptions::simulationMode, ZorbaloOptions::SimulationMode::Partial);

    Restart();
    EXPECT_FALSE(ZorbaloOptions::autoSave);
    EXPECT_EQ(ZorbaloOptions::simulationMode, ZorbaloOptions::SimulationMode::Partial);
    EXPECT_EQ(sound->VolumeSound(), 0);
    // The editor shows what was kept.
    platform::Template::Instantiate("ScreenController", nullptr);
    ASSERT_NE(ScreenController::instance, nullptr);
    ScreenController::instance->ShowOptionsView({});
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_FALSE(UiHarness::FindComponent<platform::Toggle>(Row("autoSave") + "/ParameterCheckbox")->isOn());
    EXPECT_TRUE(UiHarness::FindComponent<platform::Toggle>(Row("simulationModePartial") + "/ParameterCheckbox")->isOn());
    EXPECT_EQ(UiHarness::ReadText(Row("soundEffectsVolume") + "/ParameterSlider/Text"), "0");
}

TEST_F(ScreenControllerFormsTest, TheOptionsEditorOpenedWithoutAReturnActionOnlyStoresTheOptions) {
    controller->ShowParameterEditor(ScreenController::Action{});
    harness->RunFrames(SHOW_FRAMES);
    ScrollTo("playWorldRanking");
    ASSERT_TRUE(harness->Press(Row("playWorldRanking") + "/ParameterCheckbox"));
    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
    EXPECT_TRUE(ZorbaloOptions::playWorldRanking);
    EXPECT_EQ(Prefs::GetInt("playWorldRanking", -1), 1);
}

// ---- The language picker ---------------------------------------------------------------------------------

TEST_F(ScreenControllerFormsTest, AFirstStartPreselectsTheSystemsLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "PT-BR"}, {"pt_PT.UTF-8", "PT-BR"}, {"es_AR.UTF-8", "ES"}, {"fr_FR.UTF-8", "EN"}, {"C", "EN"}};
    for (const auto& [locale, expected] : cases) {
        SystemLanguage system(locale);
        EXPECT_EQ(ScreenController::SystemLanguagePreselection(), expected) << locale;
    }

    SystemLanguage portuguese("pt_BR.UTF-8");
    LanguageController::activeLanguage.reset();
    std::vector<std::string> reported;
    controller->SelectLanguage("", [&reported](const std::string& code) { reported.push_back(code); }, kLanguages);
    // In memory while the picker is open.
    EXPECT_EQ(LanguageController::activeLanguage, std::optional<std::string>("PT-BR"));
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/ParametersView/TitleBar/Title"), "Choose your language");
    EXPECT_EQ(UiHarness::ReadText(Row("Parameter0000") + "/Name"), "Language");
    EXPECT_EQ(UiHarness::ReadText(Row("PT-BR") + "/ParameterCheckbox/Desc"), "Português (Brasil)");
    for (const std::string& code : kLanguages)
        EXPECT_EQ(UiHarness::FindComponent<platform::Toggle>(Row(code) + "/ParameterCheckbox")->isOn(), code == "PT-BR")
            << code;
    SaveAtThreeSizes("SelectLanguage");

    ASSERT_TRUE(harness->Press(Row("ES") + "/ParameterCheckbox"));
    EXPECT_FALSE(UiHarness::FindComponent<platform::Toggle>(Row("PT-BR") + "/ParameterCheckbox")->isOn());
    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
    EXPECT_EQ(reported, std::vector<std::string>{"ES"});
    // The picker itself changes no language.
    EXPECT_EQ(LanguageController::activeLanguage, std::optional<std::string>("PT-BR"));
}

TEST_F(ScreenControllerFormsTest, APickerSavedWithoutASelectedRowKeepsTheLanguageInUse) {
    std::vector<std::string> reported;
    auto report = [&reported](const std::string& code) { reported.push_back(code); };
    // The active language is not offered, so no row starts selected.
    LanguageController::activeLanguage = "ES";
    controller->SelectLanguage("", report, {"EN", "PT-PT"});
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
    // At a first start, the preselected language.
    SystemLanguage spanish("es_ES.UTF-8");
    LanguageController::activeLanguage = std::string();
    controller->SelectLanguage("", report, {"EN", "PT-PT"});
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
    EXPECT_EQ(reported, (std::vector<std::string>{"ES", "ES"}));

    // Of two selected rows the first offered wins.
    controller->SelectLanguage("", report, kLanguages);
    ParametersView* form = Canvas()->NewestChild()->GetComponent<ParametersView>();
    form->allParameters->FindParameterById("ES")->value = true;
    form->allParameters->FindParameterById("PT-PT")->value = true;
    form->allParameters->FindParameterById("EN")->value = false;
    ScreenController::OnLanguageSelected(*form->allParameters);
    EXPECT_EQ(reported.back(), "PT-PT");
}

// ---- The human coaches' career ---------------------------------------------------------------------------

class CoachDialogsTest : public ScreenControllerFormsTest {
protected:
    static std::shared_ptr<Team> NewTeam(const std::string& name) {
        return std::make_shared<Team>(7, name, std::nullopt, "255,255,255", "0,0,0", 50,
                                      std::make_shared<ListOfPlayers>(), "POR");
    }
    static std::shared_ptr<Coach::CoachEvent> Flagged(CoachEventType type, int season) {
        return std::make_shared<Coach::CoachEvent>(type, season, 0, true, ParameterList{});
    }
    MsgDlgImgView* Dialog() const { return UiHarness::FindComponent<MsgDlgImgView>("_Canvas/MsgDlgImgView"); }
};

TEST_F(CoachDialogsTest, EveryFlaggedEventOfAPresentCoachIsAnnouncedOnceAndTheOthersAreClearedSilently) {
    auto human = std::make_shared<Coach>("Rui Matos", 101, 60, true, "guid-human");
    auto computer = std::make_shared<Coach>("Ivo Lopes", 102, 60, false);
    for (int season = 1; season <= 3; ++season) human->coachEvents->Add(Flagged(CoachEventType::DivisionUp, season));
    computer->coachEvents->Add(Flagged(CoachEventType::CupWon, 1));
    ASSERT_TRUE(human->coachEvents->Get(0)->shallAnnounce);
    dataManager->allCoaches->Add(computer);
    dataManager->allCoaches->Add(human);

    TaskRef routine = platform::StartTask(Canvas(), controller->AnnounceCoachEvents());
    for (int shown = 0; shown < 3; ++shown) {
        harness->RunFrames(SHOW_FRAMES);
        ASSERT_NE(Dialog(), nullptr) << shown;
        EXPECT_EQ(UiHarness::ReadText("_Canvas/MsgDlgImgView/TitleBar/Title"),
                  human->coachEvents->Get(shown)->GetTitleText());
        EXPECT_FALSE(routine.IsDone());
        if (shown == 0) SaveAtThreeSizes("CoachAnnouncement");
        ASSERT_TRUE(harness->Press("_Canvas/MsgDlgImgView/ButtonOK"));
        harness->RunFrames(1);
    }
    EXPECT_TRUE(routine.IsDone());
    for (const auto& coach : {human, computer})
        for (int e = 0; e < coach->coachEvents->Count(); ++e) EXPECT_FALSE(coach->coachEvents->Get(e)->shallAnnounce);
    // Passed once, announced once.
    EXPECT_TRUE(platform::StartTask(Canvas(), controller->AnnounceCoachEvents()).IsDone());
}

TEST_F(CoachDialogsTest, AnInvitationIsAnsweredByYesOrNoAndTheSquadButtonLeavesItOpen) {
    RegisterScreens();
    auto coach = std::make_shared<Coach>("Rui Matos", 101, 60, true, "guid-human");
    std::shared_ptr<Team> club = NewTeam("Vila Serena");
    auto accepted = std::make_shared<BooleanObj>(false);
    auto decided = std::make_shared<BooleanObj>(false);
    TaskRef routine = platform::StartTask(
        Canvas(), controller->ShowCoachEventView(CoachEventType::Invited, coach, club, accepted, decided));
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/MsgDlgImgView/TitleBar/Title"), "Job offer");
    EXPECT_NE(UiHarness::ReadText("_Canvas/MsgDlgImgView/Message").find("Vila Serena"), std::string::npos);
    ASSERT_TRUE(harness->Press("_Canvas/MsgDlgImgView/ButtonCustom1"));
    harness->RunFrames(2);
    // The inviting club's squad opens above the dialog, which stays open under it.
    auto* squad = UiHarness::FindComponent<PlayerListView>("_Canvas/PlayerListView");
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(squad->myTeam, club);
    EXPECT_FALSE(decided->Value());
    EXPECT_FALSE(routine.IsDone());
    squad->BackPressed();
    harness->RunFrames(1);
    ASSERT_TRUE(harness->Press("_Canvas/MsgDlgImgView/ButtonYes"));
    harness->RunFrames(1);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_TRUE(decided->Value());
    EXPECT_TRUE(accepted->Value());

    // A dismissal has its back button only; no accepted holder is given.
    decided->Value(false);
    routine = platform::StartTask(Canvas(),
                                  controller->ShowCoachEventView(CoachEventType::Fired, coach, club, nullptr, decided));
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/MsgDlgImgView/TitleBar/Title"), "Sacked");
    ASSERT_TRUE(harness->Press("_Canvas/MsgDlgImgView/ButtonOK"));
    harness->RunFrames(1);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_TRUE(decided->Value());
}

} // namespace
} // namespace zorbalo::testing
