#pragma once

#include "base/Service.h"
#include "data/GlobalConstants.h"

namespace data {

/// The two choices that the whole program reads at run time.
struct GlobalVars : base::Service<GlobalVars> {
    /// Fixed once start-up has probed the GPU.
    Resolution resolution = Resolution::High;
    /// Changes only on the title screen.
    Locale locale = DEFAULT_LANG;
};

} // namespace data
