// Stand-in until the online services are built: the object claims its instance, and the online check reports
// that there is no connection, so that nothing in the game tries to reach the server. The address builders are
// not defined yet.
#include "online/ZorbaloUrlManager.h"

#include "foundation/BooleanObj.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Singleton.h"
#include "platform/log/Log.h"

namespace zorbalo {

void UrlManager::Awake() {
    if (!platform::ClaimSingleton(this, instance)) return;
    platform::GameObject::DontDestroyOnLoad(gameObject());
}

void UrlManager::OnDestroy() { platform::ReleaseSingleton(this, instance); }

platform::Task UrlManager::CheckConnectionToMasterServer(std::shared_ptr<BooleanObj>) { co_await platform::NextFrame{}; }

void ZorbaloUrlManager::Awake() {
    if (!platform::ClaimSingleton(this, instance)) return;
    platform::GameObject::DontDestroyOnLoad(gameObject());
}

void ZorbaloUrlManager::OnDestroy() { platform::ReleaseSingleton(this, instance); }

platform::Task ZorbaloUrlManager::CheckConnectionToMasterServer(std::shared_ptr<BooleanObj> canConnect) {
    platform::Log::Info("ZorbaloUrlManager.CheckConnectionToMasterServer: stand-in, no connection");
    if (canConnect) canConnect->Value(false);
    co_await platform::NextFrame{};
}

} // namespace zorbalo
