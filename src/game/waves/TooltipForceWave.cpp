#include "game/waves/TooltipForceWave.h"

#include "data/GlobalConstants.h"
#include "data/Text.h"
#include "display/scene/Shape.h"
#include "game/HudLayout.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"

namespace game {
namespace {

constexpr double SHOW_SECONDS = 10;
constexpr display::Point PADDING{9, 7};
constexpr double MARKER_ROOM = 38;
constexpr double CORNER_RADIUS = 5;
constexpr display::Color FILL{0x0E101A, 0.8};

} // namespace

TooltipForceWave::TooltipForceWave() {
    setName("tooltipForceWave");
    auto& background = add<display::Shape>();
    auto& text = add<media::SmartTextField>(data::Text::replacePlaceholders("{FWBTNDESC}"), "description-small");
    text.setName("fwbuttondesc");
    text.setPosition(PADDING + display::Point{MARKER_ROOM, 0});

    // The box does not stand beside the marker that it explains, so it shows one.
    auto& marker = addCentered(*this, "dovrel", data::SCALE_HD);
    marker.setPosition(PADDING.x + marker.width() / 2, text.bounds().center().y);
    const display::Rect content = text.bounds().united(marker.bounds());

    const auto outline = display::Path::roundRect(content.inflated(PADDING.x, PADDING.y), CORNER_RADIUS);
    background.fill(outline, FILL)
        .fill(outline, display::Paint::pattern(media::Library::getInstance().getTexture("bg2x2")))
        .stroke(outline, 1, media::GraphicTools::STEEL_LINE);

    setUseHandCursor(true);
    on(display::Pointer::Down, [](display::PointerEvent& event) { event.stopPropagation(); });
    onClick([this] { removeFromParent(); });
    after(SHOW_SECONDS, [this] { removeFromParent(); });
}

} // namespace game
