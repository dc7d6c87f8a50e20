/*
 * Builds a card of one text whose size follows from that text, then arranges its removal by a
 * click or a timer. The background shape is added first so that it lies behind the text, but
 * filled only once the text's height is known.
 */
#include "game/waves/TooltipForceWave.h"

#include "data/Resources.h"
#include "display/scene/Shape.h"
#include "media/Library.h"
#include "media/text/SmartTextField.h"

namespace game {
namespace {

constexpr double SHOW_SECONDS = 10;
constexpr display::Point TEXT_POSITION{3, 3};
constexpr double TEXT_WIDTH = 180;
/// Below the text, and around it.
constexpr double TEXT_BOTTOM_ROOM = 3;
constexpr display::Point FRAME_ROOM{10, 5};
constexpr double CORNER_RADIUS = 5;
constexpr display::Color FILL{0x0E101A, 0.8};

/// The texts write a line break as a backslash and an "n".
std::string withLineBreaks(std::string text) {
    // After a replacement the break is one character long, so the search goes on right behind it.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

TooltipForceWave::TooltipForceWave() {
    setName("tooltipForceWave");
    auto& background = add<display::Shape>();
    background.setName("background");
    auto& text = add<media::SmartTextField>(withLineBreaks(data::Resources::getText("FWBTNDESC")), "description-small");
    text.setName("fwbuttondesc");
    text.setPosition(TEXT_POSITION);
    text.setWidth(TEXT_WIDTH);
    // Set after the width, which decides where the text wraps.
    text.setHeight(text.textHeight() + TEXT_BOTTOM_ROOM);

    const display::Rect content = text.bounds();
    // Content of 180 by 43.4 gives a frame of 190 by 48.
    const auto outline = display::Path::roundRect(
        {0, 0, content.width + FRAME_ROOM.x, std::trunc(content.height) + FRAME_ROOM.y}, CORNER_RADIUS);
    background.fill(outline, FILL)
        .fill(outline, display::Paint::pattern(media::Library::getInstance().getTexture("bg2x2")));

    setUseHandCursor(true);
    // Keeps a press on the card from the listeners of the containers around it.
    on(display::Pointer::Down, [](display::PointerEvent& event) { event.stopPropagation(); });
    onClick([this] { removeFromParent(); });
    after(SHOW_SECONDS, [this] { removeFromParent(); });
}

} // namespace game
