// A title over a long text that scrolls (the about and help texts); its close button closes it.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class TemplateContext;
class Text;
} // namespace platform

class ScrollableTextView : public ZorView {
public:
    // Set in the template.
    platform::ComponentRef<platform::Text> title;
    platform::ComponentRef<platform::Text> description;

    // The close button's handler, "Close", closes the view.
    void Awake() override;

    // Shows both texts as given (the controller translated them) and becomes visible once laid out.
    void Initialize(const std::string& titleValue, const std::string& text);

    // Keeps the scrolled content as tall as the text needs at the width it has now.
    void Update() override;

    // Fields: "title", "description" ({"$ref"} to nodes with a Text).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    // The text's height measured with its font, given to the rectangle of the text's parent (the scroll
    // view's content); measured again only when the text, its size or its width change.
    void FitContentToText();

    std::string fittedText_;
    float fittedWidth_ = -1.0f;
    int fittedSize_ = 0;
};

} // namespace zorbalo
