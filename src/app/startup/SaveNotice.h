#pragma once

#include "display/scene/Container.h"

#include <optional>
#include <string_view>

namespace app {

/// A few words about the saves, in the start-up status's style, over everything. It lets the pointer through, fades
/// after a while and removes itself.
class SaveNotice : public display::Container {
public:
    /// Progress cannot be saved.
    static constexpr const char* FAILURE = "saveFailure";
    /// The saved progress could not be read.
    static constexpr const char* UNREADABLE = "saveUnreadable";

    /// Without `above`, one line where the start-up's status stands. With it, the words stand on a dark ground of
    /// their own, in as many lines as they need, just above that height of the stage: for a place where a panel covers
    /// the status line and the title's picture is bright.
    SaveNotice(std::string_view name, std::string_view textKey, std::optional<double> above = std::nullopt);
};

} // namespace app
