#include "play/layout/LayoutTable.h"

namespace layout {

std::vector<Scene> dialogScenes(const Variant& /*variant*/) {
    return {};
}

} // namespace layout
