// The message dialog, opened from its templates with Initialize (the coach announcements that open it through
// the controller come later): the buttons it builds for each type and where they sit, what a press stores in
// the holder, a button that does not close, the wait that reads the holder after the dialog is gone, and the
// picture variant. Each leaves pictures of itself at the three window sizes.
#include "ui/MsgDlgView.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "ui/ScreenFixture.h"
#include "ui/ZorImage.h"

namespace zorbalo::testing {
namespace {

using platform::GameObject;
using platform::RectTransform;
using AutoLayout = ZorLayoutButton::AutoLayout;
using Type = MsgDlgView::MsgDlgType;

class MsgDlgViewTest : public ScreenTest {
protected:
    template <class V> V* Make(const std::string& templateName) {
        GameObject* copy = platform::Template::Instantiate(templateName, Canvas());
        return copy ? copy->GetComponent<V>() : nullptr;
    }
    // The names of the buttons the dialog built, in child order.
    static std::vector<std::string> ButtonNames(const MsgDlgView* dialog) {
        std::vector<std::string> names;
        for (int i = 0; i < dialog->gameObject()->ChildCount(); ++i) {
            const std::string& name = dialog->gameObject()->Child(i)->name;
            if (name.rfind("Button", 0) == 0) names.push_back(name);
        }
        return names;
    }
    // Where a built button's centre sits across its dialog, as a share of the dialog's width, and whether the
    // whole button lies inside the dialog.
    static float ShareAcross(const MsgDlgView* dialog, const std::string& button, bool& inside) {
        const platform::UiRect d = RectTransform::RectOf(dialog->gameObject());
        const platform::UiRect b = RectTransform::RectOf(dialog->gameObject()->FindPath(button));
        inside = b.xMin() >= d.xMin() && b.xMax() <= d.xMax() && b.yMin() >= d.yMin() && b.yMax() <= d.yMax();
        return (b.center().x - d.xMin()) / d.width;
    }
    static std::string IconStyle(const MsgDlgView* dialog, const std::string& button) {
        return dialog->gameObject()->FindPath(button)->GetComponent<ZorImage>()->style;
    }
};

TEST_F(MsgDlgViewTest, AnInfoDialogGetsOneBackButtonThatAnswersOk) {
    auto holder = std::make_shared<MsgDlgReturnObj>();
    auto* dialog = Make<MsgDlgView>("MsgDlgView");
    ASSERT_NE(dialog, nullptr);
    dialog->Initialize(Type::Info, "Season over", "Your club finished the season in 4th place.", holder);
    platform::TaskRef wait = platform::StartTask(Canvas(), MsgDlgView::WaitForInput(holder));
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_EQ(ButtonNames(dialog), std::vector<std::string>{"ButtonOK"});
    EXPECT_EQ(IconStyle(dialog, "ButtonOK"), "Back");
    bool inside = false;
    EXPECT_NEAR(ShareAcross(dialog, "ButtonOK", inside), 0.5f, 0.01f);
    EXPECT_TRUE(inside);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/MsgDlgView/TitleBar/Title"), "Season over");
    SaveAtThreeSizes("MsgDlg_Info");
    EXPECT_FALSE(wait.IsDone());

    ASSERT_TRUE(harness->Press("_Canvas/MsgDlgView/ButtonOK"));
    EXPECT_EQ(holder->Value, MsgDlgReturn::OK);
    harness->RunFrames(1);
    // The dialog is gone; the wait, running on the controller, read the answer from the holder.
    EXPECT_EQ(UiHarness::Find("_Canvas/MsgDlgView"), nullptr);
    EXPECT_TRUE(wait.IsDone());
    EXPECT_TRUE(wait.Succeeded());
}

TEST_F(MsgDlgViewTest, AYesNoDialogPutsTheCallersButtonsBeforeItsOwn) {
    auto holder = std::make_shared<MsgDlgReturnObj>();
    int teamShown = 0;
    const MsgDlgView::Buttons callers = {std::make_shared<DlgViewButtonInfo>(
        std::nullopt, "Team", MsgDlgReturn::Custom1, AutoLayout::Single, false, [&] { ++teamShown; })};
    auto* dialog = Make<MsgDlgView>("MsgDlgView");
    ASSERT_NE(dialog, nullptr);
    dialog->Initialize(Type::YesNo, "Job offer", "Riverside Athletic want you as their new coach.", holder, callers);
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_EQ(ButtonNames(dialog), (std::vector<std::string>{"ButtonCustom1", "ButtonYes", "ButtonNo"}));
    EXPECT_EQ(IconStyle(dialog, "ButtonYes"), "Yes");
    EXPECT_EQ(IconStyle(dialog, "ButtonNo"), "No");
    // The caller's list stays one long, and its description learnt its button.
    EXPECT_EQ(callers.size(), 1u);
    EXPECT_TRUE(callers[0]->myButton.Alive());
    struct Place {
        const char* button;
        float share;
    };
    for (const Place& p : {Place{"ButtonCustom1", 0.5f}, Place{"ButtonYes", 0.3f}, Place{"ButtonNo", 0.7f}}) {
        bool inside = false;
        EXPECT_NEAR(ShareAcross(dialog, p.button, inside), p.share, 0.01f) << p.button;
        EXPECT_TRUE(inside) << p.button;
    }
    SaveAtThreeSizes("MsgDlg_YesNo");

    // The button that does not close only runs its action: the holder stays empty.
    ASSERT_TRUE(harness->Press("_Canvas/MsgDlgView/ButtonCustom1"));
    EXPECT_EQ(teamShown, 1);
    EXPECT_EQ(holder->Value, MsgDlgReturn::Void);
    harness->RunFrames(1);
    ASSERT_NE(UiHarness::Find("_Canvas/MsgDlgView"), nullptr);
    ASSERT_TRUE(harness->Press("_Canvas/MsgDlgView/ButtonNo"));
    EXPECT_EQ(holder->Value, MsgDlgReturn::No);
    EXPECT_EQ(teamShown, 1);
}

TEST_F(MsgDlgViewTest, ItsButtonsAreRestyledForANewScreenSize) {
    auto* dialog = Make<MsgDlgView>("MsgDlgView");
    ASSERT_NE(dialog, nullptr);
    dialog->Initialize(Type::YesNo, "Sell", "Sell the player?", nullptr);
    harness->RunFrames(SHOW_FRAMES);
    auto width = [&] { return RectTransform::RectOf(dialog->gameObject()->FindPath("ButtonYes")).width; };
    // 17 % of the canvas's smaller side, whole units: 450 on a 9:16 phone, about 343 on a 9:21 one.
    EXPECT_FLOAT_EQ(width(), 76.0f);
    harness->SetScreenSize(540, 1260);
    harness->RunFrames(4);
    EXPECT_FLOAT_EQ(width(), 58.0f);
    for (const char* button : {"ButtonYes", "ButtonNo"}) {
        bool inside = false;
        ShareAcross(dialog, button, inside);
        EXPECT_TRUE(inside) << button;
    }
}

TEST_F(MsgDlgViewTest, AClosingButtonStoresItsAnswerBeforeItsActionAndOnlyOnce) {
    auto holder = std::make_shared<MsgDlgReturnObj>();
    std::vector<MsgDlgReturn> seen;
    auto* dialog = Make<MsgDlgView>("MsgDlgView");
    ASSERT_NE(dialog, nullptr);
    dialog->Initialize(Type::Custom, "Transfer", "Accept the offer of 2,500,000?", holder,
                       {std::make_shared<DlgViewButtonInfo>("Accept", "Text", MsgDlgReturn::Custom2, AutoLayout::Single,
                                                            true, [&] { seen.push_back(holder->Value); })});
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_EQ(ButtonNames(dialog), std::vector<std::string>{"ButtonCustom2"});
    EXPECT_EQ(UiHarness::ReadText("_Canvas/MsgDlgView/ButtonCustom2/Text"), "Accept");
    SaveAtThreeSizes("MsgDlg_CustomCaption");
    auto* button = dialog->buttons[0]->myButton.Get();
    ASSERT_NE(button, nullptr);
    button->Press();
    button->Press();
    EXPECT_EQ(seen, std::vector<MsgDlgReturn>{MsgDlgReturn::Custom2});
}

// Each shown line of a button's caption is made of its words: whole, or the one word too wide for the button
// shortened with "…", never a piece cut from a word ("Counter-offe" and "r").
TEST_F(MsgDlgViewTest, LongButtonTextsBreakOnlyBetweenWordsInEveryLanguageAndSize) {
    struct Language {
        const char* code;
        const char* title;
        const char* message;
        std::vector<std::string> buttons;
    };
    const Language languages[] = {
        {"EN", "Transfer offer", "Riverside offer 2,500,000 for your striker.",
         {"Counter-offer", "Accept the offer", "Reject"}},
        {"ES", "Oferta de traspaso", "El club Riverside ofrece 2.500.000 por tu delantero.",
         {"Contraoferta", "Aceptar la oferta", "Rechazar"}},
    };
    const AutoLayout places[] = {AutoLayout::Triple1, AutoLayout::Triple2, AutoLayout::Triple3};
    const MsgDlgReturn answers[] = {MsgDlgReturn::Custom1, MsgDlgReturn::Custom2, MsgDlgReturn::Custom3};
    auto words = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string w; in >> w;) out.push_back(w);
        return out;
    };
    int shortened = 0;
    for (const Language& lang : languages) {
        LanguageController::activeLanguage = lang.code;
        language->Fill_Translation();
        MsgDlgView::Buttons buttons;
        for (size_t i = 0; i < 3; ++i)
            buttons.push_back(std::make_shared<DlgViewButtonInfo>(lang.buttons[i], "Text", answers[i], places[i]));
        auto* dialog = Make<MsgDlgView>("MsgDlgView");
        ASSERT_NE(dialog, nullptr);
        dialog->Initialize(Type::Custom, lang.title, lang.message, nullptr, buttons);
        harness->RunFrames(SHOW_FRAMES);
        for (const auto& [w, h] : {std::pair{540, 960}, std::pair{960, 540}, std::pair{1280, 800}}) {
            harness->SetScreenSize(w, h);
            harness->RunFrames(4);
            harness->SavePicture(fmt::format("MsgDlg_LongButtons_{}_{}x{}", lang.code, w, h));
            for (size_t i = 0; i < 3; ++i) {
                const auto* text = buttons[i]->myButton->gameObject()->FindPath("Text")->GetComponent<platform::Text>();
                const std::string where = fmt::format("\"{}\" at {}x{}", text->text, w, h);
                int width = 0, drawn = 0;
                const std::vector<std::string> lines = UiHarness::DrawnLines(text, &width, &drawn);
                ASSERT_FALSE(lines.empty()) << where;
                EXPECT_LE(drawn, width) << where;
                std::vector<std::string> shown;
                for (const std::string& line : lines)
                    for (const std::string& word : words(line)) shown.push_back(word);
                const std::vector<std::string> written = words(text->text);
                ASSERT_LE(shown.size(), written.size()) << where;
                for (size_t k = 0; k < shown.size(); ++k) {
                    if (shown[k] == written[k]) continue;
                    const std::string ellipsis = "\xE2\x80\xA6";
                    const bool isShortened = shown[k].ends_with(ellipsis) &&
                                             written[k].starts_with(shown[k].substr(0, shown[k].size() - ellipsis.size()));
                    EXPECT_TRUE(isShortened) << where << ": \"" << shown[k] << "\" is no word of it";
                    shortened += isShortened ? 1 : 0;
                }
                EXPECT_EQ(shown.size(), written.size()) << where << ": no word is lost";
            }
        }
        GameObject::Destroy(dialog->gameObject());
        harness->SetScreenSize(540, 960);
        harness->RunFrames(1);
    }
    EXPECT_GE(shortened, 1) << "at the landscape phone's size \"Counter-offer\" does not fit even at the smallest size";
}

