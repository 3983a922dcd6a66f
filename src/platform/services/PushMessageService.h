// The push-message service: what the platform tells the game about push messages, as two events, a new
// registration token for this device and a message received with its sender. The desktop's form is
// LocalPushMessages, which has no server and so never raises an event by itself.
//
// Handlers are known by the id their subscription returned; each event runs over a copy of its handlers, so a
// handler that unsubscribes itself (or another) while the event runs skips no one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbalo::platform {

class PushMessageService {
public:
    struct ReceivedMessage {
        std::string from; // the sender
        std::string body;
    };
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const ReceivedMessage& message)>;
    using SubscriptionId = int64_t;

    // The service of this device.
    static PushMessageService& Current();

    SubscriptionId SubscribeTokenReceived(TokenHandler handler);
    SubscriptionId SubscribeMessageReceived(MessageHandler handler);
    // Either kind; an id already gone is ignored.
    void Unsubscribe(SubscriptionId id);
    std::size_t SubscriberCount() const { return tokenHandlers_.size() + messageHandlers_.size(); }

protected:
    PushMessageService() = default;
    ~PushMessageService() = default;
    void RaiseTokenReceived(const std::string& token) const;
    void RaiseMessageReceived(const ReceivedMessage& message) const;

private:
    template <class H> struct Entry {
        SubscriptionId id;
        H handler;
    };
    SubscriptionId nextId_ = 1;
    std::vector<Entry<TokenHandler>> tokenHandlers_;
    std::vector<Entry<MessageHandler>> messageHandlers_;
};

// The desktop's form: no server, no events of its own. Tests raise both events through it.
class LocalPushMessages final : public PushMessageService {
public:
    static LocalPushMessages& Instance();

    void RaiseTokenReceivedForTests(const std::string& token) const { RaiseTokenReceived(token); }
    void RaiseMessageReceivedForTests(const ReceivedMessage& message) const { RaiseMessageReceived(message); }
};

} // namespace zorbalo::platform
