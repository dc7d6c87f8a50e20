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

    /// Just above that height of the stage: for a place where a panel covers the status line. Without it, where the
    /// start-up's status stands.
    void standAbove(std::optional<double> stageY);
    /// Says it again in the language now in force.
    void retell() { build(); }

private:
    void build();

    std::string _textKey;
    std::optional<double> _above;
};

} // namespace app
