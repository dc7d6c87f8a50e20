#pragma once

namespace base {

/// Counts the living objects of the class that derives from it, so that a test can show that none is left behind.
/// Main thread only.
template <typename T>
class Census {
public:
    [[nodiscard]] static int livingCount() { return _living; }

protected:
    Census() { ++_living; }
    Census(const Census&) : Census() {}
    Census& operator=(const Census&) = default;
    ~Census() { --_living; }

private:
    static inline int _living = 0;
};

} // namespace base
