// Texts read as one set (the row labels of a list, the values of its rows) share one size: the largest at which
// every one of them fits its rectangle. Best fit alone shrinks each text on its own, so one long label would be
// drawn smaller than its neighbours and a list would show a different size on every row.
#pragma once

#include <vector>

namespace zorbalo {

namespace platform {
class Text;
}

class SharedTextSize {
public:
    SharedTextSize() = delete;

    // The best-fit texts among these that are shown and not empty are measured at their rectangles as drawn,
    // each up to its own size (fontSize, the styled one); the smallest size found becomes the best-fit limit of
    // each of them, so that all are drawn at it. Returns that size in canvas units, 0 when no text took part.
    static int Apply(const std::vector<platform::Text*>& texts);
    // The largest whole size in canvas units, at most `limit`, that is drawn no larger than `pixels` at this
    // canvas scale (the renderer rounds size times scale to whole pixels); at least 1.
    static int UnitsForPixels(int pixels, float scale, int limit);
};

} // namespace zorbalo
