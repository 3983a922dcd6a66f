// The parameter grid, opened through the screen controller over hand-built lists: the rows are drawn when the
// grid reports its cells (also when the cells already had their size), the rows in view per mode, the shading,
// the radio groups, every kind of row, what a save reads back and the rule that a form with a row that does
// not read as a number saves nothing, the count-down that closes a timed form, the scroll of the coach
// ranking, a refresh into the same rows, and the rows' layouts that follow their base row's.
#include "ui/ParametersView.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Color.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/engine/Input.h"
#include "platform/engine/Task.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Culture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Template.h"
#include "ui/ResizeCellGroup.h"
#include "ui/ScreenFixture.h"
#include "ui/ZorLayout.h"

namespace zorbalo::testing {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::TaskRef;
using Type = ZorParameterType;

constexpr const char* kContent = "_Canvas/ParametersView/GridPanel/Viewport/Content/";

class ParametersViewTest : public ScreenTest {
protected:
    void TearDown() override {
        ScreenTest::TearDown();
        platform::Prefs::Close();
        ZorbaloOptions::ResetToStartValues();
        platform::Culture::SetCurrent(platform::Culture{});
    }

    // The form over the list as the controller opens it, after the frames that draw it and make it visible.
    ParametersView* Open(std::shared_ptr<ListOfParameters> list, ParametersView::SaveAction save = {},
                         GridViewMode mode = GridViewMode::Normal) {
        controller->ShowParameterEditor("ID:OPTIONS_TITLE", std::move(list), std::move(save), mode);
        auto* view = Canvas()->NewestChild()->GetComponent<ParametersView>();
        harness->RunFrames(SHOW_FRAMES);
        return view;
    }
    static std::string Row(const std::string& id) { return kContent + id; }
    template <class T> static T* At(const std::string& path) { return UiHarness::FindComponent<T>(path); }

    // Selects the field, clears it and types the text, as a player would.
    void Retype(const std::string& path, const std::string& text) {
        auto* field = At<platform::InputField>(path);
        ASSERT_NE(field, nullptr) << path;
        ASSERT_TRUE(harness->Press(path));
        const size_t length = field->text().size();
        for (size_t i = 0; i < length; ++i) harness->PressKey(platform::EditKey::Backspace);
        harness->Type(path, text);
    }
};

// A small form of every kind of row.
std::shared_ptr<ListOfParameters> EveryKind() {
    auto list = std::make_shared<ListOfParameters>();
    list->StartSection("Game");
    list->RegisterParameter("autoSave", "Save automatically", true, false);
    list->RegisterParameter("speed", "Match speed", 5, 1, 10);
    list->RegisterParameter("coachName", "Coach name", std::optional<std::string>("Ana Ruiz"),
                            TextAlignment::MiddleLeft);
    list->RegisterParameter("rounds", "Rounds", 38);
    list->RegisterParameter("ratio", "Ratio", 1.5f);
    list->StartSubSection("Mode");
    list->RegisterParameter("modeOff", "Off", true, true);
    list->RegisterParameter("modeTotal", "Total", false, true);
    list->StartSection("Club");
    list->RegisterReadOnlyParameter("Balance", std::string("1,250,000 $"), TextAlignment::MiddleRight);
    list->RegisterParameter("sort", "Sort by", DropDownValue{1, std::vector<std::string>{"Name", "Skill", "Price"}});
    list->RegisterButtonParameter("Legend", ButtonConfig("Open", true, ParameterSprite{"Art/Icons/icon_info"}, {}));
    list->RegisterParameter("", "Shirt", ParameterSprite{"Art/Icons/icon_team"}, Type::Icon);
    list->EndSection();
    return list;
}

TEST_F(ParametersViewTest, EveryKindOfRowShowsItsControlAndItsDescription) {
    ParametersView* view = Open(EveryKind(), [](ListOfParameters&) {});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->listFilled);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/ParametersView/TitleBar/Title"), "Options");
    EXPECT_EQ(UiHarness::ReadText(Row("autoSave") + "/ParameterCheckbox/Desc"), "Save automatically");
    EXPECT_TRUE(At<platform::Toggle>(Row("autoSave") + "/ParameterCheckbox")->isOn());
    EXPECT_EQ(UiHarness::ReadText(Row("speed") + "/ParameterSlider/Text"), "5");
    EXPECT_FLOAT_EQ(At<platform::Slider>(Row("speed") + "/ParameterSlider")->maxValue, 10.0f);
    // A text or number row shows its description beside the field with its value.
    EXPECT_EQ(UiHarness::ReadText(Row("coachName") + "/ParameterInput"), "Ana Ruiz");
    EXPECT_EQ(UiHarness::ReadText(Row("coachName") + "/ParameterInput/Desc"), "Coach name");
    EXPECT_EQ(UiHarness::ReadText(Row("ratio") + "/ParameterInput/Desc"), "Ratio");
    EXPECT_EQ(UiHarness::ReadText(Row("ratio") + "/ParameterInput"), "1.5");
    EXPECT_EQ(UiHarness::ReadText(Row("ReadOnly0010") + "/ParameterReadOnly/Text"), "1,250,000 $");
    EXPECT_EQ(At<platform::Text>(Row("ReadOnly0010") + "/ParameterReadOnly/Text")->alignment,
              platform::TextAnchor::MiddleRight);
    EXPECT_EQ(UiHarness::ReadText(Row("sort") + "/ParameterList/Label"), "Skill");
    EXPECT_EQ(UiHarness::ReadText(Row("Button0012") + "/ParameterButton/SecondText"), "Open");
    EXPECT_EQ(At<platform::Image>(Row("Parameter0013") + "/ParameterIcon/Image")->sprite,
              Util::LoadSprite("Art/Icons/icon_team"));
    // Only the control the entry uses shows; a yes/no row keeps no other control at all.
    EXPECT_FALSE(UiHarness::Find(Row("sort") + "/ParameterInput")->activeSelf());
    EXPECT_EQ(UiHarness::Find(Row("autoSave") + "/ParameterSlider"), nullptr);
    SaveAtThreeSizes("ParametersView_EveryKind");
}


