#include "game/waves/TooltipForceWave.h"

#include "data/Text.h"
#include "display/scene/Shape.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"

namespace game {
namespace {

constexpr double SHOW_SECONDS = 10;
constexpr display::Point PADDING{9, 7};
constexpr double CORNER_RADIUS = 5;
constexpr display::Color FILL{0x0E101A, 0.8};

} // namespace

TooltipForceWave::TooltipForceWave() {
    setName("tooltipForceWave");
    auto& background = add<display::Shape>();
    auto& text = add<media::SmartTextField>(data::Text::replacePlaceholders("{FWBTNDESC}"), "description-small");
    text.setName("fwbuttondesc");
    text.setPosition(PADDING);

    const auto outline = display::Path::roundRect(text.bounds().inflated(PADDING.x, PADDING.y), CORNER_RADIUS);
    background.fill(outline, FILL)
        .fill(outline, display::Paint::pattern(media::Library::getInstance().getTexture("bg2x2")))
        .stroke(outline, 1, media::GraphicTools::STEEL_LINE);

    setUseHandCursor(true);
    on(display::Pointer::Down, [](display::PointerEvent& event) { event.stopPropagation(); });
    onClick([this] { removeFromParent(); });
    after(SHOW_SECONDS, [this] { removeFromParent(); });
}

} // namespace game
