// The loading overlay: a text and a picture animation that shows one picture per frame for as long as the
// overlay exists. The screen controller keeps at most one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class Image;
class Sprite;
class TemplateContext;
class Text;
} // namespace platform

class TextLabelID;

class LoadingView : public ZorView {
public:
    // Set in the template.
    platform::ComponentRef<platform::Text> description;
    platform::ComponentRef<platform::Image> icon;
    std::vector<std::shared_ptr<platform::Sprite>> animationSprites;
    // The translation key of the description; found below the description when the template names none.
    platform::ComponentRef<TextLabelID> myTextLabelID;

    // Lays the overlay out and starts the animation. A text replaces the description only where the
    // description carries a translation key (which is then cleared, so a language change leaves the text
    // alone); without one the template's text stays.
    void Initialize(std::optional<std::string> text = std::nullopt);

    // One picture per frame, from the first, wrapping after the last; without end. With no pictures it shows
    // none and ends.
    platform::Task PlayAnimation();

    void Update() override;

    // Fields: "description" (Text), "icon" (Image), "myTextLabelID" (TextLabelID), each a {"$ref"}, and
    // "animationSprites", a list of sprite names (a missing one is an error and left out).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

    // The index of the picture shown now (for tests and tools).
    size_t CurrentFrame() const { return currentIndex_; }

private:
    size_t currentIndex_ = 0;
};

} // namespace zorbalo