TEST_F(ParametersViewTest, ATableWithoutASaveActionOnlyShowsItsValues) {
    Open(EveryKind());
    for (const char* control : {"autoSave/ParameterCheckbox", "speed/ParameterSlider", "coachName/ParameterInput",
                                "sort/ParameterList"})
        EXPECT_FALSE(At<platform::Selectable>(Row(control))->interactable) << control;
    EXPECT_TRUE(At<platform::Selectable>(Row("Button0012") + "/ParameterButton/Button")->interactable)
        << "a button still opens what it shows";
    harness->Press(Row("autoSave") + "/ParameterCheckbox");
    EXPECT_TRUE(At<platform::Toggle>(Row("autoSave") + "/ParameterCheckbox")->isOn());
    SaveAtThreeSizes("ParametersView_ReadOnly");
}

TEST_F(ParametersViewTest, AReadOnlyTablesBoxesAndSlidersAreDimmedLikeItsFields) {
    // The pictures of each control a player sees: a box and its mark, a radio button and its dot, a slider's
    // track, fill and handle, and the field and the list, which dim their own pictures.
    const std::vector<std::string> pictures = {
        "autoSave/ParameterCheckbox/Box", "autoSave/ParameterCheckbox/Box/Mark", "modeOff/ParameterCheckbox/Radio",
        "modeOff/ParameterCheckbox/Radio/Dot", "speed/ParameterSlider/Background", "speed/ParameterSlider/Fill Area/Fill",
        "speed/ParameterSlider/Handle Slide Area/Handle", "coachName/ParameterInput", "sort/ParameterList"};
    for (const bool readOnly : {true, false}) {
        ParametersView* view = readOnly ? Open(EveryKind()) : Open(EveryKind(), [](ListOfParameters&) {});
        const platform::UiColor field = At<platform::Image>(Row("coachName/ParameterInput"))->tint;
        EXPECT_EQ(field.a < 1.0f, readOnly);
        for (const std::string& picture : pictures) {
            const auto* image = At<platform::Image>(Row(picture));
            ASSERT_NE(image, nullptr) << picture;
            if (readOnly)
                EXPECT_EQ(image->tint, field) << picture;
            else
                EXPECT_EQ(image->tint, (platform::UiColor{1, 1, 1, 1})) << picture << ": editable, even a radio button "
                                                                               "that is on and so takes no touch";
        }
        view->Close();
        harness->RunFrames(1);
    }
}

