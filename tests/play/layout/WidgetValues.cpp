#include "play/layout/LayoutTable.h"

namespace layout {

std::vector<Scene> widgetScenes(const Variant& /*variant*/) {
    Scene title{.name = "title screen", .open = [](Probe&) {}};
    const std::string buttons = "menu buttons";
    add(title.rows, boxRows(buttons, "Start button", "startbtn", {-1, -1, 250, 50}, 0.5));
    title.rows.push_back(paintRow(buttons, "Start button: fill", "startbtn", {125, 25}, 0xFF424959));
    title.rows.push_back(paintRow(buttons, "Start button: ring", "startbtn", {0.5, 25}, 0x7F606F7E));
    return {title};
}

} // namespace layout
