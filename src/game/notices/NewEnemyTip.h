#pragma once

#include "display/scene/Container.h"
#include "game/BattleState.h"

namespace game {

/// The round button that announces an enemy kind met for the first time. It stays for a minute of play, or until the
/// card that it opened has been closed, and then fades.
class NewEnemyTip : public display::Container {
public:
    NewEnemyTip(const std::string& unitCode, const BattleState& state);

    /// Sent once: each tip opens its card one time.
    base::Signal<> clicked;
    /// It has faded out.
    base::Signal<> needRemove;

private:
    void countDown(double seconds);

    const BattleState& _state;
    double _viewSeconds;
    bool _opened = false;
    base::Connection _counting;
};

/// The column of tips under the money panel, oldest first.
class TipBox : public display::Container {
public:
    static constexpr std::size_t MAX_TIPS = 4;

    explicit TipBox(const BattleState& state);

    /// The player asks for the card of this unit code.
    base::Signal<const std::string&> tipClicked;

    void show(const std::string& unitCode);

private:
    void restack();

    const BattleState& _state;
};

} // namespace game
