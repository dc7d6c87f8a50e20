#pragma once

#include "display/scene/Container.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

/// A few words about the saves, in the start-up status's style, over everything. They stand on a dark ground of
/// their own, in as many lines as they need, for the title's picture is bright and a panel may lie beneath. The notice
/// lets the pointer through, fades after a while and removes itself.
class SaveNotice : public display::Container {
public:
    /// Progress cannot be saved.
    static constexpr const char* FAILURE = "saveFailure";
    /// The saved progress could not be read.
    static constexpr const char* UNREADABLE = "saveUnreadable";

    /// Where the start-up's status stands, until told otherwise.
    SaveNotice(std::string_view name, std::string_view textKey);

    /// Just above that height of the stage: for a place where a panel covers the status line.
    void standAbove(double stageY);
    /// Where the start-up's status stands, but no higher than that height of the stage, so that what ends there stays
    /// in sight: on a small screen the title's flags reach down to the status line.
    void standAtStatus(double clearOfStageY = 0);

private:
    void build();

    std::string _textKey;
    std::optional<double> _above;
    double _clearOf = 0;
};

} // namespace app
