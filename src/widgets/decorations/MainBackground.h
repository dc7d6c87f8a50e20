#pragma once

#include "display/scene/Container.h"

namespace widgets {

/// The backdrop of the menus and of every dialog: a picture under a fine grid. Its size is a box, not a scale: the
/// picture is cropped to cover it and the grid keeps its pitch, so children are placed in plain points.
class MainBackground : public display::Container {
public:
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
