// Registering the game's screens (their template component types) by class name.
#pragma once

namespace zorbalo {

// The UI framework's components and views, then every screen of this layer.
void RegisterScreens();

} // namespace zorbalo
