// The template names of the views and of the screen controller: a template's component "type" is the class name.
#include "ui/RegisterUiViews.h"

#include "platform/ui/Template.h"
#include "ui/DialogInputfieldView.h"
#include "ui/DialogPopUpView.h"
#include "ui/FullScreenShade.h"
#include "ui/LoadingView.h"
#include "ui/MsgDlgView.h"
#include "ui/PauseView.h"
#include "ui/RegisterFormViews.h"
#include "ui/ScreenController.h"
#include "ui/ScrollableTextView.h"

namespace zorbalo {

void RegisterUiViews() {
    using platform::TemplateRegistry;
    TemplateRegistry::Register<ScreenController>("ScreenController");
    TemplateRegistry::Register<FullScreenShade>("FullScreenShade");
    TemplateRegistry::Register<MsgDlgView>("MsgDlgView");
    TemplateRegistry::Register<MsgDlgImgView>("MsgDlgImgView");
    TemplateRegistry::Register<DialogPopUpView>("DialogPopUpView");
    TemplateRegistry::Register<DialogInputfieldView>("DialogInputfieldView");
    TemplateRegistry::Register<LoadingView>("LoadingView");
    TemplateRegistry::Register<PauseView>("PauseView");
    TemplateRegistry::Register<ScrollableTextView>("ScrollableTextView");
    RegisterFormViews();
}

} // namespace zorbalo
