// Push messages: the component that connects the game to the platform's push-message service and only logs
// what arrives. Nothing is shown to the player, and the registration token itself is never written anywhere.
#pragma once

#include "platform/engine/Component.h"
#include "platform/services/PushMessageService.h"

namespace zorbalo {

class NotificationController : public platform::Component {
public:
    // Kept across scene loads, so that messages are heard for the whole run.
    void Awake() override;
    // Subscribes to the service's two events before the first frame.
    void Start() override;
    void OnDestroy() override;

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessageService::ReceivedMessage& message);

private:
    platform::PushMessageService::SubscriptionId tokenSubscription_ = 0;
    platform::PushMessageService::SubscriptionId messageSubscription_ = 0;
};

} // namespace zorbalo
