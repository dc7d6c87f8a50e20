/*
 * Finds fonts by family and weight. The vectors own the fonts and the families point to them;
 * growing a vector moves the owners but not the fonts, so these pointers stay good. Only typefaces
 * serve as fallbacks.
 */
#include "display/text/Fonts.h"

#include "display/text/BitmapFont.h"
#include "display/text/Typeface.h"

#include <algorithm>

namespace display {

Fonts::Fonts() = default;

Fonts::~Fonts() = default;

void Fonts::addTypeface(const std::string& family, base::Bytes file, bool bold) {
    // A typeface replaced under its family name stays in the vector and can still serve as a
    // fallback.
    Font* added = _typefaces.emplace_back(std::make_unique<Typeface>(std::move(file))).get();
    (bold ? _families[family].bold : _families[family].regular) = added;
}

void Fonts::addBitmapFont(const std::string& family, const Texture& sheet, std::string_view xml) {
    auto font = std::make_unique<BitmapFont>(sheet, xml);
    // Assigning a whole Family also clears a bold face registered earlier under that name.
    _families[family.empty() ? font->faceName() : family] = {font.get()};
    _bitmapFonts.push_back(std::move(font));
}

bool Fonts::has(std::string_view family) const {
    return _families.contains(family);
}

Font* Fonts::find(std::string_view family, bool bold) const {
    const auto found = _families.find(family);
    if (found == _families.end())
        return _typefaces.empty() ? nullptr : _typefaces.front().get();
    const Family& faces = found->second;
    // Either weight stands in for the other when only one is registered.
    return (bold && faces.bold) || !faces.regular ? faces.bold : faces.regular;
}

Font* Fonts::fallbackFor(char32_t character) const {
    const auto found = std::ranges::find_if(_typefaces, [&](const auto& font) { return font->has(character); });
    return found == _typefaces.end() ? nullptr : found->get();
}

} // namespace display
