#pragma once

#include "display/scene/Shape.h"

namespace widgets {

enum class Symbol { Check, Cross, Speaker, Note, Settings, Play, Pause };

/// A white symbol in a square whose corner is the origin. It is drawn as shapes, so it is sharp at any scale.
class Pictogram : public display::Shape {
public:
    static constexpr double DEFAULT_SIZE = 24;

    explicit Pictogram(Symbol symbol, double size = DEFAULT_SIZE);

    [[nodiscard]] Symbol symbol() const { return _symbol; }
    void setSymbol(Symbol symbol);

private:
    void redraw();

    Symbol _symbol;
};

} // namespace widgets
