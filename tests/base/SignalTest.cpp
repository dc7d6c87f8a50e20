/*
 * Checks that a signal calls its listeners in order of connection and copes when a listener
 * changes the connections, or destroys the signal, in the middle of an emit. A listener lives as
 * long as its Connection, and it may take fewer arguments than the signal sends.
 */
#include "base/Signal.h"

#include <gtest/gtest.h>

#include <string>

namespace base {
namespace {

TEST(Signal, CallsListenersInOrderUntilTheirConnectionGoes) {
    Signal<char> signal;
    std::string heard;
    const Connection first = signal.connect([&](char c) { heard += c; });
    {
        Connections owner;
        owner += signal.connect([&] { heard += '!'; });
        signal.emit('a');
    }
    signal.emit('b');
    EXPECT_EQ(heard, "a!b");
}

TEST(Signal, SurvivesChangesFromInsideAListener) {
    Signal<int> signal;
    std::string heard;
    Connection self, victim, newcomer;
    self = signal.connect([&] {
        heard += 's';
        self.disconnect();
        victim.disconnect();
        // Connected during emit(1), this listener hears the nested 2 and the later 3 but not the 1
        // still being sent; otherwise the text would hold a 1.
        newcomer = signal.connect([&](int depth) { heard += std::to_string(depth); });
        signal.emit(2);
    });
    victim = signal.connect([&] { heard += 'v'; });
    signal.emit(1);
    signal.emit(3);
    EXPECT_EQ(heard, "s23");
}

TEST(Signal, MayBeDestroyedByItsListener) {
    auto signal = std::make_unique<Signal<>>();
    // The emit still running must notice that the signal is gone and stop before the second
    // listener.
    const Connection first = signal->connect([&] { signal.reset(); });
    const Connection second = signal->connect([] { ADD_FAILURE() << "heard a dead signal"; });
    signal->emit();
    EXPECT_FALSE(second.connected());
}

TEST(Signal, ListenerMayOwnAnotherConnectionOfTheSameSignal) {
    Signal<> signal;
    auto owned = std::make_shared<Connection>(signal.connect([] {}));
    // The listener holds the last reference to the other connection, so disconnecting it removes a
    // second listener while the first removal is still under way.
    Connection owner = signal.connect([owned = std::move(owned)] {});
    owner.disconnect();
    EXPECT_FALSE(signal.hasListeners());
}

} // namespace
} // namespace base
