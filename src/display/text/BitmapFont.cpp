/*
 * Reads a glyph sheet's XML into letters and kerning pairs, kept in the sheet's own units.
 * Measures are divided by the described size on the way out, and drawing scales the pictures by
 * the wanted size over that same size.
 */
#include "display/text/BitmapFont.h"

#include "base/Error.h"
#include "display/render/Painter.h"

#include <pugixml.hpp>

namespace display {

BitmapFont::BitmapFont(const Texture& sheet, std::string_view xml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw base::Error("The font description is not XML: {}", result.description());
    const pugi::xml_node font = document.child("font");
    _faceName = font.child("info").attribute("face").as_string();
    // A negative size counts by its magnitude.
    _size = std::abs(font.child("info").attribute("size").as_double());
    _base = font.child("common").attribute("base").as_double();
    _lineHeight = font.child("common").attribute("lineHeight").as_double();
    // The negated form also refuses NaN. The size must be above 0 because the measures and the
    // drawing scale are divided by it.
    if (!(_size > 0 && _lineHeight > 0))
        throw base::Error("The description of the font \"{}\" needs a size and a lineHeight", _faceName);

    // Needs `_base` to be read already: yoffset counts from the top of the line, and subtracting
    // the base makes it count from the baseline. With a base of 26 and a yoffset of 6, the picture
    // starts 20 above the pen. A repeated id replaces the earlier letter.
    for (const pugi::xml_node letter : font.child("chars").children("char")) {
        const auto number = [&](const char* key) { return letter.attribute(key).as_double(); };
        _letters[letter.attribute("id").as_uint()] = {
            sheet.region({number("x"), number("y"), number("width"), number("height")}),
            {number("xoffset"), number("yoffset") - _base},
            number("xadvance")};
    }
    for (const pugi::xml_node pair : font.child("kernings").children("kerning"))
        _kernings[{pair.attribute("first").as_uint(), pair.attribute("second").as_uint()}] =
            pair.attribute("amount").as_double();
}

double BitmapFont::advance(char32_t character) const {
    const auto found = _letters.find(character);
    // An advance of 20 in a sheet of size 32 gives 0.625; an unknown letter takes no room.
    return found == _letters.end() ? 0 : found->second.advance / _size;
}

double BitmapFont::kerning(char32_t left, char32_t right) const {
    const auto found = _kernings.find({left, right});
    return found == _kernings.end() ? 0 : found->second / _size;
}

void BitmapFont::draw(Painter& painter, const GlyphPlacement& glyph, const DrawState& state) {
    const auto found = _letters.find(glyph.character);
    // The sheet holds no borders, so a request for an outline draws nothing and only the plain
    // letters appear.
    if (found == _letters.end() || glyph.outline > 0)
        return;
    const Letter& letter = found->second;
    const double scale = glyph.size / _size;
    Point corner = glyph.pen + letter.offset * scale;
    // A sheet made for this very size is sharp only on whole pixels.
    if (const double pixelsPerTexel = scale / letter.picture.scale();
        isPlainShift(Matrix::scaling(pixelsPerTexel, pixelsPerTexel)))
        corner.x = std::round(corner.x);
    painter.drawTexture(letter.picture, state.within({scale, 0, 0, scale, corner.x, corner.y}));
}

} // namespace display
