/*
 * Builds the table of measurements that the menu screens must meet, as scenes for the save-slot
 * panel, the achievements, the skill tree and the encyclopedia with its help pages. Each scene
 * pairs an open step, which drives a running game through a Probe into one state, with rows that
 * hold an expected value and a lambda that measures it there. The builders run before there is a
 * Probe, so expected values come from layout arithmetic here, and lambdas keep copies of paths or
 * share a result through a shared_ptr filled by the open step. Some rows advance the game's clock
 * themselves, so the order of rows within a scene can matter. menuScenes joins the lists of all
 * the builders into one.
 */
#include "data/ScreenGeometry.h"
#include "display/scene/Container.h"
#include "display/text/TextField.h"
#include "play/layout/LayoutTable.h"
#include "progress/AchievementTable.h"
#include "progress/Save.h"

namespace layout {
namespace {

using display::Point;
using display::Rect;

// Both window sizes give a stage of 800x500 units, so every menu screen has a panel of 750x375: the stage less 25 on
// either side, 60 above and 65 below.
constexpr double W = 750;
constexpr double H = 375;
/// The fill area's height, and the top of a 32-high button centred in the strip under the panel, in whole units.
constexpr double H_FILL = 500;
// The panel ends at 500 - 65 = 435, and a 32-high button leaves 65 - 32 = 33 units of the strip
// free. Half of that is 16.5, taken down to 16, so a button's top is expected at 451.
constexpr double BUTTON_LINE = H_FILL - 65 + 16;

// Colours here are written with the opacity in the top byte, so this one is 127/255 opaque. The
// rows that read an outline expect it at a point half a unit in, the middle of a 1-unit line.
constexpr std::uint32_t STEEL = 0x7F606F7E;
// The subject under which rows about what the screens have in common are filed: logo, shine and
// slide. Rows about a single screen carry that screen's own subject instead.
const std::string FRAMEWORK_SLIDE = "menu screens";
constexpr std::uint32_t DARK_GLASS = 0x39000000;

// Turns a yes-or-no question into a numeric row: true is 1, false is 0, and the tolerance of 0
// means that nothing in between can pass. The predicate is moved into the row's lambda, which owns
// it from then on.
Row flag(const std::string& subject, const std::string& object, bool expected, const std::string& how,
         std::function<bool(Probe&)> measure) {
    return number(subject, object, expected ? 1 : 0, 0, how,
                  [measure = std::move(measure)](Probe& probe) { return measure(probe) ? 1.0 : 0.0; });
}

// With expected set to false the row demands that the object is not there, which is how the scenes
// check that a button is left out or a frame is removed.
Row shown(const std::string& subject, const std::string& object, const std::string& path, bool expected) {
    return flag(subject, object, expected, fmt::format("whether \"{}\" is shown", path),
                [path](Probe& probe) { return probe.has(path); });
}

// Covers just the case where a hand is wanted. Where none may appear, as on a skill beyond the
// next row, the caller writes a flag row with false.
Row handCursor(const std::string& subject, const std::string& object, const std::string& path) {
    return flag(subject, object + ": hand cursor", true, fmt::format("the cursor of \"{}\"", path),
                [path](Probe& probe) { return probe.get(path).useHandCursor(); });
}

// Reads the size from the field's format, not from the drawn letters, so it can be compared
// exactly. The path must name a TextField, since the probe is asked for that type.
Row letterSize(const std::string& subject, const std::string& object, const std::string& path, double size) {
    return number(subject, object + ": letter size of its style", size, 0,
                  fmt::format("the format of the text field \"{}\"", path),
                  [path](Probe& probe) { return probe.get<display::TextField>(path).format().size; });
}

/// Every style that these screens use is white.
Row letterColour(const std::string& subject, const std::string& object, const std::string& path,
                 std::uint32_t rgb = 0xFFFFFF) {
    // The opacity byte is forced to FF on the expected side here and on the measured side below.
    // That way the two can be equal whatever the format's colour holds in its top byte, and with
    // tolerance 0 a difference in the red, green or blue still shows.
    return color(subject, object + ": letter colour of its style", 0xFF000000U | rgb, 0,
                 fmt::format("the format of the text field \"{}\", opaque", path), [path](Probe& probe) {
                     return Argb{0xFF000000U | probe.get<display::TextField>(path).format().color};
                 });
}

// Compares the whole string, so a caller whose text depends on the language must pass the wording
// of the variant under test.
Row textRow(const std::string& subject, const std::string& object, const std::string& path, std::string expected) {
    return text(subject, object, std::move(expected), fmt::format("the text of \"{}\"", path),
                [path](Probe& probe) { return probe.text(path); });
}

/// A measure of the object's bounds in the space of `space`.
Row edge(const std::string& subject, const std::string& object, double expected, const std::string& path,
         const std::string& space, const std::string& what, double (*of)(const Rect&), double tolerance = 0.5) {
    // The same `what` names the row and describes the measure, while `of` picks the number, so a
    // caller must keep the two in step. `of` is a plain function pointer: the helpers below and
    // lambdas without captures fit, a lambda that captures does not.
    return number(subject, object + ": " + what, expected, tolerance,
                  fmt::format("the {} of the bounds of \"{}\" in the space of \"{}\"", what, path, space),
                  [=](Probe& probe) { return of(probe.box(path, space.empty() ? std::string_view{} : space)); });
}

// These four small functions exist so that edge can be handed an address. They cover the measures
// used repeatedly; left and top are written as lambdas where they are needed.
double centerX(const Rect& box) {
    return box.center().x;
}
double centerY(const Rect& box) {
    return box.center().y;
}
double bottom(const Rect& box) {
    return box.bottom();
}
double right(const Rect& box) {
    return box.right();
}

/// Where the object stands in its parent, by its own position rather than by what it draws.
std::vector<Row> place(const std::string& subject, const std::string& object, const std::string& path, Point expected,
                       double tolerance = 0.5) {
    // Makes one row for one axis, with the accessor passed as a member pointer so that x and y
    // share the code. The outer lambda borrows place's arguments, which is fine because it is
    // called before place returns.
    const auto along = [&](const char* axis, double value, double (display::DisplayObject::*of)() const) {
        return number(subject, fmt::format("{}: {}", object, axis), value, tolerance,
                      fmt::format("the position of \"{}\" in its parent", path),
                      [=](Probe& probe) { return (probe.get(path).*of)(); });
    };
    // Reading the object's own x and y gives a different answer from edge or boxRows whenever its
    // drawing does not begin at its origin. The slot frame shows it: its box has its top at 110 in
    // the panel, while its own y is 0 in its parent.
    return {along("x", expected.x, &display::DisplayObject::x), along("y", expected.y, &display::DisplayObject::y)};
}

/// A screen's logo, centred over the panel 32 above its top edge, and the shine behind it, standing on that edge.
std::vector<Row> logoRows(const std::string& screen) {
    const std::string logo = screen + "/logo";
    const std::string shine = screen + "/shine";
    // All four rows measure in the screen's own space, where the panel's top edge is y = 0 and its
    // middle is x = 375. The logo's centre is therefore at -32 and the shine's lowest point at 0.
    return {edge(FRAMEWORK_SLIDE, screen + " logo", W / 2, logo, screen, "centre x", centerX),
            edge(FRAMEWORK_SLIDE, screen + " logo: 32 above the panel", -32, logo, screen, "centre y", centerY),
            edge(FRAMEWORK_SLIDE, screen + " shine", W / 2, shine, screen, "centre x", centerX),
            edge(FRAMEWORK_SLIDE, screen + " shine: on the panel's top edge", 0, shine, screen, "bottom", bottom)};
}

// Waits for the panel to be there before returning, so a scene can address objects under
// "saveselect" at once. The game has to be on the menu that shows "startbtn".
void openPanel(Probe& probe) {
    probe.game.tap("startbtn");
    probe.game.await("saveselect");
}

/// The first slot begun, as opening its level map does, and the game started anew.
void beginFirstSlot(Probe& probe) {
    // The map has to come first, because that is what marks slot 0 as begun. The start that
    // follows brings the game back to the menu from which openPanel can tap its button.
    probe.game.openMap(0);
    probe.game.start();
}

// Leaves the panel open with slot 0 begun and slot 1 new. The cloud scenes need both kinds, since
// the begun slot is the one expected to offer an upload and the new one a download.
void withCloud(Probe& probe) {
    // The user id is set before the first start, so both starts made here already run with it. The
    // fresh-store scene, which sets no id, expects no cloud button on any slot.
    probe.game.options.settings.userId = "player";
    probe.game.start();
    beginFirstSlot(probe);
    openPanel(probe);
}

// Every call goes through slot 0's map, so the slot counts as begun on the screens reached this
// way. `button` and `screen` are names that the game looks up: what to tap, and what must then
// appear.
void openFromMap(Probe& probe, std::string_view button, std::string_view screen) {
    probe.game.openMap(0);
    probe.game.tap(button);
    probe.game.await(screen);
    // The screen exists before it has come to rest. Slides take 0.3 s, so a full second leaves
    // room for the entrance to end before any position is measured.
    probe.wait(1);
}

/// From the map to one of the encyclopedia's pages, settled.
void openHelpPage(Probe& probe, std::string_view category, std::string_view page) {
    // Two waits follow each other, one for the hub and one for the page. `page` may name an object
    // other than the page itself: the unit and enemy scenes wait for the card, \"towerInfo\" or
    // \"enemyInfo\", because their rows need it.
    openFromMap(probe, "btnHelp", "encyclopedia");
    probe.game.tap(category);
    probe.game.await(page);
    probe.wait(1);
}

// Save-slot panel.

std::vector<Scene> slotScenes(const Variant& variant) {
    const std::string panel = "save-slot panel";
    const bool ru = variant.russian();

    // No slot has been touched when this scene opens, so every row below describes new slots.
    Scene fresh{.name = "save-slot panel on a fresh store", .open = openPanel, .followsSize = true};
    // A reference to the scene's own list, so the rows pushed below end up in `fresh` and are
    // copied with it when the function returns.
    auto& rows = fresh.rows;
    // Expects the difference of the two side margins to be 0 instead of naming an x. With a
    // picture 248 wide in a visible width of 800, both margins are 276.
    rows.push_back(number(panel, "panel: centred across the visible area", 0, 0.5,
                          "the room left of the panel less the room right of it, in the menu container",
                          [](Probe& probe) {
                              const Rect box = probe.box("saveselect/savebg", "mainMenuContainer");
                              return box.x - (800 - box.right());
                          }));
    rows.push_back(
        number(panel, "panel: bottom above the bottom of the visible area", 40, 0.5,
               "the visible height less the bottom of the background picture, in the menu container",
               [](Probe& probe) { return H_FILL - probe.box("saveselect/savebg", "mainMenuContainer").bottom(); }));
    add(rows, boxRows(panel, "background picture", "saveselect/savebg", {0, 0, 248, 240}, 0.5));
    add(rows, boxRows(panel, "shade under the picture", "saveselect/savebgshade", {0, 0, 248, 240}, 0.5));
    // Reads the paint at the middle of the 248x240 shade: black at an opacity of 86/255.
    rows.push_back(paintRow(panel, "shade under the picture: fill", "saveselect/savebgshade", {124, 120}, 0x56000000));
    rows.push_back(textRow(panel, "header: text", "saveselect/header", ru ? "Сохранения" : "Local Save"));
    rows.push_back(letterSize(panel, "header", "saveselect/header", 20));
    rows.push_back(letterColour(panel, "header", "saveselect/header"));
    // The header lies over other parts of the panel, so the row insists that it lets a tap
    // through; expected is false.
    rows.push_back(flag(panel, "header: takes no taps", false, "whether \"saveselect/header\" can be hit",
                        [](Probe& probe) { return probe.get("saveselect/header").touchable(); }));
    rows.push_back(edge(panel, "header: centred", 124, "saveselect/header", "saveselect", "centre x", centerX));
    rows.push_back(edge(panel, "header: at the top", 0, "saveselect/header", "saveselect", "top",
                        [](const Rect& box) { return box.y; }));
    // The scale has a tolerance of 0.001 rather than the 0.5 used for positions, since half a unit
    // of scale would let almost any size through.
    rows.push_back(number(panel, "close button: scale", 1.1, 0.001, "the scale of \"saveselect/Close\"",
                          [](Probe& probe) { return probe.get("saveselect/Close").scaleX(); }));
    // Its right edge is taken from the bounds, because the button is drawn at 1.1 of its size and
    // its own x would not tell where it ends. 248 is the panel's width.
    rows.push_back(edge(panel, "close button: at the right", 248, "saveselect/Close", "saveselect", "right", right));
    rows.push_back(number(panel, "close button: at the top", 0, 0.5, "the y of \"saveselect/Close\" in the panel",
                          [](Probe& probe) { return probe.get("saveselect/Close").y(); }));
    // Runs over every slot the store has, so the expected rows grow with SLOT_COUNT. Frames are 50
    // high at a pitch of 60: slot 0 starts at 50, slot 1 at 110, with 10 units between them.
    for (int slot = 0; slot < progress::Save::SLOT_COUNT; ++slot) {
        const std::string frame = fmt::format("saveselect/slotframe{}", slot);
        const std::string name = fmt::format("slot {} frame", slot);
        add(rows, boxRows(panel, name, frame, {24, 50.0 + 60 * slot, 200, 50}, 0.5, "saveselect"));
        rows.push_back(handCursor(panel, name, frame));
        rows.push_back(shown(panel, fmt::format("slot {}: no clear button while new", slot),
                             fmt::format("saveselect/slotclearbtnBg{}", slot), false));
        rows.push_back(shown(panel, fmt::format("slot {}: no cloud button without sign-in", slot),
                             fmt::format("saveselect/dlbtn{}", slot), false));
    }
    // The three points tell a border from a fill. At x = 0.5 the sample lies in the middle of the
    // 1-unit line, at 1.5 just inside it, and {190, 5} lies near the top right corner of the
    // 200x50 frame.
    rows.push_back(paintRow(panel, "slot frame: fill", "saveselect/slotframe1", {190, 5}, 0x900E101A));
    rows.push_back(paintRow(panel, "slot frame: 1-unit border", "saveselect/slotframe1", {0.5, 25}, STEEL));
    rows.push_back(paintRow(panel, "slot frame: inside its border", "saveselect/slotframe1", {1.5, 25}, 0x900E101A));
    // The frame is a container and its text field is found by type, not by name. In a new slot the
    // first field found is the one with the caption; begun slots are read through the last field
    // instead.
    rows.push_back(text(
        panel, "new slot: text", ru ? "Новая игра" : "New Game", "the text field in \"saveselect/slotframe1\"",
        [](Probe& probe) {
            return probe.get<display::Container>("saveselect/slotframe1").findAll<display::TextField>().front()->text();
        }));
    // The bounds are taken in the frame's own space, so the expected centre is half of its 200
    // units wherever the frame stands.
    rows.push_back(number(panel, "new slot: text centred in the frame", 100, 1,
                          "the centre of the text field in \"saveselect/slotframe1\"", [](Probe& probe) {
                              auto& frame = probe.get<display::Container>("saveselect/slotframe1");
                              return frame.findAll<display::TextField>().front()->boundsIn(frame).center().x;
                          }));

    // Slot 0 is begun and slot 1 is still new, so the one panel serves to check the clear button
    // on the first and its absence on the second.
    Scene begun{.name = "save-slot panel with a begun slot",
                .open =
                    [](Probe& probe) {
                        beginFirstSlot(probe);
                        openPanel(probe);
                    },
                .followsSize = true};
    add(begun.rows,
        place(panel, "begun slot: star counter at the frame's left", "saveselect/slotframe0/stars", {0, 4}));
    // The star counter brings text of its own, so the level caption is taken as the last text
    // field in the frame rather than the first.
    begun.rows.push_back(text(
        panel, "begun slot: next level", ru ? "Уровень 1" : "Level 1",
        "the last text field in \"saveselect/slotframe0\"", [](Probe& probe) {
            return probe.get<display::Container>("saveselect/slotframe0").findAll<display::TextField>().back()->text();
        }));
    // The counter is 101 wide.
    begun.rows.push_back(number(panel, "begun slot: next level centred right of the counter", (101 + 200) / 2.0, 1,
                                "the centre of the last text field in \"saveselect/slotframe0\"", [](Probe& probe) {
                                    auto& frame = probe.get<display::Container>("saveselect/slotframe0");
                                    return frame.findAll<display::TextField>().back()->boundsIn(frame).center().x;
                                }));
    // The square begins at 248, exactly where the panel ends, and shares the top of 50 and the
    // height of 50 with the frame of slot 0.
    add(begun.rows, boxRows(panel, "clear square", "saveselect/slotclearbtnBg0", {248, 50, 50, 50}, 0.5, "saveselect"));
    // Sampled at x = 0.5, where a border would be if there were one. Finding the fill's own colour
    // there proves that the square has none.
    begun.rows.push_back(
        paintRow(panel, "clear square: no border", "saveselect/slotclearbtnBg0", {0.5, 25}, 0xCC0B1018));
    begun.rows.push_back(shown(panel, "clear button in its square", "saveselect/slotclearbtnBg0/slotclearbtn0", true));
    begun.rows.push_back(shown(panel, "new slot: no clear button", "saveselect/slotclearbtnBg1", false));

    // Every story level won: the slot says it is complete.
    Scene complete{.name = "save-slot panel with a finished slot",
                   .open =
                       [](Probe& probe) {
                           // The slot is taken by reference, so the wins go into the store itself.
                           // They are entered before the map is opened and the game restarted, so
                           // that the panel is built from a slot that is already finished.
                           progress::SlotData& slot = progress::Save::getInstance().getslotInfo(1);
                           for (auto& map : slot.maps)
                               map.addWin(1, data::DIFFICULTY_EASY);
                           probe.game.openMap(1);
                           probe.game.start();
                           openPanel(probe);
                       },
                   .followsSize = true};
    // Makes a getter for the last text field of a given frame. The frame name is held by value and
    // the rows copy the getter, because both are used long after this function has returned. The
    // field itself belongs to the scene, so handing out a reference is enough.
    const auto lastText = [](std::string frame) {
        return [frame](Probe& probe) -> display::TextField& {
            return *probe.get<display::Container>(frame).findAll<display::TextField>().back();
        };
    };
    complete.rows.push_back(text(panel, "finished slot: the text of \"GAMECOMPLETE\"", ru ? "Пройдено" : "Complete",
                                 "the last text field in \"saveselect/slotframe1\"",
                                 [=](Probe& probe) { return lastText("saveselect/slotframe1")(probe).text(); }));
    complete.rows.push_back(number(panel, "slot text: letter size of \"form-save\"", 20, 0,
                                   "the format of the last text field in \"saveselect/slotframe1\"", [=](Probe& probe) {
                                       return lastText("saveselect/slotframe1")(probe).format().size;
                                   }));
    complete.rows.push_back(color(
        panel, "slot text: letter colour of \"form-save\"", 0xFFFFFFFF, 0,
        "the format of the last text field in \"saveselect/slotframe1\", opaque",
        [=](Probe& probe) { return Argb{0xFF000000U | lastText("saveselect/slotframe1")(probe).format().color}; }));

    // The slot must be begun first, or there would be no clear button to tap. The rows then
    // describe the layer that takes the place of slot 0's frame, with the same box of {24, 50,
    // 200, 50}.
    Scene confirm{.name = "clear confirmation",
                  .open =
                      [](Probe& probe) {
                          beginFirstSlot(probe);
                          openPanel(probe);
                          probe.game.tap("slotclearbtn0");
                      },
                  .followsSize = true};
    const std::string layer = "saveselect/confirmlayer0";
    add(confirm.rows, boxRows(panel, "clear confirmation", layer, {24, 50, 200, 50}, 0.5, "saveselect"));
    // The fill has the slot frame's colour, 0E101A, with its opacity raised from 0x90 to 0xC0. The
    // sample at {100, 3} lies above the middle of the layer, under its 1-unit border.
    confirm.rows.push_back(
        paintRow(panel, "clear confirmation: the frame's fill, more opaque", layer, {100, 3}, 0xC00E101A));
    confirm.rows.push_back(paintRow(panel, "clear confirmation: the frame's border", layer, {0.5, 25}, STEEL));
    // Counts the text fields at any depth that findAll reaches and expects 0: the question is
    // asked by the two symbols alone.
    confirm.rows.push_back(
        number(panel, "clear confirmation: no text", 0, 0, "the text fields inside the layer", [layer](Probe& probe) {
            return static_cast<double>(probe.get<display::Container>(layer).findAll<display::TextField>().size());
        }));
    // The layer is 200 wide, so its middle is 100. The mark must end at or before it, and the
    // close button in the next row must begin at or after it, which rules out an overlap of the
    // two.
    confirm.rows.push_back(number(panel, "clear confirmation: check mark at the left", 1, 0,
                                  "whether the check mark lies in the left half of the layer", [layer](Probe& probe) {
                                      return probe.box(layer + "/confirmbtn", layer).right() <= 100 ? 1.0 : 0.0;
                                  }));
    confirm.rows.push_back(
        number(panel, "clear confirmation: close at the right", 1, 0,
               "whether the close button lies in the right half of the layer",
               [layer](Probe& probe) { return probe.box(layer + "/closeclear", layer).x >= 100 ? 1.0 : 0.0; }));
    // These names belong to the slot's ordinary look. They have to be gone, not just covered,
    // because the layer is partly transparent.
    for (const char* removed : {"saveselect/slotframe0", "saveselect/slotclearbtnBg0"})
        confirm.rows.push_back(
            shown(panel, fmt::format("clear confirmation: \"{}\" removed", removed), removed, false));

    Scene cloud{.name = "cloud buttons", .open = withCloud, .followsSize = true};
    // Just left of the panel.
    for (const auto& [button, y] : {std::pair{"uplbtn0", 50}, {"dlbtn1", 110}}) {
        const std::string path = fmt::format("saveselect/{}", button);
        const std::string name = fmt::format("cloud button {}", button);
        // A button 50 wide that ends at the panel's left edge starts at -50. That x has this row
        // to itself, while the box below carries -1 in its place and states the top, width and
        // height.
        cloud.rows.push_back(edge(panel, name, -50, path, "saveselect", "left", [](const Rect& box) { return box.x; }));
        add(cloud.rows, boxRows(panel, name, path, {-1, static_cast<double>(y), 50, 50}, 0.5, "saveselect"));
    }
    cloud.rows.push_back(handCursor(panel, "download button", "saveselect/dlbtn1"));
    cloud.rows.push_back(shown(panel, "begun slot: no download button", "saveselect/dlbtn0", false));
    cloud.rows.push_back(shown(panel, "new slot: no upload button", "saveselect/uplbtn1", false));
    // Both directions expect 25, half of the 50-unit square, so a single loop serves them and the
    // letter decides which centre is read.
    for (const char* axis : {"x", "y"})
        cloud.rows.push_back(edge(panel, fmt::format("download arrow: centred ({})", axis), 25,
                                  "saveselect/dlbtn1/arrow", "saveselect/dlbtn1", std::string("centre ") + axis,
                                  axis[0] == 'x' ? centerX : centerY));

    // The state between the tap and any answer. Nothing is waited for after the tap, since a later
    // frame may already show a different stage of the download.
    Scene working{.name = "cloud button at work",
                  .open =
                      [](Probe& probe) {
                          withCloud(probe);
                          probe.game.tap("dlbtn1");
                      },
                  .followsSize = true};
    working.rows.push_back(number(panel, "spinner: scale", 1.28, 0.001, "the scale of \"saveselect/dlbtn1/loading\"",
                                  [](Probe& probe) { return probe.get("saveselect/dlbtn1/loading").scaleX(); }));
    // The spinner is placed by its own position and not by its bounds, which change as it turns.
    // {25, 25} is the middle of the 50-unit square.
    add(working.rows, place(panel, "spinner: at the square's centre", "saveselect/dlbtn1/loading", {25, 25}));
    working.rows.push_back(shown(panel, "spinner: in the arrow's place", "saveselect/dlbtn1/arrow", false));

    // Signed in, the download is sent and fails: there is no cloud to answer.
    const auto failDownload = [](Probe& probe) {
        withCloud(probe);
        probe.game.tap("dlbtn1");
        probe.game.tap("btnFB");
        // The shake's first frame moves the frame by 15 sin(pi / 10).
        if (!probe.game.runUntil([&probe] { return probe.get("saveselect/slotframe1").x() != 24; }))
            throw base::Error("The frame never shook");
    };
    // failDownload ends on the shake's first frame, so four more steps reach the fifth. There the
    // sine is sin(pi / 2) = 1 and the frame is at its farthest, 39.
    Scene shaking{.name = "failed download, shaking",
                  .open =
                      [failDownload](Probe& probe) {
                          failDownload(probe);
                          probe.game.step(4);
                      },
                  .followsSize = true};
    // The neighbouring frames give 15 sin(0.4 pi) = 14.3 instead of 15, so the tolerance of 1
    // forgives being one frame off but not two, where the value drops to about 12.1.
    shaking.rows.push_back(number(panel, "shake: 24 + 15 sin(pi t / 10) on its fifth frame", 24 + 15, 1,
                                  "the x of \"saveselect/slotframe1\" 5 frames into its shake",
                                  [](Probe& probe) { return probe.get("saveselect/slotframe1").x(); }));
    Scene failed{.name = "failed download",
                 .open =
                     [failDownload](Probe& probe) {
                         failDownload(probe);
                         // Longer than the button's 1 s fade and the shake together, so the rows
                         // see the end state of both.
                         probe.wait(1.5);
                     },
                 .followsSize = true};
    // The button is expected to be fully faded but still in the tree, since its opacity and its
    // arrow are read after the fade.
    failed.rows.push_back(alphaRow(panel, "cloud button faded out over 1 s", "saveselect/dlbtn1", 0));
    failed.rows.push_back(
        flag(panel, "failed download: the arrow back in the spinner's place", true,
             "whether the arrow of \"saveselect/dlbtn1\" is visible without a spinner", [](Probe& probe) {
                 auto& button = probe.get<display::Container>("saveselect/dlbtn1");
                 return probe.get("saveselect/dlbtn1/arrow").visible() &&
                        !button.findAll<display::DisplayObject>().empty() &&
                        std::ranges::none_of(button.children(),
                                             [](const auto& child) { return child->name() == "loading"; });
             }));
    // The shake has to give back exactly the 24 it started from. The y is the frame's own within
    // its parent, hence 0 and not the 110 at which its box lies in the panel.
    add(failed.rows, place(panel, "slot frame at rest after its shake", "saveselect/slotframe1", {24, 0}));

    // Once signed in, the download goes out and the button fades out over 1 s with the engine's default exponential
    // ease-out: six frames in, 1 - 2^(-10 x 0.1) of the way.
    auto fading = std::make_shared<double>();
    Scene fade{.name = "cloud button fading out",
               .open =
                   [fading](Probe& probe) {
                       withCloud(probe);
                       probe.game.tap("dlbtn1");
                       probe.game.tap("btnFB");
                       // The fade starts some frames after the sign-in, so its beginning is looked
                       // for and not counted. The condition first holds on frame one, and the five
                       // steps below lead to frame six.
                       if (!probe.game.runUntil([&probe] { return probe.alpha("saveselect/dlbtn1") < 1; }))
                           throw base::Error("The cloud button never faded");
                       probe.game.step(5);
                       *fading = probe.alpha("saveselect/dlbtn1");
                   },
               .followsSize = true};
    // Six frames at 60 a second are 0.1 s, so the button has lost 1.001 x (1 - 2^-1) = 0.5005 and
    // is 0.4995 opaque. The factor 1.001 makes up for the tail of the exponential: at the end
    // 1.001 x (1 - 2^-10) is practically 1.
    fade.rows.push_back(number(panel, "cloud button: six frames into its 1 s fade", 1 - 1.001 * (1 - std::pow(2, -1.0)),
                               0.01, "the opacity of \"saveselect/dlbtn1\" on the sixth frame of its fade",
                               [fading](Probe&) { return *fading; }));
    // The list copies each scene, so all rows must have been added by now. The shared pointers in
    // the copies still lead to the same values.
    return {fresh, begun, complete, confirm, cloud, working, shaking, failed, fade};
}

// Achievements screen.

std::vector<Scene> achievementScenes(const Variant& variant) {
    const std::string screen = "achievements screen";
    // The container that holds the cells of all pages side by side. The rows measure cells in its
    // space, so their positions do not depend on which page is in view.
    const std::string pages = "achivementsScreen/achievementpages";
    // Cells of 232x52 in three columns a page and five rows, above 17 units kept for the page pills.
    constexpr double CELL_WIDTH = 232;
    constexpr double CELL_HEIGHT = 52;
    // Three columns take 696 of the 750 units, and the other 54 make four gaps of 13.5. In height,
    // 375 - 17 - 260 = 98 makes six gaps of 16.33.
    constexpr double HGAP = (W - 3 * CELL_WIDTH) / 4;
    constexpr double VGAP = (H - 17 - 5 * CELL_HEIGHT) / 6;
    // Columns and rows count from 1, and columns run on across the pages. Column 1 is at 13.5 and
    // column 3 at 504.5. Column 4 is at 750, which leads the second page. Row 5 is at 289.67 and
    // ends one gap above the strip kept for the pills.
    const auto cell = [&](int column, int row) {
        return Point{HGAP * column + CELL_WIDTH * (column - 1), VGAP + (row - 1) * (CELL_HEIGHT + VGAP)};
    };

    Scene grid{.name = "achievements screen",
               .open =
                   [](Probe& probe) {
                       probe.game.openMap(0);
                       // The achievement is won before the screen is opened, so that the cards are
                       // built with one earned card, "pa11", among the unearned ones. The slot has
                       // to be opened first, as it is slot 0's achievements that change.
                       progress::Save::getInstance().getslotInfo(0).achievements.win(progress::AchievementGroup::Kill,
                                                                                     1);
                       probe.game.tap("btnAchiev");
                       probe.game.await("achivementsScreen");
                       probe.wait(1);
                   },
               .followsSize = true};
    auto& rows = grid.rows;
    add(rows, logoRows("achivementsScreen"));
    // The choice covers the first cell, the last one of a page, the first one of the second page
    // and the last card of the last column. An error in the gaps adds up with the column number
    // and so shows most at 18.
    for (const auto& [column, row] : {std::pair{1, 1}, {3, 5}, {4, 1}, {18, 3}}) {
        const Point at = cell(column, row);
        add(rows,
            boxRows(screen, fmt::format("cell plate a{}_{}", column, row), fmt::format("{}/a{}_{}", pages, column, row),
                    {at.x, at.y, CELL_WIDTH, CELL_HEIGHT}, 0.5, pages));
        // Cards are named by ten times the column plus the row: cell 3, 5 holds "pa35" and cell
        // 18, 3 holds "pa183". No two cells share a code, because rows stop at 5.
        const int code = 10 * column + row;
        add(rows, place(screen, fmt::format("card {} at its cell", code), fmt::format("{}/pa{}", pages, code), at));
    }
    rows.push_back(paintRow(screen, "cell plate: fill", pages + "/a1_2", {116, 26}, DARK_GLASS));
    // The plate and its card are siblings, and a later child is drawn over an earlier one. The row
    // therefore compares their places in the child list and expects the plate's to be the higher.
    rows.push_back(number(screen, "cell plate: over its card", 1, 0, "the plate's place after its card's in the pages",
                          [pages](Probe& probe) {
                              const auto& children = probe.get<display::Container>(pages).children();
                              const auto index = [&](std::string_view name) {
                                  return std::ranges::find_if(
                                             children, [&](const auto& child) { return child->name() == name; }) -
                                         children.begin();
                              };
                              return index("a1_2") > index("pa12") ? 1.0 : 0.0;
                          }));
    // The last column has three tiers, so rows 4 and 5 have a plate but no card. The plates must
    // still exist at opacity 0; the row after this one checks that no cards were made for them.
    for (const char* blank : {"a18_4", "a18_5"})
        rows.push_back(alphaRow(screen, fmt::format("blank cell {}", blank), pages + "/" + blank, 0));
    rows.push_back(number(screen, "difficulty column: no cards beyond its third tier", 0, 0,
                          "the cards named \"pa184\" and \"pa185\"", [pages](Probe& probe) {
                              // Adds one for each card that is there, so the result tells 0, 1 or
                              // 2 and not merely that something is wrong.
                              return (probe.has(pages + "/pa184") ? 1.0 : 0.0) + (probe.has(pages + "/pa185") ? 1 : 0);
                          }));
    // The card's back is measured in the card's own space. It is 2 units wider than the 232 of the
    // cell plate laid over it.
    add(rows, boxRows(screen, "card", pages + "/pa12/back", {0, 0, 234, 52}, 0.5, pages + "/pa12"));
    rows.push_back(paintRow(screen, "card: fill", pages + "/pa12/back", {117, 50}, DARK_GLASS));
    add(rows, place(screen, "card: icon 9 in from the corner", pages + "/pa12/icon", {9, 9}));
    rows.push_back(alphaRow(screen, "earned card", pages + "/pa11", 1));
    // 0.3 stated; 0.45 keeps the card's texts at a contrast of 3:1.
    rows.push_back(alphaRow(screen, "unearned card", pages + "/pa12", 0.45));
    // A card of a second group is read too, so that the win in the first group cannot have lit
    // cards outside it.
    rows.push_back(alphaRow(screen, "unearned card of another group", pages + "/pa21", 0.45));
    // The sum, 28, does not depend on the order of the two fields. The rows further down read each
    // field by its index.
    rows.push_back(number(screen, "card title and description: letter sizes of \"title\" and \"subtitles\"", 16 + 12, 0,
                          "the sum of the letter sizes of the two text fields in \"pa11\"", [pages](Probe& probe) {
                              double sum = 0;
                              for (const auto* field :
                                   probe.get<display::Container>(pages + "/pa11").findAll<display::TextField>())
                                  sum += field->format().size;
                              return sum;
                          }));
    // The earned card's title over its description, in the texts file's words.
    const auto cardText = [pages](std::size_t index) {
        return [=](Probe& probe) -> display::TextField& {
            return *probe.get<display::Container>(pages + "/pa11").findAll<display::TextField>().at(index);
        };
    };
    rows.push_back(text(screen, "card title: the text of \"ACHIEVE11\"",
                        variant.russian() ? "Первый контакт" : "First Contact", "the first text field in \"pa11\"",
                        [=](Probe& probe) { return cardText(0)(probe).text(); }));
    for (const auto& [index, style, size] : {std::tuple{0U, "title", 16.0}, {1U, "subtitles", 12.0}}) {
        const std::string object = index == 0 ? "card title" : "card description";
        rows.push_back(number(screen, fmt::format("{}: letter size of \"{}\"", object, style), size, 0,
                              "the format of its text field in \"pa11\"",
                              [=](Probe& probe) { return cardText(index)(probe).format().size; }));
        rows.push_back(color(screen, fmt::format("{}: letter colour of \"{}\"", object, style), 0xFFFFFFFF, 0,
                             "the format of its text field in \"pa11\", opaque",
                             [=](Probe& probe) { return Argb{0xFF000000U | cardText(index)(probe).format().color}; }));
    }
    rows.push_back(number(
        screen, "card title: above the description", 1, 0,
        "whether the title's bottom lies above the description's top", [=](Probe& probe) {
            // Both fields are measured in the card's space, so their heights can be compared. Half
            // a unit of overlap is allowed.
            auto& card = probe.get(pages + "/pa11");
            return cardText(0)(probe).boundsIn(card).bottom() <= cardText(1)(probe).boundsIn(card).y + 0.5 ? 1.0 : 0.0;
        }));
    // Back lies outside the screen, in the menu container, so the panel's offset counts here: (800
    // - 750) / 2 = 25.
    rows.push_back(number(screen, "Back: at the panel's left edge", 25, 0.5,
                          "the left of \"btnBack\" in the menu container",
                          [](Probe& probe) { return probe.box("btnBack", "mainMenuContainer").x; }));
    rows.push_back(number(screen, "Back: on the button line", BUTTON_LINE, 0.5,
                          "the top of \"btnBack\" in the menu container",
                          [](Probe& probe) { return probe.box("btnBack", "mainMenuContainer").y; }));
    // Measured in the screen, so 375 - 20 = 355. That is 3 units higher than the 17-unit strip
    // that the cell gaps leave free.
    rows.push_back(number(screen, "page pills: 20 above the panel's bottom", H - 20, 0.5,
                          "the top of \"page0\" in the screen",
                          [](Probe& probe) { return probe.box("page0", "achivementsScreen").y; }));
    // Eighteen columns at three a page make six pages. The pills are numbered from 0, so the last
    // is "page5" and "page6" must not exist.
    rows.push_back(shown(screen, "six pages: the last pill", "page5", true));
    rows.push_back(shown(screen, "six pages: no seventh pill", "page6", false));

    Scene paged{.name = "achievements screen, second page",
                .open =
                    [](Probe& probe) {
                        openFromMap(probe, "btnAchiev", "achivementsScreen");
                        probe.game.tap("page1");
                        probe.wait(1);
                    },
                .followsSize = true};
    // Three columns with their gaps repeat every 3 x 245.5 = 736.5 units, which is W - HGAP, and
    // the window moves one unit more, to 737.5. Neighbouring pages share a gap, so the step is
    // less than the panel's width.
    paged.rows.push_back(number(screen, "page width", W - HGAP + 1, 0.5, "the window of the pages on the second page",
                                [pages](Probe& probe) { return probe.get(pages).scrollRect()->x; }));
    return {grid, paged};
}

// Skill-tree screen.

/// The skill tree of a slot that has five stars to spend, settled.
void openSkillTreeWithFiveStars(Probe& probe) {
    probe.game.openMap(0);
    // The stars are put into the slot before the screen is opened, because the tree's free-star
    // number is built from them. The touch scene relies on it reading 5.
    progress::Save::getInstance().getslotInfo(0).stars = 5;
    probe.game.tap("btnUpgrades");
    probe.game.await("skills");
    probe.wait(1);
}

std::vector<Scene> skillScenes(const Variant& variant) {
    const std::string screen = "skill-tree screen";
    // An icon cell is 48 square: a 40-unit icon and half of its 16-unit cost badge. Twelve cells and 35 gap units
    // fill the panel's width.
    constexpr double CELL = 48;
    // The remaining 750 - 12 x 48 = 174 units make 35 gaps of 4.97. They are spent as 2 before,
    // between and after the three blocks, 13 in the first block, 9 in the second and 5 in the
    // third: 8 + 13 + 9 + 5 = 35.
    constexpr double U = (W - 12 * CELL) / 35;
    // Two cells with a gap before, between and after them, 110.91 in all. A row with a single cell
    // is centred in the same width.
    constexpr double COLUMN = 2 * CELL + 3 * U;
    constexpr double UNITS_HEIGHT = 344;
    constexpr double SUPPORT_HEIGHT = 232;
    // 15.5 above and below the tall block. The same margin separates the counter block from the
    // blocks under it.
    constexpr double MARGIN = (H - UNITS_HEIGHT) / 2;
    constexpr double UNITS_X = 2 * U;
    constexpr double UNITS_WIDTH = 4 * U + 3 * COLUMN;
    // Each block starts two gap units after the one before, so these constants depend on each
    // other from left to right: 372.51 here, 619.2 for the last block. A change to one width moves
    // all that follow.
    constexpr double STRIKES_X = UNITS_X + UNITS_WIDTH + 2 * U;
    constexpr double STRIKES_WIDTH = 3 * U + 2 * COLUMN;
    constexpr double GENERAL_X = STRIKES_X + STRIKES_WIDTH + 2 * U;
    constexpr double GENERAL_WIDTH = 2 * U + COLUMN;
    // The lower blocks stand on the same bottom margin as the tall one: 375 - 15.5 - 232 = 127.5.
    // The counter block fills the space above, 96.5 high.
    constexpr double LOWER_Y = H - MARGIN - SUPPORT_HEIGHT;

    Scene tree{.name = "skill tree",
               .open =
                   [](Probe& probe) {
                       openSkillTreeWithFiveStars(probe);
                       probe.game.tap("RANGE_1");
                       // The pointer is left on the bought skill by the tap. Moving it away takes
                       // its hint off the tree, so that the rows see the screen without one.
                       probe.game.moveTo({0, 0});
                       probe.wait(1);
                   },
               .followsSize = true};
    auto& rows = tree.rows;
    add(rows, logoRows("skills"));
    add(rows, boxRows(screen, "block of nets 1 to 3", "skills/block1", {UNITS_X, MARGIN, UNITS_WIDTH, UNITS_HEIGHT},
                      0.5, "skills"));
    add(rows, boxRows(screen, "block of nets 4 and 5", "skills/block4",
                      {STRIKES_X, LOWER_Y, STRIKES_WIDTH, SUPPORT_HEIGHT}, 0.5, "skills"));
    add(rows, boxRows(screen, "block of net 6", "skills/block6", {GENERAL_X, LOWER_Y, GENERAL_WIDTH, SUPPORT_HEIGHT},
                      0.5, "skills"));
    add(rows, boxRows(screen, "counter block", "skills/counterblock",
                      {STRIKES_X, MARGIN, GENERAL_X + GENERAL_WIDTH - STRIKES_X, LOWER_Y - 2 * MARGIN}, 0.5, "skills"));
    // A cross-check of the whole chain of widths: 619.2 + 120.86 = 740.06, which is 750 less two
    // gap units. It would fail if the 35 units were shared out wrongly.
    rows.push_back(number(screen, "the six columns fill the panel", W - 2 * U, 0.5,
                          "the right edge of the block of net 6",
                          [](Probe& probe) { return probe.box("skills/block6", "skills").right(); }));
    // Column x of net n in its block, and the cells of a row spread evenly across it.
    const double net1 = UNITS_X + U;
    const double net4 = STRIKES_X + U;
    const double net6 = GENERAL_X + U;
    // A column is two cells and three units, so this comes out as U again. A pair therefore sits
    // at one gap and at two gaps plus a cell, which gives x = 19.89 for DMG_1 and 72.86 for
    // QUEUE_1.
    const double pairGap = (COLUMN - 2 * CELL) / 3;
    const std::pair<const char*, double> cells[] = {
        {"RANGE_1", net1 + (COLUMN - CELL) / 2},
        {"DMG_1", net1 + pairGap},
        {"QUEUE_1", net1 + 2 * pairGap + CELL},
        {"RANGE_2", net1 + COLUMN + U + (COLUMN - CELL) / 2},
        {"VULNTECH_3", net1 + 2 * (COLUMN + U) + 2 * pairGap + CELL},
        {"SUPERLAU_4", net4 + pairGap},
        {"NEWHELPER_4", net4 + 2 * pairGap + CELL},
        {"PIERCING_5", net4 + COLUMN + U + pairGap},
        {"BONUS_6", net6 + (COLUMN - CELL) / 2},
    };
    for (const auto& [name, x] : cells) {
        const std::string path = fmt::format("skills/frame{}", name);
        // The table gives x alone, and -1 stands where the top would be. The vertical order of the
        // rows is checked by the comparison that follows.
        add(rows, boxRows(screen, fmt::format("icon cell {}", name), path, {x, -1, CELL, CELL}, 0.5, "skills"));
    }
    rows.push_back(number(screen, "rows bought from the bottom up: row 2 above row 1", 1, 0,
                          "whether DMG_1's cell lies above RANGE_1's", [](Probe& probe) {
                              // Smaller y is higher up, so the second row's cell must end before
                              // the first row's cell begins.
                              return probe.box("skills/frameDMG_1", "skills").bottom() <=
                                             probe.box("skills/frameRANGE_1", "skills").y
                                         ? 1.0
                                         : 0.0;
                          }));
    // The icon fills {0, 8, 40, 40} of the cell, so its top right corner is at {40, 8}. A 16-unit
    // badge centred on it starts at {32, 0}, and the two together make the cell's 48 by 48.
    add(rows, boxRows(screen, "cost badge: over the icon's top right corner", "skills/frameDMG_1/badge",
                      {40 - 8, 0, 16, 16}, 0.5, "skills/frameDMG_1"));
    add(rows, boxRows(screen, "icon: below half the badge", "skills/frameDMG_1/DMG_1", {0, 8, 40, 40}, 0.5,
                      "skills/frameDMG_1"));
    rows.push_back(alphaRow(screen, "bought skill", "skills/frameRANGE_1", 1));
    // The four cover the next row, a row further up, another unit net and a strike net, so a
    // purchase in net 1 must leave them all at 0.2.
    for (const char* other : {"frameDMG_1", "frameREPLENISH_1", "frameRANGE_2", "frameSUPERLAU_4"})
        rows.push_back(
            alphaRow(screen, fmt::format("skill not bought ({})", other), "skills/" + std::string(other), 0.2));
    rows.push_back(handCursor(screen, "bought skill", "skills/RANGE_1"));
    rows.push_back(handCursor(screen, "skill of the next row", "skills/QUEUE_1"));
    // Just RANGE_1 has been bought, so the second row is open and HP_1 in the third is not. The
    // cursor is what tells a player which skills can be had.
    rows.push_back(flag(screen, "skill beyond the next row: no hand cursor", false, "the cursor of \"skills/HP_1\"",
                        [](Probe& probe) { return probe.get("skills/HP_1").useHandCursor(); }));
    rows.push_back(paintRow(screen, "next-row marker: fill", "skills/marker1", {50, 20}, 0x21FFFFFF));
    rows.push_back(number(screen, "next-row marker: as wide as the net's column", COLUMN, 0.5,
                          "the width of \"skills/marker1\"",
                          [](Probe& probe) { return probe.box("skills/marker1").width; }));
    // The marker is 50.5 high, so the tolerance of 0.5 still tells it from a bare 48-unit cell.
    rows.push_back(number(screen, "next-row marker: a cell high and half the block's margin", CELL + 2.5, 0.5,
                          "the height of \"skills/marker1\"",
                          [](Probe& probe) { return probe.box("skills/marker1").height; }));
    // DMG_1 is in row 2, which became the next row when RANGE_1 was bought. The scene waits long
    // enough for the marker's move to have ended.
    rows.push_back(number(screen, "next-row marker: top level with the row's cost badges", 0, 0.5,
                          "the marker's top less the top of DMG_1's cell", [](Probe& probe) {
                              return probe.box("skills/marker1", "skills").y -
                                     probe.box("skills/frameDMG_1", "skills").y;
                          }));
    rows.push_back(shown(screen, "next-row marker of a net with nothing bought", "skills/marker6", true));
    rows.push_back(number(screen, "counter star: 32 wide", 32, 0.5, "the width of \"skills/counterstar\"",
                          [](Probe& probe) { return probe.box("skills/counterstar").width; }));
    // A difference of two centres is measured, so the row holds whatever space the probe uses by
    // default. The next row does the same for the number, with a tolerance of 1.
    rows.push_back(number(screen, "counter star: centred in the counter block", 0, 0.5,
                          "the star's centre less the block's, vertically", [](Probe& probe) {
                              return probe.box("skills/counterstar").center().y -
                                     probe.box("skills/counterblock").center().y;
                          }));
    rows.push_back(number(screen, "free-star number: centred in the counter block", 0, 1,
                          "the number's centre less the block's, vertically", [](Probe& probe) {
                              return probe.box("skills/freestars").center().y -
                                     probe.box("skills/counterblock").center().y;
                          }));
    rows.push_back(letterSize(screen, "free-star number", "skills/freestars", 26));
    rows.push_back(letterColour(screen, "free-star number", "skills/freestars"));
    // Five stars were put into the slot and one was spent.
    rows.push_back(textRow(screen, "free-star number after buying a 1-star skill", "skills/freestars", "4"));

    // The pointer is only moved onto the icon, not pressed, and after half a second its hint is
    // expected. The tap scene for a finger reaches a hint without any pointer.
    Scene hint{.name = "skill hint", .open = [](Probe& probe) {
                   openFromMap(probe, "btnUpgrades", "skills");
                   probe.game.moveTo(probe.get("DMG_1").stageBounds().center());
                   probe.wait(0.5);
               }};
    const std::string box = "skills/hintDMG_1/hintbox";
    // The damage of net 1 is a factor of 1.1: 10 more in a hundred.
    hint.rows.push_back(
        text(screen, "hint text: the text of \"HINTDMG_1\" with |1.1 - 1| x 100 for its \"%s\"",
             variant.russian() ? "Стрелковое оружие наносит на 10% больше урона." : "Small arms do 10% more damage.",
             "the text field in the hint", [](Probe& probe) {
                 return probe.get<display::Container>("skills/hintDMG_1").findAll<display::TextField>().front()->text();
             }));
    hint.rows.push_back(number(screen, "hint text: letter size of \"mainmenu-hint\"", 9, 0,
                               "the format of the text field in the hint", [](Probe& probe) {
                                   return probe.get<display::Container>("skills/hintDMG_1")
                                       .findAll<display::TextField>()
                                       .front()
                                       ->format()
                                       .size;
                               }));
    hint.rows.push_back(color(screen, "hint text: letter colour of \"mainmenu-hint\"", 0xFFF1F9FB, 0,
                              "the format of the text field in the hint, opaque", [](Probe& probe) {
                                  return Argb{0xFF000000U | probe.get<display::Container>("skills/hintDMG_1")
                                                                .findAll<display::TextField>()
                                                                .front()
                                                                ->format()
                                                                .color};
                              }));
    hint.rows.push_back(number(
        screen, "hint box: the text's width and 4 on each side", 8, 0.5, "the box's width less the text's",
        [box](Probe& probe) {
            const auto* field = probe.get<display::Container>("skills/hintDMG_1").findAll<display::TextField>().front();
            // Uses the width of the text itself and not of its field, so the 4 units on either
            // side are padding of the box.
            return probe.box(box).width - field->textWidth();
        }));
    // Both boxes are taken in the screen's space, where the icon's top is the larger y, so a box
    // above the icon gives a positive gap.
    hint.rows.push_back(number(
        screen, "hint box: its bottom 8 above the icon", 8, 0.5, "the icon's top less the box's bottom, in the screen",
        [box](Probe& probe) { return probe.box("skills/DMG_1", "skills").y - probe.box(box, "skills").bottom(); }));
    // DMG_1's icon has its centre near 19.9 + 20 = 40, and a wide hint centred there would run
    // over the left edge. The centre is expected at 104 instead, which puts the edge of a box 200
    // wide at 4.
    hint.rows.push_back(number(screen, "hint area: 4 from the screen's left edge", 4 + 100, 0.5,
                               "the box's centre over a left-hand icon, in the screen",
                               [box](Probe& probe) { return probe.box(box, "skills").center().x; }));
    // 0x0E101A at 123/255 (80/255 stated, made more opaque for the contrast of its text over bought icons), then the
    // pattern: white at 7/255 on every other line, which the drawing evens out to 3.5/255.
    hint.rows.push_back(
        paintRow(screen, "hint box: fill 0x7B0E101A under the pattern \"bg2x2\"", box, {-20, -4.5}, 0x7D151720));
    // The arc of a corner rounded by r meets the corner's diagonal r (sqrt 2 - 1) from the corner. Ellipses 4 and 8
    // wide lie only 0.8 apart there, less than a pixel of this window, so the outline is read rather than the paint.
    hint.rows.push_back(number(
        screen, "hint box: its corners drawn with an ellipse 4 wide", 4, 0.25,
        "twice the radius that puts the arc where the top left corner's diagonal enters the outline that it hits",
        [box](Probe& probe) {
            display::DisplayObject& drawn = probe.get(box);
            const Point corner = drawn.localBounds().topLeft();
            // Tests the point that lies `along` units right of the corner and as many down, so the
            // true distance on the diagonal is `along` times the square root of 2.
            const auto hits = [&](double along) { return drawn.hitTest(corner + Point{1, 1} * along) != nullptr; };
            double outside = 0;
            double inside = 4;
            // The search below needs a miss at one end and a hit at the other. A square corner is
            // hit at 0 at once, and a very round one is still missed at 4, so neither has an edge
            // between the ends.
            if (hits(outside) || !hits(inside))
                throw base::Error("The box's top left corner is square, or rounded far more than by an ellipse 4 wide");
            // Keeps `outside` a miss and `inside` a hit while halving the stretch between them.
            // After 30 rounds it is 4 / 2^30 units long, far finer than the tolerance.
            for (int halving = 0; halving < 30; ++halving)
                (hits((outside + inside) / 2) ? inside : outside) = (outside + inside) / 2;
            // The diagonal distance divided by (sqrt 2 - 1) is the radius, and twice that is the
            // ellipse's width. For a width of 4 the edge is met at 0.586, and 2 x 0.586 x 1.414 /
            // 0.414 gives 4 back.
            return 2 * inside * std::sqrt(2) / (std::sqrt(2) - 1);
        }));
    // `rows` still refers to the tree scene, so these rows are measured there and not over the
    // hint, although they are added after the hint's.
    for (const int net : {1, 4, 6})
        rows.push_back(
            flag(screen, fmt::format("net {}: its logo below its first row", net), true,
                 "whether the logo's top lies under the first row's cells", [net](Probe& probe) {
                     // Each net has its own name for its first skill. The tree grows upwards, so
                     // the first row is the lowest and the logo comes under it.
                     const char* first = net == 1 ? "frameRANGE_1" : net == 4 ? "frameRELOAD_4" : "frameSTARTBONUS_6";
                     return probe.box(fmt::format("skills/netlogo{}", net), "skills").y >=
                            probe.box(fmt::format("skills/{}", first), "skills").bottom();
                 }));

    // A purchase moves the next-row marker from row 1 to row 2 in 0.3 s, with the engine's default exponential
    // ease-out; read 0.1 s on, and at the end.
    Scene marker{.name = "skill tree, the marker moving", .open = [](Probe& probe) {
                     // The wait is one frame short of 0.1 s, the tap's own frame making up the
                     // rest. At this speed a single frame more or less would move the marker
                     // visibly.
                     openSkillTreeWithFiveStars(probe);
                     probe.game.tap("RANGE_1");
                     probe.wait(0.1 - 1.0 / 60);
                 }};
    // The places are read from the cells on the tree rather than computed, so the marker rows hold
    // even if the pitch of the rows changes.
    const auto markerTop = [](Probe& probe) { return probe.box("skills/marker1", "skills").y; };
    const auto rowTop = [](const char* cell) {
        return [=](Probe& probe) { return probe.box(fmt::format("skills/{}", cell), "skills").y; };
    };
    marker.rows.push_back(number(screen, "next-row marker: a third of its 0.3 s on", 0, 0.5,
                                 "its top less row 2's + (row 1's - row 2's) x 2^(-10/3), 0.1 s after the purchase",
                                 [=](Probe& probe) {
                                     const double from = rowTop("frameRANGE_1")(probe);
                                     const double to = rowTop("frameDMG_1")(probe);
                                     // A third of the way through the time, 2^(-10/3) = 0.099 of
                                     // the distance is still to go, so the marker is already nine
                                     // tenths of the way to row 2.
                                     return markerTop(probe) - (to + (from - to) * std::pow(2, -10.0 / 3));
                                 }));
    marker.rows.push_back(number(screen, "next-row marker: at row 2 after 0.3 s", 0, 0.01,
                                 "its top less the top of DMG_1's cell, 0.3 s after the purchase", [=](Probe& probe) {
                                     // The row moves the game on by itself, 0.2 s after the 0.1 s
                                     // of the scene, so it has to come after the row that reads
                                     // the marker under way.
                                     probe.wait(0.2);
                                     return markerTop(probe) - rowTop("frameDMG_1")(probe);
                                 }));

    // A finger has no hover: the first tap shows the hint, and only a second one buys.
    Scene touch{.name = "skill tree by touch",
                .open =
                    [](Probe& probe) {
                        openSkillTreeWithFiveStars(probe);
                        probe.game.tap("RANGE_1");
                        probe.wait(0.5);
                    },
                .input = Scene::Input::Touch};
    touch.rows.push_back(shown(screen, "first tap on a skill: its hint", "skills/hintRANGE_1", true));
    touch.rows.push_back(alphaRow(screen, "first tap on a skill: not bought", "skills/frameRANGE_1", 0.2));
    touch.rows.push_back(textRow(screen, "first tap on a skill: the free stars kept", "skills/freestars", "5"));

    // The screen's arrival, read frame by frame from the click on Upgrades: the slide ends, then Back rises from the
    // bottom of the fill area to the button line and Reset grows from a tenth of its size, each in 0.3 s.
    auto arrived = std::make_shared<double>();
    auto first = std::make_shared<std::pair<double, double>>();
    Scene arrival{.name = "skill tree arriving",
                  .open =
                      [=](Probe& probe) {
                          probe.game.openMap(0);
                          probe.wait(1);
                          // Uses click and then watches frame by frame, because the moment of
                          // arrival is the thing to catch. Waiting for the screen to settle would
                          // miss the first scale and position.
                          probe.game.click("btnUpgrades");
                          if (!probe.game.runUntil([&] { return probe.has("skills/btnReset"); }, 2))
                              throw base::Error("The skill tree never arrived");
                          *arrived = probe.game.clock().now();
                          *first = {probe.get("skills/btnReset").scaleX(), probe.box("btnDone", "mainMenuContainer").y};
                      },
                  .followsSize = true};
    // Steps the game until `done` holds and returns the time since Reset appeared. It gives up
    // after 60 frames, so a movement that never ends yields a time far outside the tolerance
    // instead of an endless loop.
    const auto settled = [arrived](std::function<bool(Probe&)> done) {
        return [=](Probe& probe) {
            for (int frames = 0; frames < 60 && !done(probe); ++frames)
                probe.game.step();
            return probe.game.clock().now() - *arrived;
        };
    };
    arrival.rows.push_back(number(screen, "Reset: comes at a tenth of its size", 0.1, 0.001,
                                  "the scale of \"btnReset\" on the frame it is shown",
                                  [=](Probe&) { return first->first; }));
    arrival.rows.push_back(number(screen, "Done: rises from the bottom of the fill area", H_FILL, 0.5,
                                  "the top of \"btnDone\" in the menu container on the frame Reset is shown",
                                  [=](Probe&) { return first->second; }));
    // The end of a movement can only be seen on a frame, so one and a half frames, 0.025 s, are
    // allowed. The next row goes on from where this one left the clock; if both movements have
    // ended together, it takes no further step.
    arrival.rows.push_back(number(screen, "Reset: grown in 0.3 s", 0.3, 1.5 / 60,
                                  "from the frame it is shown until its scale is 1",
                                  settled([](Probe& probe) { return probe.get("skills/btnReset").scaleX() == 1; })));
    // Expects the buttons at exactly 451, without any slack. An ease that ended a little beside
    // its goal would never satisfy it.
    arrival.rows.push_back(number(screen, "Back and Done: risen in 0.3 s", 0.3, 1.5 / 60,
                                  "from the frame Reset is shown until Back and Done stand on the button line",
                                  settled([](Probe& probe) {
                                      return probe.box("btnBack", "mainMenuContainer").y == BUTTON_LINE &&
                                             probe.box("btnDone", "mainMenuContainer").y == BUTTON_LINE;
                                  })));

    // A tap on the first of three bought rows refunds all three at once; the free-star number follows a star every
    // third frame, so its three steps lie six frames apart from the first to the last.
    Scene counting{.name = "skill tree, the free stars counting up after a refund", .open = [](Probe& probe) {
                       openSkillTreeWithFiveStars(probe);
                       // Bought in this order because each row opens the next. One tap on the
                       // lowest then has three skills to give back.
                       for (const char* skill : {"RANGE_1", "DMG_1", "HP_1"})
                           probe.game.tap(skill);
                       // Takes the pointer off the tree and lets the number come to rest, so that
                       // the changes counted later all come from the refund.
                       probe.game.moveTo({0, 0});
                       probe.wait(1);
                   }};
    counting.rows.push_back(number(screen, "free-star number: a star every third frame", 6, 0,
                                   "the frames from its first to its last change after a click on RANGE_1",
                                   [](Probe& probe) {
                                       probe.game.click("RANGE_1");
                                       // This local string hides the row helper of the same name
                                       // inside the lambda. It holds the text of the frame before,
                                       // which is what each new frame is compared with.
                                       std::string shown = probe.text("skills/freestars");
                                       std::vector<int> changes;
                                       // Notes the frame numbers on which the text changed. Steps
                                       // on frames n, n + 3 and n + 6 give a difference of 6,
                                       // whatever n is.
                                       for (int frame = 0; frame < 60; ++frame) {
                                           probe.game.step();
                                           if (probe.text("skills/freestars") != shown)
                                               changes.push_back(frame);
                                           shown = probe.text("skills/freestars");
                                       }
                                       // Anything but three changes has no meaningful distance, so
                                       // the answer is NaN and not a number that might happen to
                                       // be 6.
                                       return changes.size() == 3 ? changes.back() - changes.front() : std::nan("");
                                   }));
    return {tree, hint, marker, touch, arrival, counting};
}

// Encyclopedia hub and general help.

std::vector<Scene> encyclopediaScenes() {
    const std::string hub = "encyclopedia hub";
    Scene tiles{.name = "encyclopedia hub",
                .open = [](Probe& probe) { openFromMap(probe, "btnHelp", "encyclopedia"); },
                .followsSize = true};
    add(tiles.rows, logoRows("encyclopedia"));
    constexpr double TILE = 182;
    constexpr double GAP = 51; // (750 - 3 x 182) / 4, whole units
    // Centres the 182-unit tiles in the panel's height, at 96.5.
    constexpr double TOP = (H - TILE) / 2;
    const std::pair<const char*, const char*> categories[] = {
        {"Towers", "ALLIES"}, {"Enemies", "ENEMIES"}, {"Misc", "MISC"}};
    // Pairs the name of each tile with the name of its caption, since the two differ. The order in
    // the table is the order on the screen from left to right.
    for (int index = 0; const auto& [category, caption] : categories) {
        const std::string tile = fmt::format("encyclopedia/{}", category);
        // The index is raised within this expression, so it may be used only once per round. The
        // tiles stand at 51, 284 and 517, and the last ends at 699, again 51 from the panel's
        // edge.
        const double x = GAP + index++ * (TILE + GAP);
        add(tiles.rows, boxRows(hub, fmt::format("tile {}", category), tile, {x, TOP, TILE, TILE}, 0.5));
        tiles.rows.push_back(handCursor(hub, fmt::format("tile {}", category), tile));
        const std::string label = fmt::format("encyclopedia/{}", caption);
        // The caption is wider or narrower than its tile depending on its words, so its centre is
        // checked: 51 + 91 = 142 for the first tile. Its bottom is at 96.5 - 7 = 89.5.
        tiles.rows.push_back(edge(hub, fmt::format("caption over {}: centred on the tile", category), x + TILE / 2,
                                  label, "", "centre x", centerX));
        tiles.rows.push_back(edge(hub, fmt::format("caption over {}: bottom 7 above the tile", category), TOP - 7,
                                  label, "", "bottom", bottom));
        tiles.rows.push_back(letterSize(hub, fmt::format("caption over {}", category), label, 22));
        tiles.rows.push_back(letterColour(hub, fmt::format("caption over {}", category), label));
    }
    // Four units more in width and four in height add up to 8, read in one number.
    tiles.rows.push_back(number(hub, "caption: as big as its text and 4 more", 8, 0.5,
                                "the caption's width and height less the text's", [](Probe& probe) {
                                    auto& field = probe.get<display::TextField>("encyclopedia/ALLIES");
                                    return field.width() - field.textWidth() + field.height() - field.textHeight();
                                }));
    // The middle of the left border, and then a point just inside both borders, where nothing may
    // be painted.
    tiles.rows.push_back(paintRow(hub, "tile: 1-unit border", "encyclopedia/Towers", {0.5, 91}, STEEL));
    tiles.rows.push_back(paintRow(hub, "tile: clear inside", "encyclopedia/Towers", {2, 2}, 0x00000000));
    add(tiles.rows, place(hub, "tile picture: centred", "encyclopedia/Towers/logo", {3, 3}));

    const std::string misc = "general help page";
    Scene page{.name = "general help page",
               .open = [](Probe& probe) { openHelpPage(probe, "Misc", "helpMisc"); },
               .followsSize = true};
    auto& rows = page.rows;
    add(rows, boxRows(misc, "divider", "helpMisc/divider", {W / 2, 10, 1, 350}, 0.5));
    rows.push_back(paintRow(misc, "divider: colour", "helpMisc/divider", {0.5, 100}, STEEL));
    // The halves of the panel have their middles at 187.5 and 562.5. Two headings stand at the top
    // and the third, at 240, above the second text of the right half.
    const std::tuple<const char*, double, double> headings[] = {
        {"FIRESUPPORT", W / 4, 0}, {"STARSNSKILLS", 3 * W / 4, 0}, {"ACHIEVEMENTS", 3 * W / 4, 240}};
    for (const auto& [key, middle, top] : headings) {
        const std::string path = fmt::format("helpMisc/{}", key);
        const std::string name = fmt::format("heading {}", key);
        rows.push_back(edge(misc, name + ": centred in its half", middle, path, "", "centre x", centerX));
        rows.push_back(edge(misc, name, top, path, "", "top", [](const Rect& box) { return box.y; }));
        rows.push_back(number(misc, name + ": as wide as its text and 5 more", 5, 0.5,
                              "the field's width less the text's", [path](Probe& probe) {
                                  auto& field = probe.get<display::TextField>(path);
                                  return field.width() - field.textWidth();
                              }));
        rows.push_back(letterSize(misc, name, path, 22));
        rows.push_back(letterColour(misc, name, path));
    }
    // Each entry is the text's corner and its wrap width. The helicopter and bomber texts begin at
    // 60 to leave room for the logos at 10, and the stars text likewise keeps 60 units from the
    // divider for the three stars.
    const std::tuple<const char*, Point, double> texts[] = {
        {"ABOUTHELPERS", {10, 30}, 360},
        {"ABOUTHELICOPTER", {60, 90}, 310},
        {"ABOUTBOMBER", {60, 210}, 310},
        {"ABOUTSTARSNSKILLS", {W / 2 + 60, 30}, 305},
        {"ABOUTACHIEVEMENTS", {W / 2 + 12, 270}, 350},
    };
    for (const auto& [key, corner, wrap] : texts) {
        const std::string path = fmt::format("helpMisc/{}", key);
        // The width is the wrap width. The height is given as -1, which no text can have: none is
        // stated for it.
        add(rows, boxRows(misc, fmt::format("text {}", key), path, {corner.x, corner.y, wrap, -1}, 0.5));
        rows.push_back(letterSize(misc, fmt::format("text {}", key), path, 11));
        rows.push_back(letterColour(misc, fmt::format("text {}", key), path));
    }
    // Looks for the two characters backslash and n. If they were still in the text, the reader
    // would see them instead of a new line.
    rows.push_back(number(misc, "stars and skills text: its line breaks made", 0, 0,
                          "the backslash-n pairs left in \"helpMisc/ABOUTSTARSNSKILLS\"", [](Probe& probe) {
                              return probe.text("helpMisc/ABOUTSTARSNSKILLS").find("\\n") == std::string::npos ? 0.0
                                                                                                               : 1.0;
                          }));
    add(rows, place(misc, "air strike logo", "helpMisc/weaponlogo4", {10, 95}));
    add(rows, place(misc, "artillery logo", "helpMisc/weaponlogo5", {10, 215}));
    const std::uint32_t metals[] = {0xFFFFFB91, 0xFFFFFFFF, 0xFFEEC8A2};
    for (int index = 0; index < 3; ++index) {
        const std::string path = fmt::format("helpMisc/star{}", index);
        const std::string name = fmt::format("star {}", index + 1);
        // An object without a tint counts as 0 and so becomes opaque black, which matches none of
        // the three colours and fails the row.
        rows.push_back(color(misc, name + ": solid colour", metals[index], 0, fmt::format("the tint of \"{}\"", path),
                             [path](Probe& probe) { return Argb{0xFF000000U | probe.get(path).tint().value_or(0)}; }));
        rows.push_back(number(misc, name + ": top", 30.0 + 50 * index, 0.5, fmt::format("the y of \"{}\"", path),
                              [path](Probe& probe) { return probe.get(path).y(); }));
        // A range written as middle and tolerance: 382.5 with 7.5 to either side admits 375 to
        // 390. The scale in the next row is done likewise, 0.4 with 0.1.
        rows.push_back(number(misc, name + ": drawn between W/2 and W/2 + 15", W / 2 + 7.5, 7.5,
                              fmt::format("the x of \"{}\"", path),
                              [path](Probe& probe) { return probe.get(path).x(); }));
        rows.push_back(number(misc, name + ": scale from 0.3 to 0.5", 0.4, 0.1,
                              fmt::format("the scale of \"{}\"", path),
                              [path](Probe& probe) { return probe.get(path).scaleX(); }));
    }

    // Each building of the page draws the stars' places afresh; over five openings every one stays within its 15.
    auto within = std::make_shared<bool>(true);
    Scene reopened{.name = "general help page, opened five times", .open = [within](Probe& probe) {
                       openHelpPage(probe, "Misc", "helpMisc");
                       *within = true;
                       // Each round reads the page that is open and then leaves and reopens it.
                       // Five sets of places are read that way, and a sixth page is left standing
                       // at the end.
                       for (int opening = 0; opening < 5; ++opening) {
                           for (int index = 0; index < 3; ++index) {
                               const double shift = probe.get(fmt::format("helpMisc/star{}", index)).x() - W / 2;
                               *within = *within && shift >= 0 && shift <= 15;
                           }
                           probe.game.tap("btnBack");
                           probe.game.await("encyclopedia");
                           probe.wait(1);
                           probe.game.tap("Misc");
                           probe.game.await("helpMisc");
                           probe.wait(1);
                       }
                   }};
    reopened.rows.push_back(number(misc, "stars: drawn between W/2 and W/2 + 15 at every opening", 1, 0,
                                   "1 when the x of each \"helpMisc/star\" lay there at each of five openings",
                                   [within](Probe&) { return *within ? 1.0 : 0.0; }));
    return {tiles, page, reopened};
}

// Help on deploy-location units and enemies.

std::vector<Scene> cardHelpScenes() {
    const std::string towers = "help on units";
    Scene units{.name = "help on units",
                .open = [](Probe& probe) { openHelpPage(probe, "Towers", "towerInfo"); },
                .followsSize = true};
    // a = (W - 300 - 415) / 3 and b = (H - 3 x 112) / 4, in whole units. Icons 46x40, logos 40 wide, and the margin
    // beside a logo m = (300 - 3 x 10 - 4 x 46 - 40) / 3.
    constexpr double A = 11;
    constexpr double B = 9;
    // Across a strip of 300 the order is margin, logo of 40, margin, four icons of 46 with 10
    // after each, margin: 3 x 15.33 + 40 + 184 + 30 = 300, the 30 being three gaps.
    constexpr double M = (300.0 - 30 - 4 * 46 - 40) / 3;
    // Where the icons begin: 11 + 15.33 + 40 + 15.33 = 81.67 from the screen's left.
    constexpr double FIRST_COLUMN = A + M + 40 + M;
    // Two icons of 40 in a strip of 112 leave 32 units, a third of it, 10.67, above, between and
    // below.
    constexpr double UPPER = (112.0 - 2 * 40) / 3;
    auto& rows = units.rows;
    for (const char* part : {"logo", "shine"})
        rows.push_back(
            shown(FRAMEWORK_SLIDE, fmt::format("help screen: no {}", part), fmt::format("helpTowers/{}", part), false));
    for (int line = 1; line <= 3; ++line) {
        // Strips start at 9, 130 and 251. The last ends at 363, a little more than B from the
        // panel's bottom because B was rounded down from 9.75.
        const double top = B + (line - 1) * (112 + B);
        add(rows, boxRows(towers, fmt::format("strip {}", line), fmt::format("helpTowers/strip{}", line),
                          {A, top, 300, 112}, 0.5));
        add(rows, place(towers, fmt::format("logo {}", line), fmt::format("helpTowers/weaponlogo{}", line),
                        {A + M, top + (112 - 40) / 2.0}));
    }
    rows.push_back(paintRow(towers, "strip: fill", "helpTowers/strip1", {150, 5}, DARK_GLASS));
    // Code, column counted from 0, and y within the strip. A column with one icon centres it at
    // 36; a column with two has them at 10.67 and 61.33.
    const std::tuple<int, int, double> icons[] = {
        {100, 0, (112 - 40) / 2.0},
        {110, 1, (112 - 40) / 2.0},
        {120, 2, UPPER},
        {140, 2, 2 * UPPER + 40},
        {130, 3, UPPER},
        {350, 3, 2 * UPPER + 40},
    };
    for (const auto& [code, column, y] : icons) {
        // The division is a whole-number one, so the hundreds of the code choose the strip: 100 to
        // 140 give the first, 350 the third, whose top is 251.
        const double stripTop = B + (code / 100 - 1) * (112 + B);
        add(rows, place(towers, fmt::format("icon L{}", code), fmt::format("helpTowers/L{}", code),
                        {FIRST_COLUMN + column * (46 + 10), stripTop + y}));
    }
    add(rows, boxRows(towers, "icon: picture in a 1-unit frame", "helpTowers/L110", {-1, -1, 48, 42}, 0.5));
    rows.push_back(handCursor(towers, "icon", "helpTowers/L110"));
    rows.push_back(paintRow(towers, "icon frame: colour", "helpTowers/L110", {0.5, 21}, 0x0FFFFFFF));
    // The highlight stands at the same corner as the first icon, which is the one chosen when the
    // page opens. Its size is the 46x40 picture and a unit on each side.
    add(rows, boxRows(towers, "highlight on the first icon", "helpTowers/hlframe",
                      {FIRST_COLUMN, B + (112 - 40) / 2.0, 48, 42}, 0.5));
    rows.push_back(paintRow(towers, "highlight: white outline", "helpTowers/hlframe", {0.5, 21}, 0xFFFFFFFF));
    rows.push_back(paintRow(towers, "highlight: clear inside", "helpTowers/hlframe", {24, 21}, 0x00000000));
    // Earlier children lie beneath later ones, so the highlight's index must be smaller than the
    // first strip's. If it were drawn later, it would cover the icons.
    rows.push_back(number(towers, "highlight: beneath the strips and icons", 1, 0,
                          "the highlight's place before the first strip's", [](Probe& probe) {
                              const auto& children = probe.get<display::Container>("helpTowers").children();
                              const auto index = [&](std::string_view name) {
                                  return std::ranges::find_if(
                                             children, [&](const auto& child) { return child->name() == name; }) -
                                         children.begin();
                              };
                              return index("hlframe") < index("strip1") ? 1.0 : 0.0;
                          }));
    // The card hangs in the menu container, not in the help screen, so the panel's own offset of
    // 25 and 60 is added: x = 25 + 750 - 11 - 415 = 349 and y = 69. The unit text below is in the
    // help screen and is measured without it.
    add(rows, place(towers, "card at rest", "towerInfo", {25 + W - A - 415, 60 + B}));
    rows.push_back(edge(towers, "unit text: under the card", W - A - 415, "helpTowers/CHARDEF", "", "left",
                        [](const Rect& box) { return box.x; }));
    rows.push_back(edge(towers, "unit text: bottom b above the panel's bottom", H - B, "helpTowers/CHARDEF", "",
                        "bottom", bottom));
    // The width set on the field is read, so it is exact. It is 15 less than the card's 415.
    rows.push_back(number(towers, "unit text: wrapped at 400", 400, 0, "the width of \"helpTowers/CHARDEF\"",
                          [](Probe& probe) { return probe.get("helpTowers/CHARDEF").width(); }));
    rows.push_back(letterSize(towers, "unit text", "helpTowers/CHARDEF", 12));
    rows.push_back(letterColour(towers, "unit text", "helpTowers/CHARDEF"));

    const std::string enemies = "help on enemies";
    Scene grid{.name = "help on enemies",
               .open = [](Probe& probe) { openHelpPage(probe, "Enemies", "enemyInfo"); },
               .followsSize = true};
    // Tiles of 50: s = (285 - 5 x 50) / 4, a = (W - 4 x 50 - 3s - 400) / 3, t = the smaller of (H - 285) / 2 and a.
    constexpr double S = (285.0 - 5 * 50) / 4;
    constexpr double EA = (W - 4 * 50 - 3 * S - 400) / 3;
    // The smaller of 45 and 41.25, so the top margin is never more than the side margin.
    constexpr double ET = std::min((H - 285) / 2, EA);
    const std::pair<const char*, int> tiles[] = {{"TerroristRebel", 0},
                                                 {"TerroristMaleRPK", 3},
                                                 {"TerroristATV", 5},
                                                 {"TerroristJeepBS", 11},
                                                 {"TerroristSAU", 19}};
    // The index counts row by row, four tiles to a row: the remainder by 4 is the column and the
    // whole quotient the row. Tile 19 is in column 3, row 4, at x = 41.25 + 3 x 58.75 = 217.5 and
    // y = 276.25.
    for (const auto& [code, index] : tiles)
        add(grid.rows, place(enemies, fmt::format("tile {}", code), fmt::format("helpEnemies/{}", code),
                             {EA + index % 4 * (50 + S), ET + index / 4 * (50 + S)}));
    // The picture keeps 50 units inside the border, which makes a tile with its border 52, the
    // size that the highlight has in the rows below.
    add(grid.rows, boxRows(enemies, "tile: picture in a 1-unit border", "helpEnemies/TerroristAML90/picture",
                           {1, 1, 50, 50}, 0.5));
    grid.rows.push_back(paintRow(enemies, "tile border: colour", "helpEnemies/TerroristAML90", {0.5, 26}, STEEL));
    grid.rows.push_back(handCursor(enemies, "tile", "helpEnemies/TerroristAML90"));
    add(grid.rows, boxRows(enemies, "highlight on the first tile", "helpEnemies/hlframe", {EA, ET, 52, 52}, 0.5));
    grid.rows.push_back(paintRow(enemies, "highlight: white border", "helpEnemies/hlframe", {0.5, 26}, 0xFFFFFFFF));
    grid.rows.push_back(number(enemies, "highlight: beneath the tiles", 1, 0,
                               "the highlight's place before the first tile's", [](Probe& probe) {
                                   const auto& children = probe.get<display::Container>("helpEnemies").children();
                                   const auto index = [&](std::string_view name) {
                                       return std::ranges::find_if(
                                                  children, [&](const auto& child) { return child->name() == name; }) -
                                              children.begin();
                                   };
                                   return index("hlframe") < index("TerroristRebel") ? 1.0 : 0.0;
                               }));
    // Left margin, tiles and middle margin come to 308.75, and the panel's offset adds 25: x =
    // 333.75. The y is 60 + 41.25, level with the first tile.
    add(grid.rows, place(enemies, "card at rest", "enemyInfo", {2 * EA + 4 * 50 + 3 * S + 25, 60 + ET}));
    // A change of card takes 0.4 s among the units and 0.3 s among the enemies: until then both cards are there.
    const auto cardsDuring = [](const char* category, const char* tile, const char* card, double seconds) {
        return [=](Probe& probe) {
            openHelpPage(probe, category, card);
            probe.game.tap(tile);
            probe.wait(seconds);
        };
    };
    // The incoming and the outgoing card have the same name, so a lookup by name could return just
    // one of them. Counting the container's children tells whether both are still there.
    const auto cardCount = [](const char* card) {
        return [card](Probe& probe) {
            double count = 0;
            for (const auto& child : probe.get<display::Container>("mainMenuContainer").children())
                count += child->name() == card ? 1 : 0;
            return count;
        };
    };
    std::vector<Scene> changes;
    // One round for each kind of card, with its own duration. Each adds three scenes: shortly
    // before the end, shortly after it, and half-way.
    for (const auto& [category, tile, card, seconds] :
         {std::tuple{"Towers", "L110", "towerInfo", 0.4}, {"Enemies", "TerroristMaleAK", "enemyInfo", 0.3}}) {
        const std::string subject = category[0] == 'T' ? towers : enemies;
        const std::string screen = fmt::format("help{}", category);
        Scene during{.name = fmt::format("{}: a change of card under way", subject),
                     .open = cardsDuring(category, tile, card, seconds - 0.05)};
        during.rows.push_back(
            number(subject, fmt::format("card change: both cards still there {} s on", seconds - 0.05), 2, 0,
                   fmt::format("the cards named \"{}\" in the menu container", card), cardCount(card)));
        Scene after{.name = fmt::format("{}: a change of card ended", subject),
                    .open = cardsDuring(category, tile, card, seconds + 0.05)};
        after.rows.push_back(number(subject, fmt::format("card change: over {} s on", seconds + 0.05), 1, 0,
                                    fmt::format("the cards named \"{}\" in the menu container", card),
                                    cardCount(card)));
        // The icon and the highlight share a parent, so their own positions can be compared
        // directly, and 0 means that the corners meet.
        after.rows.push_back(number(subject, "highlight: on the chosen icon", 0, 0.5,
                                    "the distance from the highlight's corner to the chosen icon's",
                                    [screen, tile](Probe& probe) {
                                        const Point highlight = probe.get(fmt::format("{}/hlframe", screen)).position();
                                        const Point icon = probe.get(fmt::format("{}/{}", screen, tile)).position();
                                        return std::hypot(highlight.x - icon.x, highlight.y - icon.y);
                                    }));
        changes.push_back(during);
        changes.push_back(after);

        // Half-way through a forward change, with the engine's default exponential ease-out: the new card comes
        // from above the screen, minus its height, to its rest; the old one leaves downwards, to the fill's bottom.
        const bool units = category[0] == 'T';
        const double rest = 60 + (units ? B : ET);
        // The distance that a new card is set above its rest, before which it is out of sight. The
        // two heights are those of the two kinds of card.
        const double height = units ? 320 : 285;
        // The ease is nearly done at half time: 1 - 2^-5 = 0.96875. The factor 1.001 is left out
        // here, as it would change the results by less than 0.4 units where 1 is allowed.
        const double half = 1 - std::pow(2, -10 * 0.5);
        Scene midway{.name = fmt::format("{}: a change of card half-way", subject),
                     .open = cardsDuring(category, tile, card, seconds / 2 - 1.0 / 60)};
        // The outgoing card comes first in the container and the incoming one after it. With
        // `newer` every match overwrites y, so the last one stays; without it only the first is
        // kept. No card at all leaves NaN.
        const auto cardY = [card](bool newer) {
            return [=](Probe& probe) {
                double y = std::nan("");
                bool first = true;
                for (const auto& child : probe.get<display::Container>("mainMenuContainer").children())
                    if (child->name() == card) {
                        if (newer || first)
                            y = child->y();
                        first = false;
                    }
                return y;
            };
        };
        // For units the rest is 69, so the new card is at -320 + 389 x 0.96875 = 56.8. For enemies
        // the rest is 101.25 and the result 89.2.
        midway.rows.push_back(number(
            subject, fmt::format("new card: y half-way through its {} s", seconds), -height + (rest + height) * half, 1,
            fmt::format("the y of the later \"{}\" in the menu container", card), cardY(true)));
        // The old card runs from its rest to 500: 69 + 431 x 0.96875 = 486.5 for units and 487.5
        // for enemies.
        midway.rows.push_back(number(
            subject, fmt::format("old card: y half-way through its {} s", seconds), rest + (H_FILL - rest) * half, 1,
            fmt::format("the y of the earlier \"{}\" in the menu container", card), cardY(false)));
        changes.push_back(midway);
    }
    // Back to an earlier enemy: the new card comes from below the menu container's content, at its height 500, and
    // the old one leaves upwards, to minus its height.
    Scene backward{.name = "help on enemies: a change back to an earlier card half-way", .open = [](Probe& probe) {
                       openHelpPage(probe, "Enemies", "enemyInfo");
                       probe.game.tap("TerroristMaleAK");
                       // Lets the first change end, so that one card is left. Otherwise there
                       // would be three under the same name, and first and last would no longer
                       // mean old and new.
                       probe.wait(1);
                       probe.game.tap("TerroristRebel");
                       probe.wait(0.15 - 1.0 / 60);
                   }};
    {
        const double rest = 60 + ET;
        const double half = 1 - std::pow(2, -10 * 0.5);
        const auto cardY = [](bool newer) {
            return [=](Probe& probe) {
                double y = std::nan("");
                bool first = true;
                for (const auto& child : probe.get<display::Container>("mainMenuContainer").children())
                    if (child->name() == "enemyInfo") {
                        if (newer || first)
                            y = child->y();
                        first = false;
                    }
                return y;
            };
        };
        // From 500 up to 101.25, of which 0.96875 is done: 500 - 386.3 = 113.7.
        backward.rows.push_back(number(enemies, "backward: new card from below, y half-way",
                                       H_FILL + (rest - H_FILL) * half, 1,
                                       "the y of the later \"enemyInfo\" in the menu container", cardY(true)));
        // Its height is that of all it draws, the text under the rows included.
        backward.rows.push_back(number(enemies, "backward: old card leaving upwards, y half-way", 0, 1,
                                       "the y of the earlier \"enemyInfo\" less rest + (-its height - rest) x "
                                       "(1 - 2^-5)",
                                       [=](Probe& probe) {
                                           // The first card of that name is the outgoing one, so
                                           // the loop returns on it. The row gives the difference
                                           // from the expected place, since that depends on the
                                           // card's measured height and cannot be written down
                                           // beforehand.
                                           for (const auto& child :
                                                probe.get<display::Container>("mainMenuContainer").children())
                                               if (child->name() == "enemyInfo")
                                                   return child->y() - (rest + (-child->height() - rest) * half);
                                           return std::nan("");
                                       }));
    }
    changes.push_back(backward);
    // Back on a help screen slides the hub in from the left, from beyond the edge by the help screen's whole width,
    // while the help screen leaves to the right; both with the engine's default ease-out in 0.3 s. The click lets one
    // frame pass.
    auto start = std::make_shared<std::pair<double, double>>();
    // Both positions are stored right after the click, because the slide is at its fastest then
    // and the rows could not find that frame again.
    Scene back{.name = "help on units: back to the hub, the slide", .open = [start](Probe& probe) {
                   openHelpPage(probe, "Towers", "towerInfo");
                   probe.game.click("btnBack");
                   *start = {probe.get("encyclopedia").x(), probe.get("helpTowers").x()};
               }};
    // One frame of 0.3 s already covers 1.001 x (1 - 2^-0.556) = 0.32 of the way.
    const double oneFrame = 1.001 * (1 - std::pow(2, -10 * (1.0 / 60) / 0.3));
    // The hub travels from -750 to 25, so a frame in it is at -750 + 775 x 0.32 = -502. The help
    // screen goes the same distance from 25 to 800 and is at 273.
    back.rows.push_back(number(FRAMEWORK_SLIDE, "backward slide: incoming screen sets off its width left of the edge",
                               -W + (25 + W) * oneFrame, 0.5, "the x of \"encyclopedia\" a frame after the click",
                               [start](Probe&) { return start->first; }));
    back.rows.push_back(number(FRAMEWORK_SLIDE, "backward slide: outgoing screen leaves towards the right edge, 800",
                               25 + (800 - 25) * oneFrame, 0.5, "the x of \"helpTowers\" a frame after the click",
                               [start](Probe&) { return start->second; }));
    back.rows.push_back(number(FRAMEWORK_SLIDE, "backward slide: incoming screen in place after 0.3 s", 25, 0.5,
                               "the x of \"encyclopedia\" 0.3 s after the click", [](Probe& probe) {
                                   // Moves the clock on, after the rows that use the two stored
                                   // positions. Those do not look at the running game, so they are
                                   // not affected.
                                   probe.wait(0.3);
                                   return probe.get("encyclopedia").x();
                               }));
    // The scenes of the card changes were gathered in a list of their own, in the loop and after
    // it, and are appended at the end.
    std::vector<Scene> scenes{units, grid, back};
    std::ranges::copy(changes, std::back_inserter(scenes));
    return scenes;
}

} // namespace

// The one function here that other code can call. The variant goes to the builders that expect
// wording in its language; the other two builders check no such text and take no argument.
std::vector<Scene> menuScenes(const Variant& variant) {
    std::vector<Scene> scenes = slotScenes(variant);
    // The builders are called in the order written, and each list is appended whole, so the scenes
    // keep the order of their screens. Elements of a braced list are constant, so the scenes are
    // copied out and not moved.
    for (auto&& more : {achievementScenes(variant), skillScenes(variant), encyclopediaScenes(), cardHelpScenes()})
        std::ranges::copy(more, std::back_inserter(scenes));
    return scenes;
}

} // namespace layout
