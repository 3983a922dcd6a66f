// Util's lookups of a template's named parts, the two screen-size queries of the layout code, and the cache
// of sprites and font faces by name that the styled screen elements ask again and again.
#include <exception>
#include <stdexcept>

#include "foundation/Tuple.h"
#include "foundation/Util.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zorbalo {

using platform::GameObject;

Dictionary2<Util::ResourceType, std::string, std::shared_ptr<platform::Resource>> Util::resourceDictionary;

namespace {

GameObject* Child(const GameObject* obj, std::string_view name) {
    return obj ? obj->FindPath(name) : nullptr;
}

template <class T> T* ChildElement(const GameObject* obj, std::string_view name) {
    const GameObject* child = Child(obj, name);
    return child ? child->GetComponent<T>() : nullptr;
}

// The controller's canvas when there is one, else the start menu's.
GameObject* ScreenCanvas() {
    if (GameObject* canvas = platform::Engine::Find("_Canvas")) return canvas;
    if (GameObject* canvas = platform::Engine::Find("Canvas")) return canvas;
    throw std::runtime_error("there is no object named \"_Canvas\" or \"Canvas\"");
}

} // namespace

platform::Text* Util::GetGameObjectText(const GameObject* obj, std::string_view name) {
    return ChildElement<platform::Text>(obj, name);
}

platform::Image* Util::GetGameObjectImage(const GameObject* obj, std::string_view name) {
    return ChildElement<platform::Image>(obj, name);
}

platform::Button* Util::GetGameObjectButton(const GameObject* obj, std::string_view name) {
    return ChildElement<platform::Button>(obj, name);
}

platform::InputField* Util::GetGameObjectInputField(const GameObject* obj, std::string_view name) {
    return ChildElement<platform::InputField>(obj, name);
}

GameObject* Util::GetGameObject(const GameObject* obj, std::string_view name) {
    return Child(obj, name);
}

platform::Component* Util::GetComponent(const GameObject* obj, std::string_view name) {
    const GameObject* child = Child(obj, name);
    return child ? child->ComponentAt(0) : nullptr;
}

void Util::SetGameObjectActive(const GameObject* obj, std::string_view name, bool setActive) {
    if (GameObject* child = Child(obj, name)) child->SetActive(setActive);
}

void Util::SetGameObjectText(const GameObject* obj, std::string_view name, std::string_view newText) {
    if (platform::Text* text = GetGameObjectText(obj, name)) text->text = std::string(newText);
}

float Util::GetScreenWidth() {
    try {
        const GameObject* canvas = ScreenCanvas();
        if (!canvas->GetComponent<platform::Canvas>() && !canvas->GetComponent<platform::RectTransform>())
            throw std::runtime_error("\"" + canvas->name + "\" has no rectangle");
        return platform::RectTransform::RectOf(canvas).width;
    } catch (const std::exception& e) {
        platform::Log::Errorf("Utils.GetScreenWidth() Error: {}", e.what());
        return 0;
    }
}

float Util::GetScreenHeight() {
    try {
        const GameObject* object = ScreenCanvas();
        const auto* canvas = object->GetComponent<platform::Canvas>();
        if (!canvas) throw std::runtime_error("\"" + object->name + "\" has no canvas");
        return canvas->referenceResolution.height;
    } catch (const std::exception& e) {
        platform::Log::Errorf("Utils.GetScreenHeight() Error: {}", e.what());
        return 0;
    }
}

std::shared_ptr<platform::Resource> Util::LoadSprite(ResourceType resourceType,
                                                     const std::string& resourceName) {
    auto found = resourceDictionary.find({resourceType, resourceName});
    if (found != resourceDictionary.end()) return found->second;
    std::shared_ptr<platform::Resource> loaded;
    switch (resourceType) {
    case ResourceType::Sprite:
        loaded = platform::Resources::LoadSprite(resourceName);
        break;
    case ResourceType::Font:
        loaded = platform::Resources::LoadFontFace(resourceName);
        break;
    case ResourceType::Image:
        break; // nothing is loaded as an image
    }
    // A missing resource is not remembered: it is looked for again next time (and logged only once).
    if (loaded) resourceDictionary.Add(resourceType, resourceName, loaded);
    return loaded;
}

std::shared_ptr<platform::Sprite> Util::LoadSprite(const std::string& resourceName) {
    return std::dynamic_pointer_cast<platform::Sprite>(LoadSprite(ResourceType::Sprite, resourceName));
}

std::shared_ptr<platform::FontFace> Util::LoadFont(const std::string& resourceName) {
    return std::dynamic_pointer_cast<platform::FontFace>(LoadSprite(ResourceType::Font, resourceName));
}

void Util::ResetText(platform::Text* text, bool deleteFontCharacterInfo) {
    // Texts are rasterised afresh whenever their font or content changes, so there is no glyph cache to
    // reset.
    (void)text;
    (void)deleteFontCharacterInfo;
}

} // namespace zorbalo