TEST_F(ParametersViewTest, ALongEntryScrollsInsideItsFieldToFollowTheCaret) {
    for (const std::string code : {"EN", "ES"}) {
        UseLanguage(code);
        const bool es = code == "ES";
        auto list = std::make_shared<ListOfParameters>();
        list->StartSection(es ? "Entrenador" : "Coach");
        list->RegisterParameter("coachName", es ? "Nombre del entrenador" : "Coach name",
                                std::optional<std::string>("Ana"), TextAlignment::MiddleLeft);
        list->RegisterParameter("autoSave", es ? "Guardar automáticamente" : "Save automatically", true, false);
        ParametersView* view = Open(list, [](ListOfParameters&) {});
        const std::string field = Row("coachName") + "/ParameterInput";
        auto* input = At<platform::InputField>(field);
        ASSERT_NE(input, nullptr);
        auto textSize = [&] {
            const platform::Text& text = *input->textComponent.Get();
            return platform::TextLayout::ResolvedFontSize(text, RectTransform::RectOf(text.gameObject()).width,
                                                          RectTransform::RectOf(text.gameObject()).height,
                                                          platform::Canvas::MappingOf(text.gameObject()).scale);
        };
        const int shortSize = textSize();
        ASSERT_TRUE(harness->Type(field, " Maximiliano Bartolomé Fernández-Castellanos", false));
        EXPECT_EQ(textSize(), shortSize) << code << ": a field scrolls its long text, it does not shrink it";
        const std::string lower = es ? "es" : "en";
        auto caretInside = [&](const std::string& when) {
            const float inner = RectTransform::RectOf(input->textComponent->gameObject()).width;
            ASSERT_TRUE(input->CaretX().has_value()) << when;
            EXPECT_GT(*input->CaretX(), 0.0f) << when;
            EXPECT_LT(*input->CaretX(), inner) << when;
        };
        SaveAtThreeSizes("ParametersView_LongEntry_" + lower, [&](const std::string& size) {
            caretInside(code + " at the end, " + size);
            // The forty characters the field takes fit a landscape field, not a portrait one.
            if (size == "540x960") {
                EXPECT_GT(input->textComponent->scrollX, 0.0f) << code;
            }
        });
        harness->PressKey(platform::EditKey::Home);
        SaveAtThreeSizes("ParametersView_LongEntryHome_" + lower, [&](const std::string& size) {
            caretInside(code + " at home, " + size);
            EXPECT_EQ(input->textComponent->scrollX, 0.0f) << code << " " << size;
        });
        view->Close();
        harness->RunFrames(1);
    }
}

