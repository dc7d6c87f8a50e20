#pragma once

#include "display/text/Font.h"
#include "display/texture/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace display {

/// Letters cut from a picture, which may be a region of an atlas, and scaled to the size asked for.
class BitmapFont final : public Font {
public:
    /// Reads a description in the AngelCode XML form. Throws `base::Error` when it is malformed.
    BitmapFont(const Texture& sheet, std::string_view xml);

    [[nodiscard]] const std::string& faceName() const { return _faceName; }

    [[nodiscard]] bool has(char32_t character) const override { return _letters.contains(character); }
    [[nodiscard]] double advance(char32_t character) const override;
    [[nodiscard]] double kerning(char32_t left, char32_t right) const override;
    [[nodiscard]] double ascent() const override { return _base / _size; }
    [[nodiscard]] double lineHeight() const override { return _lineHeight / _size; }
    void draw(Painter& painter, const GlyphPlacement& glyph, const DrawState& state) override;

private:
    struct Letter {
        Texture picture;
        /// From the pen to the picture's corner.
        Point offset;
        double advance = 0;
    };

    std::string _faceName;
    double _size = 0;
    double _base = 0;
    double _lineHeight = 0;
    std::map<char32_t, Letter> _letters;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

} // namespace display
