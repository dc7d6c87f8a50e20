#pragma once

#include "widgets/inputs/ComboBox.h"

namespace widgets {

/// The drop-down named "difficulty". It starts on the slot's last choice and stores each new one there.
class DifficultyBox : public ComboBox {
public:
    DifficultyBox();
};

} // namespace widgets
