// The push-message events and the desktop's form of the service.
#include "platform/services/PushMessageService.h"

#include <algorithm>
#include <utility>

namespace zorbalo::platform {

PushMessageService& PushMessageService::Current() { return LocalPushMessages::Instance(); }

LocalPushMessages& LocalPushMessages::Instance() {
    static LocalPushMessages service;
    return service;
}

PushMessageService::SubscriptionId PushMessageService::SubscribeTokenReceived(TokenHandler handler) {
    tokenHandlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
}

PushMessageService::SubscriptionId PushMessageService::SubscribeMessageReceived(MessageHandler handler) {
    messageHandlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
}

void PushMessageService::Unsubscribe(SubscriptionId id) {
    std::erase_if(tokenHandlers_, [id](const auto& e) { return e.id == id; });
    std::erase_if(messageHandlers_, [id](const auto& e) { return e.id == id; });
}

void PushMessageService::RaiseTokenReceived(const std::string& token) const {
    const auto copy = tokenHandlers_;
    for (const auto& e : copy)
        if (e.handler) e.handler(token);
}

void PushMessageService::RaiseMessageReceived(const ReceivedMessage& message) const {
    const auto copy = messageHandlers_;
    for (const auto& e : copy)
        if (e.handler) e.handler(message);
}

} // namespace zorbalo::platform
