// The scrollable text screen.
#include "ui/ScrollableTextView.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace zorbalo {

void ScrollableTextView::Awake() { RegisterHandler("Close", [this] { Close(); }); }

void ScrollableTextView::Initialize(const std::string& titleValue, const std::string& text) {
    if (platform::Text* t = title.Get()) t->text = titleValue;
    if (platform::Text* t = description.Get()) t->text = text;
    SetViewTransparent(true);
    ReloadElementsConfig();
    StartCoroutine(ISetViewTransparent(false), "ScrollableTextView.ISetViewTransparent");
}

void ScrollableTextView::Update() {
    FitContentToText();
    ZorView::Update();
}

void ScrollableTextView::FitContentToText() {
    platform::Text* text = description.Get();
    platform::GameObject* content = text ? text->gameObject()->parent() : nullptr;
    auto* contentRect = content ? content->GetComponent<platform::RectTransform>() : nullptr;
    if (!contentRect) return;
    const float width = platform::RectTransform::RectOf(text->gameObject()).width;
    if (width == fittedWidth_ && text->fontSize == fittedSize_ && text->text == fittedText_) return;
    const auto font = platform::Resources::LoadFont(text->font, text->fontSize);
    if (!font) return;
    platform::TtfMetrics metrics(font->handle());
    const platform::TextBlock block = platform::TextLayout::LayOut(
        platform::TextLayout::Parse(text->text, text->richText), static_cast<int>(width), metrics);
    // A line's worth more than measured, so that the last line never touches the viewport's edge.
    contentRect->sizeDelta.y = std::ceil(static_cast<float>(block.height + block.lineSkip));
    fittedWidth_ = width;
    fittedSize_ = text->fontSize;
    fittedText_ = text->text;
}

void ScrollableTextView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("title", title);
    f.Ref("description", description);
    ReportUnknownFields(fields, ctx, {"title", "description"});
}

} // namespace zorbalo
