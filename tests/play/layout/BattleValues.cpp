#include "play/layout/LayoutTable.h"

namespace layout {

std::vector<Scene> battleScenes(const Variant& /*variant*/) {
    return {};
}

} // namespace layout
