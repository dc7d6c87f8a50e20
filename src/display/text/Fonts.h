#pragma once

#include "base/Bytes.h"
#include "base/Service.h"
#include "display/texture/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace display {

class Font;

/// The fonts that text fields can name. The stage owns it. A character that a font lacks is taken from the first
/// typeface, in order of registration, that has it; so is all text in an unknown family.
class Fonts : public base::Service<Fonts> {
public:
    Fonts();
    ~Fonts();

    /// Registers a TrueType or OpenType file. Throws `base::Error` when it is neither.
    void addTypeface(const std::string& family, base::Bytes file, bool bold = false);
    /// Registers a glyph sheet with its description in the AngelCode XML form, whose numbers are units of the sheet.
    /// With an empty `family` the description's face name is used.
    void addBitmapFont(const std::string& family, const Texture& sheet, std::string_view xml);

    [[nodiscard]] bool has(std::string_view family) const;
    /// Null only while no font that could serve is registered.
    [[nodiscard]] Font* find(std::string_view family, bool bold) const;
    /// The first typeface that has a character, or null.
    [[nodiscard]] Font* fallbackFor(char32_t character) const;

private:
    struct Family {
        Font* regular = nullptr;
        Font* bold = nullptr;
    };

    std::vector<std::unique_ptr<Font>> _typefaces;
    std::vector<std::unique_ptr<Font>> _bitmapFonts;
    std::map<std::string, Family, std::less<>> _families;
};

} // namespace display
