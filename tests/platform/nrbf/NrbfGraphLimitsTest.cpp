// What the writer refuses because its reader would (links nobody in the message owns, none where a link
// is required, bad enumeration values and texts, owning cycles and chains too deep), and a chain of
// 100,000 objects linked by non-owning references written and read on a small thread stack.
#include <pthread.h>

#include <functional>

#include <gtest/gtest.h>

#include "platform/nrbf/NrbfTestClasses.h"

using namespace zorbalo::platform;
using namespace nrbftest;

namespace {

// Writes value and expects a refusal containing error, with nothing appended.
void ExpectRefused(const auto& value, const std::string& error) {
    std::vector<uint8_t> out{1, 2, 3};
    const NrbfResult r = NrbfWriter(Table()).Write(out, value);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find(error), std::string::npos) << r.error;
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3}));
}

// Runs body on a thread with a 256 KiB stack.
void OnSmallStack(const std::function<void()>& body) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t thread;
    auto run = [](void* arg) -> void* {
        (*static_cast<const std::function<void()>*>(arg))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&body)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

// Releases an owning chain link by link, without the recursion its destructor would take.
void Dismantle(std::shared_ptr<Link> head) {
    while (head) head = std::exchange(head->next, nullptr);
}

} // namespace

TEST(NrbfGraphLimits, WriterRefusesWhatItsReaderWould) {
    auto node = std::make_shared<Node>();
    auto outside = std::make_shared<Node>();
    node->peer = outside;
    ExpectRefused(node, "member peer links to an object that no owning link of the message holds");

    ExpectRefused(std::make_shared<Parent>(), "member child is none, which it may not be");

    auto badEnum = std::make_shared<Node>();
    badEnum->colour = static_cast<Colour>(7);
    ExpectRefused(badEnum, "member colour holds 7");

    auto badText = std::make_shared<Node>();
    badText->name = "\xC3\x28";
    ExpectRefused(badText, "not valid UTF-8");

    auto a = std::make_shared<Link>();
    auto b = std::make_shared<Link>();
    a->next = b;
    b->next = a;
    ExpectRefused(a, "cycle of owning links");
    b->next.reset();
}

TEST(NrbfGraphLimits, OwningChainsDeeperThanTheLimitAreNotWritten) {
    auto head = std::make_shared<Link>();
    auto tail = head;
    for (int i = 1; i < kNrbfMaxOwningDepth; ++i) tail = tail->next = std::make_shared<Link>();
    std::vector<uint8_t> out;
    EXPECT_TRUE(NrbfWriter(Table()).Write(out, head));
    for (int i = kNrbfMaxOwningDepth; i < 100000; ++i) tail = tail->next = std::make_shared<Link>();
    OnSmallStack([&] { ExpectRefused(head, "deeper than 64 objects"); });
    Dismantle(head);
}

TEST(NrbfGraphLimits, AHundredThousandNonOwningLinksOnASmallStack) {
    constexpr int n = 100000;
    OnSmallStack([&] {
        auto list = std::make_shared<NodeList>();
        for (int i = 0; i < n; ++i) {
            auto link = std::make_shared<Link>();
            link->objID = i;
            if (i) link->prev = std::static_pointer_cast<Link>(list->items.back());
            list->items.push_back(link);
        }
        std::vector<uint8_t> bytes;
        const NrbfResult written = NrbfWriter(Table()).Write(bytes, list);
        ASSERT_TRUE(written) << written.error;
        std::shared_ptr<NodeList> back;
        size_t offset = 0;
        const NrbfResult read = NrbfReader(Table()).Read(bytes, offset, back);
        ASSERT_TRUE(read) << read.error;
        ASSERT_EQ(back->items.size(), static_cast<size_t>(n));
        const auto last = std::static_pointer_cast<Link>(back->items.back());
        EXPECT_EQ(last->objID, n - 1);
        EXPECT_EQ(last->prev.lock(), back->items[n - 2]);
        EXPECT_TRUE(std::static_pointer_cast<Link>(back->items.front())->prev.expired());
    });
}
