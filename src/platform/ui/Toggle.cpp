// Toggles, their check mark, their change reports and their groups.
#include "platform/ui/Toggle.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/HandlerHost.h"
#include "platform/ui/Image.h"
#include "platform/ui/Template.h"

namespace zorbalo::platform {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) {
        ShowGraphic();
        return;
    }
    isOn_ = on;
    ShowGraphic();
    if (on)
        if (ToggleGroup* g = group_.Get()) g->TurnedOn(this, notify);
    if (!notify) return;
    if (onValueChanged) {
        auto action = onValueChanged;
        action(on);
    } else if (!handlerName.empty()) {
        const std::string name = handlerName;
        DispatchHandler(gameObject(), name, HandlerArgs{gameObject(), on});
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Remove(this);
    group_ = group;
    if (group) {
        group->Add(this);
        if (isOn_) group->TurnedOn(this, false);
    }
}

ToggleGroup* Toggle::group() const {
    return group_.Get();
}

bool Toggle::Press() {
    if (!IsInteractable()) return false;
    ToggleGroup* g = group_.Get();
    if (isOn_ && g && !g->allowSwitchOff) return true; // the group keeps one on
    SetIsOn(!isOn_);
    return true;
}

void Toggle::Start() {
    ShowGraphic();
}

void Toggle::Update() {
    Selectable::Update();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Remove(this);
}

void Toggle::ShowGraphic() {
    if (Image* mark = graphic.Get()) mark->enabled = isOn_;
}

void Toggle::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    ReadSelectable(json, ctx);
    TemplateFields f(json, ctx);
    f.Get("isOn", isOn_);
    f.Ref("graphic", graphic);
    f.Get("onValueChanged", handlerName);
    if (const nlohmann::json* g = f.Find("group"))
        ctx.OnRef(*g, [this, &ctx](GameObject* target) {
            if (auto* group = target->GetComponent<ToggleGroup>())
                SetGroup(group);
            else
                ctx.ErrorAt(gameObject(), "Toggle.group refers to \"" + target->name + "\", which has no ToggleGroup");
        });
    ctx.AfterBuild([this] { ShowGraphic(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& ref : toggles_)
        if (Toggle* t = ref.Get(); t && t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : ActiveToggles())
        t->SetIsOn(false, notify);
}

void ToggleGroup::Add(Toggle* t) {
    std::erase_if(toggles_, [](const auto& ref) { return !ref.Alive(); });
    for (const auto& ref : toggles_)
        if (ref.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::Remove(Toggle* t) {
    std::erase_if(toggles_, [t](const auto& ref) { return !ref.Alive() || ref.Get() == t; });
}

void ToggleGroup::TurnedOn(Toggle* on, bool notify) {
    for (Toggle* t : ActiveToggles())
        if (t != on) t->SetIsOn(false, notify);
}

void ToggleGroup::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    TemplateFields(json, ctx).Get("allowSwitchOff", allowSwitchOff);
}

} // namespace zorbalo::platform
