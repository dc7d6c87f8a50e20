/*
 * Builds the list of scenes that check the game's widgets: each scene pairs an action that brings
 * the running game to some screen with rows, each holding an expected value and a function that
 * measures the real one. The small builders at the top turn a widget's path and expected figures
 * into rows; the builders for buttons, switches, lists, backdrops and bursts combine them, and
 * widgetScenes attaches the results to openings. Measuring functions run long after the builders
 * have returned, so they hold copies of what they need. Many rows also depend on order: some wait,
 * move the pointer or let an animation settle before the next row reads. Moments noted by an
 * opening reach its rows through function-level statics or shared pointers.
 */
#include "display/scene/Container.h"
#include "display/text/TextField.h"
#include "game/Game.h"
#include "play/layout/LayoutTable.h"
#include "support/game/SmallBattle.h"
#include "world/World.h"

#include <cmath>
#include <numbers>

namespace layout {
namespace {

// These subjects are the first argument of the row builders and group the rows by the widget they
// describe. One scene can hold rows of several subjects: a button's caption adds its format under
// the text styles.
const std::string BUTTONS = "menu buttons";
const std::string SOUND = "sound panel";
const std::string SWITCH = "switch";
const std::string DROP_DOWN = "drop-down";
const std::string BACKDROP = "backdrop";
const std::string BURST = "win burst";
const std::string FLARE = "dialog light streak";
const std::string SPINNER = "loading spinner";
const std::string STYLES = "text styles";

// Colours are ARGB with the opacity in the top byte: 0x7F is 127 of 255, about half opaque.
// Buttons and the drop-down list are held to the same ring colour.
constexpr std::uint32_t RING = 0x7F606F7E;
// The fill a button is expected to have unless its case names another, as the Start button's does
// with an opaque 0xFF424959.
constexpr std::uint32_t BUTTON_FILL = 0x39000000;

/// One colour laid over another, as the screen composes them.
std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    // Gives one channel as a fraction from 0 to 1. The shift binds tighter than the mask, so the
    // channel is moved down first and then cut to eight bits.
    const auto part = [](std::uint32_t argb, int shift) { return (argb >> shift & 0xFF) / 255.0; };
    const double topAlpha = part(top, 24);
    // The lower colour counts only as far as the upper lets it through. With 0x80 over 0x50 that
    // is 80/255 x (1 - 128/255), about 0.156.
    const double bottomAlpha = part(bottom, 24) * (1 - topAlpha);
    // Both uses lay a half-opaque colour on top, so this sum is above zero when the channels are
    // divided by it below.
    const double alpha = topAlpha + bottomAlpha;
    std::uint32_t argb = static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24;
    for (const int shift : {16, 8, 0}) {
        // Channels are not premultiplied: each is weighted by its layer's share and divided by the
        // total opacity. 0x80606F7E over 0x500E101A gives an opacity of 0.658, which is 168 of
        // 255, and a red of (96 x 0.502 + 14 x 0.156) / 0.658, about 77; the whole result is
        // 0xA84D5866.
        const double value = (part(top, shift) * topAlpha + part(bottom, shift) * bottomAlpha) / alpha;
        argb |= static_cast<std::uint32_t>(std::lround(value * 255)) << shift;
    }
    return argb;
}

// Expects an exact text at a path. The measuring function copies the path, since the caller's
// string may be gone by the time the row is read.
Row fixedText(const std::string& subject, const std::string& object, const std::string& path, std::string expected) {
    return text(subject, object + ": text", std::move(expected), fmt::format("the text of \"{}\"", path),
                [=](Probe& probe) { return probe.text(path); });
}

// Gives two rows, x and y, so that a widget off in one direction fails in that one alone. The
// coordinates are the object's own x and y, hence relative to its parent and not to the stage.
std::vector<Row> position(const std::string& subject, const std::string& object, const std::string& path,
                          display::Point expected) {
    const std::string how = fmt::format("the position of \"{}\" in its parent", path);
    return {number(subject, object + ": x", expected.x, 0.01, how, [=](Probe& probe) { return probe.get(path).x(); }),
            number(subject, object + ": y", expected.y, 0.01, how, [=](Probe& probe) { return probe.get(path).y(); })};
}

// A yes-or-no property is written as the numbers 1 and 0 with no tolerance, so it fits the same
// kind of row as a measurement.
Row handCursor(const std::string& subject, const std::string& object, const std::string& path) {
    return number(subject, object + ": hand cursor", 1, 0, fmt::format("whether \"{}\" shows the hand cursor", path),
                  [=](Probe& probe) { return probe.get(path).useHandCursor() ? 1.0 : 0.0; });
}

// The pointer to member picks which figure of the glow is read, so one builder serves opacity,
// blur and strength. It accepts only members of type double; the quality is converted to double in
// rows of its own.
Row glowRow(const std::string& subject, const std::string& object, const std::string& path, const char* property,
            double expected, double display::Glow::*member) {
    return number(subject, fmt::format("{}: glow {}", object, property), expected, 0.01,
                  fmt::format("the glow of \"{}\"", path),
                  [=](Probe& probe) { return probe.get(path).glow().*member; });
}

// Expects all four figures of a glow. Use it only where the glow has settled, because a glow that
// is fading in or out has another opacity on each frame.
std::vector<Row> glowRows(const std::string& subject, const std::string& object, const std::string& path,
                          const display::Glow& glow) {
    return {glowRow(subject, object, path, "opacity", glow.alpha, &display::Glow::alpha),
            glowRow(subject, object, path, "blur", glow.blur, &display::Glow::blur),
            glowRow(subject, object, path, "strength", glow.strength, &display::Glow::strength),
            number(subject, object + ": glow quality", glow.quality, 0, fmt::format("the glow of \"{}\"", path),
                   [=](Probe& probe) { return static_cast<double>(probe.get(path).glow().quality); })};
}

/// A named text style as the table of styles gives it. Unset where the style leaves the property to the field.
struct Style {
    // Appears in the label of each row made from the style and is not compared with anything in
    // the game.
    std::string name;
    std::string font;
    double size = 0;
    std::optional<bool> bold;
    // Holds no opacity; styleRows adds a full one before it compares.
    std::uint32_t rgb = 0;
    std::optional<std::string> align;
};

// The table of expected styles. A nullopt drops the row for that property: BUTTON_CAPTION yields
// five rows, COMBOBOX four because its boldness is unset, and FORM_GAMEOVER_NAME three. Buttons
// keep pointers to entries of this table, which lives as long as the program.
const Style BUTTON_CAPTION{"button-caption", "Tahoma", 13, false, 0xF1F9FB, "center"};
const Style BUTTON_CAPTION_LARGER{"button-caption-larger", "Tahoma", 14, false, 0xF1F9FB, "center"};
const Style BUTTON_CAPTION_LARGEST{"button-caption-largest", "Domyouji", 24, false, 0xF1F9FB, "center"};
const Style COMBOBOX{"combobox", "Play", 16, std::nullopt, 0xFFFFFF, "center"};
const Style CHECKBOX{"checkbox", "Tahoma", 13, false, 0xFFFFFF, "center"};
const Style FORM_SETTINGS_LABEL{"form-settings-label", "Play", 16, false, 0xFFFFFF, "left"};
const Style FORM_GAMEOVER_TITLE{"form-gameover-title", "Play", 36, std::nullopt, 0xFFFFFF, "center"};
const Style FORM_LABEL{"form-label", "Play", 14, std::nullopt, 0xFFFFFF, "left"};
// The statistics table centres its heads in their cells.
const Style FORM_GAMEOVER_NAME{"form-gameover-name", "Play", 14, std::nullopt, 0xB3B3B3, std::nullopt};
const Style CAPTION_EXTRA_EXTRA_LARGE{"caption-extra-extra-large", "PlayBold", 32, true, 0xFFFFFF, "center"};
const Style FORM_TITLE{"form-title", "Play", 22, std::nullopt, 0xFFFFFF, "center"};
const Style HEADER{"header", "Play", 28, false, 0xFFFFFF, "center"};
const Style DESCRIPTION{"description", "Play", 13, false, 0xFFFFFF, "left"};
const Style CAPTION{"caption", "PlayBold", 14, true, 0xFFFFFF, "center"};
const Style FORM_SAVE{"form-save", "Play", 20, false, 0xFFFFFF, "center"};

// Turns the alignment into the word the style table uses, so that a failing row shows readable
// text on both sides.
std::string alignName(display::Align align) {
    switch (align) {
    case display::Align::Left: return "left";
    case display::Align::Center: return "center";
    case display::Align::Right: return "right";
    case display::Align::Justify: return "justify";
    }
    // Reached only by a value that is none of the four enumerators. The empty word equals no
    // alignment in the style table, so such a row fails instead of passing by chance.
    return "";
}

/// Font, size, boldness, colour and alignment of a text field, as its style gives them.
std::vector<Row> styleRows(const std::string& object, const std::string& path, const Style& style) {
    const std::string what = fmt::format("{} in \"{}\"", object, style.name);
    const std::string how = fmt::format("the format of \"{}\"", path);
    // Looks the field up afresh at each reading. The rows below copy this function, and the path
    // with it, so they stay usable after styleRows has returned.
    const auto format = [path](Probe& probe) { return probe.get<display::TextField>(path).format(); };
    // Font, size and colour are expected of every style. The colour is made opaque on both sides,
    // 0xF1F9FB becoming 0xFFF1F9FB, so the comparison is about red, green and blue alone.
    std::vector<Row> rows{
        text(STYLES, what + ": font", style.font, how, [=](Probe& probe) { return format(probe).font; }),
        number(STYLES, what + ": size", style.size, 0, how, [=](Probe& probe) { return format(probe).size; }),
        color(STYLES, what + ": colour", 0xFF000000U | style.rgb, 0, how,
              [=](Probe& probe) { return Argb{0xFF000000U | format(probe).color}; })};
    if (style.bold)
        rows.push_back(number(STYLES, what + ": bold", *style.bold ? 1 : 0, 0, how + ", 1 when bold",
                              [=](Probe& probe) { return format(probe).bold ? 1.0 : 0.0; }));
    if (style.align)
        rows.push_back(text(STYLES, what + ": alignment", *style.align, how,
                            [=](Probe& probe) { return alignName(format(probe).align); }));
    return rows;
}

// What sets one captioned button apart from the next; buttonRows derives the rest from the size.
// The defaults describe the commonest kind: the standard fill, no icon and the smallest caption
// style.
struct ButtonCase {
    std::string object;
    std::string path;
    // Width in x and height in y, the ring included.
    display::Point size;
    std::uint32_t fill = BUTTON_FILL;
    bool icon = false;
    /// Empty where the caption is not a text that is quoted.
    std::string english{};
    std::string russian{};
    // Points at an entry of the style table and owns nothing. It is read while the rows are built,
    // not when they are measured.
    const Style* style = &BUTTON_CAPTION;
};

/// Size, ring, fill, icon and caption of a captioned button.
std::vector<Row> buttonRows(const ButtonCase& button, bool russian) {
    // An icon is a square of this side, centred in the button's height.
    constexpr double ICON_SIZE = 18;
    const std::string& path = button.path;
    // Splits the point into its x and y under clearer names. The caption's measuring function
    // below copies the height.
    const auto [width, height] = button.size;
    // The box starts at (-1, -1), so the button's outline reaches one unit above and to the left
    // of its own origin.
    std::vector<Row> rows = boxRows(BUTTONS, button.object, path, {-1, -1, width, height}, 0.5);
    // The ring is sampled half a unit in, inside its one-unit line, on the left side and at the
    // top. The fill is sampled three units in, clear of the ring and left of any icon or caption.
    rows.push_back(paintRow(BUTTONS, button.object + ": ring", path, {0.5, height / 2}, RING));
    rows.push_back(paintRow(BUTTONS, button.object + ": ring, top", path, {width / 2, 0.5}, RING));
    rows.push_back(paintRow(BUTTONS, button.object + ": fill", path, {3, height / 2}, button.fill));
    rows.push_back(handCursor(BUTTONS, button.object, path));
    double iconRight = 0;
    if (button.icon) {
        // The same margin is expected on the left and at the top. For a height of 32 it is (32 -
        // 18) / 2 = 7, so the icon spans 7 to 25 in both directions.
        const double margin = (height - ICON_SIZE) / 2;
        add(rows, boxRows(BUTTONS, button.object + " icon", path + "/icon", {margin, margin, ICON_SIZE, ICON_SIZE}, 0.5,
                          path));
        iconRight = margin + ICON_SIZE;
    }
    const std::string caption = path + "/caption";
    // The caption is centred in what the icon leaves free. On the Achievements button, 125 wide
    // with an icon ending at 25, the middle is (25 + 125) / 2 = 75; without an icon iconRight
    // stays 0 and the middle is half the width, 20.5 for the Help button.
    rows.push_back(number(BUTTONS, button.object + ": caption's middle", (iconRight + width) / 2, 0.5,
                          "the middle of the bounds of \"" + caption + "\", between the icon and the right edge",
                          [=](Probe& probe) { return probe.box(caption, path).center().x; }));
    // The row expects a difference of 0 rather than a fixed top, because the right place depends
    // on the height of the text, known only once the field has been laid out.
    rows.push_back(number(BUTTONS, button.object + ": caption's top", 0, 0.01,
                          "the top of \"" + caption + "\" less (height - 2 - its height, cut to a whole number) / 2",
                          [=](Probe& probe) {
                              const auto& field = probe.get<display::TextField>(caption);
                              // The free height is cut to a whole number before it is halved, so
                              // the top can still end in a half. In a button 32 high, a text 15.7
                              // high leaves 14.3, cut to 14, and the top is 7; one 16.5 high
                              // leaves 13.5, cut to 13, and the top is 6.5.
                              return field.y() - std::trunc(height - 2 - field.textHeight()) / 2;
                          }));
    // A case without an English text gets no text row here. The Help button is one: its question
    // mark is the same in both languages and is checked by a separate row in the level map.
    if (!button.english.empty())
        rows.push_back(
            fixedText(BUTTONS, button.object + " caption", caption, russian ? button.russian : button.english));
    add(rows, styleRows(button.object + " caption", caption, *button.style));
    return rows;
}

// Joins the rows of several buttons in the order given. The object names must differ within a
// scene for its rows to be told apart.
std::vector<Row> buttonRows(const std::vector<ButtonCase>& buttons, bool russian) {
    std::vector<Row> rows;
    for (const ButtonCase& button : buttons)
        add(rows, buttonRows(button, russian));
    return rows;
}

/// A pictogram toggle: its place in its owner, its glyph's field, and whether it is on.
std::vector<Row> toggleRows(const std::string& subject, const std::string& object, const std::string& path,
                            std::optional<display::Point> place, double alpha) {
    std::vector<Row> rows;
    // Without a place the two position rows are left out and the toggle is checked for its glyph,
    // opacity and cursor alone.
    if (place)
        add(rows, position(subject, object, path, *place));
    // The glyph's field spans 8 to 40 in both directions, measured against the toggle, so it holds
    // wherever the toggle stands.
    add(rows, boxRows(subject, object + " glyph's field", path + "/glyph", {8, 8, 32, 32}, 0.01, path));
    rows.push_back(alphaRow(subject, object, path, alpha));
    rows.push_back(handCursor(subject, object, path));
    return rows;
}

/// On the title screen the panel stands 100 from the right edge, so its last column is off the stage.
std::vector<Row> soundPanelRows(double effectsAlpha, bool wholeOnStage) {
    // The bar has one corner cut off by a slant. The point (12, 12) must still show the fill,
    // while (3, 38), near the lower left corner, must show nothing, so the two together pin down
    // which corner is cut.
    std::vector<Row> rows = boxRows(SOUND, "bar", "sound/bar", {0, 0, 101, 42}, 0.5, "sound");
    rows.push_back(paintRow(SOUND, "bar: fill", "sound/bar", {60, 20}, 0x500E101A));
    rows.push_back(paintRow(SOUND, "bar: fill beside the slant", "sound/bar", {12, 12}, 0x500E101A));
    rows.push_back(paintRow(SOUND, "bar: corner cut away", "sound/bar", {3, 38}, 0));
    // The outline is half transparent and lies on the fill, so the expected paint is the mix of
    // the two, 0xA84D5866, and neither colour by itself.
    rows.push_back(paintRow(SOUND, "bar: outline, top", "sound/bar", {60, 0.5}, over(0x80606F7E, 0x500E101A)));
    // The point x = 100.5 lies in the last of the bar's 101 columns, the one that falls off the
    // stage when the panel stands 100 from the edge.
    if (wholeOnStage)
        rows.push_back(paintRow(SOUND, "bar: outline, right", "sound/bar", {100.5, 20}, over(0x80606F7E, 0x500E101A)));
    // Only the effects toggle takes its opacity from the caller; the music toggle is expected to
    // be on in each scene that uses these rows.
    add(rows, toggleRows(SOUND, "effects toggle", "sound/btnSound", display::Point{13, 0}, effectsAlpha));
    add(rows, toggleRows(SOUND, "music toggle", "sound/btnMusic", display::Point{50, 0}, 1));
    return rows;
}

// Describes a switch at rest in one of its two states. Its knob slides and its labels fade, so the
// scene has to let them settle before these rows are read. The last argument is added to the row
// names to tell several switches of one scene apart.
std::vector<Row> switchRows(const std::string& path, bool on, const std::string& which = {}) {
    const std::string state = (on ? "switch on" : "switch off") + which;
    std::vector<Row> rows = boxRows(SWITCH, state + " frame", path + "/frame", {0, 0, 49, 21}, 0.01, path);
    rows.push_back(paintRow(SWITCH, state + " frame: outline", path + "/frame", {0.5, 10.5}, 0xFFFFFFFF));
    rows.push_back(paintRow(SWITCH, state + " frame: outline, bottom", path + "/frame", {24.5, 20.5}, 0xFFFFFFFF));
    // The middle of the frame is expected to be unpainted: the frame is an outline only, and the
    // labels and the knob are separate objects.
    rows.push_back(paintRow(SWITCH, state + " frame: fill", path + "/frame", {24.5, 10.5}, 0));
    // The knob is 16 wide, so it spans 32 to 48 when on and 2 to 18 when off, within a frame 49
    // wide.
    add(rows, boxRows(SWITCH, state + " knob", path + "/knob", {on ? 32.0 : 2.0, 2, 16, 18}, 0.01, path));
    rows.push_back(paintRow(SWITCH, state + " knob: fill", path + "/knob", {8, 9}, 0xFFFFFFFF));
    // Both labels exist in both states and keep their places, text included. What changes is their
    // opacity, so their boxes are checked whichever way the switch stands.
    add(rows, boxRows(SWITCH, state + " \"on\" label", path + "/on", {2, 1, 34, 18}, 0.01, path));
    add(rows, boxRows(SWITCH, state + " \"off\" label", path + "/off", {15, 1, 34, 18}, 0.01, path));
    rows.push_back(fixedText(SWITCH, state + " \"on\" label", path + "/on", "ON"));
    rows.push_back(fixedText(SWITCH, state + " \"off\" label", path + "/off", "OFF"));
    // The expected opacities are each object's own. When the switch is off the whole of it drops
    // to 0.5 while its knob still has 1, so a part's figure does not include that of its parent.
    rows.push_back(alphaRow(SWITCH, state, path, on ? 1 : 0.5));
    rows.push_back(alphaRow(SWITCH, state + " knob", path + "/knob", 1));
    rows.push_back(alphaRow(SWITCH, state + " \"on\" label", path + "/on", on ? 1 : 0));
    rows.push_back(alphaRow(SWITCH, state + " \"off\" label", path + "/off", on ? 0 : 1));
    // When the switch is off the glow is gone through its opacity and blur, both 0. Strength and
    // quality are compared only in the on state.
    const display::Glow glow = on ? display::Glow{.alpha = 0.75, .blur = 3, .strength = 2, .quality = 2}
                                  : display::Glow{.alpha = 0, .blur = 0, .strength = 2, .quality = 2};
    // Captures by reference and appends to the rows directly, which works because it is called
    // only before this function returns. The measuring function inside it outlives the call and so
    // copies its path.
    const auto glowAlphaBlur = [&](const std::string& object, const std::string& part) {
        const std::string where = path + "/" + part;
        rows.push_back(glowRow(SWITCH, state + " " + object, where, "opacity", glow.alpha, &display::Glow::alpha));
        rows.push_back(glowRow(SWITCH, state + " " + object, where, "blur", glow.blur, &display::Glow::blur));
        if (on) {
            rows.push_back(
                glowRow(SWITCH, state + " " + object, where, "strength", glow.strength, &display::Glow::strength));
            rows.push_back(number(SWITCH, state + " " + object + ": glow quality", glow.quality, 0,
                                  fmt::format("the glow of \"{}\"", where),
                                  [=](Probe& probe) { return static_cast<double>(probe.get(where).glow().quality); }));
        }
    };
    glowAlphaBlur("knob", "knob");
    glowAlphaBlur("\"on\" label", "on");
    rows.push_back(handCursor(SWITCH, state, path));
    return rows;
}

// The backdrop is a picture stretched over the whole area with a grid above it. No size is fixed
// here: the rows compare the parts with the backdrop itself, so they hold at whatever size it has
// been given.
std::vector<Row> backdropRows(const std::string& where, const std::string& path) {
    // Makes the row for one axis from two member functions, the picture's scale and the backdrop's
    // size. The normal size is the one at which the scale is 1: a backdrop 1000 wide with a normal
    // width of 800 needs a scale of 1.25.
    const auto stretch = [=](const char* axis, double (display::DisplayObject::*scale)() const,
                             double (display::DisplayObject::*size)() const, double normal) {
        return number(
            BACKDROP, fmt::format("{}: picture's {} scale, less its size / {}", where, axis, normal), 0, 0.001,
            fmt::format("the scale of \"{}/picture\" and the size of \"{}\"", path, path),
            [=](Probe& probe) { return (probe.get(path + "/picture").*scale)() - (probe.get(path).*size)() / normal; });
    };
    std::vector<Row> rows{stretch("horizontal", &display::DisplayObject::scaleX, &display::DisplayObject::width, 800),
                          stretch("vertical", &display::DisplayObject::scaleY, &display::DisplayObject::height, 500)};
    // The grid is measured by its bounds in the backdrop's space, so a grid that stops short or
    // runs over shows as a difference other than 0.
    rows.push_back(
        number(BACKDROP, where + ": grid's width, less the backdrop's", 0, 0.01,
               fmt::format("the bounds of \"{}/grid\" and the width of \"{}\"", path, path),
               [=](Probe& probe) { return probe.box(path + "/grid", path).width - probe.get(path).width(); }));
    rows.push_back(
        number(BACKDROP, where + ": grid's height, less the backdrop's", 0, 0.01,
               fmt::format("the bounds of \"{}/grid\" and the height of \"{}\"", path, path),
               [=](Probe& probe) { return probe.box(path + "/grid", path).height - probe.get(path).height(); }));
    return rows;
}

/// The difficulties in their order, as the texts file words them.
std::vector<std::string> difficulties(bool russian) {
    // The order carries meaning: the position of a name is the number of its option cell, and the
    // first name is the one selected for a new player.
    if (russian)
        return {"Новобранец", "Бывалый", "Ветеран"};
    return {"Recruit", "Hardened", "Veteran"};
}

/// A caption at its natural size is as wide as the same text laid out alone in the style's font and size.
Row naturalWidthRow(const std::string& object, const std::string& path) {
    return number(DROP_DOWN, object + ": width less its natural width", 0, 0.01,
                  "the width of the text of \"" + path + "\" less that of the same text alone in Play at 16",
                  [=](Probe& probe) {
                      const auto& caption = probe.get<display::TextField>(path);
                      // The reference text is laid out at reading time from the caption's current
                      // words, so the row works in either language. Its font and size repeat those
                      // of the COMBOBOX style and have to change together with it.
                      const display::TextField alone(caption.text(), {.font = "Play", .size = 16});
                      return caption.textWidth() - alone.textWidth();
                  });
}

// Covers the difficulty list of the briefing, closed or opened. The opened form also expects the
// pointer to rest on option 1 with its glow fully in, which the scene's opening has to arrange.
std::vector<Row> dropDownRows(bool opened, bool russian) {
    constexpr double CELL_WIDTH = 133;
    constexpr double CELL_HEIGHT = 33;
    constexpr std::uint32_t CELL_FILL = 0xA0000000;
    const std::string box = "difficulty";
    const std::string selected = box + "/selected";
    std::vector<Row> rows = boxRows(DROP_DOWN, "selected cell", selected, {0, 0, CELL_WIDTH, CELL_HEIGHT}, 0.5, box);
    rows.push_back(paintRow(DROP_DOWN, "selected cell: ring", selected, {0.5, 16}, RING));
    rows.push_back(paintRow(DROP_DOWN, "selected cell: fill", selected, {3, 4}, CELL_FILL));
    const std::string arrow = selected + "/arrow";
    // The arrow's box is a square at the right end of the cell: it begins at 133 - 33 = 100 and is
    // 33 wide.
    add(rows,
        boxRows(DROP_DOWN, "arrow box", arrow, {CELL_WIDTH - CELL_HEIGHT, 0, CELL_HEIGHT, CELL_HEIGHT}, 0.5, box));
    rows.push_back(paintRow(DROP_DOWN, "arrow box: ring", arrow, {0.5, 16}, RING));
    rows.push_back(paintRow(DROP_DOWN, "arrow box: fill", arrow, {4, 28}, CELL_FILL));
    // White is expected in the middle of the arrow, and the cell's plain fill at (11, 21), lower
    // and to the side. A solid square in place of the arrow would pass the first and fail the
    // second.
    rows.push_back(paintRow(DROP_DOWN, "arrow: fill", arrow, {16.5, 14}, 0xFFFFFFFF));
    rows.push_back(paintRow(DROP_DOWN, "arrow: beside its point", arrow, {11, 21}, CELL_FILL));
    // The selected caption is centred in the part left of the arrow's box, at (133 - 33) / 2 = 50.
    // The option cells have no arrow, so their captions are centred at 66.5.
    rows.push_back(number(DROP_DOWN, "selected caption's middle", (CELL_WIDTH - CELL_HEIGHT) / 2, 0.5,
                          "the middle of \"" + selected + "/caption\" in the cell",
                          [=](Probe& probe) { return probe.box(selected + "/caption", selected).center().x; }));
    // The vertical middle gets a tolerance of 1, twice that of the horizontal one.
    rows.push_back(number(DROP_DOWN, "selected caption's middle, down", CELL_HEIGHT / 2, 1,
                          "the middle of \"" + selected + "/caption\" in the cell",
                          [=](Probe& probe) { return probe.box(selected + "/caption", selected).center().y; }));
    rows.push_back(handCursor(DROP_DOWN, "list", box));
    // A new player has chosen no difficulty yet: the first one is selected.
    rows.push_back(fixedText(DROP_DOWN, "selected caption", selected + "/caption", difficulties(russian).front()));
    rows.push_back(naturalWidthRow("selected caption", selected + "/caption"));
    add(rows, styleRows("selected caption", selected + "/caption", COMBOBOX));
    // For a closed list one row is enough: no first option means the list is not unfolded.
    // Returning here keeps out the rows that would look for option cells.
    if (!opened) {
        rows.push_back(number(DROP_DOWN, "closed list: option cells shown", 0, 0, "whether \"difficulty/opt0\" shows",
                              [](Probe& probe) { return probe.has("difficulty/opt0") ? 1.0 : 0.0; }));
        return rows;
    }
    for (int option = 0; option < 3; ++option) {
        const std::string cell = fmt::format("{}/opt{}", box, option);
        const std::string object = fmt::format("option {} cell", option);
        // The cells are 33 high but placed 32 apart, at 32, 64 and 96, so each overlaps the one
        // above by one unit and their rings share a line.
        add(rows, boxRows(DROP_DOWN, object, cell, {0, 32.0 * (option + 1), CELL_WIDTH, CELL_HEIGHT}, 0.5, box));
        rows.push_back(paintRow(DROP_DOWN, object + ": fill", cell, {3, 4}, CELL_FILL));
        rows.push_back(number(DROP_DOWN, object + ": caption's middle", CELL_WIDTH / 2, 0.5,
                              "the middle of \"" + cell + "/caption\" in the cell",
                              [=](Probe& probe) { return probe.box(cell + "/caption", cell).center().x; }));
        rows.push_back(number(DROP_DOWN, object + ": caption's middle, down", CELL_HEIGHT / 2, 1,
                              "the middle of \"" + cell + "/caption\" in the cell",
                              [=](Probe& probe) { return probe.box(cell + "/caption", cell).center().y; }));
        rows.push_back(fixedText(DROP_DOWN, object + " caption", cell + "/caption",
                                 difficulties(russian).at(static_cast<std::size_t>(option))));
        rows.push_back(naturalWidthRow(object + " caption", cell + "/caption"));
        add(rows, styleRows(object + " caption", cell + "/caption", COMBOBOX));
    }
    rows.push_back(paintRow(DROP_DOWN, "option 0 cell: ring", box + "/opt0", {0.5, 16}, RING));
    // The pair tells a glow that follows the pointer from one that all captions have: option 1
    // shows the full glow and option 2 none.
    add(rows, glowRows(DROP_DOWN, "caption under the pointer", box + "/opt1/caption",
                       {.alpha = 0.5, .blur = 6, .strength = 1, .quality = 2}));
    rows.push_back(glowRow(DROP_DOWN, "caption not under the pointer", box + "/opt2/caption", "opacity", 0,
                           &display::Glow::alpha));
    return rows;
}

// Describes the burst once its opening is over, for both the survival summary and the story win.
// The opening movement itself has rows of its own.
std::vector<Row> burstRows() {
    std::vector<Row> rows =
        glowRows(BURST, "central glow", "shining/glow", {.alpha = 1, .blur = 80, .strength = 3, .quality = 1});
    // Half the unscaled width gives the radius. The bounds are taken in the object's own space
    // because its scale is being animated.
    rows.push_back(number(BURST, "central glow: radius", 30, 0.5, "half the width of \"shining/glow\" unscaled",
                          [](Probe& probe) { return probe.get("shining/glow").localBounds().width / 2; }));
    // The scale is expected to rest at 0.3 from 0.6 s to 5.6 s, so the reading need not hit an
    // exact moment. An opening that waits too long would leave that span and break this row.
    rows.push_back(number(BURST, "central glow: scale between 0.6 s and 5.6 s", 0.3, 0.01,
                          "the scale of \"shining/glow\" about 2 s after the burst began",
                          [](Probe& probe) { return probe.get("shining/glow").scaleX(); }));
    rows.push_back(alphaRow(BURST, "rays", "shining/rays", 0.5));
    rows.push_back(number(BURST, "rays: count", 30, 0, "the children of \"shining/rays\"", [](Probe& probe) {
        return static_cast<double>(probe.get<display::Container>("shining/rays").numChildren());
    }));
    // The first ray stands for all thirty. It is measured in its own space, where its rotation
    // does not change its bounds.
    rows.push_back(number(BURST, "rays: length", 90, 0.5, "the height of the first ray unscaled", [](Probe& probe) {
        return probe.get<display::Container>("shining/rays").childAt(0).localBounds().height;
    }));
    rows.push_back(number(BURST, "rays: width", 12, 0.5, "the width of the first ray unscaled", [](Probe& probe) {
        return probe.get<display::Container>("shining/rays").childAt(0).localBounds().width;
    }));
    // Thirty rays stand 360 / 30 = 12 degrees apart, the first at 6. Ray 14 is at 6 + 14 x 12 =
    // 174; ray 15 would be at 186, which reads as -174, and ray 29 at 354, which reads as -6. The
    // first pair fixes the type of the list, so the others can be plain braces.
    for (const auto& [ray, degrees] : {std::pair{0, 6.0}, {14, 174.0}, {15, -174.0}, {29, -6.0}})
        rows.push_back(number(BURST, fmt::format("ray {}: angle in degrees", ray), degrees, 0.01,
                              "the rotation of that ray", [ray](Probe& probe) {
                                  const auto& rays = probe.get<display::Container>("shining/rays");
                                  return rays.childAt(static_cast<std::size_t>(ray)).rotation() * 180 /
                                         std::numbers::pi;
                              }));
    return rows;
}

/// On the game's clock.
double& menuOpenedAt() {
    // Written by the opening of the light streak scene and read by its rows. The function returns
    // a reference to one value kept for the whole run, so the opening has to run before any of
    // those rows.
    static double seconds = 0;
    return seconds;
}

/// On the game's clock: when the burst of rays came.
double& burstStartedAt() {
    // Set when the rays first appear and read by burstAt each time it works out how long to wait.
    static double seconds = 0;
    return seconds;
}

/// A row read that long after the burst came.
Row burstAt(double seconds, const std::string& object, double expected, double tolerance, const std::string& how,
            const std::function<double(Probe&)>& measure) {
    return number(BURST, fmt::format("{} at {} s", object, seconds), expected, tolerance,
                  fmt::format("{}, {} s after the burst came", how, seconds), [=](Probe& probe) {
                      // Waits only for what is left until the wanted moment, so time spent by
                      // earlier rows is not counted twice. Rows therefore have to come in rising
                      // order of time; two rows for the same moment are fine, as the second has
                      // nothing left to wait for.
                      probe.wait(seconds - (probe.game.clock().now() - burstStartedAt()));
                      return measure(probe);
                  });
}

/// The opening of the burst: the glow grows to 2 in 0.15 s easing out by the cube, then shrinks to 0.3 by 0.6 s
/// easing in and out by the sine, and from there pulses between 0.3 and 1 over 10 s; the rays fade in to 0.5 with it.
std::vector<Row> burstOpeningRows() {
    const auto glowScale = [](Probe& probe) { return probe.get("shining/glow").scaleX(); };
    const auto raysAlpha = [](Probe& probe) { return probe.alpha("shining/rays"); };
    // How far an ease-out by the cube has come at half its time: 1 - 0.125 = 0.875.
    const double halfCube = 1 - std::pow(0.5, 3);
    // At 0.075 s, half of 0.15 s, the scale is 2 x 0.875 = 1.75 and the opacity 0.4375; at 0.375
    // s, midway from 0.15 to 0.6 s, the scale is 1.15. The tolerances leave room for a reading one
    // frame off: in 1/60 s the scale moves by about 0.17 at the first moment and 0.1 at the
    // second. The order is that of time, as burstAt needs.
    return {burstAt(0.075, "central glow: scale", 2 * halfCube, 0.2, "the scale of \"shining/glow\"", glowScale),
            burstAt(0.075, "rays: opacity", 0.5 * halfCube, 0.06, "the opacity of \"shining/rays\"", raysAlpha),
            burstAt(0.375, "central glow: scale", (2 + 0.3) / 2, 0.12, "the scale of \"shining/glow\"", glowScale),
            burstAt(0.375, "rays: opacity", 0.5, 0.01, "the opacity of \"shining/rays\"", raysAlpha),
            burstAt(0.7, "central glow: scale", 0.3, 0.01, "the scale of \"shining/glow\"", glowScale),
            burstAt(10.6, "central glow: scale", 1, 0.02, "the scale of \"shining/glow\"", glowScale)};
}

// Starts the battle with whatever it shows at first put away. The scene about the new-unit dialog
// launches the same level without this helper, since it wants that dialog to stay.
void openBattle(Probe& probe) {
    probe.game.launch({.levelnumber = 1});
    probe.game.dismissOverlays();
}

// Leaves the menu open for a second before any row is read. The scenes about the passing light
// streak do not use this, because they time or follow the streak from the tap itself.
void openPauseMenu(Probe& probe) {
    openBattle(probe);
    probe.game.tap("btnconfig");
    probe.game.await("settings");
    probe.wait(1);
}

/// The small story level, defended by two upgraded posts and played fast to its win.
void winStory(Probe& probe) {
    auto& game = probe.game;
    progress::initialGamestate request;
    request.leveldata = support::smallBattle();
    game.launch(request);
    probe.wait(0.5);
    // Each location is clicked twice, first to place item 100 and then to pick item 110 on the
    // same spot. The pauses let the choice appear before it is looked up by name.
    for (const int location : {0, 1})
        for (const int item : {100, 110}) {
            // The empty point is the object's own origin, turned into stage coordinates, so the
            // click lands there and not in the middle of its bounds.
            game.click(game.get(fmt::format("location{}", location)).localToGlobal({}));
            probe.wait(0.5);
            game.click(game.get(fmt::format("item{}", item)).localToGlobal({}));
            probe.wait(0.5);
        }
    // The speed is raised and the wave called only once both posts stand, so the battle does not
    // start against half a defence.
    game.click("btnspeed");
    game.click(game.get("forceWave0").localToGlobal({}));
    // The limit keeps a battle that never ends from hanging the run. Throwing stops the scene with
    // a clear reason instead of letting each row fail on a missing dialog.
    if (!game.runUntil([&] { return game.shows("gamewin"); }, 300))
        throw base::Error("The small battle was not won");
    game.await("btncontinue");
    probe.wait(1);
}

// Starts from the map, so a level tile can be tapped, and ends with the difficulty list still
// closed. Scenes that need it open click it themselves.
void openBriefing(Probe& probe) {
    probe.game.openMap();
    probe.game.tap("lvlpreview1");
    probe.game.await("btnlaunch");
    probe.wait(1);
}

/// The first survival level played for 5 s, then lost: the first run of a slot, so it sets the record.
void loseFirstSurvivalRun(Probe& probe) {
    probe.game.launch({.levelnumber = 0, .type = levels::Category::Challenge});
    probe.game.dismissOverlays();
    probe.game.tap("btnplay");
    probe.wait(5);
    // Taking the guard down to 0 ends the run. The function returns without waiting for the
    // summary, because its callers wait for different things: one for the Continue button, the
    // other for the first sight of the rays.
    support::GameHarness::game().world().setGuard(0);
}

} // namespace

