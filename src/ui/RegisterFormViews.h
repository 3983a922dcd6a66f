// The template names of the forms and the start-up screens: the parameter grid and its row tag, the language
// picker screen and its picker list, the start menu's stand-in and the splash sequence.
#pragma once

namespace zorbalo {

void RegisterFormViews();

} // namespace zorbalo