TEST_F(ParametersViewTest, ARealNumberIsShownAndReadWithTheCulturesDecimalMark) {
    struct Language {
        const char* code;
        platform::Culture culture; // as the C library describes the locale; Spanish groups no digits
        const char* shown;
        const char* typed;
    };
    const Language languages[] = {
        {"EN", platform::Culture::FromNumericConventions(",", "\3\3", "."), "1.25", "2.5"},
        {"ES", platform::Culture::FromNumericConventions(".", std::string(1, static_cast<char>(CHAR_MAX)), ","), "1,25",
         "2,5"},
    };
    for (const Language& l : languages) {
        UseLanguage(l.code);
        platform::Culture::SetCurrent(l.culture);
        const bool es = std::string(l.code) == "ES";
        auto list = std::make_shared<ListOfParameters>();
        list->StartSection(es ? "Partido" : "Match");
        list->RegisterParameter("ratio", es ? "Proporción de goles" : "Goal ratio", 1.25f);
        list->RegisterReadOnlyParameter(es ? "Media de la liga" : "League average", 1.25f, TextAlignment::MiddleRight);
        int saved = 0;
        ParametersView* view = Open(list, [&saved](ListOfParameters&) { ++saved; });
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(UiHarness::ReadText(Row("ratio") + "/ParameterInput"), l.shown) << l.code;
        EXPECT_EQ(UiHarness::ReadText(Row("ReadOnly0002") + "/ParameterReadOnly/Text"), l.shown) << l.code;
        SaveAtThreeSizes(std::string("ParametersView_Real_") + (es ? "es" : "en"));
        // What the row showed reads back unchanged; what the player types in the culture's way is saved.
        ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
        EXPECT_EQ(saved, 1) << l.code;
        EXPECT_FLOAT_EQ(list->GetParameterValue("ratio", 0.0f), 1.25f) << l.code;
        harness->RunFrames(1);
        Open(list, [&saved](ListOfParameters&) { ++saved; });
        Retype(Row("ratio") + "/ParameterInput", l.typed);
        ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
        EXPECT_EQ(saved, 2) << l.code;
        EXPECT_FLOAT_EQ(list->GetParameterValue("ratio", 0.0f), 2.5f) << l.code;
        harness->RunFrames(1);
    }
}

TEST_F(ParametersViewTest, EachModeFitsItsNumberOfRowsIntoTheGridsHeight) {
    for (const auto& [mode, rows] : {std::pair{GridViewMode::Enlarged, 10}, std::pair{GridViewMode::Normal, 16},
                                     std::pair{GridViewMode::Reduced, 18}, std::pair{GridViewMode::Compact, 20}}) {
        ParametersView* view = Open(EveryKind(), {}, mode);
        EXPECT_EQ(view->resizeCellGroup->maxElementsInView, rows);
        const float viewport = RectTransform::RectOf(view->parameterGroupParent->parent()).height;
        EXPECT_NEAR(view->gridLayoutGroup->cellSize.y * static_cast<float>(rows), viewport, 0.5f) << rows;
        view->Close();
    }
}

TEST_F(ParametersViewTest, AGridWhoseCellsAlreadyHaveTheirSizeStillDrawsItsRows) {
    // The size the cells take on this screen, from a first form.
    const platform::Vec2 cells = Open(EveryKind())->gridLayoutGroup->cellSize;
    auto* view = controller->CreateScreen<ParametersView>("ParametersView");
    ASSERT_NE(view, nullptr);
    view->gridLayoutGroup->cellSize = cells;
    view->resizeCellGroup->lastSize = cells;
    view->Initialize("ID:OPTIONS_TITLE", EveryKind(), {}, GridViewMode::Normal, false);
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_TRUE(view->listFilled);
    EXPECT_EQ(view->parameterGroupParent->ChildCount(), EveryKind()->Count());
    EXPECT_EQ(view->gridLayoutGroup->cellSize, cells);
}

TEST_F(ParametersViewTest, EntryRowsAlternateFromLightAfterEachTitle) {
    auto list = std::make_shared<ListOfParameters>();
    list->StartSection("First");
    for (const char* id : {"a", "b", "c"}) list->RegisterParameter(id, id, true, false);
    list->StartSection("Second");
    for (const char* id : {"d", "e"}) list->RegisterParameter(id, id, true, false);
    Open(list);
    const Color light = dataManager->COLOR_OBSCURE_LIST_LIGHT;
    const Color dark = dataManager->COLOR_OBSCURE_LIST_DARK;
    const std::vector<std::pair<std::string, Color>> expected = {
        {"Parameter0000", light}, {"a", light}, {"b", dark}, {"c", light},
        {"Parameter0004", light}, {"d", light}, {"e", dark}};
    for (const auto& [id, colour] : expected) {
        const platform::UiColor shown = At<platform::Image>(Row(id) + "/DisplayBackground")->color;
        EXPECT_EQ(shown, platform::UiColor(colour.r, colour.g, colour.b, colour.a)) << id;
    }
}

