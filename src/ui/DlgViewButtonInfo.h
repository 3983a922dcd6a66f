// One button of a message dialog as its caller describes it: caption, icon style, the answer it gives, where it
// sits across the dialog, whether it closes the dialog, and an optional action. The dialog builds the button
// from it and keeps the built button here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/MsgDlgReturnObj.h"
#include "ui/ZorLayoutButton.h"

namespace zorbalo {

class DlgViewButtonInfo {
public:
    DlgViewButtonInfo(std::optional<std::string> text, std::string iconStyle, MsgDlgReturn returnValue,
                      ZorLayoutButton::AutoLayout buttonLayout, bool closeDialog = true,
                      std::function<void()> action = {})
        : text(std::move(text)), iconStyle(std::move(iconStyle)), returnValue(returnValue),
          buttonLayout(buttonLayout), closeDialog(closeDialog), action(std::move(action)) {}

    // None or empty: a button without caption.
    std::optional<std::string> text;
    // Looked up under the base style "Icon" of the style configuration.
    std::string iconStyle;
    MsgDlgReturn returnValue;
    ZorLayoutButton::AutoLayout buttonLayout;
    // Whether pressing stores the answer and closes the dialog.
    bool closeDialog = true;
    std::function<void()> action;
    // Set by the dialog when it builds the button.
    platform::ComponentRef<platform::Button> myButton;
};

} // namespace zorbalo
