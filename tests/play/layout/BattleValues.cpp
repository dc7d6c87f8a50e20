/*
 * Builds the table of expected values for the battle screen and its notices: places, sizes,
 * colours, texts and timings. A scene pairs an open step, which plays the game into some state,
 * with rows that measure that state through a Probe. The row functions merely assemble lambdas;
 * nothing is measured until a probe is passed in, after the scene has been opened. What the open
 * step finds out, such as the chosen location or the tip's name, therefore reaches the rows
 * through shared pointers. Many rows wait, click or drag, so the rows of a scene must be probed in
 * the order in which they are listed.
 */
#include "display/text/TextField.h"
#include "game/Game.h"
#include "game/notices/AchieveWidget.h"
#include "game/notices/NewEnemyTip.h"
#include "play/layout/LayoutTable.h"
#include "progress/Achievements.h"
#include "view/View.h"
#include "world/World.h"

#include <memory>

namespace layout {
namespace {

using display::Point;
using display::Rect;

/// A story level without a tutorial, past the card that presents its units.
void openLevel(Probe& probe) {
    // The half second at the end also lets the info panel count up to its figures, which labelRows
    // reads without a wait of its own.
    probe.game.launch({.levelnumber = 1});
    probe.game.dismissOverlays();
    probe.wait(0.5);
}

/// The deploy location that lies nearest to the middle of the screen, so that nothing moves its menu aside.
std::size_t middleLocation(Probe& probe) {
    const auto& locations = support::GameHarness::game().world().getLocations();
    const Point middle{probe.game.stage().width() / 2, probe.game.stage().height() / 2};
    // A linear search with a strict comparison, so the lowest index wins a tie: distances of 120,
    // 80 and 80 give index 1. Starting from infinity makes the first location the first candidate,
    // and an empty list gives 0.
    std::size_t best = 0;
    double bestDistance = INFINITY;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        // The location's origin is taken to stage coordinates, because the middle it is compared
        // with is in stage coordinates too.
        const Point place = probe.get(fmt::format("location{}", i)).localToGlobal({});
        const double distance = std::hypot(place.x - middle.x, place.y - middle.y);
        if (distance < bestDistance)
            std::tie(best, bestDistance) = std::tuple(i, distance);
    }
    return best;
}

/// The location's ground point on the map, in the space of the layer that holds its label and menu.
Point groundPoint(std::size_t location) {
    // The rows subtract this from the position of the label or the menu. A result of 0 across and
    // -10 down means that the object stands ten units above the point, since y grows downwards.
    return view::View::transform3DToScreen(
        support::GameHarness::game().world().getLocations().at(location)->position());
}

void tap(Probe& probe, const std::string& path) {
    // Aims at the object's own origin, not at the middle of its bounds. Converting that origin to
    // the stage keeps the tap right wherever the object's parents have been moved or scaled.
    probe.game.click(probe.get(path).localToGlobal({}));
}

display::TextField& field(Probe& probe, const std::string& path) {
    return probe.get<display::TextField>(path);
}

/// The look of a text field: its style's colour, size, boldness and alignment.
void addStyleRows(std::vector<Row>& rows, const std::string& subject, const std::string& object, std::string path,
                  std::uint32_t rgb, double size, bool bold, display::Align align) {
    // The top byte is set to opaque on both sides, so the comparison rests on red, green and blue
    // alone: 0xFFFFFF is compared as 0xFFFFFFFF. The lambdas copy the path, because they run after
    // this function has returned.
    rows.push_back(color(subject, object + ": colour", 0xFF000000 | rgb, 0, "the colour of its text",
                         [=](Probe& probe) { return Argb{0xFF000000 | field(probe, path).format().color}; }));
    rows.push_back(number(subject, object + ": size", size, 0, "the size of its letters",
                          [=](Probe& probe) { return field(probe, path).format().size; }));
    rows.push_back(number(subject, object + ": bold", bold ? 1 : 0, 0, "1 when its letters are bold",
                          [=](Probe& probe) { return field(probe, path).format().bold ? 1.0 : 0.0; }));
    rows.push_back(number(subject, object + ": alignment", static_cast<double>(align), 0,
                          "its alignment: 0 left, 1 centred",
                          [=](Probe& probe) { return static_cast<double>(field(probe, path).format().align); }));
}

/// The tooltips' styles all take the GPU layer's bitmap Tahoma.
Row tooltipFontRow(const std::string& subject, const std::string& object, std::string path) {
    return text(subject, object + ": font", "tahoma-bmp", "the font of its format",
                [=](Probe& probe) { return field(probe, path).format().font; });
}

// Location labels and the ring menu

/// The location nearest the middle, shared by a scene's rows.
using Chosen = std::shared_ptr<std::size_t>;

std::vector<Row> labelRows(const Chosen& chosen) {
    const std::string subject = "location labels";
    std::vector<Row> rows;
    // Resolved when a row is probed, not here. While the rows are being built the shared index
    // still holds its initial 0; the scene's open step fills in the real one. Formatting the name
    // early would tie the rows to location 0.
    const auto place = [chosen] { return fmt::format("location{}", *chosen); };
    rows.push_back(number(subject, "label: across from its location's point", 0, 0.01,
                          "its place in the map's menu layer less the location's projected ground point",
                          [=](Probe& probe) { return probe.get(place()).x() - groundPoint(*chosen).x; }));
    rows.push_back(number(subject, "label: above its location's point", -10, 0.01,
                          "its place in the map's menu layer less the location's projected ground point",
                          [=](Probe& probe) { return probe.get(place()).y() - groundPoint(*chosen).y; }));
    // The location's index appears twice in the path: for index 3 this reads "location3/marker3".
    rows.push_back(number(subject, "empty marker: opacity at the start", 1, 0.01, "its own opacity",
                          [=](Probe& probe) { return probe.alpha(place() + "/marker" + std::to_string(*chosen)); }));
    rows.push_back(number(subject, "label of an empty location: opacity at the start", 0, 0.01, "its own opacity",
                          [=](Probe& probe) { return probe.alpha(place() + "/label" + std::to_string(*chosen)); }));
    // Later children are drawn over earlier ones, so the comparison of the two indices tells which
    // is on top. With the label at 0 and the marker at 1 the row gives 1.
    rows.push_back(number(subject, "empty marker: lies above the label", 1, 0,
                          "1 when it comes after the label in their container", [=](Probe& probe) {
                              auto& holder = probe.get<display::Container>(place());
                              const auto label =
                                  holder.childIndex(probe.get(place() + "/label" + std::to_string(*chosen)));
                              const auto marker =
                                  holder.childIndex(probe.get(place() + "/marker" + std::to_string(*chosen)));
                              return *marker > *label ? 1.0 : 0.0;
                          }));
    // The level's file gives 360 money and 20 lives, and a new player has bought no skill that adds to them.
    for (const auto& [object, name, expected] :
         {std::tuple{"money at the start", "money", "360"}, std::tuple{"lives at the start", "lives", "20"}})
        rows.push_back(text("level building", object, expected, "the figure of the info panel, once it has counted",
                            [name](Probe& probe) { return probe.text(name); }));
    return rows;
}

std::vector<Row> menuRows(const Chosen& chosen) {
    const std::string subject = "location labels";
    std::vector<Row> rows;
    const auto place = [chosen] { return fmt::format("location{}", *chosen); };
    // The tolerance of half a unit allows for the menu's whole-pixel place: with the ground point
    // at 123.4 and the menu at 123 the difference is -0.4, which still passes. The labels are held
    // to 0.01.
    rows.push_back(number(
        "ring menu", "menu: across from its location's point", 0, 0.5,
        "the menu's place in the map's menu layer, which is whole pixels, less the location's projected ground point",
        [=](Probe& probe) { return probe.get("locationMenu").x() - groundPoint(*chosen).x; }));
    rows.push_back(number(
        "ring menu", "menu: above its location's point", -10, 0.5,
        "the menu's place in the map's menu layer, which is whole pixels, less the location's projected ground point",
        [=](Probe& probe) { return probe.get("locationMenu").y() - groundPoint(*chosen).y; }));
    rows.push_back(number(subject, "empty marker under an open menu: opacity", 0, 0.01, "its own opacity",
                          [=](Probe& probe) { return probe.alpha(place() + "/marker" + std::to_string(*chosen)); }));
    // Visibility and opacity are separate properties. Under an open menu the marker is expected to
    // be transparent, while the label is expected to be switched off, so the two rows read
    // different properties.
    rows.push_back(
        number(subject, "label under an open menu: shown", 0, 0, "1 when it is set visible", [=](Probe& probe) {
            return probe.get(place() + "/label" + std::to_string(*chosen)).visible() ? 1.0 : 0.0;
        }));
    // The pointer to member lets one lambda serve both axes. A middle of 0 on both means that the
    // button's pictures lie evenly around its origin, the point at which tap() aims.
    for (const auto& [object, member] :
         {std::pair{"close button: middle across", &Point::x}, std::pair{"close button: middle down", &Point::y}})
        rows.push_back(number(subject, object, 0, 0.01, "the middle of its pictures in its own space",
                              [member](Probe& probe) { return probe.box("itemClose", "itemClose").center().*member; }));
    return rows;
}

/// Right after a unit was deployed on an empty location, the label pops up and the marker fades.
std::vector<Row> deploymentRows(const Chosen& chosen) {
    const std::string subject = "location labels";
    // The numbered placeholder is used twice, so index 2 gives "location2/label2". As in the other
    // row functions, the name is made when the row is probed, once the location has been chosen.
    const auto label = [chosen] { return fmt::format("location{0}/label{0}", *chosen); };
    const auto marker = [chosen] { return fmt::format("location{0}/marker{0}", *chosen); };
    // Half of 0.3 s into the ease out of the cube: 1 - 0.5^3.
    constexpr double HALFWAY = 0.875;
    // Leaves room for about one frame. A frame of 1/60 s is 0.056 of the 0.3 s ease, and halfway
    // through the curve rises at 0.75 of its average speed, so one frame more or less shifts the
    // value by about 0.04.
    constexpr double TOLERANCE = 0.05;
    std::vector<Row> rows;
    // This row alone moves the clock to 0.15 s; the two opacity rows after it read the same moment
    // without waiting. Putting another waiting row between them would break their expected values.
    rows.push_back(number(subject, "label: scale 0.15 s after the deployment", HALFWAY, TOLERANCE,
                          "its own scale, 0.15 s after the confirming tap", [=](Probe& probe) {
                              probe.wait(0.15);
                              return probe.get(label()).scaleX();
                          }));
    rows.push_back(number(subject, "label: opacity 0.15 s after the deployment", HALFWAY, TOLERANCE, "its own opacity",
                          [=](Probe& probe) { return probe.alpha(label()); }));
    rows.push_back(number(subject, "empty marker: opacity 0.15 s after the deployment", 1 - HALFWAY, TOLERANCE,
                          "its own opacity", [=](Probe& probe) { return probe.alpha(marker()); }));
    // Adds 0.2 s to the 0.15 s already spent. At 0.35 s the ease of 0.3 s is over, so this row and
    // those after it can expect final values with tight tolerances.
    rows.push_back(
        number(subject, "label: scale 0.35 s after the deployment", 1, 0.001, "its own scale", [=](Probe& probe) {
            probe.wait(0.2);
            return probe.get(label()).scaleX();
        }));
    rows.push_back(number(subject, "label: opacity 0.35 s after the deployment", 1, 0.01, "its own opacity",
                          [=](Probe& probe) { return probe.alpha(label()); }));
    rows.push_back(number(subject, "empty marker 0.35 s after the deployment: shown", 0, 0, "1 when it is set visible",
                          [=](Probe& probe) { return probe.get(marker()).visible() ? 1.0 : 0.0; }));
    // The marker is hidden by its visible flag, while its opacity is already back at 1. Setting
    // the flag is then enough to bring it back at full strength, which the rows of saleRows check.
    rows.push_back(number(subject, "empty marker 0.35 s after the deployment: opacity", 1, 0.01,
                          "its own opacity, ready for the sale", [=](Probe& probe) { return probe.alpha(marker()); }));
    return rows;
}

/// Right after a sale the label is transparent at once and the marker is back, without animation. (The closing menu
/// sets the label visible again, transparent as an empty location's label is.)
std::vector<Row> saleRows(const Chosen& chosen) {
    const std::string subject = "location labels";
    const auto label = [chosen] { return fmt::format("location{0}/label{0}", *chosen); };
    const auto marker = [chosen] { return fmt::format("location{0}/marker{0}", *chosen); };
    // None of these rows waits: they read the state that the second tap on the sale item has left.
    // A wait before them would let a short animation finish unnoticed, and the point is that there
    // is none.
    return {number(subject, "label right after a sale: opacity", 0, 0.01, "its own opacity",
                   [=](Probe& probe) { return probe.alpha(label()); }),
            number(subject, "empty marker right after a sale: shown", 1, 0, "1 when it is set visible",
                   [=](Probe& probe) { return probe.get(marker()).visible() ? 1.0 : 0.0; }),
            number(subject, "empty marker right after a sale: opacity", 1, 0.01, "its own opacity",
                   [=](Probe& probe) { return probe.alpha(marker()); })};
}

// Tooltips

/// The card of item 100, the rifleman, as the texts file and the data tables give it with no skill bought: weapon M16,
/// reload 0.8 s, aim 0.2 to 0.4 s, replaced after 9 s, damage 7, health 80. Figures are written as the device's
/// locale writes them, whatever the game's language.
struct RiflemanCard {
    std::string name;
    // Title and value of each line in the order shown. The index here is also the number in the
    // card's path, so entry 2, the reload, is compared with "row2".
    std::vector<std::pair<std::string, std::string>> rows;
    std::string description;
};

// Both languages must give seven rows, because unitCardRows reads entries 0 to 6 of whichever it
// gets. The figures are the same in both, with a point for the decimals; the words and the sign
// for seconds differ.
RiflemanCard riflemanCard(bool russian) {
    if (russian)
        return {"Стрелок",
                {{"Класс:", "Пехота"},
                 {"Оружие:", "Автомат"},
                 {"Перезарядка:", "0.8 с"},
                 {"Прицеливание:", "0.2 - 0.4"},
                 {"Пополнение:", "9 с"},
                 {"Урон:", "7"},
                 {"Здоровье:", "80"}},
                "Дёшево и быстро. Останавливает пехоту и квадроциклы, но против брони слаб."};
    return {"Rifleman",
            {{"Class:", "Infantry"},
             {"Weapon:", "Assault rifle"},
             {"Reload:", "0.8 s"},
             {"Aim time:", "0.2 - 0.4"},
             {"Replacement:", "9 s"},
             {"Damage:", "7"},
             {"Health:", "80"}},
            "Cheap and quick. Stops infantry and quads, but does little to armour."};
}

std::vector<Row> unitCardRows(bool russian) {
    const std::string subject = "location tooltips";
    const std::string card = "tooltip100";
    // Must not exceed the number of expected rows: the loop below reads them with at(), which
    // throws std::out_of_range while the table is still being built.
    constexpr int ROWS = 7;
    const RiflemanCard expected = riflemanCard(russian);
    std::vector<Row> rows;
    rows.push_back(text(subject, "unit card: header text", expected.name, "its text",
                        [=](Probe& probe) { return probe.text(card + "/header"); }));
    rows.push_back(text(subject, "unit card: description text", expected.description, "its text",
                        [=](Probe& probe) { return probe.text(card + "/desc"); }));
    add(rows, boxRows(subject, "unit card: header", card + "/header", {50, 5, 120, 15}, 0.01, card));
    addStyleRows(rows, subject, "unit card: header", card + "/header", 0xFFFFFF, 12, true, display::Align::Center);
    rows.push_back(tooltipFontRow(subject, "unit card: header", card + "/header"));
    // Counts by asking for row0, row1 and so on until a name is not found. A card with an eighth
    // row gives 8 and fails here, although the loop below would not look at that row.
    rows.push_back(number(subject, "unit card: rows", ROWS, 0, "the number of rows", [=](Probe& probe) {
        double count = 0;
        while (probe.has(fmt::format("{}/row{}", card, static_cast<int>(count))))
            ++count;
        return count;
    }));
    for (int row = 0; row < ROWS; ++row) {
        const std::string path = fmt::format("{}/row{}", card, row);
        // Rows are 15 high and follow one another without a gap: the first starts at 20, the
        // seventh at 20 + 15 * 6 = 110 and ends at 125.
        const double top = 20 + 15 * row;
        // The names in the table count from 1 and the paths from 0, so "row 1" of the table is
        // "row0" of the card.
        const std::string name = fmt::format("unit card: row {}", row + 1);
        // The title spans 10 to 110 across and the value 110 to 220, so the value's box ends
        // exactly at the right edge of the 220-wide background.
        add(rows, boxRows(subject, name + " title", path + "/title", {10, top, 100, 15}, 0.01, card));
        add(rows, boxRows(subject, name + " value", path + "/value", {110, top, 110, 15}, 0.01, card));
        addStyleRows(rows, subject, name + " title", path + "/title", 0xFFFFFF, 12, false, display::Align::Left);
        rows.push_back(tooltipFontRow(subject, name + " title", path + "/title"));
        addStyleRows(rows, subject, name + " value", path + "/value", 0xFFFFFF, 12, false, display::Align::Left);
        rows.push_back(tooltipFontRow(subject, name + " value", path + "/value"));
        rows.push_back(number(subject, name + " title: ends in \":\"", 1, 0, "1 when its text ends in \":\"",
                              [=](Probe& probe) { return probe.text(path + "/title").ends_with(':') ? 1.0 : 0.0; }));
        const auto& [title, value] = expected.rows.at(static_cast<std::size_t>(row));
        rows.push_back(text(subject, name + " title: text", title, "its text",
                            [=](Probe& probe) { return probe.text(path + "/title"); }));
        rows.push_back(text(subject, name + " value: text", value, "its text",
                            [=](Probe& probe) { return probe.text(path + "/value"); }));
    }
    // The top of 130 leaves 5 below the last row, which ends at 125. The height depends on how
    // many lines the text takes, so the row further down checks it against the text's own height
    // instead of a fixed figure.
    add(rows, boxRows(subject, "unit card: description", card + "/desc", {10, 130, 200, -1}, 0.01, card));
    addStyleRows(rows, subject, "unit card: description", card + "/desc", 0xFFFFFF, 12, false, display::Align::Left);
    rows.push_back(tooltipFontRow(subject, "unit card: description", card + "/desc"));
    rows.push_back(number(subject, "unit card: description, height beyond its text", 5, 0.01,
                          "the height of its box less that of its lines", [=](Probe& probe) {
                              const auto& text = field(probe, card + "/desc");
                              return text.height() - text.textHeight();
                          }));
    add(rows, boxRows(subject, "unit card: background", card + "/background", {0, 0, 220, -1}, 0.01, card));
    // Ties the background to the content, whose height varies with the text. With a description 35
    // high the content runs from the header's top at 5 to 130 + 35 = 165, a span of 160, so the
    // background should be 169 high.
    rows.push_back(number(subject, "unit card: background, height beyond the content", 9, 1,
                          "its height less the span from the header's top to the description's bottom",
                          [=](Probe& probe) {
                              // The three boxes are all asked for in the card's space. Measured in
                              // different spaces, their edges could not be subtracted from one
                              // another.
                              return probe.box(card + "/background", card).height -
                                     (probe.box(card + "/desc", card).bottom() - probe.box(card + "/header", card).y);
                          }));
    return rows;
}

std::vector<Row> saleCardRows(bool russian) {
    const std::string subject = "location tooltips";
    const std::string card = "tooltip0";
    std::vector<Row> rows;
    // The line break is part of the expected text. The box of 60 x 30 checked next is meant for
    // these two lines, and the background of 70 x 39 ends level with the box on the right and 9
    // beyond the text's height.
    rows.push_back(text(subject, "sale card: text", russian ? "Отозвать,\nвернуть" : "Withdraw,\nget refund",
                        "its text", [=](Probe& probe) { return probe.text(card + "/text"); }));
    add(rows, boxRows(subject, "sale card: text", card + "/text", {10, 5, 60, 30}, 0.01, card));
    addStyleRows(rows, subject, "sale card: text", card + "/text", 0xFFFFFF, 12, false, display::Align::Left);
    rows.push_back(tooltipFontRow(subject, "sale card: text", card + "/text"));
    add(rows, boxRows(subject, "sale card: background", card + "/background", {0, 0, 70, 39}, 0.01, card));
    return rows;
}

// The label that appears when the pointer rests on an item. Its background is 39 high, again 9
// more than the text box of 30, while its width of 85 leaves 7 to the right of the text, which
// ends at 78.
std::vector<Row> miniCardRows(bool russian) {
    const std::string subject = "location tooltips";
    const std::string card = "minitooltip100";
    std::vector<Row> rows;
    rows.push_back(text(subject, "name label: text", russian ? "Стрелок (I)" : "Rifleman (I)", "its text",
                        [=](Probe& probe) { return probe.text(card + "/desc"); }));
    add(rows, boxRows(subject, "name label: text", card + "/desc", {3, 3, 75, 30}, 0.01, card));
    addStyleRows(rows, subject, "name label: text", card + "/desc", 0xFFFFFF, 12, false, display::Align::Left);
    rows.push_back(tooltipFontRow(subject, "name label: text", card + "/desc"));
    // Checks the form of the ending separately from the full text, so a failure shows whether the
    // numeral or the name before it is wrong.
    rows.push_back(number(subject, "name label: the name, then the step's numeral in brackets", 1, 0,
                          "1 when its text ends in \" (I)\"",
                          [=](Probe& probe) { return probe.text(card + "/desc").ends_with(" (I)") ? 1.0 : 0.0; }));
    add(rows, boxRows(subject, "name label: background", card + "/background", {0, 0, 85, 39}, 0.01, card));
    return rows;
}

// The map's input layer

/// Where the map is, by a label that moves with it.
Point mapPlace(Probe& probe) {
    // The rows compare two of these places, before and after a drag, so it does not matter which
    // label is used or where it stands, as long as it moves with the map.
    return probe.get("location0").localToGlobal({});
}

std::vector<Row> inputLayerRows() {
    const std::string subject = "map input layer";
    std::vector<Row> rows;
    // The sheet has to cover the whole 800 x 500 area to receive input, yet show nothing. The next
    // row therefore expects a fully transparent colour at its middle, (400, 250).
    add(rows, boxRows(subject, "input sheet", "menuLayer/sheet", {0, 0, 800, 500}, 0.01, "menuLayer"));
    rows.push_back(paintRow(subject, "input sheet: fill", "menuLayer/sheet", {400, 250}, 0x00000000));
    const Point ground{400, 300};
    // Must come before the zooming row, which leaves the map at zoom 2. The second of waiting
    // after the drag gives a late or gliding movement time to show up, where none is expected.
    rows.push_back(number(subject, "map unzoomed: moved by a drag", 0, 0.001, "the map's move under a 60-point drag",
                          [=](Probe& probe) {
                              const Point before = mapPlace(probe);
                              probe.game.drag(ground, ground + Point{60, 0});
                              probe.wait(1);
                              return mapPlace(probe).x - before.x;
                          }));
    // The zoom gets a second to settle before the first place is read, so its own movement is not
    // counted as part of the drag. Two seconds after the drag let the map come to rest.
    rows.push_back(number(subject, "map zoomed in: moved by a drag", 60, 1,
                          "the map's move under a 60-point drag at zoom 2, once it has come to rest",
                          [=](Probe& probe) {
                              probe.game.zoom(ground, 2);
                              probe.wait(1);
                              const Point before = mapPlace(probe);
                              probe.game.drag(ground, ground + Point{60, 0});
                              probe.wait(2);
                              return mapPlace(probe).x - before.x;
                          }));
    // Relies on the zoom of 2 left by the row before, since the unzoomed map does not move. It
    // compares two successive steps of the camera: if x goes from 100 to 110 and then to 118.5,
    // the share is 8.5 / 10 = 0.85.
    rows.push_back(number(subject, "flung map: share of its speed kept from one frame to the next", 0.85, 0.01,
                          "the camera's second step after a diagonal fling over its first", [=](Probe& probe) {
                              const auto camera = [] {
                                  return support::GameHarness::game().view().camera().position().x;
                              };
                              probe.game.press(ground);
                              // Six moves of (-8, -5) take the pointer from (400, 300) to (352,
                              // 270). The release comes at that same last point, so it adds no
                              // movement of its own to the fling.
                              for (int move = 1; move <= 6; ++move)
                                  probe.game.moveTo(ground - Point{8, 5} * move);
                              probe.game.release(ground - Point{8, 5} * 6);
                              const double first = camera();
                              probe.game.step();
                              const double second = camera();
                              probe.game.step();
                              return (camera() - second) / (second - first);
                          }));
    return rows;
}

/// Beyond its soft limit of 2 the map eases back by 0.995 a frame once no finger is down. A pinch counts as fingers
/// down for a moment after its last step.
std::vector<Row> elasticZoomRows() {
    const std::string subject = "battle frame loop";
    const auto zoom = [] { return support::GameHarness::game().view().camera().currentZoom(); };
    // Ten frames at 0.995 each keep 0.995^10, about 0.951, so a zoom of 2.8 becomes about 2.66.
    // Comparing the share instead of the zoom itself makes the row independent of where the pinch
    // has left it.
    return {number(subject, "zoom above 2: share kept over 10 frames", std::pow(0.995, 10), 0.0005,
                   "the zoom over 10 frames, from 0.5 s after a pinch to 3, over the zoom then",
                   [=](Probe& probe) {
                       probe.game.zoom({400, 250}, 3);
                       probe.wait(0.5);
                       const double before = zoom();
                       // The starting zoom must be high enough for ten whole frames of easing.
                       // From 2.2 the tenth frame still ends at about 2.09, above the limit of 2;
                       // a lower start could reach the limit on the way and spoil the share.
                       if (before <= 2.2)
                           throw base::Error("the pinch left the zoom at {}", before);
                       probe.game.step(10);
                       return zoom() / before;
                   }),
            number(subject, "zoom: back at 2 once it has eased", 2, 0.01, "the zoom 5 s later", [=](Probe& probe) {
                // Plenty of time: even from 3 it takes about 81 frames, or 1.35 s, to come down to
                // 2 at 0.995 a frame.
                probe.wait(5);
                return zoom();
            })};
}

// Notices

/// The name of the first tip shown, shared by a scene's rows.
using TipName = std::shared_ptr<std::string>;

std::vector<Row> tipRows(const TipName& tip) {
    const std::string subject = "new-enemy tips";
    // Without a part this gives the tip's own name, otherwise a path to one of its children such
    // as "name/disc". The name is read at probing time, because it is not known until the first
    // enemy's tip has appeared.
    const auto path = [tip](std::string_view part = {}) {
        return part.empty() ? *tip : *tip + "/" + std::string(part);
    };
    std::vector<Row> rows;
    // The usual ease out with an overshoot constant of 1.70158 gives, at its middle, 1 - 2.70158 *
    // 0.5^3 + 1.70158 * 0.5^2 = 1.0877. The tip is thus larger than its final size at this moment.
    rows.push_back(number(subject, "tip: scale halfway through its appearance", 1.0877, 0.03,
                          "its scale 0.15 s after it came: the ease out with overshoot at its middle",
                          [=](Probe& probe) {
                              probe.wait(0.15);
                              return probe.get(path()).scaleX();
                          }));
    // With the 0.15 s of the row before, 0.35 s have now passed. The place rows below depend on
    // this wait, and the pause row further down subtracts the same 0.35 s.
    rows.push_back(number(subject, "tip: scale once it has appeared", 1, 0.001, "its scale 0.3 s after it came",
                          [=](Probe& probe) {
                              probe.wait(0.2);
                              return probe.get(path()).scaleX();
                          }));
    // The first tip stands at (25, 29) in the tip box, which stands at (4, 50) in the map's input layer.
    for (const auto& [object, member, expected] :
         {std::tuple{"tip: x in the tip box", &Point::x, 25.0}, std::tuple{"tip: y in the tip box", &Point::y, 29.0}})
        rows.push_back(number(subject, object, expected, 0.01, "its place in its holder, once it has settled",
                              [=](Probe& probe) { return probe.get(path()).position().*member; }));
    for (const auto& [object, member, expected] : {std::tuple{"tip box: x in the input layer", &Point::x, 4.0},
                                                   std::tuple{"tip box: y in the input layer", &Point::y, 50.0}})
        rows.push_back(number(subject, object, expected, 0.01, "the place of the tip's holder in the input layer",
                              [=](Probe& probe) {
                                  // A position has meaning only within its parent. If the tip hung
                                  // in another container the figures could match by chance, so a
                                  // wrong or absent holder raises an error instead of giving a
                                  // number.
                                  const display::Container* box = probe.get(path()).parent();
                                  if (!box || box->parent() != &probe.get("menuLayer"))
                                      throw base::Error("the tip's holder is not in the map's input layer");
                                  return box->position().*member;
                              }));
    // The disc's outline is drawn with curves, a few hundredths inside the circle.
    for (const auto& [object, expected] : {std::pair{"disc", Rect{-25, -25, 50, 50}}, {"icon", Rect{-25, -25, 50, 50}}})
        for (const auto& [side, member] :
             {std::pair{"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}})
            rows.push_back(number(subject, fmt::format("tip: {}, {}", object, side), expected.*member, 0.1,
                                  "its bounds in the tip's space", [=, object = std::string(object)](Probe& probe) {
                                      return probe.box(path(object), path()).*member;
                                  }));
    // The colour is ARGB: an alpha of 0xE6, or 230 of 255, makes the disc about nine tenths
    // opaque. Painting the disc alone keeps the icon and the map behind it out of the sample.
    rows.push_back(color(subject, "tip: disc fill", 0xE60E101A, 3,
                         "the disc alone at a clear cell of its pattern, (-19.5, 1.5)", [=](Probe& probe) {
                             return probe.paint(path("disc"), {-19.5, 1.5});
                         }));
    // One unit above the previous sample, in a lighter cell. White at 7/255 lifts the red of 14 by
    // 241 * 7 / 255, about 6.6, to about 21, which is the 0x15 expected here.
    rows.push_back(color(subject, "tip: disc fill under the pattern's light cell", 0xE6151721, 3,
                         "the disc alone at (-19.5, 0.5), where the pattern lays white at 7/255 over the fill",
                         [=](Probe& probe) {
                             return probe.paint(path("disc"), {-19.5, 0.5});
                         }));
    rows.push_back(number(subject, "tip: hand cursor", 1, 0, "1 when it shows the hand",
                          [=](Probe& probe) { return probe.get(path()).useHandCursor() ? 1.0 : 0.0; }));
    constexpr double PAUSE_SECONDS = 30;
    // Waits 29.65 s, which with the 0.35 s already spent makes 30 s of play, then pauses for
    // another 30 s and resumes. If the pause counted towards the tip's time, the tip would be due
    // to fade now and be gone by the next row.
    rows.push_back(number(subject, "tip: opacity after 30 s of play and 30 s of pause", 1, 0.01,
                          "its opacity, the battle paused by the space key for the second half", [=](Probe& probe) {
                              probe.wait(PAUSE_SECONDS - 0.35);
                              probe.game.pressKey(platform::Key::Space);
                              probe.wait(PAUSE_SECONDS);
                              probe.game.pressKey(platform::Key::Space);
                              return probe.alpha(path());
                          }));
    // From here the rows continue the count of play time from 30 s: 29.5 s more make 59.5, then 1
    // s makes 60.5 and 0.7 s makes 61.2. Changing one wait shifts the moments of the rows after
    // it.
    rows.push_back(number(subject, "tip: opacity after 59.5 s of play", 1, 0.01,
                          "its opacity 59.5 s of play after it came", [=](Probe& probe) {
                              probe.wait(59.5 - PAUSE_SECONDS);
                              return probe.alpha(path());
                          }));
    // The fade runs from 60 to 61 s, so 60.5 s is its middle. The tolerance of 0.05 stands for
    // three frames of a one-second fade.
    rows.push_back(number(subject, "tip: opacity halfway through its fade", 0.5, 0.05,
                          "its opacity 60.5 s of play after it came", [=](Probe& probe) {
                              probe.wait(1);
                              return probe.alpha(path());
                          }));
    rows.push_back(number(subject, "tip: there after its fade", 0, 0,
                          "1 while it is shown, 61.2 s of play after it came", [=](Probe& probe) {
                              probe.wait(0.7);
                              return probe.has(path()) ? 1.0 : 0.0;
                          }));
    return rows;
}

/// The toast of the first support strike called.
constexpr std::string_view TOAST = "toast41";

std::vector<Row> toastRows(bool russian) {
    const std::string subject = "achievement toasts";
    // Copied into a std::string so that child paths can be joined with + and the lambdas own the
    // name they use later.
    const std::string toast(TOAST);
    std::vector<Row> rows;
    rows.push_back(text(subject, "toast: text", russian ? "Вызываю огонь" : "Call for Fire", "its text",
                        [=](Probe& probe) { return probe.text(toast + "/text"); }));
    add(rows, boxRows(subject, "toast", toast, {0, 0, 220, 48}, 0.01, toast));
    add(rows, boxRows(subject, "toast: background", toast + "/background", {0, 0, 220, 48}, 0.01, toast));
    // In its own space the toast starts at (0, 0), yet its place in the holder is that of its
    // middle. A difference of 0 on both axes confirms it: the point (110, 24) of a 220 x 48 toast
    // falls on its position.
    for (const auto& [side, member] : {std::pair{"across", &Point::x}, {"down", &Point::y}})
        rows.push_back(number(subject, fmt::format("toast: pivot, {}", side), 0, 0.01,
                              "the middle of its bounds less its place, in its holder's space", [=](Probe& probe) {
                                  return probe.box(toast).center().*member - probe.get(toast).position().*member;
                              }));
    add(rows, boxRows(subject, "toast: icon", toast + "/icon", {8, 8, 32, 32}, 0.01, toast));
    // The text starts 8 beyond the icon, which spans 8 to 40, and is 172 wide, so it ends at 220,
    // the right edge of the background.
    add(rows, boxRows(subject, "toast: text", toast + "/text", {48, 8, 172, 32}, 0.01, toast));
    addStyleRows(rows, subject, "toast: text", toast + "/text", 0xFFFFFF, 13, false, display::Align::Left);
    // The time starts when callStrike returns, on the frame at which the toast was first found.
    // The rows above do not wait, so 4.9 s is the toast's age, just short of the fade that starts
    // at 5 s.
    rows.push_back(number(subject, "toast: opacity 4.9 s after it came", 1, 0.01, "its opacity", [=](Probe& probe) {
        probe.wait(4.9);
        return probe.alpha(toast);
    }));
    // Alone in the box, a toast 220 x 48 settles with its middle at (220 / 2, -(48 / 2) - 10) from the box's origin,
    // which lies 300 from the left of the 800-wide design area at the bottom edge.
    for (const auto& [object, member, expected] :
         {std::tuple{"toast: middle across from the box's origin", &Point::x, 110.0},
          std::tuple{"toast: middle down from the box's origin", &Point::y, -34.0}})
        rows.push_back(number(subject, object, expected, 0.01, "its place in its holder, once it has settled",
                              [=](Probe& probe) { return probe.get(toast).position().*member; }));
    for (const auto& [object, member, expected] : {std::tuple{"toast box: x on the stage", &Point::x, 300.0},
                                                   std::tuple{"toast box: y on the stage", &Point::y, 500.0}})
        rows.push_back(
            number(subject, object, expected, 0.5, "the stage place of the toast's holder's origin", [=](Probe& probe) {
                // The origin of the holder is taken to the stage, so the expected values are those
                // of the 800 x 500 design area. A toast without a holder raises an error instead
                // of being compared.
                const display::Container* box = probe.get(toast).parent();
                if (!box)
                    throw base::Error("the toast has no holder");
                return box->localToGlobal({}).*member;
            }));
    // 4.9 + 0.6 gives 5.5 s, the middle of the fade from 5 to 6 s. The next row adds another 0.6 s
    // and looks at 6.1 s, when the toast must be gone.
    rows.push_back(number(subject, "toast: opacity halfway through its fade", 0.5, 0.05,
                          "its opacity 5.5 s after it came", [=](Probe& probe) {
                              probe.wait(0.6);
                              return probe.alpha(toast);
                          }));
    rows.push_back(number(subject, "toast: there after its fade", 0, 0, "1 while it is shown, 6.1 s after it came",
                          [=](Probe& probe) {
                              probe.wait(0.6);
                              return probe.has(toast) ? 1.0 : 0.0;
                          }));
    return rows;
}

std::vector<Row> touchedToastRows() {
    const std::string subject = "achievement toasts";
    const std::string toast(TOAST);
    std::vector<Row> rows;
    // The toast shrinks from 1 to 0.2 in 0.4 s, as shrinkingToastRows checks. Halfway through an
    // even shrinking it stands at 1 - 0.8 * 0.5 = 0.6.
    rows.push_back(number(subject, "touched toast: scale halfway through its shrinking", 0.6, 0.03,
                          "its scale 0.2 s after a touch", [=](Probe& probe) {
                              probe.game.click(probe.get(toast).stageBounds().center());
                              // A click moves onto the toast first, which shrinks it already, and takes three frames.
                              probe.wait(0.2 - 3.0 / 60);
                              return probe.get(toast).scaleX();
                          }));
    rows.push_back(number(subject, "touched toast: there after its shrinking", 0, 0,
                          "1 while it is shown, 0.45 s after the touch", [=](Probe& probe) {
                              // 0.2 + 0.25 gives 0.45 s after the touch, three frames beyond the
                              // 0.4 s that the shrinking takes.
                              probe.wait(0.25);
                              return probe.has(toast) ? 1.0 : 0.0;
                          }));
    return rows;
}

/// How a touched toast ends, read on the frame it leaves.
struct Shrinking {
    // Both fields stay at -1 until the toast leaves. No real duration is negative, so the waiting
    // loop can take seconds >= 0 as the sign that the values have arrived.
    double scale = -1;
    double seconds = -1;
};

std::vector<Row> shrinkingToastRows() {
    const std::string subject = "achievement toasts";
    const std::string toast(TOAST);
    // Shared by the two rows: the first touches the toast and fills in both values, the second
    // merely reports the time. Probed the other way round, the second would give -1.
    auto end = std::make_shared<Shrinking>();
    std::vector<Row> rows;
    rows.push_back(number(subject, "touched toast: shrinks to 0.2", 0.2, 0.001,
                          "its scale as it leaves, after the pointer came onto it", [=](Probe& probe) {
                              auto& widget = probe.get<game::AchieveWidget>(toast);
                              // Taken before the pointer moves, so the frame used by the move
                              // itself counts towards the shrinking.
                              const double touched = probe.game.clock().now();
                              // The scale is captured inside the signal, at the moment of leaving,
                              // because afterwards the toast can no longer be looked up by its
                              // name. The connection has to stay in scope until the wait below has
                              // ended.
                              const base::Connection leaving = widget.left.connect([&widget, &probe, end, touched] {
                                  *end = {widget.scaleX(), probe.game.clock().now() - touched};
                              });
                              probe.game.moveTo(widget.stageBounds().center());
                              probe.waitUntil([&] { return end->seconds >= 0; }, "the toast to leave", 2);
                              return end->scale;
                          }));
    // Half a frame of tolerance pins the duration to a whole number of frames: 0.4 s is 24 frames
    // of 1/60 s, so 23 or 25 would fail.
    rows.push_back(number(subject, "touched toast: shrinks in 0.4 s", 0.4, 0.5 / 60,
                          "from the pointer's coming onto it until it leaves", [=](Probe&) { return end->seconds; }));
    return rows;
}

/// A rifleman deployed on an empty location: its label grows in and the empty marker fades away, both in 0.3 s.
std::vector<Row> swapTimeRows(const Chosen& chosen) {
    const std::string subject = "location labels";
    const auto label = [chosen] { return fmt::format("location{0}/label{0}", *chosen); };
    const auto marker = [chosen] { return fmt::format("location{0}/marker{0}", *chosen); };
    auto since = std::make_shared<double>(-1);
    // The release that confirms the item is a frame of its own.
    const auto elapsed = [since](Probe& probe) {
        // The first call fixes the start, one frame before the present time, and later calls
        // measure from it. The label's row therefore calls it once before waiting; if its first
        // call came after the wait, the result would be 1/60 s whatever the label did.
        if (*since < 0)
            *since = probe.game.clock().now() - 1.0 / 60;
        return probe.game.clock().now() - *since;
    };
    return {number(subject, "label: grown in 0.3 s", 0.3, 0.5 / 60,
                   "from the confirming tap, whose frame came before the scene opened, until its scale is 1",
                   [=](Probe& probe) {
                       (void)elapsed(probe);
                       // An exact comparison, so it waits for the final value of the growth and
                       // not for one close to it. The limit of 1 s is over three times the
                       // expected 0.3 s, or 18 frames.
                       probe.waitUntil([&] { return probe.get(label()).scaleX() == 1; }, "the label to grow", 1);
                       return elapsed(probe);
                   }),
            number(subject, "empty marker: faded out in 0.3 s", 0.3, 0.5 / 60,
                   "from the confirming tap until it is hidden", [=](Probe& probe) {
                       // Counts from the start that the label's row has set, so it must come
                       // second. Since both changes take 0.3 s, the marker may be hidden already,
                       // and the time is then read without a further frame.
                       probe.waitUntil([&] { return !probe.get(marker()).visible(); }, "the marker to go", 1);
                       return elapsed(probe);
                   })};
}

/// Steps the game until a frame leaves the object at the height where it was, at most the given number of frames, and
/// gives that height.
double settledY(Probe& probe, const std::string& path, int frames) {
    // Compares the height after each frame with the one before it. Heights of -92, -60, -34 and
    // -34 take three steps and give -34, so the last step shows no movement; callers who measure
    // time subtract that frame. If the frames run out first, the latest height is returned.
    double before = probe.get(path).position().y;
    for (int frame = 0; frame < frames; ++frame) {
        probe.game.step();
        const double y = probe.get(path).position().y;
        if (y == before)
            break;
        before = y;
    }
    return before;
}

/// Two toasts, that of the first strike below that of the first forced wave; the player touches the lower one.
std::vector<Row> twoToastRows() {
    const std::string subject = "achievement toasts";
    const std::string lower(TOAST);
    const std::string upper = "toast21";
    std::vector<Row> rows;
    // Toasts 48 high stand 10 apart and 10 above the bottom edge: their middles at -(24 + 10) and -(48 + 10) - 34.
    rows.push_back(number(subject, "second toast: middle down from the box's origin", -92, 0.01,
                          "its place in its holder, once it has settled",
                          [=](Probe& probe) { return probe.get(upper).position().y; }));
    // Holds the time at which the lower toast leaves, and -1 until then. The second row writes it
    // through the signal and the third row reads it, so they cannot be swapped.
    auto left = std::make_shared<double>(-1);
    rows.push_back(number(
        subject, "second toast: moves down once the first has gone", -34, 0.01,
        "its place in its holder, once it stands still after the first was touched", [=](Probe& probe) {
            // The upper toast cannot move down until the lower one is gone, so the row waits for
            // that signal before it starts to watch for standstill. Watching earlier would find
            // the upper toast at rest and return its old height.
            auto& widget = probe.get<game::AchieveWidget>(lower);
            const base::Connection leaving = widget.left.connect([&probe, left] { *left = probe.game.clock().now(); });
            probe.game.moveTo(widget.stageBounds().center());
            probe.waitUntil([&] { return *left >= 0; }, "the first toast to leave", 2);
            // Two seconds are far more than it needs.
            return settledY(probe, upper, 120);
        }));
    // Uses the clock as the row before has left it. One frame is taken off, because settledY needs
    // a frame without movement to see that the toast stands still.
    rows.push_back(number(subject, "second toast: moves down in 0.4 s", 0.4, 0.02,
                          "from the first toast's leaving until the second stands still",
                          [=](Probe& probe) { return probe.game.clock().now() - 1.0 / 60 - *left; }));
    return rows;
}

/// A third toast, that of the third deployment, comes over those of the first strike and the first forced wave.
std::vector<Row> thirdToastRows(const std::shared_ptr<double>& arrived) {
    const std::string subject = "achievement toasts";
    const std::string second = "toast21";
    // Written by the second row when the slide has ended and returned by the third. The first row
    // has to be probed before either, since it asks what is shown at the moment the third toast
    // comes.
    auto settled = std::make_shared<double>(-1);
    return {number(subject, "first toast: pushed out by the third", 0, 0, "1 while it is shown, as the third comes",
                   [](Probe& probe) { return probe.has(std::string(TOAST)) ? 1.0 : 0.0; }),
            number(subject, "second toast: slides to the lowest slot in 1.4 s", 1.4, 0.02,
                   "from the third toast's coming until the second stands still",
                   [=](Probe& probe) {
                       // Two and a half seconds are far more than its slide needs.
                       *settled = settledY(probe, second, 150);
                       // The arrival time comes from the scene's open step. The frame subtracted
                       // is the one that settledY spends on finding no further movement.
                       return probe.game.clock().now() - 1.0 / 60 - *arrived;
                   }),
            number(subject, "second toast: in the lowest slot", -34, 0.01,
                   "its place in its holder, once it has settled", [=](Probe&) { return *settled; })};
}

// Returns as soon as the toast is found, without a further wait, so the rows of its scenes can
// count their times from here. If no toast comes within 5 s it throws, and no row is measured
// against a missing object.
void callStrike(Probe& probe) {
    openLevel(probe);
    tap(probe, "buttonBomb");
    probe.game.click({400, 300});
    if (!probe.game.runUntil([&] { return probe.has(std::string(TOAST)); }, 5))
        throw base::Error("no toast came for the first support strike");
}

} // namespace

// The shared pointers made here are held by both the open steps and the rows. The lambdas capture
// them by value, so the pointers stay valid after this function has returned, when the scenes are
// actually opened and probed.
std::vector<Scene> battleScenes(const Variant& variant) {
    const bool russian = variant.russian();
    const auto chosen = std::make_shared<std::size_t>(0);
    const auto chooseLocation = [chosen](Probe& probe) {
        openLevel(probe);
        *chosen = middleLocation(probe);
    };
    // Ends half a second after the tap, so the menu stands open and still when its rows, or the
    // next taps on its items, come.
    const auto openMenu = [=](Probe& probe) {
        chooseLocation(probe);
        tap(probe, fmt::format("location{}", *chosen));
        probe.wait(0.5);
    };
    // A rifleman deployed with the two taps of touch, and the post's menu opened again over it.
    const auto deployAndReopen = [=](Probe& probe) {
        // With touch, the first tap on an item shows its card and the second confirms it. Scenes
        // that use this step therefore have to ask for touch input. The second opening of the menu
        // offers the sale item.
        openMenu(probe);
        tap(probe, "item100");
        tap(probe, "item100");
        probe.wait(0.5);
        tap(probe, fmt::format("location{}", *chosen));
        probe.wait(0.5);
    };
    // One tap confirms here, as the scenes that use this step do not ask for touch input. There is
    // deliberately no wait after it, since deploymentRows and swapTimeRows count their times from
    // this tap.
    const auto deployRifleman = [=](Probe& probe) {
        openMenu(probe);
        tap(probe, "item100");
    };
    const auto tip = std::make_shared<std::string>();
    const auto awaitTip = [=](Probe& probe) {
        openLevel(probe);
        tap(probe, "forceWave0");
        // Gives the forced wave up to 60 s to bring an enemy and stops on the first frame that has
        // a tip. Its name depends on the enemy, so it is looked up by type and then stored for the
        // rows.
        if (!probe.game.runUntil([&] { return !probe.game.findAll<game::NewEnemyTip>().empty(); }, 60))
            throw base::Error("no new enemy came");
        *tip = probe.game.findAll<game::NewEnemyTip>().front()->name();
    };
    const auto arrived = std::make_shared<double>(-1);

    return {
        {.name = "battle start", .open = chooseLocation, .rows = labelRows(chosen)},
        {.name = "ring menu of an empty location", .open = openMenu, .rows = menuRows(chosen)},
        {.name = "a unit just deployed", .open = deployRifleman, .rows = deploymentRows(chosen)},
        {.name = "unit card in the ring menu",
         .open =
             [=](Probe& probe) {
                 // A single tap with a finger, so that the card is shown and the rifleman is not
                 // deployed.
                 openMenu(probe);
                 tap(probe, "item100");
                 probe.wait(0.5);
             },
         .rows = unitCardRows(russian),
         .input = Scene::Input::Touch},
        {.name = "sale card in the ring menu",
         .open =
             [=](Probe& probe) {
                 deployAndReopen(probe);
                 tap(probe, "item0");
                 probe.wait(0.5);
             },
         .rows = saleCardRows(russian),
         .input = Scene::Input::Touch},
        {.name = "a unit just sold",
         .open =
             [=](Probe& probe) {
                 // Two taps carry out the sale, where the scene before stops after one to look at
                 // the card. The step ends at once, because saleRows looks at the state directly
                 // after the sale.
                 deployAndReopen(probe);
                 tap(probe, "item0");
                 tap(probe, "item0");
             },
         .rows = saleRows(chosen),
         .input = Scene::Input::Touch},
        {.name = "unit name on a hover in the ring menu",
         .open =
             [=](Probe& probe) {
                 // The pointer is moved without a click, so nothing is deployed. The 0.6 s give
                 // the name label time to appear.
                 openMenu(probe);
                 probe.game.moveTo(probe.get("item100").localToGlobal({}));
                 probe.wait(0.6);
             },
         .rows = miniCardRows(russian)},
        {.name = "next step's name on a hover in the ring menu",
         .open =
             [=](Probe& probe) {
                 // The name of the next step needs a deployed unit, so a rifleman is placed first
                 // and the menu of his location opened again. The pointer then rests on item110,
                 // which is offered in place of a first deployment.
                 openMenu(probe);
                 tap(probe, "item100");
                 probe.wait(0.5);
                 tap(probe, fmt::format("location{}", *chosen));
                 probe.wait(0.5);
                 probe.game.moveTo(probe.get("item110").localToGlobal({}));
                 probe.wait(0.6);
             },
         .rows = {text("location tooltips", "name label of the second step: text",
                       russian ? "Опытный стрелок (II)" : "Veteran Rifleman (II)", "its text",
                       [](Probe& probe) { return probe.text("minitooltip110/desc"); })}},
        {.name = "map input layer", .open = openLevel, .rows = inputLayerRows(), .followsSize = true},
        {.name = "map zoomed past its soft limit", .open = openLevel, .rows = elasticZoomRows(), .followsSize = true},
        {.name = "new-enemy tip", .open = awaitTip, .rows = tipRows(tip)},
        {.name = "achievement toast", .open = callStrike, .rows = toastRows(russian)},
        {.name = "achievement toast touched", .open = callStrike, .rows = touchedToastRows()},
        {.name = "achievement toast touched, to its end", .open = callStrike, .rows = shrinkingToastRows()},
        {.name = "a unit just deployed, until its label stands", .open = deployRifleman, .rows = swapTimeRows(chosen)},
        {.name = "two achievement toasts",
         .open =
             [](Probe& probe) {
                 // The strike's toast comes first and takes the lowest slot; the forced wave's
                 // then stands above it. The 1.5 s at the end let the upper one settle, while the
                 // lower one is still well within its 5 s.
                 callStrike(probe);
                 tap(probe, "forceWave0");
                 if (!probe.game.runUntil([&] { return probe.has("toast21"); }, 5))
                     throw base::Error("no toast came for the first forced wave");
                 probe.wait(1.5);
             },
         .rows = twoToastRows()},
        {.name = "achievement toast left alone",
         .open = callStrike,
         .rows = {number("achievement toasts", "toast: gone 5 s and a 1 s fade after it came", 6, 0.02,
                         "from the frame it came until it has gone",
                         [](Probe& probe) {
                             // The open step ends on the frame the toast came, so the clock now
                             // shows its start. Nothing touches the toast: 5 s of standing and 1 s
                             // of fading make 6, and the limit of 8 s stops a toast that stays.
                             const double came = probe.game.clock().now();
                             probe.waitUntil([&] { return !probe.has(std::string(TOAST)); }, "the toast to go", 8);
                             return probe.game.clock().now() - came;
                         })}},
        {.name = "new-enemy tip left alone",
         .open = awaitTip,
         .rows = {number("new-enemy tips", "tip: gone 60 s of play and a 1 s fade after it came", 61, 0.05,
                         "from the frame it came until it has gone, the battle in play throughout",
                         [=](Probe& probe) {
                             // No pause comes in between, so clock time and play time are the same
                             // here: 60 s and a fade of 1 s make 61. The tolerance of 0.05 is
                             // three frames.
                             const double came = probe.game.clock().now();
                             probe.waitUntil([&] { return !probe.has(*tip); }, "the tip to go", 65);
                             return probe.game.clock().now() - came;
                         })}},
        // Read with a finger, which rests on nothing: a mouse left over a toast would wipe it away.
        {.name = "three achievement toasts",
         .open =
             [arrived](Probe& probe) {
                 // With touch the wave marker needs two taps, one to arm it and one to confirm,
                 // where the scene with two toasts manages with one.
                 callStrike(probe);
                 tap(probe, "forceWave0");
                 tap(probe, "forceWave0");
                 if (!probe.game.runUntil([&] { return probe.has("toast21"); }, 5))
                     throw base::Error("no toast came for the first forced wave");
                 // Notes the time of every achievement reached during the deployments, each
                 // overwriting the last, so what remains is the time of the latest one, that of
                 // the third deployment.
                 const base::Connection noted = progress::Achievements::getInstance().achieved.connect(
                     [&probe, arrived](int) { *arrived = probe.game.clock().now(); });
                 for (int location = 0; location < 3; ++location) {
                     tap(probe, fmt::format("location{}", location));
                     probe.wait(0.5);
                     tap(probe, "item100");
                     tap(probe, "item100");
                     // Waits between deployments but not after the one that brings the third
                     // toast, because the first row of thirdToastRows must see the toasts as they
                     // are when it comes.
                     if (!probe.has("toast31"))
                         probe.wait(0.2);
                 }
                 if (!probe.has("toast31"))
                     throw base::Error("no toast came for the third deployment");
             },
         .rows = thirdToastRows(arrived),
         .input = Scene::Input::Touch},
    };
}

} // namespace layout
