#pragma once

#include "display/scene/Container.h"
#include "widgets/buttons/Pictogram.h"

namespace widgets {

/// A button that is only a pictogram, in the field `GLYPH`. It is opaque while on and half transparent while off; its
/// owner switches it.
class ButtonSimple : public display::Container {
public:
    static constexpr display::Rect GLYPH{8, 8, 32, 32};
    /// From the origin to the far corner of the glyph's field.
    static constexpr double SIZE = GLYPH.right();

    ButtonSimple(Symbol symbol, std::string name);

    void setOn(bool on);
};

struct ButtonCheckV : ButtonSimple {
    explicit ButtonCheckV(std::string name) : ButtonSimple(Symbol::Check, std::move(name)) {}
};

struct ButtonClose : ButtonSimple {
    explicit ButtonClose(std::string name) : ButtonSimple(Symbol::Cross, std::move(name)) {}
};

struct ButtonSound : ButtonSimple {
    ButtonSound() : ButtonSimple(Symbol::Speaker, "btnSound") {}
};

struct ButtonMusic : ButtonSimple {
    ButtonMusic() : ButtonSimple(Symbol::Note, "btnMusic") {}
};

} // namespace widgets
