#pragma once

#include "display/scene/BoxImage.h"
#include "display/scene/Shape.h"

#include <memory>

/// The plain shapes and the colours from which menus, dialogs and panels are built.
namespace media::GraphicTools {

constexpr display::Rgb COLOR_GOLD = 0xFFFB91;
constexpr display::Rgb COLOR_SILVER = 0xFFFFFF;
constexpr display::Rgb COLOR_BRONZE = 0xEEC8A2;
/// The interface's one accent.
constexpr display::Rgb COLOR_AMBER = 0xFFB63D;
/// For what matters less than the white text beside it.
constexpr display::Rgb COLOR_MUTED = 0xA3B1BF;

constexpr display::Color STEEL_LINE = display::Color::fromArgb(0x7F606F7E);
constexpr display::Color DARK_GLASS = display::Color::fromArgb(0x39000000);
constexpr display::Color SLATE_GLASS = display::Color::fromArgb(0x500E101A);

/// Gold for hard, silver for normal, bronze otherwise.
[[nodiscard]] display::Rgb difficultyColor(int difficulty);

[[nodiscard]] std::unique_ptr<display::Shape> getRectangle(double width, double height, display::Color color);

/// A ring around an empty area of width x height. The ring's outer corner is the origin.
[[nodiscard]] std::unique_ptr<display::Shape> getFrame(double width, double height, double border,
                                                       display::Color color);

/// The same ring, with the area filled. Ring and fill do not overlap.
[[nodiscard]] std::unique_ptr<display::Shape>
getRectanglewBorder(double width, double height, double border, display::Color background, display::Color borderColor);

/// A filled box with a steel line inside its edge: the look of nearly every panel.
[[nodiscard]] std::unique_ptr<display::Shape> getPanel(const display::Rect& box, display::Color fill = DARK_GLASS);

/// The background of the battle's tooltips and small panels.
[[nodiscard]] std::unique_ptr<display::NineSliceImage> getRoundedBackground(double width, double height);

} // namespace media::GraphicTools
