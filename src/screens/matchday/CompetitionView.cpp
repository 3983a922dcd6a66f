// The competition screens' count-down, the controller's wait on their back flag, and their shared list helpers.
#include "screens/matchday/CompetitionView.h"

#include <string>

#include "foundation/BooleanObj.h"
#include "foundation/Util.h"
#include "model/Coach.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "world/DataManager.h"

namespace zorbalo {

using platform::GameObject;

CompetitionView::CompetitionView() : backPressed(std::make_shared<BooleanObj>(false)) {}

void CompetitionView::StartTimeToClose(float seconds) {
    secondsToClose = seconds;
    secondsTimer = seconds;
    if (seconds > 0.0f && timeToClose_.IsDone())
        timeToClose_ = StartCoroutine(TimeToClose(), gameObject()->name + ".TimeToClose");
}

platform::Task CompetitionView::TimeToClose() {
    while (true) {
        if (secondsTimer <= 0.0f) {
            TimeIsUp();
            co_return;
        }
        if (!pauseTimer) secondsTimer -= platform::Time::deltaTime;
        co_await platform::NextFrame{};
    }
}

void CompetitionView::RestartOnPointerPress() {
    if (platform::Input::primaryPointerDown) secondsTimer = secondsToClose;
}

platform::Task CompetitionView::WaitForInput(std::shared_ptr<BooleanObj> flag, platform::ObjectRef screen) {
    if (!flag) co_return;
    while (!flag->Value()) {
        // A screen taken away some other way (a scene load, its owner) will never set the flag.
        const GameObject* object = screen.Get();
        if (!object || object->IsDestroyed()) co_return;
        co_await platform::NextFrame{};
    }
}

void CompetitionView::DestroyRows(GameObject* parent) {
    if (!parent) return;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (GameObject* child = parent->Child(i); child && !child->IsDestroyed()) GameObject::Destroy(child);
}

void CompetitionView::SetCoachName(platform::Text* text, const Coach* coach) {
    if (!text) return;
    text->text = coach ? coach->Name() : std::string();
    if (coach)
        text->color = coach->GetCoachTextColor();
    else if (DataManager::instance)
        text->color = DataManager::instance->COLOR_COACH_STANDARD;
}

void CompetitionView::SetNumber(const GameObject* row, std::string_view child, int value) {
    if (platform::Text* text = Util::GetGameObjectText(row, child)) text->text = std::to_string(value);
}

} // namespace zorbalo
