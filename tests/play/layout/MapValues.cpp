#include "play/layout/LayoutTable.h"

namespace layout {

std::vector<Scene> mapScenes(const Variant& /*variant*/) {
    return {};
}

} // namespace layout
