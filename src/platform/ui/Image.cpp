// The image element's sprite lookup by name and its template fields.
#include "platform/ui/Image.h"

#include <nlohmann/json.hpp>

#include "platform/resources/Resources.h"
#include "platform/ui/Template.h"

namespace zorbalo::platform {

std::shared_ptr<Sprite> Image::ResolvedSprite() {
    if (sprite) return sprite;
    if (spriteName.empty()) return nullptr;
    if (spriteName != resolvedName_) {
        resolvedName_ = spriteName;
        resolved_ = Resources::LoadSprite(spriteName);
    }
    return resolved_;
}

void Image::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    TemplateFields f(json, ctx);
    f.Get("sprite", spriteName);
    f.Get("color", color);
    f.Get("raycastTarget", raycastTarget);
    f.GetEnum("imageType", type,
              {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Tiled", ImageType::Tiled},
               {"Filled", ImageType::Filled}});
    f.Get("preserveAspect", preserveAspect);
    f.Get("coverArea", coverArea);
    f.Get("fillCenter", fillCenter);
    f.Get("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    f.GetEnum("fillMethod", fillMethod,
              {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
               {"Radial90", FillMethod::Radial90}, {"Radial180", FillMethod::Radial180},
               {"Radial360", FillMethod::Radial360}});
    f.Get("fillOrigin", fillOrigin);
    f.Get("fillAmount", fillAmount);
    f.Get("fillClockwise", fillClockwise);
}

} // namespace zorbalo::platform
