#pragma once

#include "display/scene/Container.h"

namespace app {

/// What stands behind the start-up, the start button and the save slots: the title picture, the sound panel, the
/// footer and the version.
class TitleBackdrop : public display::Container {
public:
    TitleBackdrop();

private:
    void addPicture();
    void addFooter();
};

} // namespace app
