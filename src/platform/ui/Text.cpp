// The template fields of texts and outlines.
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

#include "platform/ui/Template.h"

namespace zorbalo::platform {

void Text::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    TemplateFields f(json, ctx);
    f.Get("text", text);
    f.Get("font", font);
    f.Get("fontSize", fontSize);
    f.Get("color", color);
    f.GetEnum("alignment", alignment,
              {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
               {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
               {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
               {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
               {"LowerRight", TextAnchor::LowerRight}});
    f.Get("richText", richText);
    f.Get("wrap", wrap);
    f.Get("bestFit", bestFit);
    f.Get("bestFitMinSize", bestFitMinSize);
    f.Get("bestFitMaxSize", bestFitMaxSize);
    f.Get("raycastTarget", raycastTarget);
}

void Outline::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    TemplateFields f(json, ctx);
    f.Get("effectColor", effectColor);
    f.Get("effectDistance", effectDistance);
}

} // namespace zorbalo::platform
