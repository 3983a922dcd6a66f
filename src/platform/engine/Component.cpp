// Component's link to the task machinery.
#include "platform/engine/Component.h"

namespace zorbalo::platform {

TaskRef Component::StartCoroutine(Task task, std::string_view name, CallSite where) {
    return StartTask(gameObject_, std::move(task), name, where);
}

} // namespace zorbalo::platform
