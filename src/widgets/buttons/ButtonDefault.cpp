#include "widgets/buttons/ButtonDefault.h"

#include "media/Library.h"
#include "media/audio/SoundManager.h"
#include "widgets/buttons/Highlight.h"

namespace widgets {
namespace {

constexpr double ICON_SIZE = 18;
constexpr double CAPTION_MARGIN = 5;
constexpr double ACCENT_HEIGHT = 2;

std::unique_ptr<display::Shape> makeAccent(const display::Rect& box, bool opaque) {
    using media::GraphicTools::COLOR_AMBER;
    // Amber glows on dark glass but turns muddy on a solid fill, which is shaded instead.
    const display::Color foot = opaque ? display::Color{0x0B1018, 0.85} : display::Color{COLOR_AMBER, 0.22};
    const auto shimmer = display::Paint::linear({0, 0}, {0, box.height}, {{0, {foot.rgb, 0.02}}, {1, foot}});
    auto accent = std::make_unique<display::Shape>(box, shimmer);
    accent->strokeRect(box.inflated(-0.5, -0.5), 1, {COLOR_AMBER, 0.5});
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
        addChild(makeAccent(box, look.background.alpha == 1));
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
