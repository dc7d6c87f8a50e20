#pragma once

#include "display/scene/Container.h"
#include "screens/slots/CloudTransfers.h"

#include <optional>
#include <vector>

namespace screens {

class SlotRow;

/// The choice of a save slot, named "saveselect". The cloud and clear buttons stick out on either side of its `WIDTH`.
class SaveSelectPanel : public display::Container {
public:
    static constexpr const char* NAME = "saveselect";
    static constexpr double WIDTH = 248;
    static constexpr double HEIGHT = 240;

    SaveSelectPanel();

    /// The panel has removed itself. `GameState::readyToMapSelect` tells whether a slot was chosen.
    base::Signal<> closed;

private:
    void onRemovedFromStage() override { _cloud.reset(); }

    void addRow(int slot);
    void close();

    std::vector<SlotRow*> _rows;
    std::optional<CloudTransfers> _cloud;
};

} // namespace screens
