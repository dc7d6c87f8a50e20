#include "display/tween/Tweener.h"

#include "display/scene/Tree.h"

namespace display {

void Tweener::advance(double seconds) {
    admitNewTweens();
    // By index: callbacks add tweens, which start with the next tick.
    for (std::size_t i = 0; i < _admitted; ++i) {
        Tween& tween = *_tweens[i];
        try {
            tween.advance(seconds);
        } catch (...) {
            // Left running, it would fail on every tick and hold up all later tweens.
            tween._ended = true;
            throw;
        }
    }
}

void Tweener::admitNewTweens() {
    for (std::size_t newer = _admitted; newer < _tweens.size(); ++newer)
        for (std::size_t older = 0; older < newer; ++older)
            _tweens[newer]->takeOverFrom(*_tweens[older]);
    std::erase_if(_tweens, [](const auto& tween) { return tween->_ended; });
    _admitted = _tweens.size();
}

void Tweener::removeIn(const Tree& tree) {
    for (const auto& tween : _tweens)
        if (!tween->_ended && tween->_target && tween->_target->tree() == &tree)
            tween->_ended = true;
}

} // namespace display
