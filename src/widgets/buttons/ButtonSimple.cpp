#include "widgets/buttons/ButtonSimple.h"

#include "media/pictures/GraphicTools.h"

namespace widgets {

ButtonSimple::ButtonSimple(Symbol symbol, std::string name) {
    constexpr double MARGIN = (SIZE - Pictogram::DEFAULT_SIZE) / 2;
    setName(std::move(name));
    setUseHandCursor(true);
    addChild(media::GraphicTools::getRectangle(SIZE, SIZE, {display::BLACK, 0}));

    auto& pictogram = add<Pictogram>(symbol);
    pictogram.setPosition(MARGIN, MARGIN);
    on(display::Pointer::RollOver, [&pictogram](auto&) { pictogram.setTint(media::GraphicTools::COLOR_AMBER); });
    on(display::Pointer::RollOut, [&pictogram](auto&) { pictogram.setTint(std::nullopt); });
}

void ButtonSimple::setOn(bool on) {
    constexpr double OFF_ALPHA = 0.5;
    setAlpha(on ? 1 : OFF_ALPHA);
}

} // namespace widgets
