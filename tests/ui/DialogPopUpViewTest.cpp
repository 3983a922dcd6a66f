// Exploratory: the pop-ups.
#include "ui/DialogPopUpView.h"

#include "ui/BooleanObj.h"
#include "ui/MsgDlgView.h"
#include "ui/ScreenFixture.h"

namespace zorbalo::testing {
namespace {

class DialogPopUpViewTest : public ScreenTest {};

void Shots(UiHarness& h, const std::string& name) {
    const int sizes[3][2] = {{540, 960}, {960, 540}, {1280, 800}};
    for (auto& s : sizes) {
        h.SetScreenSize(s[0], s[1]);
        h.RunFrames(20);
        h.SavePicture(name + "_" + std::to_string(s[0]) + "x" + std::to_string(s[1]));
    }
}

TEST_F(DialogPopUpViewTest, Draft) {
    controller->ShowDialogPopUp("Leave the game?", "Your progress since the last save will be lost.", [] {}, [] {});
    Shots(*harness, "d_simple");
    platform::GameObject::Destroy(Canvas()->NewestChild());
    controller->ShowDialogPopUpCheckBox("Quit", "Do you really want to quit the game?", "Don't ask again", [] {}, [] {},
                                        std::make_shared<BooleanObj>(true));
    Shots(*harness, "d_cb");
    platform::GameObject::Destroy(Canvas()->NewestChild());
    controller->ShowThreeDialogPopUp("Save the game?", "Save before you leave? Cancel stays in the game.", [] {}, [] {}, [] {});
    Shots(*harness, "d_three");
    platform::GameObject::Destroy(Canvas()->NewestChild());
    controller->ShowDialogInputfieldPopUp("Online ranking", "Your name in the world ranking", "Coach name",
                                          [](const std::string&) {}, [] {});
    Shots(*harness, "d_input");
    platform::GameObject::Destroy(Canvas()->NewestChild());
    controller->ShowLoadingView(std::string("Loading the league..."));
    Shots(*harness, "d_loading");
    controller->HideLoadingView();
    platform::StartTask(Canvas(), controller->ShowPauseView());
    Shots(*harness, "d_pause");
    platform::GameObject::Destroy(Canvas()->NewestChild());
    std::string longText;
    for (int i = 0; i < 30; ++i) longText += "This is line " + std::to_string(i) + " of a long text that wraps at the width of the scroll view.\n";
    controller->ShowScrollableTextView("About", longText);
    Shots(*harness, "d_scroll");
    platform::GameObject::Destroy(Canvas()->NewestChild());
    auto* img = platform::Template::Instantiate("MsgDlgImgView", Canvas())->GetComponent<MsgDlgImgView>();
    img->Initialize(MsgDlgView::MsgDlgType::Custom, "Job offer", "John Smith, Rivertown FC want you as their new coach. Do you accept?",
                    controller->coachInvitedMessageImage, nullptr, std::make_shared<MsgDlgReturnObj>(),
                    {std::make_shared<DlgViewButtonInfo>(std::nullopt, "Yes", MsgDlgReturn::Yes, ZorLayoutButton::AutoLayout::Triple1),
                     std::make_shared<DlgViewButtonInfo>(std::nullopt, "No", MsgDlgReturn::No, ZorLayoutButton::AutoLayout::Triple2),
                     std::make_shared<DlgViewButtonInfo>(std::nullopt, "Team", MsgDlgReturn::Custom1, ZorLayoutButton::AutoLayout::Triple3, false)});
    Shots(*harness, "d_img");
    platform::GameObject::Destroy(Canvas()->NewestChild());
    auto* msg = platform::Template::Instantiate("MsgDlgView", Canvas())->GetComponent<MsgDlgView>();
    msg->Initialize(MsgDlgView::MsgDlgType::YesNo, "Sell the player?", "Do you want to sell him for 1,200,000?", nullptr);
    Shots(*harness, "d_msg");
    for (auto& [l, line] : logged) if (l != platform::LogLevel::Debug) printf("%s\n", line.c_str());
}

} // namespace
} // namespace zorbalo::testing
