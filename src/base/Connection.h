#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace base {
namespace detail {

struct Slot {
    virtual ~Slot() = default;
    std::uint64_t id = 0;
    bool connected = true;
};

/// The listeners of one signal. While an emission walks the list, removal only marks a slot.
class SlotList {
public:
    std::uint64_t add(std::unique_ptr<Slot> slot);
    void remove(std::uint64_t id);
    void clear();
    [[nodiscard]] bool contains(std::uint64_t id) const;
    [[nodiscard]] bool empty() const { return _connectedCount == 0; }

private:
    friend class Emission;
    [[nodiscard]] Slot* find(std::uint64_t id) const;
    void sweep();

    std::vector<std::unique_ptr<Slot>> _slots;
    std::size_t _connectedCount = 0;
    std::uint64_t _lastId = 0;
    int _emissions = 0;
};

/// Keeps a slot list alive and in place for the length of one emission.
class Emission {
public:
    explicit Emission(std::shared_ptr<SlotList> list) : _list(std::move(list)), _size(_list->_slots.size()) {
        ++_list->_emissions;
    }
    Emission(const Emission&) = delete;
    Emission& operator=(const Emission&) = delete;
    ~Emission() {
        if (--_list->_emissions == 0 && _list->_connectedCount != _list->_slots.size())
            _list->sweep();
    }

    [[nodiscard]] std::size_t size() const { return _size; }

    /// Null once the slot has been disconnected.
    [[nodiscard]] const Slot* slot(std::size_t index) const {
        const Slot& slot = *_list->_slots[index];
        return slot.connected ? &slot : nullptr;
    }

private:
    std::shared_ptr<SlotList> _list;
    std::size_t _size;
};

} // namespace detail

/// Owns one listener's place on a signal: dropping it disconnects. It may outlive the signal.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SlotList> list, std::uint64_t id) : _list(std::move(list)), _id(id) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { disconnect(); }

    void disconnect();

    /// Leaves the listener connected for as long as the signal lives. Only for a listener that owns the signal.
    void release() { _list.reset(); }

    [[nodiscard]] bool connected() const;

private:
    std::weak_ptr<detail::SlotList> _list;
    std::uint64_t _id = 0;
};

/// The connections of one owner, ended together.
class Connections {
public:
    Connections& operator+=(Connection connection);
    void clear();
    [[nodiscard]] bool empty() const { return _connections.empty(); }

private:
    std::vector<Connection> _connections;
};

} // namespace base
