// The toolkit's component types as screen templates name them. Each reads its own fields (its ReadTemplate).
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace zorbalo::platform {

void RegisterToolkitTemplateTypes() {
    TemplateRegistry::Register<Canvas>("Canvas");
    TemplateRegistry::Register<CanvasGroup>("CanvasGroup");
    TemplateRegistry::Register<Image>("Image");
    TemplateRegistry::Register<Text>("Text");
    TemplateRegistry::Register<Outline>("Outline");
    TemplateRegistry::Register<Button>("Button");
    TemplateRegistry::Register<PointerTrigger>("PointerTrigger");
    TemplateRegistry::Register<Toggle>("Toggle");
    TemplateRegistry::Register<ToggleGroup>("ToggleGroup");
    TemplateRegistry::Register<Slider>("Slider");
    TemplateRegistry::Register<Scrollbar>("Scrollbar");
    TemplateRegistry::Register<ScrollRect>("ScrollRect");
    TemplateRegistry::Register<RectMask>("RectMask");
    TemplateRegistry::Register<RectMask>("RectMask2D");
    TemplateRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    TemplateRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    TemplateRegistry::Register<InputField>("InputField");
    TemplateRegistry::Register<Dropdown>("Dropdown");
}

} // namespace zorbalo::platform
