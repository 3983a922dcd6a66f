// The drop-down's value, caption and the list it builds while open.
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HandlerHost.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"

namespace zorbalo::platform {
namespace {

RectTransform* Place(GameObject* object, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    auto* rt = object->GetComponent<RectTransform>();
    if (!rt) rt = object->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

} // namespace

void Dropdown::SetValue(int index, bool notify) {
    const int clamped = options.empty() ? -1 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    const bool changed = clamped != value_;
    value_ = clamped;
    RefreshShownValue();
    if (!changed || !notify) return;
    if (onValueChanged) {
        auto action = onValueChanged;
        action(value_);
    } else if (!handlerName.empty()) {
        const std::string name = handlerName;
        DispatchHandler(gameObject(), name, HandlerArgs{gameObject(), value_});
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const bool has = value_ >= 0 && value_ < static_cast<int>(options.size());
    if (Text* caption = captionText.Get()) caption->text = has ? options[static_cast<size_t>(value_)].text : "";
    if (Image* picture = captionImage.Get()) {
        picture->sprite = has ? options[static_cast<size_t>(value_)].image : nullptr;
        picture->enabled = picture->sprite != nullptr;
    }
}

void Dropdown::OnClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty() || !IsInteractable()) return;
    Canvas* canvas = Canvas::TopLevelOf(gameObject());
    if (!canvas) return;
    GameObject* root = canvas->gameObject();
    const CanvasMapping m = Canvas::MappingOf(root);
    const UiRect own = RectTransform::RectOf(gameObject());

    GameObject* blocker = GameObject::Create("Blocker", root);
    Place(blocker, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    blocker->AddComponent<Image>()->color = {0, 0, 0, 0};
    blocker->AddComponent<Button>()->onClick = [self = ComponentRef<Dropdown>(this)] {
        if (Dropdown* d = self.Get()) d->Hide();
    };
    blocker_ = blocker;

    const float rowHeight = itemHeight > 0 ? itemHeight : std::max(own.height, 1.0f);
    const int shown = std::clamp(static_cast<int>(options.size()), 1, std::max(1, maxVisibleItems));
    const float height = rowHeight * static_cast<float>(shown);
    // Below the drop-down when it fits on the canvas, else above it.
    float bottom = own.y - height;
    if (bottom < 0 && own.yMax() + height <= m.height) bottom = own.yMax();
    bottom = std::max(bottom, 0.0f);

    GameObject* list = GameObject::Create("Dropdown List", root);
    Place(list, {0, 0}, {0, 0}, {0, 0}, {own.x, bottom}, {own.width, height});
    auto* panel = list->AddComponent<Image>();
    panel->color = listColor;
    if (!listSprite.empty()) {
        panel->spriteName = listSprite;
        panel->type = ImageType::Sliced;
    }
    list->AddComponent<RectMask>();
    auto* scroll = list->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", list);
    scroll->content = Place(content, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, rowHeight * static_cast<float>(options.size())});

    const Text* caption = captionText.Get();
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i), content);
        Place(item, {0, 1}, {1, 1}, {0.5f, 1}, {0, -rowHeight * static_cast<float>(i)}, {0, rowHeight});
        auto* back = item->AddComponent<Image>();
        back->color = static_cast<int>(i) == value_ ? selectedItemColor : UiColor{0, 0, 0, 0};
        const int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick = [self = ComponentRef<Dropdown>(this), index] {
            if (Dropdown* d = self.Get()) {
                d->Hide();
                d->SetValue(index);
            }
        };
        GameObject* label = GameObject::Create("Item Label", item);
        Place(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {4, 0}, {-16, 0});
        auto* text = label->AddComponent<Text>();
        text->text = options[i].text;
        text->color = itemTextColor;
        text->alignment = TextAnchor::MiddleLeft;
        text->richText = false;
        if (caption) {
            text->font = caption->font;
            text->fontSize = caption->fontSize;
        }
    }
    list_ = list;
    LayoutRebuilder::Rebuild(list);
}

void Dropdown::Hide() {
    GameObject::Destroy(list_.Get());
    GameObject::Destroy(blocker_.Get());
    list_ = {};
    blocker_ = {};
}

void Dropdown::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    ReadSelectable(json, ctx);
    TemplateFields f(json, ctx);
    std::vector<std::string> texts;
    f.Get("options", texts);
    for (const std::string& t : texts)
        options.push_back({t, nullptr});
    f.Get("value", value_);
    f.Ref("captionText", captionText);
    f.Ref("captionImage", captionImage);
    f.Get("onValueChanged", handlerName);
    f.Get("listSprite", listSprite);
    f.Get("listColor", listColor);
    f.Get("itemTextColor", itemTextColor);
    f.Get("selectedItemColor", selectedItemColor);
    f.Get("itemHeight", itemHeight);
    f.Get("maxVisibleItems", maxVisibleItems);
    ctx.AfterBuild([this] { SetValue(value_, false); });
}

} // namespace zorbalo::platform
