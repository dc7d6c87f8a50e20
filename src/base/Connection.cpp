/*
 * Keeps the listeners of a signal in order of their ids and ends their places through handles. A
 * handle refers to the list weakly, so it does nothing once the signal is gone. Removal marks a
 * slot and lowers the count; a count below the list's size tells `sweep` that dead slots wait.
 * They leave at once, or when the last running emission ends.
 */
#include "base/Connection.h"

#include <algorithm>
#include <utility>

namespace base {
namespace detail {

std::uint64_t SlotList::add(std::unique_ptr<Slot> slot) {
    // Ids only grow and slots join at the back, which keeps the list sorted for the binary search
    // in `find`.
    slot->id = ++_lastId;
    _slots.push_back(std::move(slot));
    ++_connectedCount;
    return _lastId;
}

void SlotList::remove(std::uint64_t id) {
    // A slot that is already marked is not found, so the count cannot drop twice for it.
    if (Slot* slot = find(id)) {
        slot->connected = false;
        --_connectedCount;
        sweep();
    }
}

void SlotList::clear() {
    // All are marked before the first one dies, so a listener's destructor already sees every
    // other as disconnected.
    for (const auto& slot : _slots)
        slot->connected = false;
    _connectedCount = 0;
    sweep();
}

bool SlotList::contains(std::uint64_t id) const {
    return find(id) != nullptr;
}

Slot* SlotList::find(std::uint64_t id) const {
    const auto found = std::lower_bound(_slots.begin(), _slots.end(), id,
                                        [](const auto& slot, std::uint64_t wanted) { return slot->id < wanted; });
    return found != _slots.end() && (*found)->id == id && (*found)->connected ? found->get() : nullptr;
}

void SlotList::sweep() {
    // One at a time, and out of the list first: what a listener captured may disconnect others as it dies.
    while (_emissions == 0 && _connectedCount != _slots.size()) {
        // Searched afresh on each pass, since a dying listener may have changed the list.
        const auto dead = std::find_if(_slots.begin(), _slots.end(), [](const auto& slot) { return !slot->connected; });
        const std::unique_ptr<Slot> leaving = std::move(*dead);
        _slots.erase(dead);
    }
}

} // namespace detail

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        disconnect();
        _list = std::move(other._list);
        _id = other._id;
    }
    return *this;
}

void Connection::disconnect() {
    // Emptying `_list` first makes a repeated or nested call harmless, while the lock keeps the
    // list alive until `remove` returns.
    if (const auto list = std::exchange(_list, {}).lock())
        list->remove(_id);
}

bool Connection::connected() const {
    const auto list = _list.lock();
    return list && list->contains(_id);
}

Connections& Connections::operator+=(Connection connection) {
    // A long-lived owner may listen to many short-lived signals: drop those before growing.
    if (_connections.size() == _connections.capacity())
        std::erase_if(_connections, [](const Connection& held) { return !held.connected(); });
    _connections.push_back(std::move(connection));
    return *this;
}

void Connections::clear() {
    while (!_connections.empty()) {
        // Taken out of the vector before it disconnects, so that a destructor which comes back
        // here finds the vector whole.
        const Connection last = std::move(_connections.back());
        _connections.pop_back();
    }
}

} // namespace base
