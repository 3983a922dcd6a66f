// The screens' count-down on game time and the wait on their done flag.
#include "ui/CloseCountDown.h"

#include <utility>

#include "foundation/BooleanObj.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace zorbalo {

platform::Task CloseCountDown::Run(float& secondsTimer, const bool& paused, std::function<void()> atZero) {
    while (true) {
        if (secondsTimer <= 0.0f) {
            if (atZero) atZero();
            co_return;
        }
        if (!paused) secondsTimer -= platform::Time::deltaTime;
        co_await platform::NextFrame{};
    }
}

platform::Task CloseCountDown::WaitForFlag(std::shared_ptr<BooleanObj> flag, platform::ObjectRef screen) {
    if (!flag) co_return;
    while (!flag->Value()) {
        const platform::GameObject* object = screen.Get();
        if (!object || object->IsDestroyed()) co_return;
        co_await platform::NextFrame{};
    }
}

} // namespace zorbalo
