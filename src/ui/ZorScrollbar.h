// The styled scrollbar: its track and handle in the colours of its style, shared by all scrollbars; hidden on
// the devices it is not meant for.
#pragma once

#include "foundation/Color.h"
#include "ui/ZorComponent.h"

namespace zorbalo {

class ZorScrollbar : public ZorComponent {
public:
    static constexpr std::string_view DEFAULT_BASE_STYLE = "Scrollbar";
    // The handle below the scrollbar's object.
    static constexpr std::string_view HANDLE_PATH = "Sliding Area/Handle";

    // Shared by all scrollbars: a style's colour is stored here and every scrollbar paints with what is here.
    static inline Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    static inline Color sliderColor{0.5f, 0.5f, 0.5f, 1.0f};

    std::string scrollbarStyle;

    ZorScrollbar();

    void ReloadElementConfig() override;

    // Fields: those of every styled component and "scrollbarStyle".
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

    // The shared colours back to their first values (tests share one process).
    static void ResetSharedColors();
};

} // namespace zorbalo
