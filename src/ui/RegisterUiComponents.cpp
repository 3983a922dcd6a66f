// Registering every screen component of the game by its class name.
#include "ui/RegisterUiComponents.h"

#include "ui/RegisterUiViews.h"
#include "ui/StyleComponentRegistration.h"

namespace zorbalo {

void RegisterUiComponents() {
    RegisterStyleComponents();
    RegisterUiViews();
}

} // namespace zorbalo
