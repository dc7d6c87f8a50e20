#pragma once

#include "display/scene/Container.h"

namespace app {

/// One line where the start-up status stands, saying that progress cannot be saved. It lets the pointer through,
/// fades after a while and removes itself.
class SaveFailureNotice : public display::Container {
public:
    static constexpr const char* NAME = "saveFailure";

    SaveFailureNotice();
};

} // namespace app