// Puts the scenes together in the order in which they are returned. The variant decides the
// language of the quoted captions; the paths, sizes and colours are the same for both languages.
std::vector<Scene> widgetScenes(const Variant& variant) {
    const bool russian = variant.russian();
    // The opening does nothing because the game already stands on the title screen when a scene
    // begins.
    Scene title{.name = "title screen", .open = [](Probe&) {}};
    add(title.rows, buttonRows({.object = "Start button",
                                .path = "startbtn",
                                .size = {250, 50},
                                .fill = 0xFF424959,
                                .english = "Start",
                                .russian = "Старт",
                                .style = &BUTTON_CAPTION_LARGEST},
                               russian));
    add(title.rows, soundPanelRows(1, false));

    // The places of the toggles are left out here, as the title scene checks them already; what
    // matters is that one tap dims one toggle to 0.5 and leaves the other at 1.
    Scene titleMuted{.name = "title screen, effects switched off", .open = [](Probe& probe) {
                         probe.game.tap("btnSound");
                         probe.wait(0.5);
                     }};
    add(titleMuted.rows, toggleRows(SOUND, "effects toggle, off", "sound/btnSound", std::nullopt, 0.5));
    titleMuted.rows.push_back(alphaRow(SOUND, "music toggle, still on", "sound/btnMusic", 1));

    Scene map{.name = "level map",
              .open =
                  [](Probe& probe) {
                      probe.game.openMap();
                      probe.wait(1);
                  },
              .followsSize = true};
    add(map.rows, buttonRows({{.object = "Achievements button",
                               .path = "btnAchiev",
                               .size = {125, 32},
                               .icon = true,
                               .english = "Achievements",
                               .russian = "Достижения"},
                              {.object = "Back button",
                               .path = "btnBack",
                               .size = {75, 32},
                               .icon = true,
                               .english = "Back",
                               .russian = "Назад"},
                              {.object = "Upgrades button",
                               .path = "btnUpgrades",
                               .size = {130, 32},
                               .icon = true,
                               .english = "Upgrades",
                               .russian = "Улучшения"},
                              {.object = "Help button", .path = "btnHelp", .size = {41, 32}}},
                             russian));
    map.rows.push_back(fixedText(BUTTONS, "Help button caption", "btnHelp/caption", "?"));
    // Here the whole panel is on the stage, so the bar's right outline is checked too.
    add(map.rows, soundPanelRows(1, true));
    add(map.rows, backdropRows("menus", "screensBG"));
    add(map.rows, styleRows("first tile's mission name", "lvlpreview1/name", CAPTION));
    add(map.rows, styleRows("first tile's \"NEWMISSION\"", "lvlpreview1/newmission", CAPTION));

    Scene skills{.name = "skill tree",
                 .open =
                     [](Probe& probe) {
                         probe.game.openMap();
                         probe.game.tap("btnUpgrades");
                         probe.game.await("btnDone");
                         probe.wait(1);
                     },
                 .followsSize = true};
    add(skills.rows,
        buttonRows(
            {{.object = "Reset button", .path = "btnReset", .size = {100, 32}, .english = "RESET", .russian = "СБРОС"},
             {.object = "Done button", .path = "btnDone", .size = {100, 32}, .english = "DONE", .russian = "ПРИНЯТЬ"}},
            russian));

    // Checks the list in its closed form; the next scene opens it and reads the same cell again
    // along with the options.
    Scene briefing{.name = "briefing", .open = openBriefing, .followsSize = true};
    add(briefing.rows, buttonRows({.object = "Launch button",
                                   .path = "btnlaunch",
                                   .size = {100, 32},
                                   .english = "LAUNCH",
                                   .russian = "НАЧАТЬ",
                                   .style = &BUTTON_CAPTION_LARGER},
                                  russian));
    add(briefing.rows, dropDownRows(false, russian));
    add(briefing.rows, styleRows("briefing's title", "briefing/title", HEADER));
    add(briefing.rows, styleRows("briefing's description", "briefing/description", DESCRIPTION));

    Scene briefingList{.name = "briefing, difficulty list open", .open = [](Probe& probe) {
                           openBriefing(probe);
                           // The order matters: the options exist only after the click, and the
                           // pointer has to be on option 1 before the wait so that its glow can
                           // fill in. Half a second is more than the 0.2 s this takes.
                           probe.game.click(probe.get("difficulty/selected"));
                           probe.game.moveTo(probe.get("difficulty/opt1").stageBounds().center());
                           probe.wait(0.5);
                       }};
    add(briefingList.rows, dropDownRows(true, russian));

    // The caption under the pointer glows in over 0.2 s and out over 0.4 s, easing out by the cube.
    Scene briefingHover{.name = "briefing, the pointer passing over the difficulty list", .open = [](Probe& probe) {
                            openBriefing(probe);
                            probe.game.click(probe.get("difficulty/selected"));
                            probe.wait(0.5);
                            probe.game.moveTo(probe.get("difficulty/opt1").stageBounds().center());
                        }};
    // Half of the 0.2 s has passed, so the opacity is 0.5 x 0.875 = 0.4375. One frame changes it
    // there by about 0.03, within the tolerance.
    briefingHover.rows.push_back(number(DROP_DOWN, "caption's glow 0.1 s after the pointer came",
                                        0.5 * (1 - std::pow(0.5, 3)), 0.04,
                                        "the glow opacity of \"difficulty/opt1/caption\"", [](Probe& probe) {
                                            probe.wait(0.1);
                                            return probe.get("difficulty/opt1/caption").glow().alpha;
                                        }));
    // Depends on the row before it, which leaves the pointer on option 1. It first lets the glow
    // fill in, then moves to option 2 and reads half-way through the 0.4 s of fading, where 0.5 x
    // 0.125 = 0.0625 is left.
    briefingHover.rows.push_back(number(DROP_DOWN, "caption's glow 0.2 s after the pointer left",
                                        0.5 * std::pow(0.5, 3), 0.04, "the glow opacity of \"difficulty/opt1/caption\"",
                                        [](Probe& probe) {
                                            probe.wait(0.5);
                                            probe.game.moveTo(probe.get("difficulty/opt2").stageBounds().center());
                                            probe.wait(0.2);
                                            return probe.get("difficulty/opt1/caption").glow().alpha;
                                        }));

    Scene pause{.name = "pause menu", .open = openPauseMenu, .followsSize = true};
    add(pause.rows, buttonRows({{.object = "Return button",
                                 .path = "settings/btnresume",
                                 .size = {160, 32},
                                 .english = "RETURN",
                                 .russian = "ВЕРНУТЬСЯ",
                                 .style = &BUTTON_CAPTION_LARGER},
                                {.object = "Quit button",
                                 .path = "settings/btnquit",
                                 .size = {160, 32},
                                 .english = "QUIT",
                                 .russian = "ВЫЙТИ",
                                 .style = &BUTTON_CAPTION_LARGER},
                                {.object = "Restart button",
                                 .path = "settings/btnrestart",
                                 .size = {160, 32},
                                 .english = "RESTART",
                                 .russian = "ПЕРЕИГРАТЬ",
                                 .style = &BUTTON_CAPTION_LARGER}},
                               russian));
    // The music starts on, so its switch shows the on state; a tap shows the other.
    add(pause.rows, switchRows("settings/switcher0", true));
    // Sound effects, radio chatter, dust and shaking start on too.
    for (int index = 1; index < 5; ++index)
        add(pause.rows, switchRows(fmt::format("settings/switcher{}", index), true, fmt::format(" ({})", index + 1)));
    add(pause.rows, backdropRows("dialogs", "settings/modalframe"));
    // Formats are checked on the first switch only; the texts and boxes of the labels are checked
    // on all five.
    add(pause.rows, styleRows("switch's \"on\" label", "settings/switcher0/on", CHECKBOX));
    add(pause.rows, styleRows("switch's \"off\" label", "settings/switcher0/off", CHECKBOX));
    add(pause.rows, styleRows("first switch's label", "settings/label0", FORM_SETTINGS_LABEL));

    Scene pauseSwitched{.name = "pause menu, music switched off", .open = [](Probe& probe) {
                            openPauseMenu(probe);
                            probe.game.click(probe.get("settings/switcher0"));
                            // The click took one tick of its own.
                            probe.wait(0.15 - 1.0 / 60);
                        }};
    // This row has to stay first, as the opening stops in the middle of the slide. The knob has
    // covered 0.875 of the way from 32 to 2 and stands at 32 - 26.25 = 5.75. After reading, it
    // waits half a second so that the rows for the off state find the switch at rest.
    pauseSwitched.rows.push_back(number(SWITCH, "knob half-way through its 0.3 s", 32 - 30 * (1 - std::pow(0.5, 3)),
                                        0.6, "the knob's x 0.15 s after the tap, easing out by the cube",
                                        [](Probe& probe) {
                                            // The position is stored before the wait; read
                                            // afterwards it would be the resting place, 2.
                                            const double x = probe.get("settings/switcher0/knob").x();
                                            probe.wait(0.5);
                                            return x;
                                        }));
    add(pauseSwitched.rows, switchRows("settings/switcher0", false));

    // The battle is begun and then lost by taking the guard to 0. The row names carry the dialog's
    // name because its buttons have the same captions as those of the pause menu.
    Scene lose{.name = "lose dialog",
               .open =
                   [](Probe& probe) {
                       openBattle(probe);
                       probe.game.tap("btnplay");
                       support::GameHarness::game().world().setGuard(0);
                       probe.game.await("gamelose");
                       probe.wait(2);
                   },
               .followsSize = true};
    add(lose.rows, buttonRows({{.object = "Quit button, lose dialog",
                                .path = "gamelose/btnquit",
                                .size = {160, 32},
                                .english = "QUIT",
                                .russian = "ВЫЙТИ",
                                .style = &BUTTON_CAPTION_LARGER},
                               {.object = "Restart button, lose dialog",
                                .path = "gamelose/btnrestart",
                                .size = {160, 32},
                                .english = "RESTART",
                                .russian = "ПЕРЕИГРАТЬ",
                                .style = &BUTTON_CAPTION_LARGER}},
                              russian));
    add(lose.rows, styleRows("lose dialog's title", "gamelose/title", FORM_GAMEOVER_TITLE));
    add(lose.rows, styleRows("lose dialog's difficulty label", "gamelose/difficultyLabel", FORM_LABEL));
    // This list lies inside the dialog, while dropDownRows looks for one at the path
    // \"difficulty\", so only its caption's text and natural width are checked here.
    const std::string loseCaption = "gamelose/difficulty/selected/caption";
    lose.rows.push_back(
        fixedText(DROP_DOWN, "lose dialog's selected caption", loseCaption, difficulties(russian).front()));
    lose.rows.push_back(naturalWidthRow("lose dialog's selected caption", loseCaption));

    Scene slots{.name = "save slots", .open = [](Probe& probe) {
                    probe.game.tap("startbtn");
                    probe.game.await("slotframe0");
                    probe.wait(1);
                }};
    add(slots.rows, toggleRows(BUTTONS, "close toggle", "saveselect/Close", std::nullopt, 1));
    add(slots.rows, styleRows("save slots' header", "saveselect/header", FORM_SAVE));

    // A slot in use can be cleared, after a confirmation.
    Scene clearing{.name = "save slots, clearing one", .open = [](Probe& probe) {
                       // Going to the map first puts a slot in use. The game is then started again
                       // to reach the Start button, and slot 0 now has something to clear.
                       probe.game.openMap();
                       probe.game.start();
                       probe.game.tap("startbtn");
                       probe.game.tap("slotclearbtn0");
                       probe.game.await("confirmbtn");
                       probe.wait(1);
                   }};
    add(clearing.rows, toggleRows(BUTTONS, "check toggle", "saveselect/confirmbtn", std::nullopt, 1));
    add(clearing.rows, toggleRows(BUTTONS, "cancel toggle", "saveselect/closeclear", std::nullopt, 1));

    // The first survival run sets a record, which its summary greets with the burst of rays.
    Scene summary{.name = "survival summary after a record",
                  .open =
                      [](Probe& probe) {
                          loseFirstSurvivalRun(probe);
                          // The Continue button marks the summary as ready. One more second brings
                          // the burst to its steady state, with the glow at rest at 0.3.
                          probe.game.await("btncontinue");
                          probe.wait(1);
                      },
                  .followsSize = true};
    add(summary.rows, buttonRows({{.object = "Continue button",
                                   .path = "gamewin/btncontinue",
                                   .size = {160, 32},
                                   .english = "CONTINUE",
                                   .russian = "ПРОДОЛЖИТЬ",
                                   .style = &BUTTON_CAPTION_LARGER},
                                  {.object = "Restart button, summary",
                                   .path = "gamewin/btnrestart",
                                   .size = {160, 32},
                                   .english = "RESTART",
                                   .russian = "ПЕРЕИГРАТЬ",
                                   .style = &BUTTON_CAPTION_LARGER}},
                                 russian));
    add(summary.rows, burstRows());
    add(summary.rows, styleRows("record time", "gamewin/record", CAPTION_EXTRA_EXTRA_LARGE));
    add(summary.rows, styleRows("statistics' first head", "gamewin/statistics/head1", FORM_GAMEOVER_NAME));

    Scene opening{.name = "survival summary after a record: the burst opening",
                  .open =
                      [](Probe& probe) {
                          loseFirstSurvivalRun(probe);
                          // Runs up to the first moment the rays exist and notes the time at once.
                          // Any wait between the two would shift each reading of burstOpeningRows
                          // by the same amount.
                          if (!probe.game.runUntil([&] { return probe.has("shining"); }, 30))
                              throw base::Error("no burst came");
                          burstStartedAt() = probe.game.clock().now();
                      },
                  .rows = burstOpeningRows()};

    // The second level presents its new units in a dialog that closes with OK.
    Scene presentation{.name = "new-unit presentation", .open = [](Probe& probe) {
                           probe.game.launch({.levelnumber = 1});
                           // No overlay is dismissed after the launch, as the dialog to be checked
                           // is one of those overlays.
                           probe.game.await("towerPresentation");
                           probe.wait(1);
                       }};
    add(presentation.rows, buttonRows({.object = "OK button",
                                       .path = "towerPresentation/btnOK",
                                       .size = {100, 32},
                                       .english = "OK",
                                       .russian = "ОК"},
                                      russian));
    add(presentation.rows, styleRows("new-unit presentation's title", "towerPresentation/header", FORM_TITLE));

    // A story level won, its dialog settled: its Continue button and burst of rays as the summary's.
    Scene win{.name = "win dialog after a story win", .open = winStory, .followsSize = true};
    add(win.rows, buttonRows({.object = "Continue button, win",
                              .path = "gamewin/btncontinue",
                              .size = {160, 32},
                              .english = "CONTINUE",
                              .russian = "ПРОДОЛЖИТЬ",
                              .style = &BUTTON_CAPTION_LARGER},
                             russian));
    // The same rows as for the survival summary, so both dialogs are held to one description of
    // the burst.
    add(win.rows, burstRows());
    add(win.rows, styleRows("win dialog's title", "gamewin/title", FORM_GAMEOVER_TITLE));

    // Rows are read in turn, so each lets the time pass up to its own moment since the dialog came.
    Scene glint{.name = "pause menu, its light streak",
                .open =
                    [](Probe& probe) {
                        openBattle(probe);
                        probe.game.tap("btnconfig");
                        // The time is noted right after the tap, without waiting for the menu,
                        // because the rows count from the opening.
                        menuOpenedAt() = probe.game.clock().now();
                    },
                .followsSize = true};
    // Makes a row that waits for its moment and then tells whether the streak shows. The moments
    // have to rise from row to row, since each waits only for the time still missing.
    const auto streakAt = [](double seconds, bool passing) {
        return number(FLARE, fmt::format("streak {} at {} s", passing ? "passing" : "out of sight", seconds),
                      passing ? 1 : 0, 0, "whether the streak along the top shows, that long after the menu opened",
                      [seconds](Probe& probe) {
                          const double since = probe.game.clock().now() - menuOpenedAt();
                          probe.wait(seconds - since);
                          return support::DisplayHarness::isShown(probe.get("settings/flare/across")) ? 1.0 : 0.0;
                      });
    };
    // A pass lasts 0.4 s. Out of sight at 2.9 s and 3.5 s but showing at 3.2 s, the first one must
    // begin between 2.9 s and 3.1 s. The rows further down find the streak still away at 8.3 s and
    // passing again at 8.6 s.
    glint.rows.push_back(streakAt(2.9, false));
    glint.rows.push_back(streakAt(3.2, true));
    // This row and those up to the next timed one are read while the streak is passing, at about
    // 3.2 s. Moved behind the row for 3.5 s they would look at a streak that is out of sight.
    add(glint.rows, boxRows(FLARE, "streak along the top", "settings/flare/across", {-1, 0, 150, 1}, 0.01));
    add(glint.rows, boxRows(FLARE, "streak down the left", "settings/flare/down", {0, -1, 1, 150}, 0.01));
    glint.rows.push_back(
        paintRow(FLARE, "streak along the top: middle", "settings/flare/across", {75, 0.5}, 0x80FFFFFF, 4));
    // The streak is half opaque in its middle and fades out towards its ends. Only the opacity is
    // compared here, taken from the top byte, because the colour of a paint that is nearly clear
    // says nothing.
    glint.rows.push_back(
        number(FLARE, "streak along the top: opacity out of 255 at its end", 0, 2,
               "the opacity of the paint of \"settings/flare/across\" alone at (0.5, 0.5)", [](Probe& probe) {
                   return static_cast<double>(probe.paint("settings/flare/across", {0.5, 0.5}).value >> 24);
               }));
    glint.rows.push_back(streakAt(3.5, false));
    glint.rows.push_back(streakAt(8.3, false));
    glint.rows.push_back(streakAt(8.6, true));

    // The spinner that takes Launch's place while the level loads. A spoke runs from radius 5 to 12; its middle, at
    // radius 8.5, is read in the spinner's own space, which turns with it.
    Scene launching{.name = "briefing, launching: the spinner", .open = [](Probe& probe) {
                        openBriefing(probe);
                        probe.game.click("btnlaunch");
                    }};
    // Turns the middle of the spoke that points straight up by the given angle. With y running
    // downwards a positive angle goes clockwise: 90 degrees takes (0.5, -8.5) to (8.5, 0.5), on
    // the right.
    const auto spoke = [](double degrees) {
        const double turn = degrees * std::numbers::pi / 180;
        const display::Point middle{0.5, -8.5};
        return display::Point{middle.x * std::cos(turn) - middle.y * std::sin(turn),
                              middle.x * std::sin(turn) + middle.y * std::cos(turn)};
    };
    // Opacity falls by a twelfth with each 30 degrees counter-clockwise from the bright spoke:
    // 11/12 of 255 is 234, or 0xEA, and 9/12 is 191, or 0xBF. The spoke 30 degrees clockwise is
    // eleven steps away and keeps 1/12, which is 21, or 0x15.
    launching.rows.push_back(paintRow(SPINNER, "bright spoke: white, opaque", "loading", spoke(0), 0xFFFFFFFF, 4));
    launching.rows.push_back(
        paintRow(SPINNER, "spoke 30 degrees counter-clockwise: opacity 11/12", "loading", spoke(-30), 0xEAFFFFFF, 4));
    launching.rows.push_back(
        paintRow(SPINNER, "spoke 90 degrees counter-clockwise: opacity 9/12", "loading", spoke(-90), 0xBFFFFFFF, 4));
    launching.rows.push_back(
        paintRow(SPINNER, "spoke 30 degrees clockwise: opacity 1/12", "loading", spoke(30), 0x15FFFFFF, 4));
    // These two points lie on either side of the spokes' range of 5 to 12, one at the hub and one
    // just past the tips, and must both be unpainted.
    launching.rows.push_back(paintRow(SPINNER, "nothing at the centre", "loading", {0.5, 0}, 0, 4));
    launching.rows.push_back(paintRow(SPINNER, "nothing beyond radius 12", "loading", {0.5, -13}, 0, 4));

    // The caption's glow, read six frames into its 0.2 s (12 frames) easing out by the cube: 0.5 x (1 - 0.5^3).
    auto glowing = std::make_shared<double>();
    Scene briefingGlow{.name = "briefing, the pointer over an option: its caption's glow frame by frame",
                       .open = [glowing](Probe& probe) {
                           openBriefing(probe);
                           probe.game.click(probe.get("difficulty/selected"));
                           probe.wait(0.5);
                           probe.game.moveTo(probe.get("difficulty/opt1").stageBounds().center());
                           const auto glow = [&probe] { return probe.get("difficulty/opt1/caption").glow().alpha; };
                           // The first frame with any glow counts as frame one, so five more steps
                           // reach the sixth of twelve. Counting frames rather than waiting allows
                           // a tolerance of 0.005, where the timed row for the same glow needs
                           // 0.04.
                           if (!probe.game.runUntil([&] { return glow() > 0; }, 1))
                               throw base::Error("The caption never glowed");
                           probe.game.step(5);
                           *glowing = glow();
                       }};
    briefingGlow.rows.push_back(number(DROP_DOWN, "caption's glow six frames into its 0.2 s",
                                       0.5 * (1 - std::pow(0.5, 3)), 0.005,
                                       "the glow opacity of \"difficulty/opt1/caption\" on the sixth frame of its rise",
                                       [glowing](Probe&) { return *glowing; }));

    // A pass carries each streak across its window and its own length, 581 + 150 along the top of the pause menu's
    // frame, in 0.4 s: 24 frames.
    auto passing = std::make_shared<double>();
    Scene glintPass{.name = "pause menu, its light streak passing", .open = [passing](Probe& probe) {
                        openBattle(probe);
                        probe.game.tap("btnconfig");
                        // Looks the streak up again on each call, so no pointer to it is held
                        // while the game runs on.
                        const auto across = [&probe] { return &probe.get("settings/flare/across"); };
                        if (!probe.game.runUntil([&] { return across()->visible(); }, 5))
                            throw base::Error("The streak never passed");
                        const double first = across()->x();
                        // Eleven steps stay within a pass of 24 frames, so the streak is still
                        // moving at the second reading. It should have gone about 335 units by
                        // then, and 335 / 11 x 24 is 731; the scaling relies on an even speed.
                        probe.game.step(11);
                        *passing = (across()->x() - first) / 11 * 24;
                    }};
    glintPass.rows.push_back(number(FLARE, "streak along the top: crosses 731 units in 0.4 s", 731, 1,
                                    "its move over 11 frames of a pass, times 24",
                                    [passing](Probe&) { return *passing; }));
    // The dialogs lay it on their frames from the corner (-1, -1).
    glintPass.rows.push_back(number(FLARE, "streaks: from the frame's corner less one, x", -1, 0.01,
                                    "the position of \"settings/flare\" on the frame",
                                    [](Probe& probe) { return probe.get("settings/flare").x(); }));
    glintPass.rows.push_back(number(FLARE, "streaks: from the frame's corner less one, y", -1, 0.01,
                                    "the position of \"settings/flare\" on the frame",
                                    [](Probe& probe) { return probe.get("settings/flare").y(); }));
    // A scene runs only if it is listed here. The list copies the scenes, rows and openings
    // included.
    return {title,        titleMuted,    map,   skills,    briefing,     briefingList, briefingHover,
            pause,        pauseSwitched, lose,  slots,     clearing,     summary,      opening,
            presentation, win,           glint, launching, briefingGlow, glintPass};
}

} // namespace layout
