#include "widgets/buttons/ButtonDefault.h"

#include "media/Library.h"
#include "media/audio/SoundManager.h"
#include "widgets/buttons/Highlight.h"

namespace widgets {
namespace {

constexpr double ICON_SIZE = 18;
constexpr double CAPTION_MARGIN = 5;
constexpr double ACCENT_HEIGHT = 2;

std::unique_ptr<display::Shape> makeAccent(const display::Rect& box) {
    using media::GraphicTools::COLOR_AMBER;
    const auto shimmer =
        display::Paint::linear({0, 0}, {0, box.height}, {{0, {COLOR_AMBER, 0.02}}, {1, {COLOR_AMBER, 0.22}}});
    auto accent = std::make_unique<display::Shape>(box, shimmer);
    accent->fillRect({0, box.height - ACCENT_HEIGHT, box.width, ACCENT_HEIGHT}, COLOR_AMBER);
    return accent;
}

} // namespace

ButtonDefault::ButtonDefault(const ButtonLook& look) {
    const display::Rect box{0, 0, look.width, look.height};
    setName(look.name);
    setHitArea(box);
    addChild(media::GraphicTools::getPanel(box, look.background));
    if (look.accent)
        addChild(makeAccent(box));
    addHighlight(*this, box);

    double iconRight = 0;
    if (!look.icon.empty()) {
        const double margin = (look.height - ICON_SIZE) / 2;
        addChild(media::pictureIn(look.icon, {margin, margin, ICON_SIZE, ICON_SIZE}));
        iconRight = margin + ICON_SIZE - CAPTION_MARGIN / 2;
    }
    _caption = &add<media::SmartTextField>(look.label, look.style);
    _caption->fitLineInto(display::Rect::fromEdges(iconRight, 0, look.width, look.height).inflated(-CAPTION_MARGIN, 0));

    if (look.clickSound)
        onClick([] { media::playInterfaceSound("click"); });
    for (const auto type : {display::Pointer::Down, display::Pointer::Click})
        on(type, [](display::PointerEvent& event) { event.stopPropagation(); });
}

} // namespace widgets
