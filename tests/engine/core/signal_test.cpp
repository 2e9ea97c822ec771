// Multicast events: order, snapshot on raise, removal during a raise, RAII connections, owner-bound
// subscriptions.
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"

using namespace engine;

namespace {
using Calls = std::vector<std::string>;
std::string Tagged(const char* tag, int n) {
    std::string s = tag;
    s += std::to_string(n);
    return s;
}
}  // namespace

TEST(Signal, ListenersRunInTheOrderTheyWereAdded) {
    Signal<int> s;
    Calls calls;
    // The connections are kept in locals because a Connection that goes out of scope takes its
    // listener with it; dropped here, nothing would be called.
    auto a = s.Connect([&](int v) { calls.push_back(Tagged("a", v)); });
    auto b = s.Connect([&](int v) { calls.push_back(Tagged("b", v)); });
    auto c = s.Connect([&](int v) { calls.push_back(Tagged("c", v)); });
    s.Raise(1);
    s(2);
    EXPECT_EQ(calls, (Calls{"a1", "b1", "c1", "a2", "b2", "c2"}));
    EXPECT_EQ(s.ListenerCount(), 3u);
}

TEST(Signal, RaisingWithNoListenersDoesNothing) {
    Signal<> s;
    s.Raise();
    Signal<const std::string&> t;
    t.Raise("x");
    EXPECT_EQ(s.ListenerCount(), 0u);
}

TEST(Signal, TheSameListenerTwiceIsCalledTwice) {
    Signal<> s;
    int n = 0;
    auto f = [&] { ++n; };
    auto a = s.Connect(f);
    auto b = s.Connect(f);
    s.Raise();
    EXPECT_EQ(n, 2);
    a.Disconnect();
    s.Raise();
    EXPECT_EQ(n, 3);
}

namespace {
// What listener "a" does to the others during a raise, and who is called in that raise and in the next one.
struct DuringRaise {
    const char* name;
    // Runs once, inside listener "a"; conns holds the connections of a, b and c at indexes 0, 1
    // and 2.
    std::function<void(Signal<>& s, std::vector<std::optional<Connection>>& conns, Calls& calls)> act;
    Calls thisRaise;
    Calls nextRaise;
};
}  // namespace

