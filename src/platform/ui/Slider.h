// A slider and a scrollbar: a value that the pointer sets by pressing and dragging along the element, shown by
// a fill and a handle whose anchors follow the value. Changes go to the element's action or named handler.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Selectable.h"

namespace zorbalo::platform {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    // The fill grows from the start to the value; the handle sits at the value. The pointer is measured along
    // the handle's parent ("Handle Slide Area"), or the slider itself without a handle.
    ComponentRef<RectTransform> fillRect;
    ComponentRef<RectTransform> handleRect;
    std::function<void(float)> onValueChanged; // set by code, runs instead of the named handler
    std::string handlerName;                   // "onValueChanged" in a template

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); a change is reported unless notify is false.
    void SetValue(float v, bool notify = true);
    // 0 at minValue, 1 at maxValue (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float n, bool notify = true);

    bool CatchesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void Start() override { UpdateVisuals(); }

    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);

private:
    void SetFromPointer(Vec2 position);
    void UpdateVisuals();
    float value_ = 0.0f;
};

class Scrollbar : public Selectable {
public:
    SliderDirection direction = SliderDirection::BottomToTop;
    // The handle's share of the track, in [0, 1].
    float size = 0.2f;
    // 0 or 1: free; from 2 the value snaps to that many steps.
    int numberOfSteps = 0;
    ComponentRef<RectTransform> handleRect;
    std::function<void(float)> onValueChanged;
    std::string handlerName;

    float value() const { return value_; }
    void SetValue(float v, bool notify = true);
    void SetSize(float s);

    bool CatchesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void Start() override { UpdateVisuals(); }

    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);

private:
    void UpdateVisuals();
    float value_ = 0.0f;
    float grabOffset_ = 0.0f; // where on the handle the press took it, as a share of the track
};

} // namespace zorbalo::platform
