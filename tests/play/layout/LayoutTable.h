#pragma once

#include "display/text/TextFormat.h"
#include "support/game/GameHarness.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The interface's stated values, one row a value, each read off the running game off screen.
///
/// A row names the part of the interface that it belongs to (its subject), the object and property measured, the
/// value that the interface must show, how far the measure may stray, and how it is read. Rows are grouped in scenes:
/// a state of the game reached from the title screen by the player's own means, in which the rows are read. Every
/// scene runs in both languages, and at 800x500 and 1280x800 when its layout follows the window.
namespace layout {

/// A colour with its opacity, 0xAARRGGBB, not premultiplied.
struct Argb {
    std::uint32_t value = 0;

    friend bool operator==(Argb, Argb) = default;
};

/// A number (units, seconds, opacity), a text, or a colour.
using Value = std::variant<double, std::string, Argb>;

/// The window, the language and the pointer that a scene is read with.
struct Variant {
    int pixelWidth = 800;
    int pixelHeight = 500;
    data::Locale locale = data::Locale::English;
    bool touch = false;

    [[nodiscard]] bool russian() const { return locale == data::Locale::Russian; }
};

void PrintTo(const Variant& variant, std::ostream* out);

class Probe;

struct Row {
    /// The piece of the interface that states the value: "menu buttons", "win dialog".
    std::string subject;
    /// What is measured: "Start button: fill".
    std::string object;
    Value expected;
    /// Numbers: the largest difference. Colours: the largest difference of a channel out of 255, alpha included.
    /// Texts must match exactly.
    double tolerance = 0;
    /// How it is read: "its own paint at (125, 25)".
    std::string how;
    std::function<Value(Probe&)> measure;
};

struct Scene {
    std::string name;
    /// From the title screen, with the start button shown, to the state that the rows are read in.
    std::function<void(Probe&)> open;
    std::vector<Row> rows;
    bool followsSize = false;
    /// A window of its own, in pixels, in place of the variant's: for values stated for a kind of screen that no
    /// variant is, such as a small one. Such a scene runs with the 800x500 variants only.
    std::optional<std::pair<int, int>> window;
    enum class Input : std::uint8_t { Mouse, Touch, Both };
    /// The pointer that the scene is read with.
    Input input = Input::Mouse;
};

/// Reads values off the running game. A path is a name, or names joined by "/": "pause/btnresume" is the object named
/// "btnresume" inside the one named "pause". Where several share a name, the shown one counts. A path that finds
/// nothing throws, which fails its row.
class Probe {
public:
    Probe(support::GameHarness& game, const Variant& variant) : game(game), variant(variant) {}

    support::GameHarness& game;
    const Variant& variant;

    [[nodiscard]] display::DisplayObject& get(std::string_view path);
    template <class T>
    [[nodiscard]] T& get(std::string_view path) {
        auto* found = dynamic_cast<T*>(&get(path));
        if (!found)
            throw base::Error("\"{}\" is not of the expected type", path);
        return *found;
    }
    [[nodiscard]] bool has(std::string_view path);

    /// Its bounds in the space of the object on the path `space`; in its parent's when that is empty.
    [[nodiscard]] display::Rect box(std::string_view path, std::string_view space = {});
    /// Its bounds on the stage.
    [[nodiscard]] display::Rect stageBox(std::string_view path);
    /// Its own opacity, and the opacity that it is shown with, its ancestors' included.
    [[nodiscard]] double alpha(std::string_view path);
    [[nodiscard]] double shownAlpha(std::string_view path);
    /// The text of a text field.
    [[nodiscard]] std::string text(std::string_view path);
    /// What the object and its children lay down by themselves at a point of the object's own space: drawn alone over
    /// black and over white, the two pictures give colour and opacity.
    [[nodiscard]] Argb paint(std::string_view path, display::Point local);
    [[nodiscard]] Argb paint(display::DisplayObject& object, display::Point local);
    /// The colour that the window shows at a point of the stage, everything drawn; its opacity is always 255.
    [[nodiscard]] Argb screen(display::Point stage);

    /// Lets time pass on the game's clock.
    void wait(double seconds) { game.advance(seconds); }
    /// Lets the game's clock run, a frame at a time, until the condition holds. Throws, naming what it waited for,
    /// when it still does not after `seconds` of the game's time.
    void waitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 10);
    /// Waits until what the workers decode (previews, pictures, sounds) has arrived, the game's clock standing.
    void settle() { game.settle(); }

    /// A text field's format, and the size of its letters in stage units: its own scale and its ancestors' included.
    [[nodiscard]] const display::TextFormat& format(std::string_view path);
    [[nodiscard]] double letterSize(std::string_view path);
};

// Row makers. `how` says how the value is read; the maker adds nothing to it.

[[nodiscard]] Row number(std::string subject, std::string object, double expected, double tolerance, std::string how,
                         std::function<double(Probe&)> measure);
[[nodiscard]] Row color(std::string subject, std::string object, std::uint32_t argb, double tolerance, std::string how,
                        std::function<Argb(Probe&)> measure);
[[nodiscard]] Row text(std::string subject, std::string object, std::string expected, std::string how,
                       std::function<std::string(Probe&)> measure);

/// Four rows: x, y, width and height of the object's bounds in the space of `space` (its parent's when empty). An
/// expected x or y of `LEAVE_OUT`, or a negative expected width or height, leaves that row out.
inline constexpr double LEAVE_OUT = -1;
[[nodiscard]] std::vector<Row> boxRows(const std::string& subject, const std::string& object, std::string path,
                                       display::Rect expected, double tolerance, std::string space = {});
/// The object's own opacity.
[[nodiscard]] Row alphaRow(const std::string& subject, const std::string& object, std::string path, double expected,
                           double tolerance = 0.01);
/// The object's own paint at a point of its space.
[[nodiscard]] Row paintRow(const std::string& subject, const std::string& object, std::string path,
                           display::Point local, std::uint32_t argb, double tolerance = 3);

/// A text style as stated: letter size in stage units, colour 0xRRGGBB, family, bold.
struct TextStyle {
    double size = 12;
    std::uint32_t rgb = 0xFFFFFF;
    std::string font;
    bool bold = false;
};
/// Four rows: the letter size, colour, family and weight of a text field.
[[nodiscard]] std::vector<Row> styleRows(const std::string& subject, const std::string& object, std::string path,
                                         const TextStyle& style);

/// Appends rows.
void add(std::vector<Row>& rows, std::vector<Row> more);

// The scenes of each part of the interface, for one variant.

[[nodiscard]] std::vector<Scene> startupScenes(const Variant& variant);
[[nodiscard]] std::vector<Scene> widgetScenes(const Variant& variant);
[[nodiscard]] std::vector<Scene> cardScenes(const Variant& variant);
[[nodiscard]] std::vector<Scene> battleScenes(const Variant& variant);
[[nodiscard]] std::vector<Scene> hudScenes(const Variant& variant);
[[nodiscard]] std::vector<Scene> dialogScenes(const Variant& variant);
[[nodiscard]] std::vector<Scene> mapScenes(const Variant& variant);
[[nodiscard]] std::vector<Scene> menuScenes(const Variant& variant);

} // namespace layout
