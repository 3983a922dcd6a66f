// The colour of screen elements: four real channels in [0, 1]. Any colour type with real r, g, b and a
// members converts to it, so the game's own colour type can be given to an element as it is.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "platform/resources/PixelImage.h"

namespace zorbalo::platform {

struct UiColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr UiColor() = default;
    constexpr UiColor(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}
    // Only real channels: an 8-bit colour (Color32) must not pass as 0..255 reals.
    template <class C>
    requires(!std::is_same_v<C, UiColor> && std::is_floating_point_v<std::remove_cvref_t<decltype(C::r)>> &&
             requires(const C& c) {
                 c.g;
                 c.b;
                 c.a;
             }) constexpr UiColor(const C& c) // NOLINT: converting on purpose
        : r(static_cast<float>(c.r)), g(static_cast<float>(c.g)), b(static_cast<float>(c.b)),
          a(static_cast<float>(c.a)) {}

    friend bool operator==(const UiColor&, const UiColor&) = default;

    // Each channel clamped to [0, 1] and rounded to 0..255; a NaN channel counts as 0.
    Color32 ToColor32() const { return {Channel(r), Channel(g), Channel(b), Channel(a)}; }

private:
    static uint8_t Channel(float v) {
        if (!(v > 0.0f)) return 0;
        return static_cast<uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
    }
};

} // namespace zorbalo::platform
