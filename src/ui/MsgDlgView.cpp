// The message dialog with generated buttons, and its variant with a picture and a sound.
#include "ui/MsgDlgView.h"

#include <utility>

#include "foundation/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "ui/ZorButton.h"
#include "ui/ZorImage.h"
#include "ui/ZorLayout.h"
#include "ui/ZorLayoutButton.h"

namespace zorbalo {

using platform::GameObject;

std::string_view MsgDlgReturnName(MsgDlgReturn value) {
    switch (value) {
    case MsgDlgReturn::Void: return "Void";
    case MsgDlgReturn::OK: return "OK";
    case MsgDlgReturn::Yes: return "Yes";
    case MsgDlgReturn::No: return "No";
    case MsgDlgReturn::Custom1: return "Custom1";
    case MsgDlgReturn::Custom2: return "Custom2";
    case MsgDlgReturn::Custom3: return "Custom3";
    case MsgDlgReturn::Custom4: return "Custom4";
    case MsgDlgReturn::Custom5: return "Custom5";
    }
    return "Unknown";
}

void MsgDlgView::Awake() {
    RegisterHandler("OnYesPressed", [this] { OnYesPressed(); });
    RegisterHandler("OnNoPressed", [this] { OnNoPressed(); });
    RegisterHandler("OnDonePressed", [this] { OnDonePressed(); });
    RegisterHandler("OnButtonPressed2", [this](const platform::HandlerArgs& args) {
        OnButtonPressed2(static_cast<MsgDlgReturn>(args.AsInt(static_cast<int>(MsgDlgReturn::Custom1))));
    });
}

void MsgDlgView::Initialize(MsgDlgType type, std::string newTitle, std::string newMessage,
                            std::shared_ptr<MsgDlgReturnObj> returnValue, const Buttons& buttonInfos) {
    using AutoLayout = ZorLayoutButton::AutoLayout;
    SetViewTransparent(true);
    ResetView();
    Update();
    gameObject()->SetActive(true);

    title = std::move(newTitle);
    message = std::move(newMessage);
    messageType = type;
    returnValueObj = returnValue ? std::move(returnValue) : std::make_shared<MsgDlgReturnObj>();

    // A list of our own: the caller's stays as it was, while its descriptions learn their built buttons.
    buttons = buttonInfos;
    switch (type) {
    case MsgDlgType::Info:
        buttons.push_back(std::make_shared<DlgViewButtonInfo>(std::nullopt, "Back", MsgDlgReturn::OK, AutoLayout::Single));
        break;
    case MsgDlgType::YesNo:
        buttons.push_back(std::make_shared<DlgViewButtonInfo>(std::nullopt, "Yes", MsgDlgReturn::Yes, AutoLayout::Double1));
        buttons.push_back(std::make_shared<DlgViewButtonInfo>(std::nullopt, "No", MsgDlgReturn::No, AutoLayout::Double2));
        break;
    case MsgDlgType::Custom:
        break;
    }
    for (const auto& info : buttons)
        if (info) BuildButton(info);

    FillView();
    ReloadElementsConfig();
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "MsgDlgView.ISetViewTransparent");
}

