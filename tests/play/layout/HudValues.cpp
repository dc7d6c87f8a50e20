#include "play/layout/LayoutTable.h"

namespace layout {

std::vector<Scene> hudScenes(const Variant& /*variant*/) {
    return {};
}

} // namespace layout
