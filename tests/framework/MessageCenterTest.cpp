/*
 * Checks the delivery of messages by type. Small listeners append their letter to a shared
 * journal, so the string returned by a send shows who heard it and in which order. A listener can
 * also run an action while it is being called, which is how changes to the list during a dispatch
 * are tested.
 */
#include "framework/messages/MessageCenter.h"

#include "support/WorldTest.h"

namespace Game {
namespace {

class Messages : public WorldTest {
protected:
    struct Ear : Object {
        Ear(std::string& journal, char letter) : heard(journal), mark(letter) {}

        void Hear(const MessageEvent& /*message*/) {
            heard += mark;
            if (andThen) {
                andThen();
            }
        }

        // Built anew for each call, yet it still removes an earlier registration: owner and method
        // identify a listener.
        MessageCenter::Listener Listener() { return {this, &Ear::Hear}; }

        std::string& heard;
        char mark;
        Action andThen;
    };

    std::string Send() {
        MessageEvent::SendMsg("news");
        return std::exchange(heard, {});
    }

    MessageCenter& center = *MessageCenter::Instance();
    std::string heard;
    Ear a{heard, 'a'};
    Ear b{heard, 'b'};
    Ear c{heard, 'c'};
    Ear d{heard, 'd'};
};

TEST_F(Messages, ListenersRunByPriorityOnceEachAndTheGlobalOnesLast) {
    center.AddGlobalListener("news", a.Listener(), 99);
    center.AddListener("news", a.Listener(), 5);
    center.AddListener("news", b.Listener());
    center.AddListener("news", c.Listener(), 5);
    center.AddListener("news", d.Listener(), 10);
    // A repeated registration is ignored, so b keeps its place at the default priority.
    center.AddListener("news", b.Listener(), 20);
    // Higher priorities come first and equal ones in order of registration: d 10, a 5, c 5, then
    // b. The global a is last despite its 99.
    EXPECT_EQ(Send(), "dacba");
    c.Expire();
    EXPECT_EQ(Send(), "daba");
    center.RemoveAllListener();
    EXPECT_EQ(Send(), "a");
}

TEST_F(Messages, ChangingTheListDuringADispatchSkipsNobodyElse) {
    for (Ear* ear : {&a, &b, &c}) {
        center.AddListener("news", ear->Listener());
    }
    a.andThen = [this] {
        center.RemoveListener("news", a.Listener());
        center.RemoveListener("news", c.Listener());
        center.AddListener("news", d.Listener(), 1);
    };
    // c is removed before its turn and stays silent; d is added too late for this round and leads
    // the next.
    EXPECT_EQ(Send(), "ab");
    EXPECT_EQ(Send(), "db");
}

TEST(MessageEvent, ItNeedsATypeAndItsBagIgnoresEmptyKeys) {
    EXPECT_THROW(MessageEvent(""), std::invalid_argument);
    const MessageEvent message("news", nullptr, {}, {{"", 1}, {"des", "text"}, {"id", 2}});
    EXPECT_EQ(std::distance(message.begin(), message.end()), 2);
    EXPECT_EQ(message.Get<std::string>("des"), "text");
    // Values are not converted: an int read as a bool gives nothing.
    EXPECT_EQ(message.Get<bool>("id"), std::nullopt);
}

} // namespace
} // namespace Game
