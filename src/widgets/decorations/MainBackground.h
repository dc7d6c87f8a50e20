#pragma once

#include "display/scene/Container.h"

namespace widgets {

/// The backdrop of the menus and of every dialog: a picture of the logical size 800 x 500, under a fine grid. Its size
/// is a box, not a scale: the picture is stretched by width / 800 and height / 500, while the grid keeps its pitch, so
/// children are placed in plain points.
class MainBackground : public display::Container {
public:
    static constexpr double NORMAL_WIDTH = 800;
    static constexpr double NORMAL_HEIGHT = 500;

    MainBackground(double width, double height);

    [[nodiscard]] double width() const override { return _size.x; }
    [[nodiscard]] double height() const override { return _size.y; }
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    void redraw();

    display::Point _size;
    display::Container& _layers;
};

} // namespace widgets
