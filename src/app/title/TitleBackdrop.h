#pragma once

#include "data/GlobalConstants.h"
#include "display/scene/Container.h"

namespace app {

/// What stands behind the start-up, the start button and the save slots: the title picture, the sound panel, the
/// footer and the version.
class TitleBackdrop : public display::Container {
public:
    static constexpr const char* PICTURE_NAME = "splashBitmap";

    /// The footer speaks `locale`. The first start-up screen is built before the save is read, and so in English.
    explicit TitleBackdrop(data::Locale locale);

    /// Has a worker decode the picture that a title at this resolution shows.
    static void prefetchPicture(data::Resolution resolution);

private:
    void addPicture();
    void addFooter(data::Locale locale);
};

} // namespace app
