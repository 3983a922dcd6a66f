// The template names of the styled components, the layouts and their small helpers.
#pragma once

namespace zorbalo {

// Registers ZorButton, ZorLabel, ZorImage, ZorTitle, ZorBackground, ZorScrollbar, TextLabelID, ZorLayout,
// ZorLayoutButton, ZorLayoutGroup, DragSensitivity, ResizeCellGroup and ViewHeader under their class names.
// Part of the game's start-up registration; calling it again changes nothing.
void RegisterStyleComponents();

} // namespace zorbalo
