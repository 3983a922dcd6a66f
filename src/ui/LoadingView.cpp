// The loading overlay and its picture animation.
#include "ui/LoadingView.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "ui/TextLabelID.h"

namespace zorbalo {

// Shows the overlay, optionally with the caller's text, and runs its pictures in a loop.
// ReadTemplate loads the sprites beforehand; Initialize then sets the text, activates the object
// and starts PlayAnimation, which moves on one picture per frame. The coroutine and the template
// reader share animationSprites.
void LoadingView::Initialize(std::optional<std::string> text) {
    ResetView();
    CheckCurrentLayoutGroup();
    ZorView::Update();
    if (text) {
        TextLabelID* label = myTextLabelID.Get();
        // The label is searched for below the description when the template names none. The text
        // is replaced only if both are found.
        if (!label && description) label = description->gameObject()->GetComponentInChildren<TextLabelID>(true);
        if (label && description) {
            label->labelID.clear();
            description->text = *text;
        }
    }
    gameObject()->SetActive(true);
    StartCoroutine(PlayAnimation(), "LoadingView.PlayAnimation");
}

platform::Task LoadingView::PlayAnimation() {
    // This check also protects the loop below, which indexes the list and takes a remainder by its
    // size.
    if (animationSprites.empty()) {
        // Nothing to show: the picture element goes dark instead of showing an empty box.
        if (platform::Image* picture = icon.Get()) {
            picture->sprite = nullptr;
            picture->enabled = false;
        }
        co_return;
    }
    currentIndex_ = 0;
    for (;;) {
        if (platform::Image* picture = icon.Get()) picture->sprite = animationSprites[currentIndex_];
        co_await platform::NextFrame{};
        // Wraps at the end: three pictures give 0, 1, 2, 0.
        currentIndex_ = (currentIndex_ + 1) % animationSprites.size();
    }
}

void LoadingView::Update() {
    CheckCurrentLayoutGroup();
    ZorView::Update();
}

void LoadingView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("description", description);
    f.Ref("icon", icon);
    f.Ref("myTextLabelID", myTextLabelID);
    ReportUnknownFields(fields, ctx, {"description", "icon", "myTextLabelID", "animationSprites"});
    std::vector<std::string> names;
    f.Get("animationSprites", names);
    animationSprites.clear();
    for (const std::string& name : names) {
        // A picture that fails to load is reported and left out, so the list holds no null entries
        // and the others keep their order.
        if (auto sprite = platform::Resources::LoadSprite(name)) {
            animationSprites.push_back(std::move(sprite));
        } else {
            ctx.Error("animationSprites: no picture \"" + name + "\"");
        }
    }
}

} // namespace zorbalo
