// A template's component "type" is the class name.
#include "ui/RegisterFormViews.h"

#include "foundation/SplashscreenManager.h"
#include "platform/ui/Template.h"
#include "ui/LanguageView.h"
#include "ui/ParametersView.h"
#include "ui/PickerScrollList.h"

namespace zorbalo {

void RegisterFormViews() {
    using platform::TemplateRegistry;
    TemplateRegistry::Register<ParametersView>("ParametersView");
    TemplateRegistry::Register<ParameterRowTag>("ParameterRowTag");
    TemplateRegistry::Register<LanguageView>("LanguageView");
    TemplateRegistry::Register<PickerScrollList>("PickerScrollList");
    TemplateRegistry::Register<SplashscreenManager>("SplashscreenManager");
}

} // namespace zorbalo
