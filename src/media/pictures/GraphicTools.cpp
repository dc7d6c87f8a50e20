/*
 * Builds simple shapes by layering: getPanel rests on getRectanglewBorder, which rests on
 * getFrame, so a change to the ring's geometry reaches them all. The caller owns what is returned.
 */
#include "media/pictures/GraphicTools.h"

#include "data/GlobalConstants.h"
#include "media/pictures/TexturesAsset.h"

namespace media::GraphicTools {

using display::Color;
using display::Rect;
using display::Shape;

display::Rgb difficultyColor(int difficulty) {
    if (difficulty == data::DIFFICULTY_HARD)
        return COLOR_GOLD;
    return difficulty == data::DIFFICULTY_NORMAL ? COLOR_SILVER : COLOR_BRONZE;
}

std::unique_ptr<Shape> getRectangle(double width, double height, Color color) {
    return std::make_unique<Shape>(Rect{0, 0, width, height}, color);
}

std::unique_ptr<Shape> getFrame(double width, double height, double border, Color color) {
    auto frame = std::make_unique<Shape>();
    // The stroke is centred on the rectangle's edge, hence the half border. With a border of 4 and
    // a width of 100, the edges lie at 2 and 106, and the ring leaves 4 to 104 free.
    frame->strokeRect({border / 2, border / 2, width + border, height + border}, border, color);
    return frame;
}

std::unique_ptr<Shape> getRectanglewBorder(double width, double height, double border, Color background,
                                           Color borderColor) {
    auto box = getFrame(width, height, border, borderColor);
    box->fillRect({border, border, width, height}, background);
    return box;
}

std::unique_ptr<Shape> getPanel(const Rect& box, Color fill) {
    // The ring adds 1 on each side, so a box 200 wide needs an inside of 198.
    auto panel = getRectanglewBorder(box.width - 2, box.height - 2, 1, fill, STEEL_LINE);
    panel->setPosition(box.topLeft());
    return panel;
}

std::unique_ptr<display::NineSliceImage> getRoundedBackground(double width, double height) {
    // The outer 10 pixels keep their shape at any size; only what lies between them stretches.
    constexpr Rect STRETCHED_MIDDLE{10, 10, 10, 10};
    auto background = std::make_unique<display::NineSliceImage>(uiTexture("achievement-background"), STRETCHED_MIDDLE,
                                                                data::SCALE_HD);
    background->setSize(width, height);
    return background;
}

} // namespace media::GraphicTools
