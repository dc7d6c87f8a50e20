/*
 * Holds a constant table of typeface files and one of named text styles, and hands both on to the
 * text display. `registerTypefaces` resolves each file through the asset manager and adds it to
 * the font registry. `getStyle` folds one or more styles into a single `TextFormat`, with `apply`
 * doing the lookup and the overlay for each name. The tables meet only through the family name in
 * a style's `font`, which no code here checks against the registered families.
 */
#include "media/text/FontsAsset.h"

#include "data/AssetManager.h"
#include "display/text/Fonts.h"

#include <algorithm>
#include <optional>

namespace media::FontsAsset {
namespace {

using display::Align;

// Family and flag together tell entries apart. "Eurostile" appears twice, with the flag false for
// the regular file and true for the bold one, whereas "PlayBold" is a family of its own,
// registered with the flag false.
struct Typeface {
    const char* family;
    // An asset key, which `registerTypefaces` resolves to the file.
    const char* file;
    bool bold;
};

// The first also stands in for the letters that another one lacks.
constexpr Typeface TYPEFACES[] = {
    {"Play", "fonts/Play-Regular.ttf", false},      {"PlayBold", "fonts/Play-Bold.ttf", false},
    {"Domyouji", "fonts/Jura-Bold.otf", false},     {"Tahoma", "fonts/PTS55F.ttf", false},
    {"Eurostile", "fonts/Play-Regular.ttf", false}, {"Eurostile", "fonts/Play-Bold.ttf", true},
};

// One layer of a format. Size, font and colour are plain values, so a later style replaces them;
// only `bold` and `align` can be left to the styles before it.
struct Style {
    std::string_view name;
    double size;
    // False and unset differ: false switches off a bold that an earlier style set, unset leaves
    // it.
    std::optional<bool> bold;
    std::string_view font;
    display::Rgb color;
    std::optional<Align> align;
};

/// The style keeps what an earlier one has set.
constexpr std::nullopt_t UNSET = std::nullopt;

// Names are matched exactly, and the first match wins, so a second entry of the same name would
// never be reached. A name must not contain a blank, because `getStyle` splits there.
constexpr Style STYLES[] = {
    {"caption", 14, true, "PlayBold", 0xFFFFFF, Align::Center},
    {"caption-large", 18, true, "PlayBold", 0xFFFFFF, Align::Center},
    {"caption-extra-large", 24, true, "PlayBold", 0xFFFFFF, Align::Center},
    {"caption-extra-extra-large", 32, true, "PlayBold", 0xFFFFFF, Align::Center},
    {"auth-msg", 14, false, "PlayBold", 0xFFFFFF, Align::Justify},
    {"auth-msg-title", 20, true, "PlayBold", 0xFFFFFF, Align::Center},
    {"fps", 16, true, "Domyouji", 0xFFFF00, Align::Right},
    {"digit", 26, UNSET, "Eurostile", 0xFFFFFF, Align::Left},
    {"page-number", 18, true, "Eurostile", 0xFFFFFF, Align::Left},
    {"title", 16, true, "PlayBold", 0xFFFFFF, Align::Left},
    {"subtitle", 13, false, "Play", 0xFFFFFF, Align::Left},
    {"description", 13, false, "Play", 0xFFFFFF, Align::Left},
    {"description-small", 11, false, "Play", 0xFFFFFF, Align::Left},
    {"form-label", 14, UNSET, "Play", 0xFFFFFF, Align::Left},
    {"form-gameover-title", 36, UNSET, "Play", 0xFFFFFF, Align::Center},
    {"form-gameover-name", 14, UNSET, "Play", 0xB3B3B3, Align::Left},
    {"form-gameover-score", 22, UNSET, "Play", 0xFFFFFF, Align::Left},
    {"combobox", 16, UNSET, "Play", 0xFFFFFF, Align::Center},
    {"header", 28, false, "Play", 0xFFFFFF, Align::Center},
    {"label-demo", 28, false, "Play", 0xFFFFFF, Align::Center},
    {"form-save", 20, false, "Play", 0xFFFFFF, Align::Center},
    {"tooltip-wave", 12, false, "tahoma-bmp", 0xFFFFFF, Align::Left},
    {"tooltip-title", 12, false, "tahoma-bmp", 0xFFFFFF, Align::Left},
    {"tooltip-header", 12, true, "tahoma-bmp", 0xFFFFFF, Align::Center},
    {"tooltip-default", 12, false, "tahoma-bmp", 0xFFFFFF, Align::Left},
    {"tooltip-description", 12, false, "tahoma-bmp", 0xFFFFFF, Align::Justify},
    {"bonus-label", 12, false, "Eurostile", 0xEDF5FF, Align::Center},
    {"button-caption", 13, false, "Tahoma", 0xF1F9FB, Align::Center},
    {"mainmenu-hint", 9, false, "Tahoma", 0xF1F9FB, Align::Center},
    {"button-caption-larger", 14, false, "Tahoma", 0xF1F9FB, Align::Center},
    {"button-caption-largest", 24, false, "Domyouji", 0xF1F9FB, Align::Center},
    {"button-ico", 28, false, "Raphael", 0xEDF5FF, Align::Center},
    {"button-pictos", 24, false, "pictos", 0xFFFFFF, Align::Center},
    {"form-settings-label", 16, false, "Play", 0xFFFFFF, Align::Left},
    {"checkbox", 13, false, "Tahoma", 0xFFFFFF, Align::Center},
    {"panel-star", 14, false, "Domyouji", 0x4D4D4D, Align::Center},
    {"panel-star-max", 12, false, "Domyouji", 0xF2F2F2, Align::Left},
    {"location-price", 10, false, "Domyouji", 0xFFFFFF, Align::Center},
    {"panel-info", 12, false, "domyouji-bmp", 0xFFFFFF, Align::Left},
    {"debug-panel", 11, false, "Tahoma", 0xCCCCCC, Align::Left},
    {"debug-text", 11, false, "Tahoma", 0xFFFFFF, UNSET},
    {"copyright", 12, false, "Play", 0xFFFFFF, Align::Center},
    {"progress-status", 22, false, "Play", 0xFFFFFF, Align::Center},
    {"version", 12, false, "Play", 0xFFFFFF, Align::Right},
    {"subtitles", 12, false, "Play", 0xFFFFFF, Align::Center},
    {"tutorial-arrowhint", 15, true, "PlayBold", 0x4D4D4D, Align::Center},
    {"form-title", 22, UNSET, "Play", 0xFFFFFF, Align::Center},
    {"debug", 10, UNSET, "Tahoma", 0x000000, Align::Left},
};

// An unknown name returns before the format is touched, so the layers already applied survive it.
void apply(std::string_view name, display::TextFormat& format) {
    const Style* style = std::ranges::find(STYLES, name, &Style::name);
    if (style == std::end(STYLES))
        return;
    format.size = style->size;
    format.font = style->font;
    format.color = style->color;
    // The fallback is the format's own value, which is how an unset field keeps what came before.
    // For "caption digit" the result is 26 pixels high in "Eurostile" and aligned left, but still
    // bold from "caption".
    format.bold = style->bold.value_or(format.bold);
    format.align = style->align.value_or(format.align);
}

} // namespace

void registerTypefaces() {
    for (const auto& [family, file, bold] : TYPEFACES)
        display::Fonts::getInstance().addTypeface(family, data::AssetManager::getInstance().require(file), bold);
}

display::TextFormat getStyle(std::string_view names) {
    // A field that no named style sets keeps the default of `TextFormat`; "digit" alone leaves
    // `bold` at it.
    display::TextFormat format;
    while (!names.empty()) {
        // Without a further blank the search gives `npos`, which the minimum turns into the length
        // of the last name.
        const std::size_t length = std::min(names.find_first_of(" \t\n"), names.size());
        apply(names.substr(0, length), format);
        // Drops the name and its blank. The minimum matters for the last name, since removing more
        // than is left is undefined: "caption digit" loses 8 characters, then 5 rather than 6.
        names.remove_prefix(std::min(length + 1, names.size()));
    }
    return format;
}

} // namespace media::FontsAsset
