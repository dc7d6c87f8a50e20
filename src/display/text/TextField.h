#pragma once

#include "display/render/SettlingScale.h"
#include "display/scene/DisplayObject.h"
#include "display/text/TextFormat.h"

#include <string>

namespace display {

struct TextLayout;

/// Read-only UTF-8 text in one format; "\n" breaks a line.
///
/// The text lies in a box without margins. The box fits the text until `setWidth` or `setHeight` fixes that side.
/// Text that does not fit is not clipped. Layout does not depend on the screen, while the letters are rasterised for
/// it.
class TextField : public DisplayObject {
public:
    explicit TextField(std::string text = {}, TextFormat format = {});
    ~TextField() override;

    [[nodiscard]] const std::string& text() const { return _text; }
    void setText(const std::string& text);
    [[nodiscard]] const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    void setTextColor(Rgb color) { change(_format.color, color); }

    void setWidth(double width) override;
    void setHeight(double height) override;
    /// Breaks lines at the fixed width.
    void setWordWrap(bool wrap);
    /// Fixes the width and wraps at it.
    void wrapAt(double width);
    /// Places the text within a fixed height.
    void setVerticalAlign(VerticalAlign align) { change(_verticalAlign, align); }
    /// Chooses the point of the box that lies at the field's position, and stays there when the text changes.
    void setAnchor(Align horizontal, VerticalAlign vertical = VerticalAlign::Top);
    /// Reduces the size of the letters as far as it takes to fit the fixed sides.
    void setShrinkToFit(bool shrink);

    /// The extent of the text itself, unscaled.
    [[nodiscard]] double textWidth() const;
    [[nodiscard]] double textHeight() const;
    [[nodiscard]] int numLines() const;
    /// True when the text is wider or taller than a fixed side of its box, or a word had to be cut.
    [[nodiscard]] bool overflows() const;
    /// The characters that neither the font nor a fallback has.
    [[nodiscard]] std::u32string missingGlyphs() const;

protected:
    [[nodiscard]] Rect contentBounds() const override;
    void draw(Painter& painter, const DrawState& state) override;

private:
    [[nodiscard]] Rect paintBounds() const override;
    [[nodiscard]] const TextLayout& layout() const;
    [[nodiscard]] bool fits(const TextLayout& layout) const;
    [[nodiscard]] Point textOrigin() const;

    template <class Value>
    void changeLayout(Value& member, const Value& value);

    std::string _text;
    TextFormat _format;
    std::optional<double> _boxWidth;
    std::optional<double> _boxHeight;
    Point _anchor;
    VerticalAlign _verticalAlign = VerticalAlign::Top;
    bool _wordWrap = false;
    bool _shrinkToFit = false;
    mutable std::unique_ptr<TextLayout> _layout;
    SettlingScale _rasterScale;
};

} // namespace display
