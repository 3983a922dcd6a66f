// One size for a set of texts: each measured by the renderer's own best-fit rule, the smallest kept for all.
#include "ui/SharedTextSize.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace zorbalo {

int SharedTextSize::UnitsForPixels(int pixels, float scale, int limit) {
    if (!(scale > 0.0f)) return std::max(1, std::min(limit, pixels));
    auto drawn = [scale](int units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
    int units = std::min(limit, static_cast<int>(std::floor((static_cast<float>(pixels) + 0.5f) / scale)) + 1);
    while (units > 1 && drawn(units) > pixels) --units;
    return std::max(1, units);
}

int SharedTextSize::Apply(const std::vector<platform::Text*>& texts) {
    std::vector<platform::Text*> members;
    int shared = 0;
    for (platform::Text* text : texts) {
        if (!text || !text->bestFit || text->text.empty() || !text->gameObject()->activeInHierarchy()) continue;
        const platform::UiRect rect = platform::RectTransform::RectOf(text->gameObject());
        const float scale = platform::Canvas::MappingOf(text->gameObject()).scale;
        // Measured up to the styled size, not up to a limit an earlier share left.
        const int limit = std::max(text->bestFitMinSize, text->fontSize);
        text->bestFitMaxSize = limit;
        const int pixels = platform::TextLayout::ResolvedFontSize(*text, rect.width, rect.height, scale);
        const int units = std::max(text->bestFitMinSize, UnitsForPixels(pixels, scale, limit));
        shared = shared == 0 ? units : std::min(shared, units);
        members.push_back(text);
    }
    for (platform::Text* text : members) text->bestFitMaxSize = std::max(text->bestFitMinSize, shared);
    return shared;
}

} // namespace zorbalo