TEST_F(ParametersViewTest, ARadioButtonTurnsTheOthersOfItsGroupOffAndCannotBeTurnedOffByATouch) {
    std::vector<std::string> changes;
    auto record = [&changes](std::string id) {
        return [&changes, id](const OptionValue& v) {
            changes.push_back(id + (v.AsBool() ? " on" : " off"));
            return true;
        };
    };
    auto list = std::make_shared<ListOfParameters>();
    list->StartSection("Simulation");
    list->StartSubSection("Mode");
    list->RegisterParameter("off", "Off", true, true, record("off"));
    list->RegisterParameter("total", "Total", false, true, record("total"));
    list->StartSubSection("Server");
    list->RegisterParameter("local", "Local", true, true, record("local"));
    list->RegisterParameter("remote", "Remote", false, true, record("remote"));
    Open(list, [](ListOfParameters&) {});
    auto toggle = [&](const char* id) { return At<platform::Toggle>(Row(id) + "/ParameterCheckbox"); };
    // Drawn: the one that is on cannot be touched, the others can.
    EXPECT_FALSE(toggle("off")->interactable);
    EXPECT_TRUE(toggle("total")->interactable);

    ASSERT_TRUE(harness->Press(Row("total") + "/ParameterCheckbox"));
    EXPECT_TRUE(toggle("total")->isOn());
    EXPECT_FALSE(toggle("total")->interactable);
    EXPECT_FALSE(toggle("off")->isOn());
    EXPECT_TRUE(toggle("off")->interactable);
    // The other sub-section's group is not touched.
    EXPECT_TRUE(toggle("local")->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"total on", "off off"}));

    // A touch on the one that is on changes nothing.
    ASSERT_TRUE(harness->Press(Row("total") + "/ParameterCheckbox"));
    EXPECT_TRUE(toggle("total")->isOn());
    EXPECT_EQ(changes.size(), 2u);

    bool saved = false;
    ParametersView* view = UiHarness::FindComponent<ParametersView>("_Canvas/ParametersView");
    view->onSaveParameters = [&saved](ListOfParameters&) { saved = true; };
    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
    EXPECT_TRUE(saved);
    EXPECT_FALSE(list->GetParameterValue("off", true));
    EXPECT_TRUE(list->GetParameterValue("total", false));
    EXPECT_TRUE(list->GetParameterValue("local", false));
}

TEST_F(ParametersViewTest, ASaveWritesWhatTheRowsShowAndReportsChangesAsTheyHappen) {
    std::vector<int> speeds;
    std::vector<bool> saves;
    int savedCount = 0;
    auto list = std::make_shared<ListOfParameters>();
    list->RegisterParameter("goals", "Goals", 3);
    list->RegisterParameter("speed", "Speed", 5, 1, 10, [&speeds](const OptionValue& v) {
        speeds.push_back(v.AsInt32());
        return true;
    });
    list->RegisterParameter("coach", "Coach", std::optional<std::string>("Ana"), TextAlignment::MiddleLeft);
    list->RegisterParameter("sort", "Sort by", DropDownValue{0, std::vector<std::string>{"Name", "Skill", "Price"}});
    list->RegisterParameter("autoSave", "Save automatically", false, false, [&saves](const OptionValue& v) {
        saves.push_back(v.AsBool());
        return true;
    });
    list->RegisterReadOnlyParameter("Balance", std::string("100"));
    ParametersView* view = Open(list, [&savedCount](ListOfParameters&) { ++savedCount; });
    // The screen frees itself once closed; its flag outlives it.
    const std::shared_ptr<BooleanObj> back = view->backPressed;

    Retype(Row("goals") + "/ParameterInput", "12");
    auto* slider = At<platform::Slider>(Row("speed") + "/ParameterSlider");
    // A value between two whole numbers is cut towards zero.
    slider->wholeNumbers = false;
    slider->SetValue(7.9f);
    EXPECT_EQ(UiHarness::ReadText(Row("speed") + "/ParameterSlider/Text"), "7");
    Retype(Row("coach") + "/ParameterInput", "Bea");
    At<platform::Dropdown>(Row("sort") + "/ParameterList")->SetValue(2);
    ASSERT_TRUE(harness->Press(Row("autoSave") + "/ParameterCheckbox"));
    EXPECT_EQ(speeds, std::vector<int>{7});
    EXPECT_EQ(saves, std::vector<bool>{true});
    // Nothing is written before the save.
    EXPECT_EQ(list->GetParameterValue("goals", 0), 3);

    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
    EXPECT_EQ(savedCount, 1);
    EXPECT_EQ(list->FindParameterById("goals")->value, ParameterValue(int32_t{12}));
    EXPECT_EQ(list->FindParameterById("speed")->value, ParameterValue(int32_t{7}));
    EXPECT_EQ(list->GetParameterValue("coach", "none"), "Bea");
    EXPECT_EQ(list->GetParameterValue("sort"), (DropDownValue{2, std::vector<std::string>{"Name", "Skill", "Price"}}));
    EXPECT_TRUE(list->GetParameterValue("autoSave", false));
    EXPECT_EQ(list->FindParameterById("ReadOnly0005")->value, ParameterValue(std::string("100")));
    EXPECT_TRUE(back->Value());
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find("_Canvas/ParametersView"), nullptr);
}

