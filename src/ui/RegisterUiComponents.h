// The one registration of the game's screen components with the template registry, run at start-up and by
// the screen tests: the styled components and layouts, then the views and the screen controller.
#pragma once

namespace zorbalo {

// Safe to call more than once.
void RegisterUiComponents();

} // namespace zorbalo
