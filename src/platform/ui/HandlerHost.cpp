// Sending a handler name up the tree to the component that runs it.
#include "platform/ui/HandlerHost.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace zorbalo::platform {

bool DispatchHandler(GameObject* from, std::string_view name, const HandlerArgs& args) {
    if (name.empty() || !from) return false;
    for (GameObject* o = from; o; o = o->parent()) {
        for (int i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (!c->enabled) continue;
            if (auto* host = dynamic_cast<HandlerHost*>(c); host && host->InvokeHandler(name, args)) return true;
        }
    }
    Log::Warningf("No handler \"{}\" for \"{}\": nothing above it answers that name", name, from->name);
    return false;
}

} // namespace zorbalo::platform