TEST_F(MsgDlgViewTest, TheTemplatesOwnHandlersAnswerAndClose) {
    struct Case {
        const char* handler;
        platform::HandlerArgs args;
        MsgDlgReturn answer;
    };
    const Case cases[] = {{"OnYesPressed", {}, MsgDlgReturn::Yes},
                          {"OnNoPressed", {}, MsgDlgReturn::No},
                          {"OnDonePressed", {}, MsgDlgReturn::OK},
                          {"OnButtonPressed2", {nullptr, static_cast<int>(MsgDlgReturn::Custom3)}, MsgDlgReturn::Custom3}};
    for (const Case& c : cases) {
        auto holder = std::make_shared<MsgDlgReturnObj>();
        auto* dialog = Make<MsgDlgView>("MsgDlgView");
        ASSERT_NE(dialog, nullptr);
        dialog->Initialize(Type::Custom, "Title", "Message", holder);
        EXPECT_TRUE(platform::DispatchHandler(dialog->gameObject(), c.handler, c.args)) << c.handler;
        EXPECT_EQ(holder->Value, c.answer) << c.handler;
        EXPECT_TRUE(dialog->IsClosed()) << c.handler;
        harness->RunFrames(1);
    }
}

TEST_F(MsgDlgViewTest, TheDialogWithAPictureShowsItAndHidesTheElementWithoutOne) {
    auto holder = std::make_shared<MsgDlgReturnObj>();
    auto* dialog = Make<MsgDlgImgView>("MsgDlgImgView");
    ASSERT_NE(dialog, nullptr);
    dialog->Initialize(Type::Custom, "Job offer",
                       "Alex Moreno, Riverside Athletic want you as their new coach.\n(Division 2, position 3)\n"
                       "Do you accept?",
                       controller->coachInvitedMessageImage, nullptr, holder,
                       {std::make_shared<DlgViewButtonInfo>(std::nullopt, "Yes", MsgDlgReturn::Yes, AutoLayout::Triple1),
                        std::make_shared<DlgViewButtonInfo>(std::nullopt, "No", MsgDlgReturn::No, AutoLayout::Triple2),
                        std::make_shared<DlgViewButtonInfo>(std::nullopt, "Team", MsgDlgReturn::Custom1,
                                                            AutoLayout::Triple3, false)});
    harness->RunFrames(SHOW_FRAMES);
    auto* picture = UiHarness::FindComponent<platform::Image>("_Canvas/MsgDlgImgView/Picture");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(controller->coachInvitedMessageImage, nullptr);
    EXPECT_EQ(picture->sprite, controller->coachInvitedMessageImage);
    EXPECT_TRUE(picture->gameObject()->activeInHierarchy());
    for (const char* button : {"ButtonYes", "ButtonNo", "ButtonCustom1"}) {
        bool inside = false;
        ShareAcross(dialog, button, inside);
        EXPECT_TRUE(inside) << button;
    }
    SaveAtThreeSizes("MsgDlgImg_Invited");
    ASSERT_TRUE(harness->Press("_Canvas/MsgDlgImgView/ButtonYes"));
    EXPECT_EQ(holder->Value, MsgDlgReturn::Yes);
    harness->RunFrames(1);

    auto* fired = Make<MsgDlgImgView>("MsgDlgImgView");
    ASSERT_NE(fired, nullptr);
    fired->Initialize(Type::Info, "Sacked", "Alex Moreno, Riverside Athletic have decided to sack you.",
                      controller->coachFiredMessageImage, nullptr, std::make_shared<MsgDlgReturnObj>());
    harness->RunFrames(SHOW_FRAMES);
    SaveAtThreeSizes("MsgDlgImg_Fired");
    GameObject::Destroy(fired->gameObject());
    harness->RunFrames(1);

    auto* bare = Make<MsgDlgImgView>("MsgDlgImgView");
    ASSERT_NE(bare, nullptr);
    bare->Initialize(Type::Info, "", "", nullptr, nullptr, std::make_shared<MsgDlgReturnObj>());
    EXPECT_FALSE(UiHarness::Find("_Canvas/MsgDlgImgView/Picture")->activeSelf());
}

} // namespace
} // namespace zorbalo::testing
