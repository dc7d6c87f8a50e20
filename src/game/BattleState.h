#pragma once

#include "base/Signal.h"

#include <memory>
#include <vector>

namespace game {

enum class State { Play, Pause, GameOver };

/// How firmly something on the screen keeps the battle paused.
enum class HoldKind {
    /// A hint that waits for the player. The map stays usable, and pressing play overrules the hint.
    Hint,
    /// A dialog or a screen over a shadow. The battle takes no orders and no keys until it has gone.
    Blocking,
};

/// Keeps the battle paused for as long as it lives. It may outlive its battle; a default-built one holds nothing.
class BattleHold {
public:
    BattleHold() = default;
    BattleHold(BattleHold&&) noexcept = default;
    BattleHold& operator=(BattleHold&&) noexcept = default;
    ~BattleHold() = default;

    void release() { _claim.reset(); }

private:
    friend class BattleState;
    struct Claim;

    std::shared_ptr<Claim> _claim;
};

/// Decides whether the battle plays, pauses or is over.
///
/// What the player wants is kept apart from the holds of dialogs and tutorial screens, so these may overlap and close
/// in any order: play goes on when the last hold has gone, and nothing leads back from game over.
class BattleState {
public:
    BattleState() = default;
    BattleState(const BattleState&) = delete;
    BattleState& operator=(const BattleState&) = delete;
    ~BattleState();

    base::Signal<State> changed;

    [[nodiscard]] State get() const { return _state; }

    /// Under a blocking hold a wish to play takes effect when the hold is released.
    void set(State state);
    void togglePause();

    [[nodiscard]] BattleHold hold(HoldKind kind);
    [[nodiscard]] bool isBlocked() const;

private:
    friend struct BattleHold::Claim;

    void update();

    State _wanted = State::Pause;
    State _state = State::Pause;
    std::vector<BattleHold::Claim*> _claims;
};

} // namespace game
