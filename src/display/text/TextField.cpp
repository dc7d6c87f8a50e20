/*
 * Lays text out when it is first needed and keeps the result until a setter drops it. Measures,
 * bounds and drawing go through layout(), which also shrinks the letters when asked to. Drawing
 * places the letters on a raster with a scale of its own, which the draw state maps back to the
 * field's coordinates.
 */
#include "display/text/TextField.h"

#include "display/render/Painter.h"
#include "display/text/Font.h"
#include "display/text/TextLayout.h"

#include <algorithm>

namespace display {
namespace {

constexpr double TEXT_STRETCH_TOLERANCE = 1.3;
constexpr double FIT_TOLERANCE = 0.01;
constexpr double SHRINK_STEP = 0.97;
/// Smaller letters than this share of the intended size would not be read anyway.
constexpr double SMALLEST_SHARE = 0.5;

double shareOf(VerticalAlign align) {
    if (align == VerticalAlign::Center)
        return 0.5;
    return align == VerticalAlign::Bottom ? 1 : 0;
}

double shareOf(Align align) {
    if (align == Align::Center)
        return 0.5;
    return align == Align::Right ? 1 : 0;
}

double unscaled(double length, double scale) {
    // A width of 200 at scale 2 or -2 becomes 100. A scale of 0 cannot be divided out, so the
    // length is kept; negative lengths become 0.
    return std::max(scale == 0 ? length : length / std::abs(scale), 0.0);
}

} // namespace

TextField::TextField(std::string text, TextFormat format) : _text(std::move(text)), _format(std::move(format)) {}

TextField::~TextField() = default;

template <class Value>
void TextField::changeLayout(Value& member, const Value& value) {
    if (change(member, value))
        _layout.reset();
}

void TextField::setText(const std::string& text) {
    changeLayout(_text, text);
}

void TextField::setFormat(const TextFormat& format) {
    changeLayout(_format, format);
}

void TextField::setWidth(double width) {
    // The conversion uses the scale at the time of this call.
    changeLayout(_boxWidth, std::optional(unscaled(width, scaleX())));
}

void TextField::setHeight(double height) {
    changeLayout(_boxHeight, std::optional(unscaled(height, scaleY())));
}

void TextField::setWordWrap(bool wrap) {
    changeLayout(_wordWrap, wrap);
}

void TextField::wrapAt(double width) {
    setWidth(width);
    setWordWrap(true);
}

void TextField::setAnchor(Align horizontal, VerticalAlign vertical) {
    // The anchor only moves the box, so the layout is kept.
    change(_anchor, {shareOf(horizontal), shareOf(vertical)});
}

void TextField::setShrinkToFit(bool shrink) {
    changeLayout(_shrinkToFit, shrink);
}

double TextField::textWidth() const {
    return layout().width;
}

double TextField::textHeight() const {
    return layout().height;
}

int TextField::numLines() const {
    return layout().lines;
}

bool TextField::overflows() const {
    return !fits(layout());
}

std::u32string TextField::missingGlyphs() const {
    return layout().missing;
}

const TextLayout& TextField::layout() const {
    if (_layout)
        return *_layout;
    _layout = std::make_unique<TextLayout>(_text, _format, _boxWidth, _wordWrap);
    // Each pass takes 3% off the size, and the limit is tested before the step. From 20, the 23rd
    // pass reaches about 9.93, just under half, and is the last. Text that is still too large
    // stays so, and overflows() reports it.
    while (_shrinkToFit && !fits(*_layout) && _layout->size > _format.size * SMALLEST_SHARE) {
        TextFormat smaller = _format;
        smaller.size = _layout->size * SHRINK_STEP;
        *_layout = TextLayout(_text, smaller, _boxWidth, _wordWrap);
    }
    return *_layout;
}

bool TextField::fits(const TextLayout& layout) const {
    // An unset width or height is replaced by the layout's own and so passes. A cut word counts as
    // not fitting, whatever the measures.
    return !layout.wordCut && layout.width <= _boxWidth.value_or(layout.width) + FIT_TOLERANCE &&
           layout.height <= _boxHeight.value_or(layout.height) + FIT_TOLERANCE;
}

Rect TextField::contentBounds() const {
    const double width = _boxWidth.value_or(textWidth());
    const double height = _boxHeight.value_or(textHeight());
    // An anchor of 0.5 puts the origin in the middle: a box 100 wide starts at -50.
    return {-width * _anchor.x, -height * _anchor.y, width, height};
}

Point TextField::textOrigin() const {
    const Rect box = contentBounds();
    // Text 40 high centred in a box of 100 starts 30 down. If the text is higher than the box, the
    // difference is negative and centred text sticks out equally above and below.
    return {box.x, box.y + (box.height - textHeight()) * shareOf(_verticalAlign)};
}

Rect TextField::paintBounds() const {
    // Accents and tails reach a little beyond their lines.
    constexpr double OVERHANG_EMS = 0.2;
    const double margin = layout().size * OVERHANG_EMS + _format.outlineWidth;
    const Rect text = Rect{layout().left, 0, textWidth(), textHeight()}.translated(textOrigin());
    return (_format.align == Align::Justify ? text.united(contentBounds()) : text).inflated(margin, margin);
}

void TextField::draw(Painter& painter, const DrawState& state) {
    const TextLayout& text = layout();
    // Text that is empty or outside the clip returns before the raster scale is touched.
    if (text.glyphs.empty() || state.clip.cutTo(state.toPixels.boundsOf(paintBounds())).empty())
        return;
    const double scale = _rasterScale.follow(state.toPixels.largestScale(), TEXT_STRETCH_TOLERANCE);
    // Asks for another draw while the raster scale has yet to settle.
    if (!_rasterScale.settled())
        invalidate();

    const Point origin = textOrigin();
    // Undoes the scale that the pens and sizes are multiplied by below. At scale 2, a pen at x 10
    // stands at 20 on the raster and is mapped back to 10.
    DrawState raster = state.within({1 / scale, 0, 0, 1 / scale, origin.x, origin.y});
    const bool oneToOne = isPlainShift(raster.toPixels);
    // When the raster differs from the screen by a shift alone, rounding that shift lays its
    // pixels exactly on the screen's.
    if (oneToOne)
        raster.toPixels = Matrix::translation(std::round(raster.toPixels.tx), std::round(raster.toPixels.ty));

    // The pen's y is rounded so that the letters of a line share a baseline on a whole raster
    // pixel, while x keeps its fraction.
    const auto drawGlyphs = [&](const Color& color, double outline) {
        const DrawState inked = raster.colored(color);
        for (const auto& [font, character, pen] : text.glyphs)
            font->draw(
                painter,
                {character, {pen.x * scale, std::round(pen.y * scale)}, text.size * scale, outline * scale, oneToOne},
                inked);
    };
    // The outlines of the whole text come first, since a border drawn later could cover the
    // neighbouring letter.
    if (_format.outlineWidth > 0)
        drawGlyphs(_format.outlineColor, _format.outlineWidth);
    drawGlyphs({_format.color}, 0);
}

} // namespace display
