/*
 * Works out one battle state from the player's wish and the claims that holds have placed, and
 * emits it when it changes. Each hold owns its claim while the battle lists it by raw pointer, so
 * whichever goes first must cut the link to the other.
 */
#include "game/BattleState.h"

#include <algorithm>

namespace game {

struct BattleHold::Claim {
    Claim(BattleState& owner, HoldKind holdKind) : battle(&owner), kind(holdKind) {}
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

    ~Claim() {
        if (!battle)
            return;
        // The claim leaves the list before the update, which would otherwise still count it and
        // stay paused.
        std::erase(battle->_claims, this);
        battle->update();
    }

    /// Null once the battle has gone or the player has overruled the claim.
    BattleState* battle;
    HoldKind kind;
};

BattleState::~BattleState() {
    for (BattleHold::Claim* claim : _claims)
        claim->battle = nullptr;
}

void BattleState::set(State state) {
    if (_wanted == State::GameOver)
        return;
    _wanted = state;
    if (state == State::Play) {
        // Overruled hints stay with their holders but lose their battle, so releasing them later
        // changes nothing. Blocking claims remain.
        for (BattleHold::Claim* claim : _claims)
            if (claim->kind == HoldKind::Hint)
                claim->battle = nullptr;
        std::erase_if(_claims, [](const BattleHold::Claim* claim) { return !claim->battle; });
    }
    update();
}

void BattleState::togglePause() {
    set(_state == State::Play ? State::Pause : State::Play);
}

BattleHold BattleState::hold(HoldKind kind) {
    BattleHold hold;
    hold._claim = std::make_shared<BattleHold::Claim>(*this, kind);
    _claims.push_back(hold._claim.get());
    update();
    return hold;
}

bool BattleState::isBlocked() const {
    return std::ranges::any_of(_claims, [](const auto* claim) { return claim->kind == HoldKind::Blocking; });
}

void BattleState::update() {
    // With play wanted and two dialogs open the result is a pause; closing one leaves a claim,
    // closing the other resumes play.
    const State state = _wanted == State::Play && !_claims.empty() ? State::Pause : _wanted;
    if (state == _state)
        return;
    // Stored before the signal, so handlers that call `get` see the new state.
    _state = state;
    changed.emit(state);
}

} // namespace game
