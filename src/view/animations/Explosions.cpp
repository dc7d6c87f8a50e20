/*
 * Finds an explosion clip by its exact class name; a clip left out of `explosions::ALL` cannot be
 * found.
 */
#include "view/animations/Explosions.h"

#include "base/Error.h"

namespace view {

const ExplosionClip& explosionNamed(std::string_view className) {
    for (const ExplosionClip* clip : explosions::ALL)
        if (clip->className == className)
            return *clip;
    throw base::Error("There is no explosion class \"{}\"", className);
}

} // namespace view
