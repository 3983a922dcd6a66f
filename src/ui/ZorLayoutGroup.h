// The layout group of an object tree: which of an element's layouts apply, chosen by the screen's shape (narrow
// portrait, wide portrait, landscape), so that one screen template carries the layouts of every shape.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"

namespace zorbalo {

namespace platform {
class TemplateContext;
}

class ZorLayoutGroup : public platform::Component {
public:
    enum class ViewLayoutGroup { Undefined = 0, Group1 = 1, Group2 = 2, Group3 = 3, Group4 = 4 };

    // The group of the tree below; the view writes it.
    ViewLayoutGroup viewLayoutGroup = ViewLayoutGroup::Undefined;

    // The group a view chooses for a screen of this many pixels: in portrait (a square counts as portrait)
    // Group1 below 1500 pixels wide and Group2 from 1500 on, in landscape Group3. Group4 is never chosen.
    static ViewLayoutGroup ForScreen(int pixelWidth, int pixelHeight);

    // Template field: "viewLayoutGroup" ("Undefined", "Group1" ... "Group4", or its number).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);
};

} // namespace zorbalo
