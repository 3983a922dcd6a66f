// A check box: a click flips it, its check mark shows while it is on, and its change goes to its action or its
// named handler with the new state. Toggles of one group are exclusive: switching one on switches the others
// off, and unless the group allows it, the one that is on cannot be switched off by a click.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Selectable.h"

namespace zorbalo::platform {

class Image;
class ToggleGroup;

class Toggle : public Selectable {
public:
    // Shown while the toggle is on.
    ComponentRef<Image> graphic;
    std::function<void(bool)> onValueChanged; // set by code, runs instead of the named handler
    std::string handlerName;                  // "onValueChanged" in a template

    bool isOn() const { return isOn_; }
    // Sets the state; a change is reported (action or handler) unless notify is false.
    void SetIsOn(bool on, bool notify = true);
    // Joins a group (null leaves it); the group's rule is applied at once.
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const;

    // A click or a test's press: flips the toggle when interactable. True when it was interactable.
    bool Press();
    void OnClick(const PointerEvent&) override { Press(); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Reads "isOn", "graphic", "group" ({"$ref"} to a node with a ToggleGroup), "onValueChanged".
    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);

private:
    void ShowGraphic();
    bool isOn_ = false;
    ComponentRef<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // The toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);

private:
    friend class Toggle;
    void Add(Toggle* t);
    void Remove(Toggle* t);
    void TurnedOn(Toggle* t, bool notify);
    std::vector<ComponentRef<Toggle>> toggles_;
};

} // namespace zorbalo::platform
