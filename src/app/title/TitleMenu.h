#pragma once

#include "data/GlobalConstants.h"
#include "display/scene/Container.h"

namespace app {

/// The start button, over one flag for each language.
class TitleMenu : public display::Container {
public:
    static constexpr const char* NAME = "titleMenu";

    TitleMenu();

    base::Signal<> started;
    base::Signal<data::Locale> localeChosen;

private:
    void addFlags(double y);
};

} // namespace app
