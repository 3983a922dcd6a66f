// Choosing a screen's layout group from its shape.
#include "ui/ZorLayoutGroup.h"

#include "foundation/Util.h"
#include "platform/ui/Template.h"

namespace zorbalo {

// Maps a screen's pixel size to a layout group, testing orientation first and width second, and
// reads a group from template fields.
ZorLayoutGroup::ViewLayoutGroup ZorLayoutGroup::ForScreen(int pixelWidth, int pixelHeight) {
    if (Util::GetPerceivedOrientation(pixelWidth, pixelHeight) == ScreenOrientation::Landscape)
        return ViewLayoutGroup::Group3;
    // Width counts in portrait alone: 1080 by 2400 gives Group1, 1536 by 2048 gives Group2, and
    // 1499 and 1500 fall on different sides.
    return pixelWidth < 1500 ? ViewLayoutGroup::Group1 : ViewLayoutGroup::Group2;
}

void ZorLayoutGroup::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.GetEnum("viewLayoutGroup", viewLayoutGroup,
              {{"Undefined", ViewLayoutGroup::Undefined},
               {"Group1", ViewLayoutGroup::Group1},
               {"Group2", ViewLayoutGroup::Group2},
               {"Group3", ViewLayoutGroup::Group3},
               {"Group4", ViewLayoutGroup::Group4}});
}

} // namespace zorbalo
