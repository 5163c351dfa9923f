// The multicast event: what a raise calls when handlers change the event, or raise it again, while it runs.
#include <gtest/gtest.h>

#include <string>

#include "game/audio/Event.h"

namespace {

struct Listeners {
    game::Event<int> event;
    std::string calls;

    void A(int n) {
        calls += "a" + std::to_string(n) + " ";
        if (n != 1) return;
        event.Add(game::Event<int>::Handler(this, &Listeners::C));
        event.Invoke(2);  // raised again from inside a handler
    }
    void B(int n) {
        calls += "b" + std::to_string(n) + " ";
        if (n == 1) event.Remove(game::Event<int>::Handler(this, &Listeners::A));
    }
    void C(int n) { calls += "c" + std::to_string(n) + " "; }
};

TEST(EventTest, ARaiseCallsTheHandlersOfItsStartAndAnInnerRaiseThoseOfItsOwn) {
    Listeners l;
    l.event.Add(game::Event<int>::Handler(&l, &Listeners::A));
    l.event.Add(game::Event<int>::Handler(&l, &Listeners::B));
    l.event.Invoke(1);
    // The inner raise sees C, added just before it; the outer one goes on with A and B only.
    EXPECT_EQ(l.calls, "a1 a2 b2 c2 b1 ");
    l.calls.clear();
    l.event.Invoke(3);  // A was removed during the first raise
    EXPECT_EQ(l.calls, "b3 c3 ");
}

}  // namespace
