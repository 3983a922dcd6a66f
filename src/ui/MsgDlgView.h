// The message dialog: a title, a message and buttons generated from the caller's button descriptions plus the
// standard ones of its type (an Info dialog gets one back button, a yes/no dialog "Yes" and "No"). A closing
// button stores its answer in the caller's holder, which outlives the dialog, so a caller waiting with
// WaitForInput reads the answer after the dialog is gone. MsgDlgImgView adds a picture and a sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/DlgViewButtonInfo.h"
#include "ui/MsgDlgReturnObj.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class AudioSource;
class Image;
class Sprite;
class TemplateContext;
class Text;
} // namespace platform

class MsgDlgView : public ZorView {
public:
    enum class MsgDlgType { Info = 0, YesNo = 1, Custom = 2 };
    using MsgDlgReturn = zorbalo::MsgDlgReturn;
    using Buttons = std::vector<std::shared_ptr<DlgViewButtonInfo>>;

    MsgDlgType messageType = MsgDlgType::Info;
    std::shared_ptr<MsgDlgReturnObj> returnValueObj;
    platform::ComponentRef<platform::Text> mainText;
    platform::ComponentRef<platform::Text> titleText;
    platform::ComponentRef<platform::Image> icon;
    std::string title;
    std::string message;
    // The descriptions the buttons were built from: the caller's, then the type's standard ones.
    Buttons buttons;

    void Awake() override;

    // Builds and shows the dialog. Title and message are shown as given (callers translate them); the caller's
    // descriptions come first, in order, then the type's own. The caller's list is not changed.
    void Initialize(MsgDlgType type, std::string title, std::string message,
                    std::shared_ptr<MsgDlgReturnObj> returnValue, const Buttons& buttonInfos = {});
    // Shows title and message.
    virtual void FillView();

    // Every generated button: a closing one stores its answer and closes the dialog, then its action runs.
    void OnButtonPressed(const DlgViewButtonInfo& info);
    // Buttons placed in the template ("OnYesPressed" ...): store the answer and close.
    void OnYesPressed();
    void OnNoPressed();
    void OnDonePressed();
    void OnButtonPressed2(MsgDlgReturn answer);

    // Ends at the first check (one at once, then one per frame) that finds the holder's answer set. Reads only
    // the holder, so it may run on another object than the dialog and go on after the dialog is gone.
    static platform::Task WaitForInput(std::shared_ptr<MsgDlgReturnObj> holder);
    platform::Task WaitForInput() const { return WaitForInput(returnValueObj); }

    void Update() override;

    // Fields: "mainText", "titleText" ({"$ref"} to nodes with a Text), "icon" (to a node with an Image).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    void Answer(MsgDlgReturn answer);
    void BuildButton(const std::shared_ptr<DlgViewButtonInfo>& info);
};

class MsgDlgImgView : public MsgDlgView {
public:
    std::shared_ptr<platform::Sprite> imageSprite;

    using MsgDlgView::Initialize;
    // Stores the picture (none hides the picture element), builds the dialog, then plays the sound alone (the
    // other effects stopped), without vibration.
    void Initialize(MsgDlgType type, std::string title, std::string message,
                    std::shared_ptr<platform::Sprite> image, platform::AudioSource* sound,
                    std::shared_ptr<MsgDlgReturnObj> returnValue, const Buttons& buttonInfos = {});
    void FillView() override;
    void Update() override;
};

} // namespace zorbalo
