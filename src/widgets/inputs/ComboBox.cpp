/*
 * Shows the selected option in a box and builds a list of option cells below it whenever the box
 * is tapped. Tapping an option takes the list down and calls `select`, which stores the value,
 * updates the caption and emits `changed`. The cells share one width, measured from the captions
 * before anything is drawn.
 */
#include "widgets/inputs/ComboBox.h"

#include "media/pictures/GraphicTools.h"

#include <algorithm>

namespace widgets {
namespace {

using display::Pointer;
using media::SmartTextField;
using media::GraphicTools::getPanel;

constexpr std::string_view STYLE = "combobox";
constexpr double MIN_CAPTION_WIDTH = 100;
constexpr double ARROW_SIZE = ComboBox::CELL_HEIGHT;
constexpr display::Color CELL_COLOR = display::Color::fromArgb(0xA0000000);
constexpr display::Glow HOVER_GLOW{.alpha = 0.5, .blur = 6, .strength = 1, .quality = 2};
constexpr double GLOW_IN_SECONDS = 0.2;
constexpr double GLOW_OUT_SECONDS = 0.4;

// Measures each caption in a temporary text field of the same style. Short captions leave the
// width at 100 + 33 = 133, while one that measures 180.7 makes it 180.
double cellWidthFor(const std::vector<ComboBox::Option>& options) {
    double width = MIN_CAPTION_WIDTH + ARROW_SIZE;
    for (const ComboBox::Option& option : options)
        width = std::max(width, std::trunc(SmartTextField(option.caption, STYLE).textWidth()));
    return width;
}

} // namespace

// `_options` is declared before `_cellWidth`, so it is already filled when the width is measured.
ComboBox::ComboBox(std::vector<Option> options, int selectedIndex)
    : _options(std::move(options)), _cellWidth(cellWidthFor(_options)) {
    setUseHandCursor(true);
    // This creates `_caption`, which `select` writes to. The signal from that first selection
    // comes before anyone can connect, so callers read the initial choice from `value()`.
    addSelectedCell();
    if (!_options.empty())
        select(selectedIndex >= 0 && selectedIndex < std::ssize(_options) ? static_cast<std::size_t>(selectedIndex)
                                                                          : 0);
}

void ComboBox::addSelectedCell() {
    const double arrowX = _cellWidth - ARROW_SIZE;

    auto& cell = add<Container>();
    cell.setName("selected");
    cell.addChild(getPanel({0, 0, _cellWidth, CELL_HEIGHT}, CELL_COLOR));
    // Centred in the part left of the arrow box.
    _caption = &cell.add<SmartTextField>("", STYLE).fitLineInto({0, 0, arrowX, CELL_HEIGHT});
    _caption->setName("caption");
    auto& arrow = cell.addChild(getPanel({arrowX, 0, ARROW_SIZE, ARROW_SIZE}, CELL_COLOR));
    arrow.setName("arrow");
    arrow.fill(display::Path::polygon({{0.3 * ARROW_SIZE, 0.3 * ARROW_SIZE},
                                       {0.7 * ARROW_SIZE, 0.3 * ARROW_SIZE},
                                       {0.5 * ARROW_SIZE, 0.7 * ARROW_SIZE}}),
               _caption->format().color);

    cell.on(Pointer::Click, [this](display::PointerEvent& event) {
        // Handlers further up the tree do not get this tap.
        event.stopPropagation();
        toggleList();
    });
}

void ComboBox::addOptionCell(std::size_t index) {
    const display::Rect box{0, 0, _cellWidth, CELL_HEIGHT};
    auto& cell = _list->add<Container>();
    cell.setName("opt" + std::to_string(index));
    // Neighbours share a border.
    cell.setY((CELL_HEIGHT - 1) * static_cast<double>(index + 1));
    cell.addChild(getPanel(box, CELL_COLOR));
    auto& caption = cell.add<SmartTextField>(_options[index].caption, STYLE).fitLineInto(box);
    caption.setName("caption");

    // The handlers outlive this call, so they copy the duration and the glow. They refer to the
    // caption, which belongs to the cell.
    const auto glowOn = [&](Pointer type, double seconds, const display::Glow& glow) {
        cell.on(type, [=, &caption](auto&) { caption.tween(seconds).glow(glow).ease(display::Ease::OutCubic); });
    };
    glowOn(Pointer::RollOver, GLOW_IN_SECONDS, HOVER_GLOW);
    glowOn(Pointer::RollOut, GLOW_OUT_SECONDS, display::NO_GLOW);
    cell.onClick([this, index] {
        // The list is taken down before `changed` goes out.
        toggleList();
        select(index);
    });
}

void ComboBox::toggleList() {
    if (_list) {
        // `_list` is not reset by hand: `opened` and the next tap rely on it turning empty once
        // the list has left its parent.
        _list->removeFromParent();
        return;
    }
    _list = add<Container>();
    for (std::size_t index = 0; index < _options.size(); ++index)
        addOptionCell(index);
}

// The index is not checked, so it must be below the number of options. The constructor replaces a
// bad one with 0, and each cell passes its own.
void ComboBox::select(std::size_t index) {
    _value = _options[index].value;
    _caption->setText(_options[index].caption);
    changed.emit(_value);
}

} // namespace widgets
