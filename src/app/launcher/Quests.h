#pragma once

#include "base/Value.h"

namespace app {

/// An outside service that wants to hear of every battle that closes.
class IQuestTracker {
public:
    virtual ~IQuestTracker() = default;

    virtual void submit() = 0;
    [[nodiscard]] virtual bool enabled() const = 0;
    [[nodiscard]] virtual base::Value getGameState() const = 0;
};

/// The hook for such a tracker. The game itself registers none.
class Quests {
public:
    void init(IQuestTracker* tracker) { _tracker = tracker; }

    void run() const {
        if (_tracker && _tracker->enabled())
            _tracker->submit();
    }

private:
    IQuestTracker* _tracker = nullptr;
};

} // namespace app
