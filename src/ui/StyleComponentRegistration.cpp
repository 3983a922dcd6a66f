// Registering the styled components and the layouts with the template registry.
#include "ui/StyleComponentRegistration.h"

#include "platform/ui/Template.h"
#include "ui/DragSensitivity.h"
#include "ui/ResizeCellGroup.h"
#include "ui/TextLabelID.h"
#include "ui/ViewHeader.h"
#include "ui/ZorBackground.h"
#include "ui/ZorButton.h"
#include "ui/ZorImage.h"
#include "ui/ZorLabel.h"
#include "ui/ZorLayoutButton.h"
#include "ui/ZorScrollbar.h"
#include "ui/ZorTitle.h"

namespace zorbalo {

void RegisterStyleComponents() {
    using platform::TemplateRegistry;
    TemplateRegistry::Register<ZorButton>("ZorButton");
    TemplateRegistry::Register<ZorLabel>("ZorLabel");
    TemplateRegistry::Register<ZorImage>("ZorImage");
    TemplateRegistry::Register<ZorTitle>("ZorTitle");
    TemplateRegistry::Register<ZorBackground>("ZorBackground");
    TemplateRegistry::Register<ZorScrollbar>("ZorScrollbar");
    TemplateRegistry::Register<TextLabelID>("TextLabelID");
    TemplateRegistry::Register<ZorLayout>("ZorLayout");
    TemplateRegistry::Register<ZorLayoutButton>("ZorLayoutButton");
    TemplateRegistry::Register<ZorLayoutGroup>("ZorLayoutGroup");
    TemplateRegistry::Register<DragSensitivity>("DragSensitivity");
    TemplateRegistry::Register<ResizeCellGroup>("ResizeCellGroup");
    TemplateRegistry::Register<ViewHeader>("ViewHeader");
}

} // namespace zorbalo
