#include "play/layout/LayoutTable.h"

namespace layout {

std::vector<Scene> menuScenes(const Variant& /*variant*/) {
    return {};
}

} // namespace layout