void MsgDlgView::BuildButton(const std::shared_ptr<DlgViewButtonInfo>& info) {
    GameObject* dialog = gameObject();
    const std::string name = "Button" + std::string(MsgDlgReturnName(info->returnValue));
    GameObject* buttonObject = GameObject::Create(name, dialog);
    auto* buttonRect = buttonObject->AddComponent<platform::RectTransform>();
    auto* button = buttonObject->AddComponent<platform::Button>();
    buttonObject->AddComponent<platform::Image>();
    info->myButton = button;
    button->onClick = [this, info] {
        RunIfOpen(MsgDlgReturnName(info->returnValue), [this, &info] { OnButtonPressed(*info); });
    };

    GameObject* textObject = GameObject::Create("GameObject", buttonObject);
    textObject->AddComponent<platform::RectTransform>();
    auto* text = textObject->AddComponent<platform::Text>();
    if (info->text && !info->text->empty()) {
        text->font = std::string(platform::Text::DEFAULT_FONT);
        text->text = *info->text;
        text->bestFit = true;
        text->alignment = platform::TextAnchor::MiddleCenter;
        textObject->name = "Text";
    }
    auto* textLayout = textObject->AddComponent<ZorLayout>();
    textLayout->glueTopMargin = textLayout->glueBottomMargin = true;
    textLayout->glueLeftMargin = textLayout->glueRightMargin = true;
    textLayout->resizeHeightOnGlue = textLayout->resizeWidthOnGlue = true;
    textLayout->parentCanvas = buttonRect;

    auto* buttonLayout = buttonObject->AddComponent<ZorLayoutButton>();
    buttonLayout->autoLayout = info->buttonLayout;
    buttonLayout->baseStyle = "ZorLayoutStyle";
    buttonLayout->layoutStyle = "BaseButton";
    buttonLayout->parentCanvas = dialog->GetComponent<platform::RectTransform>();

    auto* styled = buttonObject->AddComponent<ZorButton>();
    styled->baseStyle = "BaseButton";
    styled->buttonStyle = "Icon";
    styled->applyToChildren = false;
    styled->overrideWidth = styled->overrideHeight = true;
    styled->useConfigColor = true;
    styled->imageType = ImageDrawType::Sliced;

    auto* iconImage = buttonObject->AddComponent<ZorImage>();
    iconImage->baseStyle = "Icon";
    iconImage->style = info->iconStyle;
    iconImage->imageType = ImageDrawType::Sliced;
}

void MsgDlgView::FillView() {
    if (platform::Text* t = titleText.Get()) t->text = title;
    if (platform::Text* t = mainText.Get()) t->text = message;
}

void MsgDlgView::OnButtonPressed(const DlgViewButtonInfo& info) {
    // The action may outlive the description's owner (this dialog): keep a copy to run after the close.
    const std::function<void()> action = info.action;
    if (info.closeDialog) {
        if (returnValueObj) returnValueObj->Value = info.returnValue;
        Close();
    }
    if (action) action();
}

void MsgDlgView::Answer(MsgDlgReturn answer) {
    if (returnValueObj) returnValueObj->Value = answer;
    Close();
}

void MsgDlgView::OnYesPressed() { Answer(MsgDlgReturn::Yes); }
void MsgDlgView::OnNoPressed() { Answer(MsgDlgReturn::No); }
void MsgDlgView::OnDonePressed() { Answer(MsgDlgReturn::OK); }
void MsgDlgView::OnButtonPressed2(MsgDlgReturn answer) { Answer(answer); }

platform::Task MsgDlgView::WaitForInput(std::shared_ptr<MsgDlgReturnObj> holder) {
    if (!holder) co_return;
    while (holder->Value == MsgDlgReturn::Void) co_await platform::NextFrame{};
}

void MsgDlgView::Update() {
    CheckCurrentLayoutGroup();
    ZorView::Update();
}

void MsgDlgView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("mainText", mainText);
    f.Ref("titleText", titleText);
    f.Ref("icon", icon);
    ReportUnknownFields(fields, ctx, {"mainText", "titleText", "icon"});
}

// ---- With a picture -----------------------------------------------------------------------------------------

void MsgDlgImgView::Initialize(MsgDlgType type, std::string newTitle, std::string newMessage,
                               std::shared_ptr<platform::Sprite> image, platform::AudioSource* sound,
                               std::shared_ptr<MsgDlgReturnObj> returnValue, const Buttons& buttonInfos) {
    imageSprite = std::move(image);
    MsgDlgView::Initialize(type, std::move(newTitle), std::move(newMessage), std::move(returnValue), buttonInfos);
    if (SoundManager::instance) SoundManager::instance->PlaySound(sound, false, true);
}

void MsgDlgImgView::FillView() {
    MsgDlgView::FillView();
    if (platform::Image* picture = icon.Get()) {
        picture->sprite = imageSprite;
        // Without a picture the element would show a blank box.
        picture->gameObject()->SetActive(imageSprite != nullptr);
    }
}

void MsgDlgImgView::Update() { MsgDlgView::Update(); }

} // namespace zorbalo
