// Makes the screens' views and the screen controller known to the screen templates by their class names.
#pragma once

namespace zorbalo {

// Safe to call more than once.
void RegisterUiViews();

} // namespace zorbalo
