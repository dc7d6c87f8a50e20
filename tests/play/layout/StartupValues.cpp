#include "play/layout/LayoutTable.h"

namespace layout {

std::vector<Scene> startupScenes(const Variant& /*variant*/) {
    return {};
}

} // namespace layout