TEST_F(ParametersViewTest, AFormWithARowThatIsNoNumberSavesNothingAndStaysOpen) {
    int savedCount = 0;
    auto list = std::make_shared<ListOfParameters>();
    list->RegisterParameter("autoSave", "Save automatically", false, false);
    list->RegisterParameter("goals", "Goals", 3);
    list->RegisterParameter("ratio", "Ratio", 1.5f);
    ParametersView* view = Open(list, [&savedCount](ListOfParameters&) { ++savedCount; });
    const std::shared_ptr<BooleanObj> back = view->backPressed;
    ASSERT_TRUE(harness->Press(Row("autoSave") + "/ParameterCheckbox"));
    Retype(Row("goals") + "/ParameterInput", " +12 ");

    // Rows read before the bad one and after it alike keep their values.
    for (const char* bad : {"1.2.3", "1,5", "", "3e40", "inf"}) {
        Retype(Row("ratio") + "/ParameterInput", bad);
        ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
        EXPECT_EQ(savedCount, 0) << bad;
        EXPECT_FALSE(list->GetParameterValue("autoSave", true)) << bad;
        EXPECT_EQ(list->GetParameterValue("goals", 0), 3) << bad;
        EXPECT_FLOAT_EQ(list->GetParameterValue("ratio", 0.0f), 1.5f) << bad;
        EXPECT_FALSE(back->Value()) << bad;
        harness->RunFrames(1);
        EXPECT_NE(UiHarness::Find("_Canvas/ParametersView"), nullptr) << bad;
    }
    EXPECT_GE(CountLogged(platform::LogLevel::Warning, "is not saved"), 5);
    // A whole number too large for 32 bits does not wrap.
    Retype(Row("ratio") + "/ParameterInput", "2.25");
    Retype(Row("goals") + "/ParameterInput", "4294967308");
    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
    EXPECT_EQ(savedCount, 0);

    Retype(Row("goals") + "/ParameterInput", "12");
    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
    EXPECT_EQ(savedCount, 1);
    EXPECT_TRUE(list->GetParameterValue("autoSave", false));
    EXPECT_EQ(list->GetParameterValue("goals", 0), 12);
    EXPECT_FLOAT_EQ(list->GetParameterValue("ratio", 0.0f), 2.25f);
    EXPECT_TRUE(back->Value());
}

