// The push-message log lines.
#include "online/NotificationController.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace zorbalo {

void NotificationController::Awake() { platform::GameObject::DontDestroyOnLoad(gameObject()); }

// Both handlers capture this, so the two ids are kept for OnDestroy: a subscription left in place
// would call into a destroyed component. The service is looked up again there rather than stored,
// so the ids are the only link between the two methods.
void NotificationController::Start() {
    platform::PushMessageService& service = platform::PushMessageService::Current();
    tokenSubscription_ = service.SubscribeTokenReceived([this](const std::string& token) { OnTokenReceived(token); });
    messageSubscription_ = service.SubscribeMessageReceived(
        [this](const platform::PushMessageService::ReceivedMessage& message) { OnMessageReceived(message); });
}

void NotificationController::OnDestroy() {
    platform::PushMessageService& service = platform::PushMessageService::Current();
    service.Unsubscribe(tokenSubscription_);
    service.Unsubscribe(messageSubscription_);
}

void NotificationController::OnTokenReceived(const std::string&) {
    // The token identifies this device to the sender: it stays out of every log.
    platform::Log::Debug("Received Registration Token: ");
}

void NotificationController::OnMessageReceived(const platform::PushMessageService::ReceivedMessage& message) {
    // Only the sender goes into the log; nothing else of the message is read.
    platform::Log::Debug("Received a new message from: " + message.from);
}

} // namespace zorbalo
