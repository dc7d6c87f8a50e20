#include "play/layout/LayoutTable.h"

namespace layout {

std::vector<Scene> cardScenes(const Variant& /*variant*/) {
    return {};
}

} // namespace layout
