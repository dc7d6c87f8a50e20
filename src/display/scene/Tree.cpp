/*
 * Hands the tree to the stage's tweener to end its tweens.
 */
#include "display/scene/Tree.h"

#include "display/Stage.h"

namespace display {

void Tree::removeAllTweens() const {
    Stage::getInstance().tweener().removeIn(*this);
}

} // namespace display
