#pragma once

#include "screens/framework/BasicScreen.h"

namespace screens {

class ScreenLevels;

/// A screen that is reached from the level map, which waits out of sight meanwhile. It has a Back button.
class SubScreen : public BasicScreen {
protected:
    /// `view` is the name under which the visit is reported to analytics.
    SubScreen(ScreenLevels& map, std::string name, std::string_view logo, std::string_view view);

    void addButtons(ButtonBar& bar) override;
    /// What Back does: unless overridden, the map slides back in.
    virtual void goBack();

    [[nodiscard]] ScreenLevels& map() const { return _map; }

private:
    ScreenLevels& _map;
};

} // namespace screens