// The cases show two ways to end a subscription in the middle of a raise. Disconnect and
// DisconnectAll count from the next raise, so b still runs in this one; destroying the Connection
// object works at once, so b is skipped although the raise has begun. A listener added meanwhile
// waits for the next raise.
TEST(Signal, ARaiseWorksOnASnapshotOfItsListeners) {
    const DuringRaise cases[] = {
        {"a removes b",
         [](Signal<>&, auto& conns, Calls&) { conns[1]->Disconnect(); },
         {"a", "b", "c"},
         {"a", "c"}},
        {"a removes itself",
         [](Signal<>&, auto& conns, Calls&) { conns[0]->Disconnect(); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"a removes everyone", [](Signal<>& s, auto&, Calls&) { s.DisconnectAll(); }, {"a", "b", "c"}, {}},
        {"a adds d",
         [](Signal<>& s, auto& conns, Calls& calls) {
             // The new connection is stored in conns, since a temporary would disconnect d at the
             // end of the statement and the next raise would miss it.
             if (conns.size() == 3) conns.emplace_back(s.Connect([&calls] { calls.push_back("d"); }));
         },
         {"a", "b", "c"},
         {"a", "b", "c", "d"}},
        {"a destroys b's subscriber",
         [](Signal<>&, auto& conns, Calls&) { conns[1].reset(); },
         {"a", "c"},
         {"a", "c"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Signal<> s;
        Calls calls;
        std::vector<std::optional<Connection>> conns;
        // Limits the action to the first raise, so the second one only shows what it left behind.
        bool acted = false;
        conns.emplace_back(s.Connect([&] {
            calls.push_back("a");
            if (!acted) {
                acted = true;
                tc.act(s, conns, calls);
            }
        }));
        conns.emplace_back(s.Connect([&] { calls.push_back("b"); }));
        conns.emplace_back(s.Connect([&] { calls.push_back("c"); }));
        s.Raise();
        EXPECT_EQ(calls, tc.thisRaise);
        calls.clear();
        s.Raise();
        EXPECT_EQ(calls, tc.nextRaise);
    }
}

TEST(Signal, AListenerMayRaiseTheSameSignalAgain) {
    Signal<int> s;
    Calls calls;
    auto a = s.Connect([&](int depth) {
        calls.push_back(Tagged("a", depth));
        // The nested raise runs to its end before b hears the outer value. The values 0, 1 and 2
        // go down through a first, then b runs on the way back with 2, 1 and 0.
        if (depth < 2) s.Raise(depth + 1);
    });
    auto b = s.Connect([&](int depth) { calls.push_back(Tagged("b", depth)); });
    s.Raise(0);
    EXPECT_EQ(calls, (Calls{"a0", "a1", "a2", "b2", "b1", "b0"}));
}

TEST(Signal, AListenerMayDestroyTheSignal) {
    auto s = std::make_unique<Signal<>>();
    int n = 0;
    // Release unties the listener from the temporary Connection, which would otherwise disconnect
    // it at the end of this statement.
    s->Connect([&] {
         ++n;
         // Destroys the signal while its own Raise is still running, so Raise has to finish
         // without the object.
         s.reset();
     }).Release();
    s->Connect([&] { ++n; }).Release();
    s->Raise();
    EXPECT_EQ(s, nullptr);
    // Either count passes: the test leaves open whether the second listener still runs once the
    // signal is gone.
    EXPECT_GE(n, 1);
}

TEST(Connection, DisconnectsWhenDestroyedAndMayBeMovedOrReleased) {
    Signal<> s;
    int n = 0;
    {
        Connection c = s.Connect([&] { ++n; });
        EXPECT_TRUE(c.Connected());
        s.Raise();
    }
    s.Raise();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(s.ListenerCount(), 0u);

    Connection moved;
    EXPECT_FALSE(moved.Connected());
    {
        Connection c = s.Connect([&] { n += 10; });
        // After the move the subscription belongs to moved, so the end of c ends nothing and the
        // next raise adds 10 to the 1.
        moved = std::move(c);
        EXPECT_FALSE(c.Connected());
    }
    s.Raise();
    EXPECT_EQ(n, 11);
    Connection constructed(std::move(moved));
    s.Raise();
    EXPECT_EQ(n, 21);
    constructed = Connection();  // assigning over a connection ends it
    s.Raise();
    EXPECT_EQ(n, 21);

    {
        Connection c = s.Connect([&] { n += 100; });
        c.Release();
        EXPECT_FALSE(c.Connected());
    }
    s.Raise();
    EXPECT_EQ(n, 121);
    EXPECT_EQ(s.ListenerCount(), 1u);

    Connection twice = s.Connect([] {});
    twice.Disconnect();
    twice.Disconnect();
    EXPECT_FALSE(twice.Connected());
}

TEST(Connection, OutlivingTheSignalIsHarmless) {
    Connection c;
    {
        Signal<> s;
        c = s.Connect([] {});
    }
    c.Disconnect();
    EXPECT_FALSE(c.Connected());
    Connection custom([&] { c = Connection(); });
    custom.Disconnect();
}

namespace {
struct Listener : Component {
    int heard = 0;
};
}  // namespace

TEST(Signal, OwnerBoundSubscriptionsEndWithTheOwner) {
    Time::Reset();
    Scene scene;
    auto* kept = scene.CreateObject("Kept")->AddComponent<Listener>();
    auto* gone = scene.CreateObject("Gone")->AddComponent<Listener>();
    scene.Boot();
    Signal<> s;
    s.Connect(*kept, [kept] { ++kept->heard; });
    s.Connect(*gone, [gone] { ++gone->heard; });
    s.Raise();
    EXPECT_EQ(kept->heard, 1);
    EXPECT_EQ(gone->heard, 1);
    Destroy(&gone->gameObject());
    s.Raise();  // destroy is deferred: still there in this frame
    EXPECT_EQ(gone->heard, 2);
    // The frame carries out the destroy, so gone must not be read after this line.
    scene.Frame(0.1f);
    EXPECT_EQ(s.ListenerCount(), 1u);
    s.Raise();
    EXPECT_EQ(kept->heard, 3);
}

TEST(Signal, AnOwnerDestroyedDuringARaiseIsNotCalled) {
    Time::Reset();
    Signal<> s;
    Calls calls;
    struct Plain : Object {};
    auto owner = std::make_unique<Plain>();
    s.Connect([&] {
         calls.push_back("a");
         // The owned listener is already part of this raise, yet it is skipped because its owner
         // died first, much like a destroyed Connection above.
         owner.reset();
     }).Release();
    s.Connect(*owner, [&] { calls.push_back("owned"); });
    s.Raise();
    EXPECT_EQ(calls, (Calls{"a"}));
}