TEST_F(ParametersViewTest, ATimedFormClosesItselfOnTimeAndATouchStartsTheCountDownAgain) {
    auto list = std::make_shared<ListOfParameters>();
    list->RegisterParameter("autoSave", "Save automatically", false, false);
    int saves = 0;
    auto save = [&saves](ListOfParameters&) { ++saves; };
    // Frames until the routine ends, at most `limit`; a touch on the background in frame `touchAt`.
    auto framesToClose = [&](float seconds, int touchAt, int limit, bool hideBack = false) {
        harness->RunFrames(1);
        TaskRef routine =
            platform::StartTask(Canvas(), controller->ShowParameterEditor("ID:OPTIONS_TITLE", list, save, seconds,
                                                                          GridViewMode::Normal));
        if (hideBack) UiHarness::Find("_Canvas/ParametersView/BackButton")->SetActive(false);
        int frames = 0;
        while (!routine.IsDone() && frames < limit) {
            ++frames;
            if (frames == touchAt)
                harness->TapAt({5.0f, 5.0f});
            else
                harness->RunFrames(1);
        }
        return routine.IsDone() ? frames : -1;
    };
    // 30 seconds at 64 frames a second.
    EXPECT_EQ(framesToClose(30.0f, -1, 4000), 30 * 64);
    EXPECT_EQ(saves, 1);
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find("_Canvas/ParametersView"), nullptr);
    // A touch after 20 seconds: 30 more from there.
    EXPECT_EQ(framesToClose(30.0f, 20 * 64, 5000), 50 * 64);
    EXPECT_EQ(saves, 2);
    harness->RunFrames(1);
    // No count-down, and a count-down whose back button is hidden, never close the form.
    EXPECT_EQ(framesToClose(0.0f, -1, 40 * 64), -1);
    UiHarness::FindComponent<ParametersView>("_Canvas/ParametersView")->Close();
    harness->RunFrames(1);
    EXPECT_EQ(framesToClose(2.0f, -1, 4 * 64, true), -1);
    EXPECT_NE(UiHarness::Find("_Canvas/ParametersView"), nullptr);
    EXPECT_EQ(saves, 2);
}

TEST_F(ParametersViewTest, TheCoachRankingScrollsToItsHumanCoaches) {
    struct Case {
        std::vector<int> humanRows;
        float scrolledRows;
    };
    // 16 rows in view: two humans 35 rows apart do not scroll (the second is too far below the first to count),
    // one on row 17 scrolls by two rows, one on row 16 not at all; one on row 0 is not counted.
    const Case cases[] = {{{5, 40}, 0.0f}, {{17}, 2.0f}, {{16}, 0.0f}, {{0, 20}, 5.0f}, {{3, 12}, 0.0f},
                          {{10, 20}, 5.0f}};
    for (const Case& c : cases) {
        auto list = std::make_shared<ListOfParameters>();
        for (int i = 0; i < 45; ++i) {
            const bool human = std::find(c.humanRows.begin(), c.humanRows.end(), i) != c.humanRows.end();
            const std::string name = std::to_string(i + 1) + " Coach " + std::to_string(i);
            list->RegisterReadOnlyParameter(human ? "<color=yellow>" + name + "</color>" : name, int64_t{100 - i},
                                            TextAlignment::MiddleRight);
        }
        controller->ShowCoachRanking("ID:COACHRANKING_TITLE", list);
        auto* view = Canvas()->NewestChild()->GetComponent<ParametersView>();
        harness->RunFrames(SHOW_FRAMES + 4);
        const float y = view->parameterGroupParent->GetComponent<RectTransform>()->anchoredPosition.y;
        EXPECT_NEAR(y / view->gridLayoutGroup->cellSize.y, c.scrolledRows, 0.01f) << c.humanRows.front();
        view->Close();
        harness->RunFrames(1);
    }
}

