/*
 * Builds the battlefield's containers from one table of names, whose order ties each name to its
 * enum value and its child index.
 */
#include "view/Layers.h"

#include "base/Error.h"
#include "view/Projection.h"

#include <algorithm>
#include <array>

namespace view {
namespace {

constexpr auto NAMES =
    std::to_array<std::string_view>({"background", "background_dynamic", "unitsdielayer", "unitsburnlayer", "units",
                                     "environment", "sfx", "sfx_dynamic", "air", "labels", "default"});
// This checks the count alone; a new layer must take the same place in the table and in the enum.
static_assert(NAMES.size() == static_cast<std::size_t>(Layer::Default) + 1);

} // namespace

Layer layerNamed(std::string_view name) {
    const auto found = std::ranges::find(NAMES, name);
    if (found == NAMES.end())
        throw base::Error("The battlefield has no layer \"{}\"", name);
    return static_cast<Layer>(found - NAMES.begin());
}

Layers::Layers() {
    // The index operator looks layers up by child position, so these must stay the first children,
    // in this order.
    for (const std::string_view name : NAMES)
        add<display::Container>().setName(std::string(name));
    (*this)[Layer::Default].setVisible(false);
    setHitArea(display::Rect{0, 0, MAP_WIDTH, MAP_HEIGHT});
}

} // namespace view
