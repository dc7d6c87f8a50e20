#pragma once

#include "display/scene/Container.h"

namespace dialogs {

/// One medal for each star won, in the colour of the difficulty. Each grows out of the row's centre, which is the
/// origin, while those before it move aside.
class Medals : public display::Container {
public:
    /// Shows at least one medal and at most three.
    Medals(int count, int difficulty);
};

} // namespace dialogs