TEST_F(ParametersViewTest, ARefreshWritesTheNewValuesIntoTheRowsAlreadyDrawn) {
    auto fill = [](ListOfParameters& list, int points, bool flag) {
        list.StartSection("Coach");
        list.RegisterReadOnlyParameter("Points", points, TextAlignment::MiddleRight);
        list.RegisterParameter("flag", "Flag", flag, false);
        list.EndSection();
    };
    auto list = std::make_shared<ListOfParameters>();
    fill(*list, 10, false);
    ParametersView* view = Open(list);
    GameObject* points = UiHarness::Find(Row("ReadOnly0001"));
    ASSERT_NE(points, nullptr);
    list->Clear();
    fill(*list, 25, true);
    view->ReInitialize("ID:OPTIONS_TITLE", list);
    harness->RunFrames(2);
    EXPECT_EQ(UiHarness::Find(Row("ReadOnly0001")), points);
    EXPECT_EQ(UiHarness::ReadText(Row("ReadOnly0001") + "/ParameterReadOnly/Text"), "25");
    EXPECT_TRUE(At<platform::Toggle>(Row("flag") + "/ParameterCheckbox")->isOn());
    EXPECT_EQ(view->parameterGroupParent->ChildCount(), 3);
}

TEST_F(ParametersViewTest, RowLayoutsNumberedFromOneTakeTheirGeometryFromTheBaseRow) {
    ParametersView* view = Open(EveryKind());
    GameObject* base = view->titleBase.Get();
    ASSERT_NE(base, nullptr);
    auto* baseLayout = base->FindPath("Name")->GetComponent<ZorLayout>();
    ASSERT_GE(baseLayout->layoutId, 1);
    const RectTransform* baseName = base->FindPath("Name")->GetComponent<RectTransform>();
    auto sameAsBase = [&](const std::string& row) {
        GameObject* name = UiHarness::Find(Row(row) + "/Name");
        const RectTransform* rt = name->GetComponent<RectTransform>();
        EXPECT_FALSE(name->GetComponent<ZorLayout>()->enabled) << row;
        EXPECT_EQ(rt->anchorMin, baseName->anchorMin) << row;
        EXPECT_EQ(rt->anchoredPosition, baseName->anchoredPosition) << row;
        EXPECT_EQ(rt->sizeDelta, baseName->sizeDelta) << row;
    };
    sameAsBase("Parameter0000");
    sameAsBase("Parameter0009");
    // The base row follows the cells to a new screen shape, and the rows follow the base row.
    const platform::Vec2 portrait = baseName->sizeDelta;
    harness->SetScreenSize(960, 540);
    harness->RunFrames(4);
    EXPECT_NE(baseName->sizeDelta, portrait);
    sameAsBase("Parameter0000");
    // Only the base row's layout places them: moved there, the rows move with it.
    baseLayout->marginLeft = 20;
    view->ForceRearrangeElements();
    harness->RunFrames(3);
    sameAsBase("Parameter0009");
    EXPECT_GT(RectTransform::RectOf(UiHarness::Find(Row("Parameter0009") + "/Name")).x -
                  RectTransform::RectOf(UiHarness::Find(Row("Parameter0009"))).x,
              0.15f * RectTransform::RectOf(UiHarness::Find(Row("Parameter0009"))).width);
}

TEST_F(ParametersViewTest, ARowsButtonRunsItsActionAndADropDownOffersItsTexts) {
    int pressed = 0;
    auto list = std::make_shared<ListOfParameters>();
    list->RegisterButtonParameter("Legend", ButtonConfig("Open", true, ParameterSprite{"Art/Icons/icon_info"},
                                                         [&pressed] { ++pressed; }));
    list->RegisterButtonParameter("Hidden", ButtonConfig("Nothing", false, ParameterSprite{}, [&pressed] { ++pressed; }));
    list->RegisterParameter("sort", "Sort by", DropDownValue{1, std::vector<std::string>{"Name", "Skill"}});
    Open(list);
    ASSERT_TRUE(harness->Press(Row("Button0000") + "/ParameterButton/Button"));
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(UiHarness::Find(Row("Button0001") + "/ParameterButton/Button")->activeSelf());
    auto* dropdown = At<platform::Dropdown>(Row("sort") + "/ParameterList");
    ASSERT_EQ(dropdown->options.size(), 2u);
    EXPECT_EQ(dropdown->options[0].text, "Name");
    EXPECT_EQ(dropdown->value(), 1);
}
} // namespace
} // namespace zorbalo::testing
