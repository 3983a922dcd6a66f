// Styling a button from its style: pictures, texts, size, and its click sound.
#include "ui/ZorButton.h"

#include <cmath>

#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "world/DataManager.h"

namespace zorbalo {

namespace {
constexpr std::string_view kClickListener = "ZorButton.PlayButtonClick";

std::optional<float> Percentage(const std::optional<std::string>& value, std::string_view what) {
    if (!value) return std::nullopt;
    if (auto n = style::ParseFloat(*value)) return n;
    platform::Log::Warningf("The button {} \"{}\" is no number", what, *value);
    return std::nullopt;
}
} // namespace

ZorButton::ZorButton() { baseStyle = std::string(DEFAULT_BASE_STYLE); }

void ZorButton::ResetSharedColors() {
    textColor = {0.0f, 0.0f, 0.0f, 1.0f};
    backgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};
}

void ZorButton::PlayButtonClick() {
    if (SoundManager::instance == nullptr || DataManager::instance == nullptr) return;
    SoundManager::instance->PlaySound(DataManager::instance->soundDefaultClick, false, false);
}

void ZorButton::ReloadElementConfig() {
    if (baseStyle.empty()) baseStyle = std::string(DEFAULT_BASE_STYLE);
    if (auto* button = gameObject()->GetComponent<platform::Button>()) {
        button->RemoveListener(kClickListener);
        button->AddListener(std::string(kClickListener), [this] { PlayButtonClick(); });
    }

    for (platform::Image* image : Elements<platform::Image>(applyToChildren)) {
        if (useConfigColor && ParseStyleColor(StyleValue("BackgroundColor", buttonStyle), backgroundColor)) {
            image->color = backgroundColor;
            SetDrawType(*image, imageType);
        }
        if (auto texture = StyleValue("Texture", buttonStyle)) {
            const ImageDrawType type = GetStyleValue(baseStyle + ".{0}.ImageType", buttonStyle, true, imageType);
            SetDrawType(*image, type);
            if (type == ImageDrawType::Simple)
                image->preserveAspect =
                    GetStyleValue(baseStyle + ".{0}.Image.PreserveAspect", buttonStyle, true, image->preserveAspect);
            image->fillCenter = GetStyleValue(baseStyle + ".{0}.Image.FillCenter", buttonStyle, true, image->fillCenter);
            SetSprite(*image, *texture);
        }
    }

    ParseStyleColor(StyleValue("TextColor", buttonStyle), textColor);
    int fontSize = 0;
    if (auto size = StyleValue("FontSize", buttonStyle)) {
        if (auto n = style::ParseInt(*size))
            fontSize = *n;
        else
            platform::Log::Warningf("The button font size \"{}\" is no whole number", *size);
    }
    std::optional<std::string> font;
    if (auto name = StyleValue("Font", buttonStyle); name && Util::LoadFont(*name)) font = name;
    const auto outlineEnabled = StyleValue("OutlineEnabled", buttonStyle);
    const auto outlineColor = StyleValue("OutlineEffectColor", buttonStyle);
    const auto outlineX = StyleValue("OutlineEffectDistanceX", buttonStyle);
    const auto outlineY = StyleValue("OutlineEffectDistanceY", buttonStyle);

    for (platform::Text* text : CollectInTree<platform::Text>(gameObject(), true)) {
        AddOutline(text, outlineEnabled, outlineColor, outlineX, outlineY);
        if (fontSize > 0) text->fontSize = fontSize;
        if (useConfigColor) text->color = textColor;
        text->bestFit = GetStyleValue(baseStyle + ".{0}.BestFit", buttonStyle, true, text->bestFit);
        text->bestFitMaxSize = text->fontSize;
        if (text->font.empty() || (font && *font != text->font)) text->font = font.value_or(std::string());
        ApplyLanguageTag(languageTag, *text);
    }

    auto* rt = gameObject()->GetComponent<platform::RectTransform>();
    if (!rt) return;
    const float m = SmallerScreenSide();
    if (auto width = Percentage(StyleValue("Width", buttonStyle), "width"); width && overrideWidth) {
        float w = std::trunc(m * *width / 100.0f);
        if (maxWidth >= 1) w = std::min(w, static_cast<float>(maxWidth));
        SetWidth(*rt, w);
    }
    if (auto height = Percentage(StyleValue("Height", buttonStyle), "height"); height && overrideHeight) {
        float h = std::trunc(m * *height / 100.0f);
        if (maxHeight >= 1) h = std::min(h, static_cast<float>(maxHeight));
        SetHeight(*rt, h);
    }
}

void ZorButton::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    std::vector<std::string_view> known{"languageTag", "overrideWidth", "overrideHeight", "useConfigColor",
                                        "applyToChildren", "maxWidth", "maxHeight", "buttonStyle", "imageType"};
    ReadComponentFields(f, known);
    f.Get("languageTag", languageTag);
    f.Get("overrideWidth", overrideWidth);
    f.Get("overrideHeight", overrideHeight);
    f.Get("useConfigColor", useConfigColor);
    f.Get("applyToChildren", applyToChildren);
    f.Get("maxWidth", maxWidth);
    f.Get("maxHeight", maxHeight);
    f.Get("buttonStyle", buttonStyle);
    ReadImageDrawType(f, "imageType", imageType);
    ReportUnknownFields(fields, ctx, known);
}

} // namespace zorbalo
