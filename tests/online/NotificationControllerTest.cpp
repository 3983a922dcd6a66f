// Push messages are only logged: the two lines as the game writes them, never the registration token in any log,
// and nothing heard once the controller is gone.
#include "online/NotificationController.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/TempFolder.h"
#include "support/UiHarness.h"

namespace zorbalo::testing {
namespace {

using platform::LocalPushMessages;

TEST(NotificationController, LogsBothEventsAndNeverTheToken) {
    // The test changes three things that Log shares across the process: its levels, its files and
    // its listener. All three are given back at the end, so a test that runs later in the same
    // process does not inherit them.
    UiHarness harness;
    platform::testing::TempFolder folder;
    const platform::LogLevels levels = platform::Log::Levels();
    platform::Log::SetLevels({platform::LogLevel::Breadcrumb, platform::LogLevel::Debug});
    platform::Log::OpenFiles(folder.Path());
    std::vector<std::string> lines;
    // The listener holds the local lines by reference and must not outlive this test. SetListener
    // returns the one it replaces, which is kept here and put back at the end.
    auto previous = platform::Log::SetListener(
        [&](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });

    platform::GameObject* object = platform::GameObject::Create("NotificationController");
    object->AddComponent<NotificationController>();
    harness.RunFrames(1); // subscribes before its first frame
    const std::string token = "dGVzdC10b2tlbi1mb3ItdGhpcy1kZXZpY2U";
    LocalPushMessages::Instance().RaiseTokenReceivedForTests(token);
    LocalPushMessages::Instance().RaiseMessageReceivedForTests({"Zorbalo Team", "Season 3 starts"});
    // Comparing the whole list checks number and order as well as wording. The first line ends
    // right after the colon and its blank, so a token appended to it would fail here.
    EXPECT_EQ(lines, (std::vector<std::string>{"Received Registration Token: ",
                                               "Received a new message from: Zorbalo Team"}));

    // Gone, it hears nothing more.
    platform::GameObject::Destroy(object);
    harness.RunFrames(1);
    // Cleared after the frame, so anything logged while the object went away does not count as an
    // answer to the two events raised next.
    lines.clear();
    LocalPushMessages::Instance().RaiseTokenReceivedForTests(token);
    LocalPushMessages::Instance().RaiseMessageReceivedForTests({"Zorbalo Team", ""});
    EXPECT_TRUE(lines.empty());
    // Checked besides the empty log, because a handler that stayed subscribed but logged nothing
    // would pass the line above.
    EXPECT_EQ(LocalPushMessages::Instance().SubscriberCount(), 0u);

    // The files are closed before they are read back below, so the search runs over finished logs.
    platform::Log::CloseFiles();
    platform::Log::SetListener(std::move(previous));
    platform::Log::SetLevels(levels);
    for (const char* name : {"zorbalo.log", "breadcrumbs.log"}) {
        // A file that cannot be read counts as empty text. That alone would pass the search for
        // the token, so zorbalo.log must also hold the message line, which proves that logging did
        // reach the file.
        const std::string text = platform::ReadWholeFile(folder / name).value_or("");
        EXPECT_EQ(text.find(token), std::string::npos) << name << ": " << text;
        if (std::string_view(name) == "zorbalo.log") {
            EXPECT_NE(text.find("Received a new message from: Zorbalo Team"), std::string::npos) << text;
        }
    }
}

// The service runs each event over a copy of its handlers: one that unsubscribes itself skips no one.
TEST(PushMessageService, AHandlerThatUnsubscribesItselfDoesNotSkipTheNext) {
    auto& service = LocalPushMessages::Instance();
    std::vector<std::string> heard;
    // Declared before the subscription because the handler captures it by reference: the id is
    // known only once SubscribeMessageReceived has returned, and the handler reads it later, when
    // the first message comes.
    platform::PushMessageService::SubscriptionId first = 0;
    first = service.SubscribeMessageReceived([&](const auto& m) {
        heard.push_back("first " + m.from);
        service.Unsubscribe(first);
    });
    const auto second = service.SubscribeMessageReceived([&](const auto& m) { heard.push_back("second " + m.from); });
    const auto token = service.SubscribeTokenReceived([&](const std::string&) { heard.push_back("token"); });
    service.RaiseMessageReceivedForTests({"A", ""});
    service.RaiseMessageReceivedForTests({"B", ""});
    service.RaiseTokenReceivedForTests("t");
    // "A" reaches both handlers although the first one unsubscribes while it is being delivered.
    // "B" then reaches only the second, and the token event only the handler of its own kind.
    EXPECT_EQ(heard, (std::vector<std::string>{"first A", "second A", "second B", "token"}));
    service.Unsubscribe(second);
    service.Unsubscribe(token);
    // The instance is shared with other tests and these handlers refer to the local heard, so none
    // may remain. Zero after two calls also shows that the first handler's own removal took
    // effect.
    EXPECT_EQ(service.SubscriberCount(), 0u);
}

} // namespace
} // namespace zorbalo::testing
