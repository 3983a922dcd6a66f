// Setting the drag threshold from the screen's width.
#include "ui/DragSensitivity.h"

#include <cmath>

#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Template.h"

namespace zorbalo {

int DragSensitivity::ThresholdFor(float screenPercent, int screenWidthPixels) {
    // Multiplied before dividing, so that 1.5 % of 1000 pixels is exactly 15 and not a hair above.
    const double pixels = static_cast<double>(screenPercent) * screenWidthPixels / 100.0;
    return static_cast<int>(std::ceil(pixels - 1e-6));
}

void DragSensitivity::Start() {
    // The pointer input of every canvas shares one threshold, so there is no event-system object to look up.
    platform::Input::dragThreshold = ThresholdFor(screenPercent, platform::Screen::width);
}

void DragSensitivity::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    platform::TemplateFields(fields, ctx).Get("screenPercent", screenPercent);
}

} // namespace zorbalo
