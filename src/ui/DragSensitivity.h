// The drag threshold of touch input in percent of the screen's width, so that a press that wobbles a little on
// a phone still counts as a press and not as a drag of the list below it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"

namespace zorbalo {

namespace platform {
class TemplateContext;
}

class DragSensitivity : public platform::Component {
public:
    float screenPercent = 1.5f;

    // Sets the threshold: the smallest whole number of pixels not below screenPercent of the screen's width.
    void Start() override;
    static int ThresholdFor(float screenPercent, int screenWidthPixels);

    // Field: "screenPercent".
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);
};

} // namespace zorbalo
