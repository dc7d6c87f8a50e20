#pragma once

#include "display/tween/Tween.h"

#include <memory>
#include <vector>

namespace display {

class Tree;

/// Advances all tweens, in the order in which they were made. The stage owns it.
class Tweener {
public:
    void add(std::shared_ptr<Tween> tween) { _tweens.push_back(std::move(tween)); }
    void advance(double seconds);
    /// Ends the tweens of the objects in one tree.
    void removeIn(const Tree& tree);

private:
    void admitNewTweens();

    std::vector<std::shared_ptr<Tween>> _tweens;
    /// How many of the tweens have had their overlaps with older ones settled.
    std::size_t _admitted = 0;
};

} // namespace display
