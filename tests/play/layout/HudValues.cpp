/*
 * Builds the scenes that measure the battle interface in a running game: the corner panels, the
 * ring menu and its tooltips, location labels, force-wave markers, strike buttons, the level map's
 * texts and the tutorial. hudScenes gathers them; a scene's open function brings the game to a
 * known state, and its rows pair an expected value and tolerance with a lambda that reads the real
 * value from the display tree or the world. Many of those lambdas also click, step or wait, and
 * later rows build on what they leave behind, so the order of rows within a scene matters. Moments
 * and objects that open records for the rows travel in shared_ptrs captured by both. The helpers
 * at the top find objects and wrap common readings as rows, and the same few level texts and
 * timings are reused across scenes, so a change to one of them reaches several expected values.
 */
#include "data/ScreenGeometry.h"
#include "display/scene/Image.h"
#include "display/text/TextField.h"
#include "game/Game.h"
#include "media/pictures/TexturesAsset.h"
#include "platform/Scheduler.h"
#include "play/layout/LayoutTable.h"
#include "support/game/SmallBattle.h"
#include "view/Projection.h"
#include "view/View.h"
#include "widgets/buttons/Pictogram.h"
#include "world/World.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace layout {
namespace {

using display::Point;
using display::Rect;

/// The small battle with little money, so that some items of a ring menu cannot be paid for.
std::string poorBattle() {
    // The sum of 60 has to stay between two prices: item 100 costs 50 and can be bought, while
    // item 200 must be too dear. ringMenu reads the dimmed item 200 and the refused purchase from
    // that gap, so a change here or in the prices must keep it open.
    return support::smallBattle(60, "[]");
}

/// The same battle with money enough for anything, and with item 210 locked.
std::string richBattle() {
    // The 600 is more than a large number: hudAtStart reads it back from the panel, deployedLabel
    // expects 550 after a purchase of 50, and rankBadge names the picture that belongs to 550 in
    // hand. The lock on 210 is what the last rows of deployedLabel look at, once item 200 stands
    // on a location.
    return support::smallBattle(600, "[210]");
}

// Expected drawn size over picture size for the corner panels, the strike buttons, the rank badge
// and the discs of the force-wave marker. It is 25 / 64, which a double holds exactly, so the
// comparisons against a settled scale within 1e-9 in rankBadge are not upset by the constant
// itself.
constexpr double HD = 0.390625;
// The same ratio for the ring menu's pictures, the empty-location markers and the label parts that
// are checked against it. markerAtTheEdge expects it at zoom 2 as well, because these widgets keep
// their size on the screen while the map grows.
constexpr double THIRD = 1.0 / 3;
/// The rank badges' pictures, rank 1 first.
constexpr std::array RANK_PICTURES{"rank-corporal", "rank-lieutenant", "rank-captain", "rank-major", "rank-colonel"};
constexpr double PI = std::numbers::pi;

// The half second lets the force-wave marker finish its 0.5 s fade, which hudAtStart relies on
// when it expects full opacity and size. A scene that has to see the fade itself must not use this
// helper: markerFadingIn launches the battle directly for that reason. The level text is taken by
// value and moved on into the request.
void launch(Probe& probe, std::string level) {
    progress::initialGamestate request;
    request.leveldata = std::move(level);
    probe.game.launch(request);
    probe.wait(0.5);
}

/// The centre of an object on the stage.
Point centreOf(Probe& probe, std::string_view path) {
    // What is mapped to the stage is the object's own origin. That is its middle only for
    // something laid out around its origin, such as a ring-menu item or a marker; for an object
    // drawn from its corner the result is that corner. Clicks aimed with this helper therefore
    // land on the origin.
    return probe.get(path).localToGlobal({});
}

/// How large a picture is drawn on the stage, against its own size.
double stageScale(Probe& probe, std::string_view path) {
    // Only widths are compared, after every scale on the way up to the stage has been applied. A
    // rotated picture would give a different figure, because its bounds on the stage are no longer
    // as wide as the picture itself; ownScaleRow serves such parts.
    auto& image = probe.get<display::Image>(path);
    return image.stageBounds().width / image.texture().width();
}

/// The distance of a dial's first tick from its centre, and the angle between two neighbouring ticks.
double tickRadius(Probe& probe, std::string_view dial) {
    // Positions of ticks are relative to the dial, so the length of the first tick's position
    // vector is the radius. The dial needs at least one child, and the other ticks are not looked
    // at.
    const Point first = probe.get<display::Container>(dial).childAt(0).position();
    return std::hypot(first.x, first.y);
}
// Needs two ticks. The result is in radians, and together with the tick count it shows how far a
// dial reaches round: 90 ticks 0.07 apart span 89 x 0.07 = 6.23, and 79 ticks 0.08 apart span 78 x
// 0.08 = 6.24, both just short of a full turn of 6.28.
double tickStep(Probe& probe, std::string_view dial) {
    auto& ticks = probe.get<display::Container>(dial);
    return ticks.childAt(1).rotation() - ticks.childAt(0).rotation();
}
double tickScale(Probe& probe, std::string_view dial) {
    return probe.get<display::Container>(dial).childAt(0).scaleX();
}

// The reference points into the display tree, which changes as the game steps. Rows call this
// again at every measurement instead of keeping the reference, since the field may have been
// replaced between two rows.
const display::TextField& field(Probe& probe, std::string_view path) {
    return probe.get<display::TextField>(path);
}

// Symbols become words so that a row can compare them as text and show a readable difference. The
// button shows what a press would do: \"play\" stands for a battle at rest and \"pause\" for one
// that runs, which is how several scenes read the state of the battle.
std::string symbolOf(Probe& probe, std::string_view path) {
    switch (probe.get<widgets::Pictogram>(path).symbol()) {
    case widgets::Symbol::Play: return "play";
    case widgets::Symbol::Pause: return "pause";
    case widgets::Symbol::Settings: return "settings";
    default: return "other";
    }
}

// Turns the enumerator into a word for a text row. A new alignment needs its own case here, or it
// is reported as an empty string.
std::string alignOf(const display::TextField& text) {
    switch (text.format().align) {
    case display::Align::Left: return "left";
    case display::Align::Center: return "centre";
    case display::Align::Right: return "right";
    case display::Align::Justify: return "justify";
    }
    // Reached when the value is none of the four enumerators above. The empty string equals no
    // expected alignment, so such a row fails instead of passing by chance.
    return "";
}

/// Rows for a text's style: its font, size and colour.
void addStyle(std::vector<Row>& rows, const std::string& subject, const std::string& object, std::string path,
              const std::string& font, double size, std::uint32_t rgb) {
    // The three lambdas capture by copy because they run long after this function has returned; a
    // captured reference to the path would dangle by then. The field is looked up when the row is
    // measured, so the style is read from the state that earlier rows have left.
    rows.push_back(text(subject, object + ": font", font, "the font of \"" + path + "\"",
                        [=](Probe& probe) { return field(probe, path).format().font; }));
    rows.push_back(number(subject, object + ": size", size, 0, "the letter size of \"" + path + "\"",
                          [=](Probe& probe) { return field(probe, path).format().size; }));
    // The colour of a text format carries no opacity, while a colour row compares Argb values. The
    // opaque byte is set on both sides, so 0xFFFFFF is expected and measured as 0xFFFFFFFF and the
    // comparison is about the three colour channels alone.
    rows.push_back(color(subject, object + ": colour", 0xFF000000U | rgb, 0, "the colour of \"" + path + "\"",
                         [=](Probe& probe) { return Argb{0xFF000000U | field(probe, path).format().color}; }));
}

// Takes the expected ratio as stageScale gives it, with 0.002 allowed. That is wide enough for
// bounds that are not exact and still tells 0.3906 from 0.3333 with ease, so a picture drawn at
// the other of the two usual scales fails.
Row stageScaleRow(const std::string& subject, const std::string& object, std::string path, double expected) {
    return number(subject, object + ": scale", expected, 0.002,
                  "its width on the stage over the width of its picture, \"" + path + "\"",
                  [=](Probe& probe) { return stageScale(probe, path); });
}

/// For the parts of a widget that pulses or grows.
Row ownScaleRow(const std::string& subject, const std::string& object, std::string path, double expected) {
    // scaleX is relative to the parent, so a swelling or fading widget around the part does not
    // enter the figure and 1e-6 can be demanded. A reading on the stage would multiply in the
    // scales of the ancestors and move with the pulse from frame to frame.
    return number(subject, object + ": scale", expected, 1e-6, "the scale of \"" + path + "\" in its widget",
                  [=](Probe& probe) { return probe.get(path).scaleX(); });
}

// Compares the whole text exactly, line breaks included. The expected string is moved into the
// row; the path is copied into the lambda because the description is built from it too.
Row textRow(const std::string& subject, const std::string& object, std::string path, std::string expected) {
    return text(subject, object, std::move(expected), "the text of \"" + path + "\"",
                [=](Probe& probe) { return probe.text(path); });
}

/// 1 when the picture on the path, or with `firstChild` the first picture inside it, is the interface atlas's region of
/// this name.
Row pictureRow(const std::string& subject, const std::string& object, std::string path, std::string region,
               bool firstChild = false) {
    // The expected value is the region's name itself, and the measure hands back that same name
    // when the textures agree. Anything else gives a phrase that is no region name used here, so a
    // mismatch says whether there was no picture at all or a different one.
    return text(subject, object + ": picture", region,
                "the interface region that \"" + path + "\"" + (firstChild ? "'s first child" : "") + " shows",
                [=](Probe& probe) {
                    display::DisplayObject* shown = &probe.get(path);
                    // Dials have no picture of their own, so the first tick inside them is
                    // examined. The cast to a reference throws std::bad_cast when the object is
                    // not a container, which shows a wrong path at once.
                    if (firstChild)
                        shown = &dynamic_cast<display::Container&>(*shown).childAt(0);
                    // Unlike the cast to a reference above, the cast to a pointer answers null for
                    // an object that is not an image, and that case becomes an ordinary failed row
                    // rather than an exception.
                    const auto* image = dynamic_cast<display::Image*>(shown);
                    if (image == nullptr)
                        return std::string("no picture");
                    // The image is compared by texture, since that is what it holds, and the atlas
                    // is asked for the region at measuring time.
                    return image->texture() == media::uiTexture(region) ? region : std::string("another picture");
                });
}

/// The force-wave markers on the map.
double markerCount(Probe& probe) {
    // Markers are numbered from 0 without gaps, and counting stops at the first number that is not
    // there. A missing forceWave1 would therefore hide forceWave2 and give 1. The two survival
    // scenes use it to expect 1 and 4.
    int count = 0;
    while (probe.has(fmt::format("forceWave{}", count)))
        ++count;
    return count;
}

// Counts the children whose visible flag is set. A dial keeps its full number of ticks and shows
// more of them as time passes, so the expected count follows from the share of the wait: 5 s of a
// 10 s reload on a dial of 90 gives 45.
int litTicks(Probe& probe, std::string_view dial) {
    auto& ticks = probe.get<display::Container>(dial);
    int lit = 0;
    for (std::size_t i = 0; i < ticks.numChildren(); ++i)
        lit += ticks.childAt(i).visible() ? 1 : 0;
    return lit;
}

// Each scene below starts from the title screen and launches a battle of its own.

Scene hudAtStart() {
    // The battle stands in its opening pause for most of these rows. The row on the half-filled
    // force-wave dial presses play, so rows that describe the pause, such as the play symbol or
    // the counter \"0/2\", have to stay before it.
    Scene scene{.name = "battle HUD at the start", .open = [](Probe& probe) { launch(probe, richBattle()); }};
    scene.followsSize = true;
    scene.input = Scene::Input::Both;
    auto& rows = scene.rows;
    const std::string info = "info panel";
    // Called inside the measures and not while the table is built, so it gives the fill size of
    // the screen that is in force when a row is measured. The lambda is copied into each row that
    // needs it.
    const auto fill = [] {
        return Point{static_cast<double>(data::fillWidth()), static_cast<double>(data::fillHeight())};
    };

    // The screens of the table are all of the default size class, so no part of the HUD is enlarged.
    rows.push_back(number(info, "money block: left", 0, 0.01, "the bounds of \"moneyPanel\" on the stage",
                          [](Probe& probe) { return probe.stageBox("moneyPanel").x; }));
    rows.push_back(number(info, "money block: top", 0, 0.01, "the bounds of \"moneyPanel\" on the stage",
                          [](Probe& probe) { return probe.stageBox("moneyPanel").y; }));
    rows.push_back(stageScaleRow(info, "money background", "moneyPanel/background", HD));
    rows.push_back(textRow(info, "money", "moneyPanel/money", "600"));
    rows.push_back(textRow(info, "lives", "moneyPanel/lives", "5"));
    rows.push_back(number(
        info, "money above the lives", 1, 0, "1 when the money's bottom is above the lives' top", [](Probe& probe) {
            // The 0.01 lets the two boxes touch in spite of rounding. Turning the relation into 1
            // or 0 allows the row to state an order without fixing the exact places of both texts.
            return probe.stageBox("moneyPanel/money").bottom() <= probe.stageBox("moneyPanel/lives").y + 0.01 ? 1.0
                                                                                                              : 0.0;
        }));
    // Subtracting the fill width and adding 800 makes the expected number the same on every
    // screen. On a fill width of 960 a panel that touches the edge ends at 960 and gives 800; one
    // that ends 5 short gives 795. The rows on bottom edges do the same with the fill height and
    // 500.
    rows.push_back(number(info, "wave block: right edge", 800, 0.01,
                          "the right of \"wavePanel\" on the stage; the fill width",
                          [fill](Probe& probe) { return probe.stageBox("wavePanel").right() - fill().x + 800; }));
    rows.push_back(number(info, "wave block: bottom edge", 500, 0.01,
                          "the bottom of \"wavePanel\" on the stage; the fill height",
                          [fill](Probe& probe) { return probe.stageBox("wavePanel").bottom() - fill().y + 500; }));
    rows.push_back(stageScaleRow(info, "wave background", "wavePanel/background", HD));
    rows.push_back(stageScaleRow(info, "wave icon", "wavePanel/icon", HD));
    rows.push_back(
        number(info, "wave icon left of the wave text", 1, 0, "1 when the icon ends before the text", [](Probe& probe) {
            return probe.stageBox("wavePanel/icon").right() <= probe.stageBox("wavePanel/waveCount").x + 0.01 ? 1.0
                                                                                                              : 0.0;
        }));
    rows.push_back(textRow(info, "wave counter before the first wave", "wavePanel/waveCount", "0/2"));
    // The three figures are expected to share one style, so the rows are made in a loop; the name
    // goes into both the row's title and the path. A figure with a style of its own would have to
    // leave this list.
    for (const char* figure : {"money", "lives", "waveCount"}) {
        const std::string path = fmt::format("infoPanel/{}", figure);
        addStyle(rows, info, figure, path, "domyouji-bmp", 12, 0xFFFFFF);
        rows.push_back(text(info, std::string(figure) + ": alignment", "left", "the alignment of \"" + path + "\"",
                            [=](Probe& probe) { return alignOf(field(probe, path)); }));
    }

    const std::string buttons = "pause and speed panel";
    rows.push_back(number(buttons, "panel: right edge", 800, 0.01, "the right of \"panelManageGame\" on the stage",
                          [fill](Probe& probe) { return probe.stageBox("panelManageGame").right() - fill().x + 800; }));
    rows.push_back(number(buttons, "panel: top", 0, 0.01, "the top of \"panelManageGame\" on the stage",
                          [](Probe& probe) { return probe.stageBox("panelManageGame").y; }));
    rows.push_back(number(buttons, "panel: scale", 1, 0, "the scale of \"panelManageGame\"",
                          [](Probe& probe) { return probe.get("panelManageGame").scaleX(); }));
    rows.push_back(number(buttons, "settings button: scale", 1.25, 0, "the scale of \"btnconfig\" in its panel",
                          [](Probe& probe) { return probe.get("btnconfig").scaleX(); }));
    // Settings and play are expected a quarter larger than the speed button, whose scale is 1. The
    // panel itself is expected at exactly 1, so these are also the scales at which the buttons
    // appear when nothing further up enlarges them.
    rows.push_back(number(buttons, "play button: scale", 1.25, 0, "the scale of \"btnplay\" in its panel",
                          [](Probe& probe) { return probe.get("btnplay").scaleX(); }));
    rows.push_back(number(buttons, "speed button: scale", 1, 0, "the scale of \"btnspeed\" in its panel",
                          [](Probe& probe) { return probe.get("btnspeed").scaleX(); }));
    for (const char* button : {"btnconfig", "btnplay"}) {
        const std::string symbol = fmt::format("{}/symbol", button);
        // Expected to be centred on the button's origin: -11 + 22 / 2 = 0 on both axes. The symbol
        // may thus be taller than the 20 of the button's face and stick out by 1 above and below.
        add(rows, boxRows(buttons, fmt::format("{} symbol (size 22, centred in 32 x 20)", button), symbol,
                          {-11, -11, 22, 22}, 0.01, button));
    }
    rows.push_back(text(buttons, "settings symbol", "settings", "the symbol of \"btnconfig/symbol\"",
                        [](Probe& probe) { return symbolOf(probe, "btnconfig/symbol"); }));
    rows.push_back(text(buttons, "play symbol in the opening pause", "play", "the symbol of \"btnplay/symbol\"",
                        [](Probe& probe) { return symbolOf(probe, "btnplay/symbol"); }));
    // Opacity is how the speed button shows its state: 0.4 for speed 1 and 1 for speed 3.
    // strikeCourse and speedAfterRestart check the other value and the way back.
    rows.push_back(alphaRow(buttons, "speed picture at speed 1", "btnspeed/face", 0.4));
    for (const char* button : {"btnconfig", "btnspeed", "btnplay"})
        rows.push_back(number(buttons, fmt::format("{}: hand cursor", button), 1, 0, "1 when it shows a hand cursor",
                              [button](Probe& probe) { return probe.get(button).useHandCursor() ? 1.0 : 0.0; }));
    // The buttons are collected in an order that differs from the expected one, so the answer can
    // come only from their places on the stage.
    rows.push_back(text(buttons, "buttons from left to right", "btnconfig btnspeed btnplay",
                        "the buttons in the order of their middles on the stage", [](Probe& probe) {
                            std::vector<std::pair<double, std::string>> order;
                            for (const char* button : {"btnplay", "btnconfig", "btnspeed"})
                                order.emplace_back(probe.stageBox(button).center().x, button);
                            // Pairs compare by their first member, the x of the middle, and by the
                            // name only when two middles are equal. The names then come out from
                            // left to right.
                            std::ranges::sort(order);
                            return order[0].second + " " + order[1].second + " " + order[2].second;
                        }));

    const std::string strikes = "support-strike buttons";
    rows.push_back(number(strikes, "panel: left", 0, 0.01, "the left of \"panelHelpers\" on the stage",
                          [](Probe& probe) { return probe.stageBox("panelHelpers").x; }));
    rows.push_back(number(strikes, "panel: bottom edge", 500, 0.01, "the bottom of \"panelHelpers\" on the stage",
                          [fill](Probe& probe) { return probe.stageBox("panelHelpers").bottom() - fill().y + 500; }));
    rows.push_back(stageScaleRow(strikes, "panel picture", "panelHelpers/background", HD));
    // Both strike buttons are expected to be built alike, so one set of rows serves them and only
    // the place in the panel differs. Rows that hold for one button alone belong after the loop,
    // like the two icon pictures.
    for (const auto& [button, place] : {std::pair{"buttonHelicopter", Point{5, 5}}, {"buttonBomb", Point{70, 5}}}) {
        // The lambdas below keep a copy of this string; as a std::string it can also be joined to
        // the child names with +, which the pointer from the list could not.
        const std::string name = button;
        rows.push_back(number(strikes, name + ": x", place.x, 0.01, "its position in \"panelHelpers\"",
                              [=](Probe& probe) { return probe.get(name).x(); }));
        rows.push_back(number(strikes, name + ": y", place.y, 0.01, "its position in \"panelHelpers\"",
                              [=](Probe& probe) { return probe.get(name).y(); }));
        rows.push_back(stageScaleRow(strikes, name + " outer ring", name + "/outerCircle", HD));
        // The ring is read in the space of its button, so the button's place in the panel does not
        // matter. One distance covers both axes: a ring 0.006 off on each gives about 0.0085 and
        // passes, and 0.01 on each gives 0.014 and fails.
        rows.push_back(number(strikes, name + " outer ring: top left at the origin", 0, 0.01,
                              "the distance of the ring's corner from the button's origin", [=](Probe& probe) {
                                  const Rect ring = probe.box(name + "/outerCircle", name);
                                  return std::hypot(ring.x, ring.y);
                              }));
        // The ring is there while the strike is ready but fully transparent; it turns opaque once
        // the reload begins. A change that removes the object instead of hiding it would break the
        // rows on its scale and picture, which read it in the same state.
        rows.push_back(alphaRow(strikes, name + " outer ring while ready", name + "/outerCircle", 0));
        rows.push_back(stageScaleRow(strikes, name + " inner disc", name + "/innerCircle", HD));
        rows.push_back(number(strikes, name + " inner disc: centred on the ring", 0, 0.01,
                              "the distance between the centres of disc and ring", [=](Probe& probe) {
                                  const Point a = probe.stageBox(name + "/innerCircle").center();
                                  const Point b = probe.stageBox(name + "/outerCircle").center();
                                  return std::hypot(a.x - b.x, a.y - b.y);
                              }));
        // has is expected to deny the red disc here although the picture row further down reads
        // the same object through get. The disc stays in the tree and is merely not shown, so the
        // two calls answer different questions and cannot be exchanged.
        rows.push_back(number(strikes, name + " red disc while no aircraft is lost", 0, 0,
                              "1 when \"innerCircleRed\" is shown",
                              [=](Probe& probe) { return probe.has(name + "/innerCircleRed") ? 1.0 : 0.0; }));
        rows.push_back(stageScaleRow(strikes, name + " icon", name + "/icon", HD));
        rows.push_back(alphaRow(strikes, name + " icon while ready", name + "/icon", 1));
        rows.push_back(number(strikes, name + " dial while ready", 0, 0, "1 when its dial is shown",
                              [=](Probe& probe) { return probe.get(name + "/dial").visible() ? 1.0 : 0.0; }));
        // The count is of all ticks, lit or not. It is the base for the expected 45 lit ticks at
        // half of a reload in strikeCourse and artilleryCourse, so a different number of ticks
        // moves those rows too.
        rows.push_back(
            number(strikes, name + " dial: ticks", 90, 0, "the number of ticks in its dial", [=](Probe& probe) {
                return static_cast<double>(probe.get<display::Container>(name + "/dial").numChildren());
            }));
        rows.push_back(number(strikes, name + " dial: radius", 28.5, 0.001, "the first tick's distance from the centre",
                              [=](Probe& probe) { return tickRadius(probe, name + "/dial"); }));
        rows.push_back(number(strikes, name + " dial: step", 0.07, 1e-6, "the turn between two ticks, radians",
                              [=](Probe& probe) { return tickStep(probe, name + "/dial"); }));
        rows.push_back(number(strikes, name + " dial: tick scale", 1.0 / 6, 1e-6, "the scale of a tick",
                              [=](Probe& probe) { return tickScale(probe, name + "/dial"); }));
        rows.push_back(pictureRow(strikes, name + " outer ring", name + "/outerCircle", "button-helper-outer"));
        rows.push_back(pictureRow(strikes, name + " inner disc", name + "/innerCircle", "button-helper-inner"));
        rows.push_back(pictureRow(strikes, name + " red disc", name + "/innerCircleRed", "button-helper-inner-red"));
        rows.push_back(pictureRow(strikes, name + " dial tick", name + "/dial", "button-helper-timer", true));
    }
    // No strike skill is bought on a new slot.
    rows.push_back(pictureRow(strikes, "air strike icon", "buttonHelicopter/icon", "button-helper-rockets"));
    rows.push_back(pictureRow(strikes, "artillery icon", "buttonBomb/icon", "button-helper-howitzer"));
    rows.push_back(pictureRow(strikes, "panel", "panelHelpers/background", "panel-helpers"));
    rows.push_back(pictureRow(info, "money background", "moneyPanel/background", "panelinfo-money"));
    rows.push_back(pictureRow(info, "wave background", "wavePanel/background", "panelinfo-waves"));
    rows.push_back(pictureRow(info, "wave icon", "wavePanel/icon", "waves"));

    const std::string labels = "location labels";
    rows.push_back(stageScaleRow(labels, "empty marker", "marker0/label-empty", THIRD));
    rows.push_back(number(labels, "empty marker: opacity", 1, 0.01, "the opacity that \"marker0\" is shown with",
                          [](Probe& probe) { return probe.shownAlpha("marker0"); }));
    rows.push_back(number(labels, "label of an empty location", 0, 0.01, "the opacity that \"label0\" is shown with",
                          [](Probe& probe) { return probe.shownAlpha("label0"); }));
    // The marker's place on the stage is taken back into the space of the menu layer, where
    // transform3DToScreen also puts the location. Both are then in map pixels, and the result does
    // not depend on zoom or scroll. y grows downwards, so -10 means 10 above.
    rows.push_back(number(labels, "marker: 10 above the location's centre", -10, 0.01,
                          "the marker's centre less the location's, in map pixels", [](Probe& probe) {
                              const auto& location = *probe.game.game().world().getLocations().front();
                              const Point marker =
                                  probe.game.game().gpuMenuLayer().globalToLocal(centreOf(probe, "marker0"));
                              return marker.y - view::View::transform3DToScreen(location.position()).y;
                          }));

    rows.push_back(pictureRow(labels, "empty marker", "marker0/label-empty", "label-empty"));
    const std::string marker = "force-wave marker";
    rows.push_back(pictureRow(marker, "outer ring", "forceWave0/externalCircle", "dovrel-background"));
    rows.push_back(pictureRow(marker, "inner disc", "forceWave0/internalCircle", "dovrel"));
    rows.push_back(pictureRow(marker, "dial tick", "forceWave0/dial", "dovrel-progress", true));
    rows.push_back(ownScaleRow(marker, "outer ring", "forceWave0/externalCircle", HD));
    rows.push_back(number(marker, "outer ring: turn", PI / 2, 1e-6,
                          "its rotation; the road enters at 180 degrees, less a quarter turn",
                          [](Probe& probe) { return probe.get("forceWave0/externalCircle").rotation(); }));
    rows.push_back(ownScaleRow(marker, "inner disc", "forceWave0/internalCircle", HD));
    rows.push_back(alphaRow(marker, "inner disc at home", "forceWave0/internalCircle", 1));
    // Half of these 79 ticks is 39.5, which is why the row on the half-elapsed wait further down
    // expects 40 and allows 1 either way.
    rows.push_back(number(marker, "dial: ticks", 79, 0, "the number of ticks in its dial", [](Probe& probe) {
        return static_cast<double>(probe.get<display::Container>("forceWave0/dial").numChildren());
    }));
    rows.push_back(number(marker, "dial: radius", 18, 0.001, "the first tick's distance from the centre",
                          [](Probe& probe) { return tickRadius(probe, "forceWave0/dial"); }));
    rows.push_back(number(marker, "dial: step", 0.08, 1e-6, "the turn between two ticks, radians",
                          [](Probe& probe) { return tickStep(probe, "forceWave0/dial"); }));
    rows.push_back(number(marker, "dial: tick scale", 0.5, 1e-6, "the scale of a tick",
                          [](Probe& probe) { return tickScale(probe, "forceWave0/dial"); }));
    // The fade works on the parent of \"forceWave0\", and the pulse on \"forceWave0\" itself.
    // Reading the parent keeps the swell out of this figure, and the pulse rows below read the
    // inner object to keep the fade out of theirs.
    rows.push_back(number(marker, "faded in after 0.5 s: opacity", 1, 0.001, "the opacity of the marker",
                          [](Probe& probe) { return probe.get("forceWave0").parent()->alpha(); }));
    rows.push_back(number(marker, "faded in after 0.5 s: scale", 1, 0.001, "the scale of the marker",
                          [](Probe& probe) { return probe.get("forceWave0").parent()->scaleX(); }));
    // Makes a measure that steps 60 frames and keeps the largest or the smallest scale it meets.
    // At 1.6 swells a second a full swell takes 37.5 frames, so a window of 60 contains a top and
    // a bottom wherever it starts. Each of the two rows plays a second of its own.
    const auto pulse = [](bool largest) {
        return [largest](Probe& probe) {
            // The starting values lie outside the range that the pulse covers, 0 below it and 10
            // above it, so the first frame replaces them in either case.
            double extreme = largest ? 0 : 10;
            for (int frame = 0; frame < 60; ++frame) {
                probe.game.step();
                const double scale = probe.get("forceWave0").scaleX();
                extreme = largest ? std::max(extreme, scale) : std::min(extreme, scale);
            }
            return extreme;
        };
    };
    rows.push_back(
        number(marker, "pulse: largest", 1.05, 0.002, "the largest scale of its widget over a second", pulse(true)));
    rows.push_back(
        number(marker, "pulse: smallest", 1, 0.002, "the smallest scale of its widget over a second", pulse(false)));
    rows.push_back(number(marker, "dial half way through the wait: lit ticks", 40, 1,
                          "the ticks shown after 10 s of a 20 s wait", [](Probe& probe) {
                              // Play has to be pressed first, since the wait for the wave does not
                              // run in the opening pause. From here on the battle of this scene is
                              // running, and the row after this one measures the pulse in that
                              // state.
                              probe.game.click("btnplay");
                              probe.wait(10);
                              return litTicks(probe, "forceWave0/dial");
                          }));
    // The pulse counts frames, 60 a second in a battle: a swell every 60 / 1.6 = 37.5 frames.
    rows.push_back(number(marker, "pulse: 1.6 swells a second", 1 / 1.6, 0.005,
                          "the mean time between the frames on which its widget is largest, over 5 s of frames",
                          [](Probe& probe) {
                              std::vector<int> peaks;
                              double before = 0;
                              bool rising = false;
                              for (int frame = 0; frame < 300; ++frame) {
                                  probe.game.step();
                                  const double scale = probe.get("forceWave0").scaleX();
                                  // A top is known only one frame late, when the scale falls after
                                  // it has risen, so the frame before is noted.
                                  if (rising && scale < before)
                                      peaks.push_back(frame - 1);
                                  rising = scale > before;
                                  before = scale;
                              }
                              // The mean is taken over the gaps between tops, and a single top has
                              // no gap: without this check the division below would be by zero or
                              // worse.
                              if (peaks.size() < 2)
                                  throw base::Error("its widget swelled fewer than twice in 5 s");
                              // First and last top are divided by the number of gaps and then by
                              // 60 frames a second. Tops on frames 10, 47 and 85 give (85 - 10) /
                              // 2 / 60 = 0.625 s, which is 1 / 1.6. Averaging evens out the half
                              // frame by which neighbouring gaps differ.
                              return (peaks.back() - peaks.front()) / static_cast<double>(peaks.size() - 1) / 60;
                          }));
    return scene;
}

// The half second outlasts the menu's opening: menuMotion expects the cells in place after 0.3 s
// and the price tags after 0.35 s. Callers can therefore click items where they find them.
// openRingMenu leaves the wait out for scenes that measure the opening itself.
void openMenu(Probe& probe, int location) {
    probe.game.click(centreOf(probe, fmt::format("location{}", location)));
    probe.wait(0.5);
}

/// Two taps of a finger, or a mouse's click after it has hovered.
void confirm(Probe& probe, std::string_view item) {
    // The place is taken once, before the first tap, so that both taps fall on the same spot even
    // if the first one changes what is shown. A finger needs the second tap because the first only
    // previews, as the scene twoItems checks.
    const Point centre = centreOf(probe, item);
    if (probe.variant.touch)
        probe.game.click(centre);
    probe.game.click(centre);
}

// Gives the code of what stands on the location: 0 for an empty one, 100 after item 100 was
// bought, 0 again after a sale. at checks the index and throws std::out_of_range for a location
// the level does not have; a negative number becomes a very large index and throws as well.
int itemAt(int location) {
    return support::GameHarness::game().world().getLocations().at(static_cast<std::size_t>(location))->skill();
}

// All rows but the last two only look at the open menu. Those two act, and in a fixed order: the
// refused purchase of item 200 must come first, while the location is still empty, and the
// accepted one of item 100 then relies on the menu having stayed open after the refusal.
Scene ringMenu() {
    Scene scene{.name = "ring menu of an empty location", .open = [](Probe& probe) {
                    launch(probe, poorBattle());
                    openMenu(probe, 0);
                }};
    scene.input = Scene::Input::Both;
    auto& rows = scene.rows;
    const std::string menu = "ring menu";
    // Angles are measured anticlockwise from the right with y upwards, while y on the stage grows
    // downwards, hence the minus before the sine below. Cell 1 at -90 degrees lands at (0, 50),
    // under the middle, cell 4 at 90 degrees at (0, -50), above it, and cell 5 at 30 degrees at
    // (43.3, -25).
    constexpr std::array ANGLES{-90.0, -150.0, 150.0, 90.0, 30.0, -30.0};
    // What the cells are expected to hold, in the same order as the angles: nothing in 1, 2 and 6,
    // and the three units to deploy across the upper half. The names are those of the first child
    // in each cell.
    constexpr std::array HOLDS{"empty", "empty", "item100", "item200", "item300", "empty"};
    for (std::size_t i = 0; i < ANGLES.size(); ++i) {
        const std::string cell = fmt::format("locationMenu/position{}", i + 1);
        const double angle = ANGLES[i] * PI / 180;
        rows.push_back(number(menu, fmt::format("cell {}: x", i + 1), 50 * std::cos(angle), 0.01,
                              "its position in the menu", [=](Probe& probe) { return probe.get(cell).x(); }));
        rows.push_back(number(menu, fmt::format("cell {}: y", i + 1), -50 * std::sin(angle), 0.01,
                              "its position in the menu", [=](Probe& probe) { return probe.get(cell).y(); }));
        rows.push_back(text(menu, fmt::format("cell {}: holds", i + 1), HOLDS[i], "the name of what the cell holds",
                            [=](Probe& probe) { return probe.get<display::Container>(cell).childAt(0).name(); }));
    }
    rows.push_back(pictureRow(menu, "empty cell", "locationMenu/position1/empty", "menu-item-empty"));
    rows.push_back(pictureRow(menu, "item background", "item100/background", "menu-item-background"));
    for (const char* item : {"item100", "item200", "item300"})
        rows.push_back(pictureRow(menu, std::string(item) + " icon", std::string(item) + "/icon",
                                  fmt::format("L{}", std::string_view(item).substr(4))));
    rows.push_back(pictureRow(menu, "close item", "itemClose/icon", "close"));
    rows.push_back(pictureRow(menu, "price plate", "item100/tag/plate", "black-rect"));
    rows.push_back(stageScaleRow(menu, "empty cell", "locationMenu/position1/empty", THIRD));
    rows.push_back(stageScaleRow(menu, "item background", "item100/background", THIRD));
    rows.push_back(stageScaleRow(menu, "item icon", "item100/icon", THIRD));
    rows.push_back(stageScaleRow(menu, "close item background", "itemClose/background", THIRD));
    rows.push_back(
        number(menu, "close item: in the middle", 0, 0.01, "its distance from the menu's origin", [](Probe& probe) {
            const Point at = probe.get("itemClose").position();
            return std::hypot(at.x, at.y);
        }));
    rows.push_back(number(menu, "close item: turned once", 0, 1e-6, "its rotation, less a full turn",
                          [](Probe& probe) { return std::remainder(probe.get("itemClose").rotation(), 2 * PI); }));
    // Both points are compared on the stage, since the menu and the location's label need not
    // share a parent. Half a pixel is allowed. Location 0 lies far enough from the edges for the
    // menu to stay on it; by a corner the menu slides away, which is what menuSlide measures.
    rows.push_back(number(menu, "menu: settled on its anchor", 0, 0.5,
                          "the distance from the menu's origin to the location's label place, on the stage",
                          [](Probe& probe) {
                              const Point menuAt = centreOf(probe, "locationMenu");
                              const Point anchor = centreOf(probe, "location0");
                              return std::hypot(menuAt.x - anchor.x, menuAt.y - anchor.y);
                          }));
    for (const char* item : {"item100", "item200", "item300"}) {
        const std::string name = item;
        // The plate spans 26 across the item's middle, from -13 to 13, and stands from 39 to 24
        // above it. The text is expected to fill exactly the same box, which together with centred
        // alignment puts the price in the middle of the plate.
        add(rows,
            boxRows(menu, name + " price plate (above the icon)", name + "/tag/plate", {-13, -39, 26, 15}, 0.01, name));
        add(rows, boxRows(menu, name + " price text", name + "/tag/price", {-13, -39, 26, 15}, 0.01, name));
        rows.push_back(number(menu, name + " price tag: under the icon", 1, 0,
                              "1 when the tag is drawn before the icon", [=](Probe& probe) {
                                  auto& button = probe.get<display::Container>(name);
                                  // Children are drawn in the order of their index, so the smaller
                                  // index lies underneath. The tag slides out from behind the icon
                                  // and would cover it on the way if the order were reversed.
                                  return button.childIndex(probe.get(name + "/tag")) <
                                                 button.childIndex(probe.get(name + "/icon"))
                                             ? 1.0
                                             : 0.0;
                              }));
    }
    addStyle(rows, menu, "price", "item200/tag/price", "Domyouji", 10, 0xFFFFFF);
    rows.push_back(text(menu, "price: alignment", "centre", "the alignment of \"item200/tag/price\"",
                        [](Probe& probe) { return alignOf(field(probe, "item200/tag/price")); }));
    rows.push_back(textRow(menu, "deploy price", "item100/tag/price", "50"));
    rows.push_back(alphaRow(menu, "an item the money pays for", "item100", 1));
    rows.push_back(alphaRow(menu, "an item the money does not pay for", "item200", 0.5));
    rows.push_back(number(menu, "an item the money does not pay for: shown at", 0.5, 0.01,
                          "the opacity that \"item200\" is shown with",
                          [](Probe& probe) { return probe.shownAlpha("item200"); }));
    // Guards against dimming twice. With 0.5 on the item and 0.5 on its icon as well, the icon
    // would be shown at 0.25; the item carries the opacity and its parts keep 1.
    rows.push_back(alphaRow(menu, "the icon of such an item (the item dims as a whole)", "item200/icon", 1));
    rows.push_back(
        number(menu, "such an item after its confirmation", 0, 0, "the location's item code", [](Probe& probe) {
            // The taps are the full confirmation, the same that buys item 100 in the next row. The
            // code staying 0 shows that the price is checked, and not merely that a tap was
            // missing.
            confirm(probe, "item200");
            probe.wait(0.5);
            return static_cast<double>(itemAt(0));
        }));
    rows.push_back(number(menu, "an item that can be paid, after its confirmation", 100, 0, "the location's item code",
                          [](Probe& probe) {
                              confirm(probe, "item100");
                              probe.wait(0.5);
                              return static_cast<double>(itemAt(0));
                          }));
    return scene;
}

/// Steps until the condition holds, and gives the time that took.
double secondsUntil(Probe& probe, const std::function<bool()>& condition, double limit = 4) {
    // The condition is asked before each step, so a state already reached costs no frame and gives
    // 0. When the limit runs out no error is raised: the limit itself comes back, 4 s by default
    // after 240 frames, and the caller's row fails because that lies far outside its tolerance.
    int frames = 0;
    for (; frames < limit * 60 && !condition(); ++frames)
        probe.game.step();
    return frames / 60.0;
}

/// How far a card lies from where the placing rule puts it beside an item: 25 right of the item's centre and 25
/// above it; below it when that would come within 10 of the top of the screen; to its left when its right side
/// would come within 10 of the right edge.
double offRule(Probe& probe, std::string_view card, std::string_view item) {
    // With an item at (100, 100) and a card 80 x 60, the rule gives (125, 15) and the card stays
    // above. With the item at y 90 it would start at 5, which is under 10, so it goes to 115,
    // below. On a fill width of 800 and an item at x 700, 700 + 80 + 25 + 10 = 815 is too far, so
    // x becomes 595.
    const Rect box = probe.stageBox(card);
    const Point centre = centreOf(probe, item);
    Point rule{centre.x + 25, centre.y - 25 - box.height};
    // The comparison is strict: a card that would start exactly 10 from the top stays above its
    // item. cardByTheTopMargin tests both sides of this limit.
    if (rule.y < 10)
        rule.y = centre.y + 25;
    // Strict as well, so a right side that ends exactly 10 from the edge keeps the card on the
    // right. The vertical choice above and this one are independent, and a card near the corner
    // can be moved both ways.
    if (centre.x + box.width + 25 + 10 > data::fillWidth())
        rule.x = centre.x - box.width - 25;
    // The larger of the two errors counts, so a card that is right on one axis and wrong on the
    // other does not pass.
    return std::max(std::abs(box.x - rule.x), std::abs(box.y - rule.y));
}

// Card and item are found by name at measuring time, so both must be on the stage by then. The
// tolerance of 0.6 leaves room for a card placed on whole pixels, which may be up to half a pixel
// off the rule.
Row ruleRow(const std::string& subject, const std::string& object, std::string card, std::string item) {
    return number(subject, object, 0, 0.6,
                  "the distance of \"" + card + "\" from its place by rule beside \"" + item + "\", on the stage",
                  [=](Probe& probe) { return offRule(probe, card, item); });
}

// The clock that the scenes compare against each other, in seconds of the scheduler. It moves with
// the frames that the probe steps, so a difference of two readings counts frames and does not
// depend on how fast the test runs.
double now() {
    return platform::Scheduler::getInstance().now();
}

// One hover is followed through its whole course: the small card from 0.3 s, opaque at 0.5 s, the
// full card from 2 s, opaque at 2.2 s. The rows share the moment of that hover and must run in
// this order, because a row that starts after its event would report the time of its own start.
Scene hoverPreview() {
    // Held through a shared_ptr because the first row writes the moment and later rows read it.
    // The lambdas capture by copy, so a plain double would leave each with a value of its own, and
    // a reference would outlive this function.
    auto since = std::make_shared<double>(0);
    Scene scene{.name = "ring menu: an item under the mouse", .open = [](Probe& probe) {
                    launch(probe, richBattle());
                    openMenu(probe, 0);
                }};
    auto& rows = scene.rows;
    const std::string menu = "ring menu tooltips";
    // Any opacity above 0 counts as the card's appearance and an opacity of 1 as the end of its
    // fade. Two separate tests let the delay and the fade be timed from the same start.
    const auto shows = [](Probe& probe, const char* name) { return probe.shownAlpha(name) > 0; };
    const auto opaque = [](Probe& probe, const char* name) { return probe.shownAlpha(name) >= 1; };
    // The hover is one tick old when it is first measured, and so is each change.
    const auto sinceHover = [since] { return now() - *since + 1.0 / 60; };
    rows.push_back(
        number(menu, "mini card: delay", 0.3, 0.02, "from the hover until \"minitooltip100\" shows", [=](Probe& probe) {
            // The pointer stays on the item for the rows that follow; moving it in between would
            // end the hover and start the delays anew.
            probe.game.moveTo(centreOf(probe, "item100"));
            *since = now();
            (void)secondsUntil(probe, [&] { return shows(probe, "minitooltip100"); });
            return sinceHover();
        }));
    rows.push_back(number(menu, "mini card: fade", 0.5, 0.02, "from the hover until it is opaque", [=](Probe& probe) {
        (void)secondsUntil(probe, [&] { return opaque(probe, "minitooltip100"); });
        return sinceHover();
    }));
    rows.push_back(ruleRow(menu, "mini card: beside the item", "minitooltip100", "item100"));
    rows.push_back(
        number(menu, "full card: delay", 2, 0.02, "from the hover until \"tooltip100\" shows", [=](Probe& probe) {
            (void)secondsUntil(probe, [&] { return shows(probe, "tooltip100"); });
            return sinceHover();
        }));
    rows.push_back(number(menu, "mini card: gone when the full card comes", 0, 0, "1 when \"minitooltip100\" is shown",
                          [](Probe& probe) { return probe.has("minitooltip100") ? 1.0 : 0.0; }));
    rows.push_back(number(menu, "full card: fade", 2.2, 0.02, "from the hover until it is opaque", [=](Probe& probe) {
        (void)secondsUntil(probe, [&] { return opaque(probe, "tooltip100"); });
        return sinceHover();
    }));
    rows.push_back(ruleRow(menu, "full card: beside the item", "tooltip100", "item100"));
    rows.push_back(number(menu, "sale card: delay", 0.3, 0.02, "from the hover on the sale item until its card shows",
                          [=](Probe& probe) {
                              // Item 0, the sale, exists only in the menu of an occupied location.
                              // So a unit is bought first, the second of waiting lets the purchase
                              // and the menu's closing pass, and the menu is opened again before a
                              // new hover and a new start moment begin.
                              confirm(probe, "item100");
                              probe.wait(1);
                              openMenu(probe, 0);
                              probe.game.moveTo(centreOf(probe, "item0"));
                              *since = now();
                              (void)secondsUntil(probe, [&] { return shows(probe, "tooltip0"); });
                              return sinceHover();
                          }));
    rows.push_back(ruleRow(menu, "sale card: beside the item", "tooltip0", "item0"));
    return scene;
}

// A first tap stands in for the hover, without its delays: the full card is expected at once. The
// 0.25 s after the tap are a little longer than the 0.2 s in which hoverPreview expects a card to
// fade in, so the card is at full opacity when the first row looks.
Scene touchPreview() {
    Scene scene{.name = "ring menu: a tapped item", .open = [](Probe& probe) {
                    launch(probe, richBattle());
                    openMenu(probe, 2);
                    probe.game.click(centreOf(probe, "item100"));
                    probe.wait(0.25);
                }};
    scene.input = Scene::Input::Touch;
    auto& rows = scene.rows;
    const std::string menu = "ring menu tooltips";
    rows.push_back(number(menu, "card at once after a tap", 1, 0.01, "the opacity \"tooltip100\" is shown with",
                          [](Probe& probe) { return probe.shownAlpha("tooltip100"); }));
    // The location lies in the top right corner: the card goes below the item, and to its left.
    rows.push_back(ruleRow(menu, "card near the top and right edges: below and to the left", "tooltip100", "item100"));
    rows.push_back(number(menu, "card near the top and right edges: left of the item", 1, 0,
                          "1 when the card ends left of the item's centre", [](Probe& probe) {
                              return probe.stageBox("tooltip100").right() < centreOf(probe, "item100").x ? 1.0 : 0.0;
                          }));
    rows.push_back(number(menu, "menu near the edges: 10 inside the screen", 10, 0.6,
                          "the least distance from the menu's bounds to the top and right edges of the stage",
                          [](Probe& probe) {
                              // The menu is closed and opened afresh, so that its bounds are those
                              // of a menu on which no item has been tapped. The next row measures
                              // the same newly opened menu.
                              probe.game.click(centreOf(probe, "itemClose"));
                              probe.wait(0.5);
                              openMenu(probe, 2);
                              const Rect box = probe.stageBox("locationMenu");
                              // The smaller of the two gaps is compared with 10, so neither the
                              // top nor the right side may come closer to the edge than that, and
                              // one of them must be exactly there.
                              return std::min(box.y, data::fillWidth() - box.right());
                          }));
    // Kept where the rule would leave a price and half an item under the panel in the corner.
    rows.push_back(number(menu, "menu by the top right corner: clear of the pause and speed panel", 0, 0,
                          "the area that the menu shares with \"panelManageGame\" on the stage", [](Probe& probe) {
                              const Rect shared =
                                  probe.stageBox("locationMenu").intersected(probe.stageBox("panelManageGame"));
                              // An empty intersection is answered before its sides are multiplied,
                              // as the width and height of a rectangle without area need not be a
                              // meaningful pair.
                              return shared.empty() ? 0.0 : shared.width * shared.height;
                          }));
    return scene;
}

/// Where the name card of item 200 would stand above its item by the rule, from the top of the screen.
double roomAboveItem(Probe& probe) {
    // The first step of the placing rule in offRule, without its exception: the item at y 120 and
    // a card 77 high give 120 - 25 - 77 = 18. It gives the same figure when the card in fact
    // stands below the item, because only its height is used. The small card must exist, so the
    // pointer has to rest on the item first.
    return centreOf(probe, "item200").y - 25 - probe.stageBox("minitooltip200").height;
}

/// Scrolls the zoomed map, without a fling, until the name card of item 200 in the ring menu of location 0 would
/// stand, above its item by the rule, this far from the top of the screen. Leaves the pointer on the item.
void placeCardAbove(Probe& probe, double top) {
    // Every attempt opens the menu, hovers and measures; when the card is still off, it closes the
    // menu and drags the map by the difference. There are at most three drags. The fourth
    // measurement returns whatever it finds without an error, so callers must check the place
    // themselves, as roomAbove does.
    for (int attempt = 0;; ++attempt) {
        openMenu(probe, 0);
        probe.game.moveTo(centreOf(probe, "item200"));
        // Longer than the 0.5 s after which the small card is opaque, so its height can be read.
        probe.wait(0.6);
        // Positive when the item has to go down. With the card at 30 and 8 wanted the shift is
        // -22, and the drag goes from y 400 to 378, taking the map and the item up by as much.
        const double shift = top - roomAboveItem(probe);
        if (std::abs(shift) < 0.5 || attempt == 3)
            return;
        // The menu has to go before the drag, since the map does not scroll while a ring menu is
        // open. mapInput checks that rule.
        probe.game.click(centreOf(probe, "itemClose"));
        probe.wait(0.5);
        const Point ground{400, 400};
        const Point to = ground + Point{0, std::round(shift)};
        probe.game.press(ground);
        // The first moves of a press only tell a drag from a tap; these stand still, so that none of the way is lost.
        probe.game.moveTo(ground);
        // mapInput measures the same limit from the other side: two moves leave the map where it
        // is and the third one scrolls it. With both spent on the spot, the ten moves that follow
        // are carried over in full.
        probe.game.moveTo(ground);
        for (int frame = 1; frame <= 10; ++frame)
            probe.game.moveTo(ground + (to - ground) * (frame / 10.0));
        // A hand that rests before it lifts does not fling the map.
        probe.wait(0.3);
        probe.game.release(to);
        probe.wait(0.1);
    }
}

/// Where the name card stands beside its item when the room above it is just within, or just on, the margin of 10 to
/// the top of the screen. The zoomed map scrolls by whole steps of 2, which the two places follow.
Scene cardByTheTopMargin() {
    // Zooming in by 2 makes the map larger than the screen, without which placeCardAbove would
    // have nothing to scroll. The two rows then take the rule just inside its margin and exactly
    // on it, where a < mistaken for a <= would show.
    Scene scene{.name = "ring menu: a card by the top margin", .open = [](Probe& probe) {
                    launch(probe, richBattle());
                    probe.game.zoom({400, 250}, 2);
                    probe.wait(0.5);
                    placeCardAbove(probe, 8);
                }};
    const std::string menu = "ring menu tooltips";
    // The scene must meet the margin: the room above must fall within the wanted range.
    const auto roomAbove = [](Probe& probe, double from, double to) {
        // The scroll moves in steps of 2, so the wanted place may be met only roughly. Throwing
        // here separates a scene that was not set up from a card that is in the wrong place.
        const double room = roomAboveItem(probe);
        if (room < from || room >= to)
            throw base::Error("above its item the card would stand {} from the top, not from {} to {}", room, from, to);
    };
    scene.rows.push_back(number(menu, "card 8 from the top by the rule above: below the item, within the margin of 10",
                                25, 0.6, "the top of \"minitooltip200\" less the item's centre, on the stage",
                                [=](Probe& probe) {
                                    // From 7 up to, but not including, 10: here the rule must send
                                    // the card below the item, with its top 25 under the item's
                                    // centre.
                                    roomAbove(probe, 7, 10);
                                    return probe.stageBox("minitooltip200").y - centreOf(probe, "item200").y;
                                }));
    scene.rows.push_back(number(menu, "card 10 from the top by the rule above: above the item, on the margin of 10", 25,
                                0.6, "the item's centre less the bottom of \"minitooltip200\", on the stage",
                                [=](Probe& probe) {
                                    // placeCardAbove opens the menu by tapping the location, so
                                    // the one left by the first row is closed beforehand.
                                    probe.game.click(centreOf(probe, "itemClose"));
                                    probe.wait(0.5);
                                    placeCardAbove(probe, 10);
                                    // 10 itself is included. At that value the card must still
                                    // stand above, with its bottom 25 over the item's centre.
                                    roomAbove(probe, 10, 11);
                                    return centreOf(probe, "item200").y - probe.stageBox("minitooltip200").bottom();
                                }));
    return scene;
}

/// Taps on two items of a ring menu: each first tap previews, and only a second tap on the same item confirms.
Scene twoItems() {
    Scene scene{.name = "ring menu: taps on two items", .open = [](Probe& probe) {
                    launch(probe, richBattle());
                    openMenu(probe, 0);
                }};
    scene.input = Scene::Input::Touch;
    const std::string menu = "ring menu";
    // Unlike confirm, this is one tap alone, so the rows can spell out the sequence tap by tap.
    const auto tap = [](Probe& probe, std::string_view item) {
        probe.game.click(centreOf(probe, item));
        probe.wait(0.3);
    };
    scene.rows.push_back(
        number(menu, "tap A, tap B: nothing bought", 0, 0, "the location's item code", [=](Probe& probe) {
            tap(probe, "item100");
            tap(probe, "item200");
            return static_cast<double>(itemAt(0));
        }));
    // The tap on item 200 that ended the previous row was its preview, so a single further tap
    // confirms it. Measured by itself this row would only preview and give 0.
    scene.rows.push_back(
        number(menu, "tap A, tap B, tap B: B bought", 200, 0, "the location's item code", [=](Probe& probe) {
            tap(probe, "item200");
            probe.wait(0.5);
            return static_cast<double>(itemAt(0));
        }));
    return scene;
}

// One tap opens the full card of item 300 and the rows read its layout from top to bottom: the
// name, the description, then two sections of rows. The expected texts depend on the language of
// the variant, the sizes and places do not.
Scene reconCard(const Variant& variant) {
    Scene scene{.name = "recon card", .open = [](Probe& probe) {
                    launch(probe, richBattle());
                    openMenu(probe, 0);
                    probe.game.click(centreOf(probe, "item300"));
                    probe.wait(0.25);
                }};
    scene.input = Scene::Input::Touch;
    auto& rows = scene.rows;
    const std::string card = "intelligence tooltip";
    // The description, 200 wide at x 10, makes the card 210 wide before the titles are centred: at (210 - 100) / 2.
    add(rows, boxRows(card, "unit name", "tooltip300/unitname", {55, 4, 100, 14}, 0.01, "tooltip300"));
    addStyle(rows, card, "unit name", "tooltip300/unitname", "tahoma-bmp", 12, 0xFFFFFF);
    rows.push_back(textRow(card, "unit name", "tooltip300/unitname", variant.russian() ? "Разведчик" : "Scout"));
    // The break at the end belongs to the expected text and makes the field one line taller than
    // what a reader sees, so it must not be trimmed here.
    rows.push_back(textRow(
        card, "description, with a line break at its end", "tooltip300/desc",
        variant.russian() ? "Отмечает врагов для ваших отрядов. Отмеченная цель заметнее и получает больше урона.\n"
                          : "Marks enemies for your other units. A marked target is easier to spot and takes more "
                            "damage.\n"));
    rows.push_back(number(card, "description: x", 10, 0.01, "its position in the card",
                          [](Probe& probe) { return probe.box("tooltip300/desc", "tooltip300").x; }));
    rows.push_back(number(card, "description: width", 200, 0.01, "its width in the card",
                          [](Probe& probe) { return probe.box("tooltip300/desc", "tooltip300").width; }));
    rows.push_back(number(card, "description: y, the card's height so far", 14, 0.01, "its position in the card",
                          [](Probe& probe) { return probe.box("tooltip300/desc", "tooltip300").y; }));
    rows.push_back(
        number(card, "description: 5 below its text", 5, 0.01, "its height less its text's", [](Probe& probe) {
            auto& desc = field(probe, "tooltip300/desc");
            // The height of the field is compared with that of its text, so the row holds in
            // either language however many lines the description takes.
            return desc.bounds().height - desc.textHeight();
        }));
    rows.push_back(text(
        card, "class headers", variant.russian() ? "Против пехоты|Против техники" : "Against infantry|Against vehicles",
        "the texts of the two section titles, in order", [](Probe& probe) {
            std::string texts;
            // findAll also returns the unit's name, the description and the row texts. The
            // parent's name keeps the titles of the sections, and the bar between them keeps the
            // order visible in the result.
            for (const auto* title : probe.get<display::Container>("tooltip300").findAll<display::TextField>())
                if (title->parent()->name() == "section")
                    texts += (texts.empty() ? "" : "|") + title->text();
            return texts;
        }));
    add(rows, boxRows(card, "class header", "tooltip300/section/title", {0, 0, 100, 18}, 0.01, "tooltip300/section"));
    // Centred like the unit's name, by the same sum: (210 - 100) / 2 = 55.
    rows.push_back(number(card, "class header: x", 55, 0.01, "its position in the card",
                          [](Probe& probe) { return probe.box("tooltip300/section", "tooltip300").x; }));
    rows.push_back(number(card, "class header: 5 below what is above", 5, 0.01,
                          "its top less the bottom of the description", [](Probe& probe) {
                              // Both boxes are taken in the card's space. Measuring from the
                              // bottom of the description and not from the top of the card keeps
                              // the row free of the description's length, which differs between
                              // languages.
                              return probe.box("tooltip300/section", "tooltip300").y -
                                     probe.box("tooltip300/desc", "tooltip300").bottom();
                          }));
    rows.push_back(number(card, "row: x", 5, 0.01, "the position of the range row in the card",
                          [](Probe& probe) { return probe.get("tooltip300/DRADIUS").x(); }));
    // Rows are 14 high, not 12: the letters' line is 14 high.
    add(rows, boxRows(card, "row title", "tooltip300/DRADIUS/title", {5, 0, 160, 14}, 0.01, "tooltip300/DRADIUS"));
    add(rows, boxRows(card, "row value", "tooltip300/DRADIUS/value", {165, 0, 30, 14}, 0.01, "tooltip300/DRADIUS"));
    addStyle(rows, card, "row title", "tooltip300/DRADIUS/title", "tahoma-bmp", 12, 0xFFFFFF);
    addStyle(rows, card, "row value", "tooltip300/DRADIUS/value", "tahoma-bmp", 12, 0xFFFFFF);
    rows.push_back(textRow(card, "row title text", "tooltip300/DRADIUS/title",
                           variant.russian() ? "Дальность обзора:" : "Spotting range:"));
    // The marking values of the scout's two weapons, as the weapon table gives them and no skill changes them: range
    // 24 for both; marks a minute 60 / 1.5 and 60 / 4; marks that last 8 s; visibility and damage factors 1.3;
    // armour up to 1000 times a piercing of 0.0005 and 0.08.
    std::array<std::string, 2> titles{
        variant.russian() ? "Дальность обзора:|Меток в минуту:|Действие метки, с:|Множитель заметности:|Предел брони, "
                            "см:|Множитель урона:"
                          : "Spotting range:|Marks per minute:|Mark lasts, s:|Visibility factor:|Marks armour under, "
                            "cm:|Damage factor:"};
    // The two sections have the same rows and differ in their values only.
    titles[1] = titles[0];
    constexpr std::array VALUES{"24|40|8|1.3|0.5|1.3", "24|15|8|1.3|80|1.3"};
    for (std::size_t section = 0; section < 2; ++section) {
        // Headers and rows are direct children of the card, one after the other, so a row belongs
        // to the last header before it. For the second section, rows are taken once two headers
        // have been seen. Names of rows begin with a capital D, as in \"DRADIUS\", which leaves
        // out the lower-case \"desc\".
        const auto rowsOf = [section](Probe& probe, const char* part) {
            auto& whole = probe.get<display::Container>("tooltip300");
            std::string joined;
            int sectionsSeen = 0;
            for (std::size_t i = 0; i < whole.numChildren(); ++i) {
                auto& child = whole.childAt(i);
                if (child.name() == "section")
                    ++sectionsSeen;
                else if (sectionsSeen == static_cast<int>(section) + 1 && child.name().starts_with('D'))
                    for (const auto* field : dynamic_cast<display::Container&>(child).findAll<display::TextField>())
                        if (field->name() == part)
                            joined += (joined.empty() ? "" : "|") + field->text();
            }
            return joined;
        };
        const std::string name = section == 0 ? "infantry section" : "vehicle section";
        rows.push_back(text(card, name + ": row titles", titles.at(section), "the titles of its rows, in order",
                            [=](Probe& probe) { return rowsOf(probe, "title"); }));
        rows.push_back(text(card, name + ": row values", VALUES.at(section), "the values of its rows, in order",
                            [=](Probe& probe) { return rowsOf(probe, "value"); }));
    }
    // Child 0 is the background and the rest is the content, whose boxes are joined into one. The
    // join starts from child 1, so the card needs at least one child besides its background. A new
    // child drawn before the background would upset both readings.
    const auto background = [](Probe& probe, bool wide) {
        auto& whole = probe.get<display::Container>("tooltip300");
        Rect content = whole.childAt(1).boundsIn(whole);
        for (std::size_t i = 2; i < whole.numChildren(); ++i)
            content = content.united(whole.childAt(i).boundsIn(whole));
        const Rect drawn = whole.childAt(0).boundsIn(whole);
        // Only the height is cut to a whole number: content 200.6 high expects a background of
        // 209, which the uncut height would report as 8.4 instead of 9. Widths are compared as
        // they are.
        return wide ? drawn.width - content.width : drawn.height - std::trunc(content.height);
    };
    rows.push_back(number(card, "background: 10 wider than the content", 10, 0.01,
                          "the width of its background less that of the rest",
                          [=](Probe& probe) { return background(probe, true); }));
    rows.push_back(number(card, "background: 9 higher than the content", 9, 0.01,
                          "the height of its background less that of the rest, cut to a whole number",
                          [=](Probe& probe) { return background(probe, false); }));
    rows.push_back(number(card, "background: at the origin", 0, 0.01, "the distance of its corner from the card's",
                          [](Probe& probe) {
                              const Rect drawn = probe.get<display::Container>("tooltip300").childAt(0).bounds();
                              return std::hypot(drawn.x, drawn.y);
                          }));
    return scene;
}

/// The number that a text field shows.
double figureOf(Probe& probe, std::string_view path) {
    // std::stod reads the number at the start of the text and throws std::invalid_argument when
    // there is none, so an empty figure ends the row with an error and not with 0.
    return std::stod(probe.text(path));
}

// Follows location 0 from purchase to sale, then turns to location 1 for the locked item. The rows
// on the label need the unit, the menu rows need the menu that the row on the cells opens, and the
// marker row comes only after the sale, so rows cannot be moved freely between these parts.
Scene deployedLabel() {
    Scene scene{.name = "a deployed unit's label", .open = [](Probe& probe) {
                    launch(probe, richBattle());
                    openMenu(probe, 0);
                }};
    scene.input = Scene::Input::Both;
    auto& rows = scene.rows;
    const std::string info = "info panel";
    rows.push_back(number(info, "money count after a purchase of 50: at 0.15 s", 574, 2,
                          "the money shown 9 frames after the purchase; 550 less the whole rate -166 times the "
                          "0.15 s left, cut",
                          [](Probe& probe) {
                              // The count runs from 600 to 550 in 0.3 s. The rate -50 / 0.3 is cut
                              // to -166, and with 0.15 s left the figure is 550 + 166 x 0.15 =
                              // 574.9, shown as 574. The tap takes one frame and the eight steps
                              // make it nine, or 0.15 s.
                              confirm(probe, "item100");
                              probe.game.step(8);
                              return figureOf(probe, "moneyPanel/money");
                          }));
    rows.push_back(
        number(info, "money count: length", 0.3, 0.02, "from the purchase until the money reads 550", [](Probe& probe) {
            // Carries on from the previous row, which has used up the first nine frames. Any step
            // added between the two rows would be missing from this sum.
            return 9.0 / 60 + secondsUntil(probe, [&] { return probe.text("moneyPanel/money") == "550"; });
        }));
    const std::string labels = "location labels";
    rows.push_back(number(labels, "label of a deployed unit: opacity", 1, 0.01,
                          "the opacity that \"label0\" is shown with, 1 s after the purchase", [](Probe& probe) {
                              // A second gives the label time to appear and the badge time to
                              // grow, so the rows below see both at rest. The badge's growth
                              // itself is measured in rankBadge.
                              probe.wait(1);
                              return probe.shownAlpha("label0/body");
                          }));
    rows.push_back(number(labels, "empty marker of an occupied location", 0, 0.01,
                          "the opacity that \"marker0\" is shown with",
                          [](Probe& probe) { return probe.shownAlpha("marker0"); }));
    for (const char* part : {"background", "backgroundInner", "icon"})
        rows.push_back(stageScaleRow(labels, std::string("label ") + part, fmt::format("label0/body/{}", part), THIRD));
    rows.push_back(pictureRow(labels, "label background", "label0/body/background", "label-background"));
    rows.push_back(pictureRow(labels, "label icon", "label0/body/icon", "L100"));
    rows.push_back(pictureRow(labels, "health bar", "label0/body/healthBar", "label-healthbar"));
    rows.push_back(
        number(labels, "label icon: centred", 0, 0.01, "the distance of its centre from the label's", [](Probe& probe) {
            const Point a = probe.stageBox("label0/body/icon").center();
            const Point b = centreOf(probe, "label0");
            return std::hypot(a.x - b.x, a.y - b.y);
        }));
    rows.push_back(number(labels, "inner background: on the outer one", 0, 0.01,
                          "the distance between the corners of the two backgrounds", [](Probe& probe) {
                              const Rect a = probe.stageBox("label0/body/background");
                              const Rect b = probe.stageBox("label0/body/backgroundInner");
                              // The lower left corners are compared and not the upper ones. While
                              // a unit is being replaced the inner picture is cut from the top,
                              // and lostUnit expects its bottom to stay on the outer one's; here
                              // both are whole and must already share that edge.
                              return std::hypot(a.x - b.x, a.bottom() - b.bottom());
                          }));
    add(rows,
        boxRows(labels, "health bar at full health", "label0/body/healthBar", {-14, 22, 29, 1.953125}, 0.01, "label0"));
    rows.push_back(number(labels, "rank badge: x", 25, 0.01, "its centre in the label's space",
                          [](Probe& probe) { return probe.box("label0/body/upgradeSign", "label0").center().x; }));
    rows.push_back(number(labels, "rank badge: y", -15, 0.01, "its centre in the label's space",
                          [](Probe& probe) { return probe.box("label0/body/upgradeSign", "label0").center().y; }));
    rows.push_back(stageScaleRow(labels, "rank badge, grown", "label0/body/upgradeSign", HD));
    rows.push_back(text(labels, "rank badge: picture of the rank the location can buy now", "1",
                        "1 when its picture is that of the location's highest rank within the money in hand",
                        [](Probe& probe) {
                            const auto& location = *support::GameHarness::game().world().getLocations().front();
                            const auto rank = static_cast<std::size_t>(location.getMaxUpgradeRank());
                            // Rank 0 means that the money pays for no rank. It is answered apart,
                            // for rank - 1 below would otherwise wrap round to a huge index and at
                            // would throw. Rank 1 takes the first picture of the list and rank 5
                            // the last.
                            if (rank == 0)
                                return std::string("no rank");
                            return probe.get<display::Image>("label0/body/upgradeSign").texture() ==
                                           media::uiTexture(RANK_PICTURES.at(rank - 1))
                                       ? std::string("1")
                                       : std::string("another picture");
                        }));
    rows.push_back(
        number(labels, "bar and badge above the icon", 1, 0, "1 when both are drawn after the icon", [](Probe& probe) {
            auto& body = probe.get<display::Container>("label0/body");
            const auto icon = body.childIndex(probe.get("label0/body/icon"));
            return body.childIndex(probe.get("label0/body/healthBar")) > icon &&
                           body.childIndex(probe.get("label0/body/upgradeSign")) > icon
                       ? 1.0
                       : 0.0;
        }));
    const std::string menu = "ring menu";
    rows.push_back(text(
        menu, "cells of a unit's first step", "item0 empty empty item110 empty empty",
        "the names of what cells 1 to 6 hold", [](Probe& probe) {
            // This menu stays open for the rows on item 110 and on the sale, up to the sale
            // itself. Cell 1, under the middle, holds the sale, and cell 4, above it, holds the
            // next step of the unit.
            openMenu(probe, 0);
            std::string names;
            for (int cell = 1; cell <= 6; ++cell)
                names += (cell == 1 ? "" : " ") +
                         probe.get<display::Container>(fmt::format("locationMenu/position{}", cell)).childAt(0).name();
            return names;
        }));
    rows.push_back(pictureRow(menu, "item110 icon", "item110/icon", "L110"));
    // From 26 to 41 below the item's middle, whereas the items to buy carry their price from 39 to
    // 24 above. The sale is the bottom cell, so its plate lies on the outer side of the ring.
    add(rows, boxRows(menu, "sale price plate (below the icon)", "item0/tag/plate", {-13, 26, 26, 15}, 0.01, "item0"));
    rows.push_back(
        number(menu, "sale price: the refund", 1, 0, "1 when the price is the location's refund", [](Probe& probe) {
            const auto& location = *support::GameHarness::game().world().getLocations().front();
            // Compared with the refund that the world names, so the row keeps holding if the share
            // of the price that is given back changes.
            return probe.text("item0/tag/price") == std::to_string(location.refund()) ? 1.0 : 0.0;
        }));
    rows.push_back(alphaRow(menu, "sale item", "item0", 1));
    rows.push_back(number(menu, "a confirmed sale", 0, 0, "the location's item code", [](Probe& probe) {
        // The sale takes the same confirmation as a purchase. Its result, an empty location, is
        // what the marker row after it needs.
        confirm(probe, "item0");
        probe.wait(0.5);
        return static_cast<double>(itemAt(0));
    }));
    rows.push_back(number(labels, "marker after a sale", 1, 0.01, "the opacity that \"marker0\" is shown with",
                          [](Probe& probe) { return probe.shownAlpha("marker0"); }));
    rows.push_back(
        number(menu, "a locked item: no price tag", 0, 0, "1 when \"item210/tag\" is there", [](Probe& probe) {
            // Location 1 is used because location 0 was just sold. Item 210 is offered only once
            // item 200 stands there, so that unit is bought and the menu opened a second time; the
            // following rows look at this same menu.
            openMenu(probe, 1);
            confirm(probe, "item200");
            probe.wait(0.5);
            openMenu(probe, 1);
            return probe.has("item210/tag") ? 1.0 : 0.0;
        }));
    rows.push_back(alphaRow(menu, "a locked item", "item210", 1));
    rows.push_back(pictureRow(menu, "a locked item", "item210/icon", "lock"));
    rows.push_back(number(menu, "a locked item: no hand cursor", 0, 0, "1 when it shows a hand cursor",
                          [](Probe& probe) { return probe.get("item210").useHandCursor() ? 1.0 : 0.0; }));
    rows.push_back(number(menu, "a locked item ignores taps", 200, 0, "the location's item code after two taps on it",
                          [](Probe& probe) {
                              // Two single clicks for mouse and finger alike, so a touch gets both
                              // its preview and its confirmation. The code must stay at 200, the
                              // unit that is already there.
                              probe.game.click(centreOf(probe, "item210"));
                              probe.game.click(centreOf(probe, "item210"));
                              probe.wait(0.5);
                              return static_cast<double>(itemAt(1));
                          }));
    return scene;
}

// One air strike is followed through its states: ready, aimed, called, reloading, ready again. The
// aiming and the call happen in the opening pause; the reload begins to move when a later row
// presses play. Rows on the play symbol are woven in because they start and stop that same battle.
Scene strikeCourse() {
    Scene scene{.name = "an air strike aimed, called and reloaded", .open = [](Probe& probe) {
                    launch(probe, richBattle());
                    probe.game.click("buttonHelicopter");
                }};
    scene.input = Scene::Input::Both;
    auto& rows = scene.rows;
    const std::string strikes = "support-strike buttons";
    const std::string button = "buttonHelicopter";
    rows.push_back(alphaRow(strikes, "icon while aimed", button + "/icon", 0.6));
    rows.push_back(alphaRow(strikes, "icon after Esc", button + "/icon", 1));
    // alphaRow supplies the title, the expected value and a measure that only reads. Replacing the
    // measure lets the row act first and read afterwards. rows.back() is the row just pushed, so
    // the assignment has to follow its push_back directly.
    rows.back().measure = [button](Probe& probe) -> Value {
        probe.game.pressKey(platform::Key::Escape);
        return probe.alpha(button + "/icon");
    };
    rows.push_back(alphaRow(strikes, "icon aimed by the key 1", button + "/icon", 0.6));
    rows.back().measure = [button](Probe& probe) -> Value {
        probe.game.pressKey(platform::Key::Digit1);
        return probe.alpha(button + "/icon");
    };
    rows.push_back(alphaRow(strikes, "outer ring while aimed (the strike is ready)", button + "/outerCircle", 0));
    rows.push_back(color(strikes, "outer ring while aimed: nothing drawn", 0x00000000, 0,
                         "the paint of the button alone on its ring, at (28.5, 1) of the ring's centre",
                         [button](Probe& probe) {
                             const Rect ring = probe.box(button + "/outerCircle", button);
                             // The point lies a unit below the top of the ring, on its painted
                             // edge. Where alphaRow reads a property, this asks what the button
                             // really paints there, and nothing at all is expected while the ring
                             // is transparent.
                             return probe.paint(button, {ring.center().x, ring.y + 1});
                         }));
    rows.push_back(alphaRow(strikes, "icon after the call", button + "/icon", 0.4));
    rows.back().measure = [button](Probe& probe) -> Value {
        // With the strike aimed, a click on the map is the call. The icon falls to 0.4 at once and
        // stays there until the reload is over.
        probe.game.click(Point{400, 400});
        return probe.alpha(button + "/icon");
    };
    rows.push_back(alphaRow(strikes, "outer ring while reloading", button + "/outerCircle", 1));
    rows.push_back(number(strikes, "dial while reloading", 1, 0, "1 when its dial is shown",
                          [button](Probe& probe) { return probe.get(button + "/dial").visible() ? 1.0 : 0.0; }));
    // The battle is still in its opening pause, so no part of the reload has passed and no tick is
    // lit.
    rows.push_back(number(strikes, "dial right after the call: lit ticks", 0, 0, "the ticks shown",
                          [button](Probe& probe) { return litTicks(probe, button + "/dial"); }));
    const std::string buttons = "pause and speed panel";
    rows.push_back(text(buttons, "play symbol in play", "pause", "the symbol of \"btnplay/symbol\" after a click on it",
                        [](Probe& probe) {
                            probe.game.click("btnplay");
                            return symbolOf(probe, "btnplay/symbol");
                        }));
    rows.push_back(
        text(buttons, "play symbol under the pause menu", "play", "the symbol of \"btnplay/symbol\"", [](Probe& probe) {
            // Opening the settings stops the battle, and the symbol must change although nobody
            // touched the play button. The wait for \"btnresume\" makes sure that the pause menu
            // has come before the symbol is read.
            probe.game.click("btnconfig");
            (void)probe.game.await("btnresume");
            return symbolOf(probe, "btnplay/symbol");
        }));
    rows.push_back(text(buttons, "play symbol once the pause menu has closed", "pause",
                        "the symbol of \"btnplay/symbol\"", [](Probe& probe) {
                            // The second after the resume is played time and counts towards the
                            // reload that the next row measures.
                            probe.game.tap("btnresume");
                            probe.wait(1);
                            return symbolOf(probe, "btnplay/symbol");
                        }));
    rows.push_back(number(strikes, "dial half way through a 10 s reload: lit ticks", 45, 1,
                          "the ticks shown after 5 s of play", [button](Probe& probe) {
                              // One second has run since the pause menu closed, and these four
                              // make five. Half of a 10 s reload lights 45 of the 90 ticks; the
                              // tolerance of 1 takes up the frames of the clicks.
                              probe.wait(4);
                              return litTicks(probe, button + "/dial");
                          }));
    rows.push_back(
        text(buttons, "play symbol after space", "play", "the symbol of \"btnplay/symbol\"", [](Probe& probe) {
            probe.game.pressKey(platform::Key::Space);
            return symbolOf(probe, "btnplay/symbol");
        }));
    rows.push_back(alphaRow(strikes, "outer ring once reloaded", button + "/outerCircle", 0));
    rows.back().measure = [button](Probe& probe) -> Value {
        // Space stopped the battle in the row before and sets it going again here. 5 s of the
        // reload are done, and 5.2 more give 10.2 s, a little past the 10 s at which the strike is
        // ready.
        probe.game.pressKey(platform::Key::Space);
        probe.wait(5.2);
        return probe.alpha(button + "/outerCircle");
    };
    rows.push_back(alphaRow(strikes, "icon once reloaded", button + "/icon", 1));
    rows.push_back(number(strikes, "dial once reloaded", 0, 0, "1 when its dial is shown",
                          [button](Probe& probe) { return probe.get(button + "/dial").visible() ? 1.0 : 0.0; }));
    rows.push_back(alphaRow(buttons, "speed picture at speed 3", "btnspeed/face", 1));
    rows.back().measure = [](Probe& probe) -> Value {
        probe.game.click("btnspeed");
        return probe.alpha("btnspeed/face");
    };
    return scene;
}

/// Opens the ring menu of that location in a rich battle, and holds the moment of the tap: one frame before the
/// click is over.
std::function<void(Probe&)> openRingMenu(std::string location, std::shared_ptr<double> since) {
    // The returned function owns the name and a share of the moment, so it may outlive the call.
    // In contrast to openMenu it does not wait after the tap: the first row of the scene sees the
    // menu on its first frame, and the moment is set back by that one frame.
    return [location = std::move(location), since = std::move(since)](Probe& probe) {
        launch(probe, richBattle());
        probe.game.click(centreOf(probe, location));
        *since = now() - 1.0 / 60;
    };
}

/// A ring menu opened by the top right corner slides from its location to where it stays inside the screen.
Scene menuSlide() {
    // The slide can be watched only once, so its first row follows it from beginning to end and
    // keeps the course for the second. Location 2 lies in the top right corner, where the menu
    // cannot stay centred on its location.
    auto since = std::make_shared<double>(0);
    Scene scene{.name = "a ring menu sliding inside the screen", .open = openRingMenu("location2", since)};
    scene.input = Scene::Input::Both;
    const std::string menu = "ring menu";
    // The menu's place on the stage on the frame after the tap, when it has stopped, and when it last moved.
    struct Course {
        Point anchor, first, last;
        // Time of the last frame on which the menu's place changed, on the same clock as the
        // moment of the tap.
        double stopped = 0;
    };
    // Empty until the slide has been followed. The pointer is shared by the copies of follow in
    // both rows, so whichever is measured first fills it for the other.
    auto course = std::make_shared<std::optional<Course>>();
    const auto follow = [=](Probe& probe) -> const Course& {
        // The first call records the place on the frame after the tap and then steps a full
        // second, five times the 0.2 s that the slide should take. A menu still moving at the end
        // of that second would give a time near 1 s and fail the row.
        if (!*course) {
            Course seen{.anchor = centreOf(probe, "location2"), .first = centreOf(probe, "locationMenu")};
            seen.last = seen.first;
            seen.stopped = now();
            for (int frame = 0; frame < 60; ++frame) {
                probe.game.step();
                const Point at = centreOf(probe, "locationMenu");
                // Exact comparison is enough, because a menu at rest gives the same place on every
                // frame. Each difference pushes the stopping time forward, so the last one
                // remains.
                if (at != seen.last)
                    seen.stopped = now();
                seen.last = at;
            }
            *course = seen;
        }
        return **course;
    };
    const auto distance = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
    scene.rows.push_back(number(menu, "slide: from its location, a frame into an ease-out-cubic 0.2 s",
                                1 - std::pow(1 - 1.0 / 60 / 0.2, 3), 0.01,
                                "the part of the way from the location's label place to where it stops that the menu "
                                "has gone on the frame after the tap",
                                [=](Probe& probe) {
                                    const Course& seen = follow(probe);
                                    // The way covered is divided by the whole way, so the row does
                                    // not depend on how far this screen makes the menu slide. It
                                    // needs a menu that does slide: without any distance between
                                    // anchor and end the division would be by zero.
                                    return distance(seen.first, seen.anchor) / distance(seen.last, seen.anchor);
                                }));
    scene.rows.push_back(number(menu, "slide: 0.2 s", 0.2, 1.5 / 60, "from the tap until the menu's place stands still",
                                [=](Probe& probe) { return follow(probe).stopped - *since; }));
    return scene;
}

/// An undefended small battle: the riflemen walk through and take the lives one by one.
Scene livesLost() {
    // Shared between open, which does the whole run and the counting, and the row, which only
    // reports. It is set back to 0 in open, so a scene opened a second time does not add to the
    // first count.
    auto mismatches = std::make_shared<int>(0);
    Scene scene{.name = "lives lost", .open = [mismatches](Probe& probe) {
                    launch(probe, poorBattle());
                    probe.game.click("btnspeed");
                    probe.game.click(centreOf(probe, "forceWave0"));
                    // By touch the first tap on a marker shows its hint and the second forces the
                    // wave; a mouse needs a single click.
                    if (probe.variant.touch)
                        probe.game.click(centreOf(probe, "forceWave0"));
                    *mismatches = 0;
                    const auto& world = support::GameHarness::game().world();
                    if (!probe.game.runUntil(
                            [&] {
                                *mismatches += probe.text("moneyPanel/lives") == std::to_string(world.guard()) ? 0 : 1;
                                return world.guard() < 3;
                            },
                            120))
                        throw base::Error("No rifleman got through");
                }};
    scene.input = Scene::Input::Both;
    scene.rows.push_back(number("info panel", "lives: the world's at once, on every frame", 0, 0,
                                "the frames on which the lives shown differ from the world's",
                                [mismatches](Probe&) { return *mismatches; }));
    return scene;
}

/// The names and the description that the level catalogue reads from the level files, where the menus show them.
Scene levelNames(const Variant& variant) {
    // Opens the level map and no battle, since the names and texts of the catalogue are shown
    // there. The second part moves between the pages of the map, and the description row goes back
    // to the first page by itself.
    Scene scene{.name = "level names from the catalogue", .open = [](Probe& probe) {
                    probe.game.openMap();
                    probe.wait(1);
                }};
    const std::string catalogue = "level catalogue";
    const bool russian = variant.russian();
    auto& rows = scene.rows;
    rows.push_back(
        textRow(catalogue, "first story level's name", "lvlpreview1/name", russian ? "Первый дозор" : "First Watch"));
    rows.push_back(
        textRow(catalogue, "second story level's name", "lvlpreview2/name", russian ? "Пыльный след" : "Dust Riders"));
    rows.push_back(text(catalogue, "survival levels' names, in the list's order",
                        russian ? "Гадюка|Магнит" : "Viper|Magnet",
                        "the names on the survival tiles, by the page's pill", [](Probe& probe) {
                            // The survival tiles are on another page, and the second gives the
                            // page time to arrive. The two names are joined by a bar so that a
                            // swapped order fails.
                            probe.game.click(probe.get("gameselector/page2"));
                            probe.wait(1);
                            return probe.text("addonpreview1/name") + "|" + probe.text("addonpreview2/name");
                        }));
    rows.push_back(textRow(
        catalogue, "first story level's description", "briefing/description",
        russian
            ? "Наёмники Пепельного легиона перешли границу, чтобы захватить долину Сарн. Их первые патрули уже идут "
              "по дороге к нашей заставе.\n\nСтавьте стрелков у поворотов: там враг дольше остаётся под огнём. "
              "Никто не должен дойти до синего щита."
            : "The Ashen Company, an army for hire, has crossed the border to seize the Sarn valley. Its first "
              "patrols are walking up the road to our outpost.\n\nPost riflemen at the bends, where the enemy "
              "stays in range the longest. Let nobody reach the blue shield."));
    rows.back().measure = [](Probe& probe) -> Value {
        // The row before has left the map on the survival page, where the first story level cannot
        // be tapped.
        probe.game.click(probe.get("gameselector/page0"));
        probe.wait(1);
        probe.game.tap("lvlpreview1");
        // Typed out letter by letter, behind a cursor.
        std::string shown;
        // Two readings half a second apart that agree mean that no letter was added in between and
        // the typing is over. 60 s bound the wait; after that the text is returned as far as it
        // has come, and the comparison fails on it.
        for (double waited = 0; waited < 60; waited += 0.5) {
            probe.wait(0.5);
            if (shown == probe.text("briefing/description"))
                break;
            shown = probe.text("briefing/description");
        }
        // The underscore at the end is the cursor and no part of the text; only one is taken off,
        // and only if it is there.
        return shown.ends_with('_') ? shown.substr(0, shown.size() - 1) : shown;
    };
    return scene;
}

/// Speed 3 in one battle; the restarted battle runs at speed 1 again.
Scene speedAfterRestart() {
    Scene scene{.name = "the speed of a restarted battle", .open = [](Probe& probe) {
                    launch(probe, richBattle());
                    probe.game.click("btnspeed");
                }};
    const std::string buttons = "pause and speed panel";
    scene.rows.push_back(alphaRow(buttons, "speed picture at speed 3", "btnspeed/face", 1));
    scene.rows.push_back(alphaRow(buttons, "speed picture once the battle is restarted", "btnspeed/face", 0.4));
    scene.rows.back().measure = [](Probe& probe) -> Value {
        // The restart is reached through the settings. The new battle is there once \"btnplay\"
        // can be found, and the half second lets its panel settle before the picture is read.
        probe.game.click("btnconfig");
        probe.game.tap("btnrestart");
        (void)probe.game.await("btnplay");
        probe.wait(0.5);
        return probe.alpha("btnspeed/face");
    };
    scene.rows.push_back(number(buttons, "the restarted battle at speed 1", 1, 0,
                                "the world steps of one frame of play", [](Probe& probe) {
                                    // The new battle begins in its opening pause, so it has to be
                                    // started before a step can move the world.
                                    probe.game.click("btnplay");
                                    const double before = support::GameHarness::game().world().elapsed();
                                    probe.game.step();
                                    // One frame at speed 1 advances the world by 1 / 60 s, which
                                    // gives 1 after multiplying by 60; a speed of 3 carried over
                                    // from the old battle would give 3. The world is fetched from
                                    // the harness on each use, so it is the restarted one that is
                                    // read.
                                    return (support::GameHarness::game().world().elapsed() - before) * 60;
                                }));
    return scene;
}

// The artillery button goes through the same states as the air strike in strikeCourse, with the
// weight on the keys and on the change from one strike to the other. Every acting row starts from
// the state its predecessor left, beginning with the artillery aimed by the click in open.
Scene artilleryCourse() {
    Scene scene{.name = "an artillery strike aimed, called and reloaded", .open = [](Probe& probe) {
                    launch(probe, richBattle());
                    probe.game.click("buttonBomb");
                }};
    scene.input = Scene::Input::Both;
    auto& rows = scene.rows;
    const std::string strikes = "support-strike buttons";
    const std::string bomb = "buttonBomb/icon";
    const std::string air = "buttonHelicopter/icon";
    // Makes a measure that does something and then reads an opacity. Action and path are copied
    // in, as the rows outlive this function.
    const auto after = [](std::function<void(Probe&)> act, std::string path) {
        return [=](Probe& probe) -> Value {
            act(probe);
            return probe.alpha(path);
        };
    };
    const auto key = [](platform::Key which) { return [=](Probe& probe) { probe.game.pressKey(which); }; };
    rows.push_back(alphaRow(strikes, "artillery icon while aimed", bomb, 0.6));
    rows.push_back(alphaRow(strikes, "artillery icon after the key 2", bomb, 1));
    // The artillery is already aimed, so its own key puts it away again, and the same key aims it
    // anew in the next row. The key works as a switch, not as a command to aim.
    rows.back().measure = after(key(platform::Key::Digit2), bomb);
    rows.push_back(alphaRow(strikes, "artillery icon aimed by the key 2", bomb, 0.6));
    rows.back().measure = after(key(platform::Key::Digit2), bomb);
    rows.push_back(alphaRow(strikes, "air strike icon aimed by the key 1 while the artillery is aimed", air, 0.6));
    // Key 1 while the artillery is aimed must aim the air strike and release the artillery in one
    // go. This row checks the first half and the one after it, which acts no further, the second.
    rows.back().measure = after(key(platform::Key::Digit1), air);
    rows.push_back(alphaRow(strikes, "artillery icon once the air strike is aimed", bomb, 1));
    rows.push_back(alphaRow(strikes, "air strike icon after Esc", air, 1));
    rows.back().measure = after(key(platform::Key::Escape), air);
    rows.push_back(alphaRow(strikes, "artillery icon after the call", bomb, 0.4));
    rows.back().measure = after(
        [](Probe& probe) {
            // Esc has just cleared the aim, so the button is clicked to aim and the map to call.
            // Both happen in the opening pause, which is why no tick is lit yet two rows further
            // down.
            probe.game.click("buttonBomb");
            probe.game.click(Point{400, 400});
        },
        bomb);
    rows.push_back(alphaRow(strikes, "artillery outer ring while reloading", "buttonBomb/outerCircle", 1));
    rows.push_back(number(strikes, "artillery dial right after the call: lit ticks", 0, 0, "the ticks shown",
                          [](Probe& probe) { return litTicks(probe, "buttonBomb/dial"); }));
    rows.push_back(number(strikes, "artillery dial half way through a 10 s reload: lit ticks", 45, 1,
                          "the ticks shown after 5 s of play", [](Probe& probe) {
                              // The reload starts to run only now, with the battle. 5 s of 10
                              // light 45 of the 90 ticks.
                              probe.game.click("btnplay");
                              probe.wait(5);
                              return litTicks(probe, "buttonBomb/dial");
                          }));
    rows.push_back(alphaRow(strikes, "artillery outer ring once reloaded", "buttonBomb/outerCircle", 0));
    rows.back().measure = [](Probe& probe) -> Value {
        // 5 s have passed and 5.2 are added, so the reload of 10 s is just over.
        probe.wait(5.2);
        return probe.alpha("buttonBomb/outerCircle");
    };
    rows.push_back(alphaRow(strikes, "artillery icon once reloaded", bomb, 1));
    return scene;
}

/// The hint's corner by the quadrant of the screen that the marker stands in, 15 from its centre.
double offQuadrant(Probe& probe) {
    // On a screen of 800 x 500 a marker at (300, 100) is in the upper left quarter, and the hint's
    // corner belongs at (315, 115). For a marker at (600, 400) the hint goes left and up, so its
    // own width and height are taken off as well. Either way it opens towards the middle of the
    // screen.
    const Rect box = probe.stageBox("waveHint");
    const Point marker = centreOf(probe, "forceWave0");
    const double right = marker.x > data::fillWidth() / 2.0 ? -15 - box.width : 15;
    const double down = marker.y < data::fillHeight() / 2.0 ? 15 : -15 - box.height;
    // The worse of the two axes decides, as in offRule.
    return std::max(std::abs(box.x - marker.x - right), std::abs(box.y - marker.y - down));
}

// The tap in open shows the hint and arms the marker, and most rows measure that state. A second
// tap in one of the last rows forces the wave; the fade-out and the wave counter after it depend
// on that tap.
Scene forceWaveHint(const Variant& variant) {
    Scene scene{.name = "a tapped force-wave marker", .open = [](Probe& probe) {
                    launch(probe, richBattle());
                    probe.game.click("forceWave0");
                    probe.wait(0.1);
                }};
    scene.input = Scene::Input::Touch;
    auto& rows = scene.rows;
    const std::string marker = "force-wave marker";
    // Three riflemen of the kind that the texts name "Conscript".
    rows.push_back(textRow(marker, "hint text", "waveHint/desc", variant.russian() ? "Рекрут x 3" : "Conscript x 3"));
    addStyle(rows, marker, "hint text", "waveHint/desc", "tahoma-bmp", 12, 0xFFFFFF);
    rows.push_back(number(marker, "hint text: x", 5, 0.01, "its position in the hint",
                          [](Probe& probe) { return probe.get("waveHint/desc").x(); }));
    rows.push_back(number(marker, "hint text: y", 5, 0.01, "its position in the hint",
                          [](Probe& probe) { return probe.get("waveHint/desc").y(); }));
    rows.push_back(
        number(marker, "hint text: as wide as its text", 0, 0.01, "its width less its text's", [](Probe& probe) {
            auto& hint = field(probe, "waveHint/desc");
            // The field must shrink to its text, so the difference is expected to be 0 whatever
            // the language makes of the words.
            return hint.bounds().width - hint.textWidth();
        }));
    rows.push_back(number(marker, "hint text: 14 a line", 14, 0.01, "its height, for one line",
                          [](Probe& probe) { return field(probe, "waveHint/desc").bounds().height; }));
    rows.push_back(number(marker, "hint background: 10 wider than the text", 10, 0.01,
                          "the width of the background less the text's", [](Probe& probe) {
                              return probe.get<display::Container>("waveHint").childAt(0).bounds().width -
                                     probe.get("waveHint/desc").bounds().width;
                          }));
    rows.push_back(number(marker, "hint background: 10 higher than the text", 10, 0.01,
                          "the height of the background less the text's, cut", [](Probe& probe) {
                              // The text's height is cut to a whole number before it is
                              // subtracted, as on the tooltip's background. For the one line of 14
                              // expected above, the background is 24 high.
                              return probe.get<display::Container>("waveHint").childAt(0).bounds().height -
                                     std::trunc(probe.get("waveHint/desc").bounds().height);
                          }));
    rows.push_back(
        number(marker, "hint: at one size on the screen", 1, 0.001, "its scale on the stage", [](Probe& probe) {
            auto& hint = probe.get("waveHint");
            // The points (1, 0) and (0, 0) of the hint are mapped to the stage; the distance
            // between them in x is the scale that all its ancestors give it together. It stays 1
            // only if the hint undoes the zoom of the map it hangs on.
            return hint.localToGlobal({1, 0}).x - hint.localToGlobal({}).x;
        }));
    rows.push_back(number(marker, "hint: 15 from the marker, towards the middle", 0, 0.6,
                          "the distance of its corner from where the quadrant rule puts it",
                          [](Probe& probe) { return offQuadrant(probe); }));
    rows.push_back(number(marker, "pulse while armed", 0, 1e-9, "how much its widget's scale changes in half a second",
                          [](Probe& probe) {
                              // At 1.6 swells a second half a second is 0.8 of a swell, so a
                              // marker that still pulsed would as a rule have another scale by
                              // then. An armed marker has to stand still, hence the tolerance of
                              // 1e-9.
                              const double before = probe.get("forceWave0").scaleX();
                              probe.wait(0.5);
                              return std::abs(probe.get("forceWave0").scaleX() - before);
                          }));
    const std::string buttons = "pause and speed panel";
    rows.push_back(
        text(buttons, "play symbol after a forced wave", "pause", "the symbol of \"btnplay/symbol\"", [](Probe& probe) {
            // One click is enough here, because the tap in open was the first of the two. Forcing
            // the wave also starts the paused battle, which the symbol shows by changing to
            // \"pause\".
            probe.game.click(centreOf(probe, "forceWave0"));
            return symbolOf(probe, "btnplay/symbol");
        }));
    rows.push_back(
        number(marker, "fade-out after the forced wave", 0.5, 0.02, "from the second tap until the marker has gone",
               [](Probe& probe) { return 1.0 / 60 + secondsUntil(probe, [&] { return !probe.has("forceWave0"); }); }));
    rows.push_back(
        textRow("info panel", "wave counter once the first of two waves has come", "wavePanel/waveCount", "1/2"));
    return scene;
}

// Launched by category and not with a level text, so these rows read the first survival level as
// the game ships it. Its own money, lives and markers are expected, not those of the small battle.
Scene survivalClock() {
    Scene scene{.name = "a survival level's clock", .open = [](Probe& probe) {
                    progress::initialGamestate request;
                    request.type = levels::Category::Challenge;
                    probe.game.launch(request);
                    probe.wait(0.5);
                }};
    scene.followsSize = true;
    auto& rows = scene.rows;
    const std::string info = "info panel";
    // Makes one of four measures from two switches. Sizes are returned as they are; places are
    // moved to a screen of 800 x 500, so the expected numbers hold on every size of screen.
    const auto corner = [](bool horizontal, bool size) {
        return [=](Probe& probe) {
            const Rect box = probe.stageBox("timerPanel/background");
            if (size)
                return horizontal ? box.width : box.height;
            return horizontal ? box.x - data::fillWidth() + 800 : box.y - data::fillHeight() + 500;
        };
    };
    // 800 - 80 + 5 = 725 for a clock 80 wide: its last 5 lie beyond the right edge. The next row
    // does the same downwards with 500 - 30 + 5 = 475.
    rows.push_back(number(info, "clock: x, 5 past the corner", 800 - 80 + 5, 0.01,
                          "the left of its background on the stage, for a fill width of 800", corner(true, false)));
    rows.push_back(number(info, "clock: y, 5 past the corner", 500 - 30 + 5, 0.01,
                          "the top of its background on the stage, for a fill height of 500", corner(false, false)));
    rows.push_back(number(info, "clock: width", 80, 0.01, "the width of its background", corner(true, true)));
    rows.push_back(number(info, "clock: height", 30, 0.01, "the height of its background", corner(false, true)));
    rows.push_back(textRow(info, "clock before play", "timerPanel/timer", "00:00:00"));
    addStyle(rows, info, "clock", "timerPanel/timer", "domyouji-bmp", 12, 0xFFFFFF);
    rows.push_back(number(info, "no wave counter", 0, 0, "1 when \"wavePanel\" is shown",
                          [](Probe& probe) { return probe.has("wavePanel") ? 1.0 : 0.0; }));
    // The first survival level starts with 1500 in hand and the level file's 20 lives, and has one marker a wave.
    const std::string survival = "survival levels";
    rows.push_back(textRow(survival, "first level: money at the start", "moneyPanel/money", "1500"));
    rows.push_back(textRow(survival, "first level: lives at the start", "moneyPanel/lives", "20"));
    rows.push_back(number(survival, "first level: force-wave markers of the first wave", 1, 0,
                          "the markers on the map in the opening pause",
                          [](Probe& probe) { return markerCount(probe); }));
    rows.push_back(text(survival, "first level: the marker's hint, the same in every language", "Go!",
                        "the text of \"waveHint/desc\" while the pointer rests on the marker", [](Probe& probe) {
                            // The place to return to is taken before the pointer moves. Resting on
                            // the marker shows the hint; leaving it afterwards keeps the later
                            // rows free of it.
                            const Point away = probe.game.get("moneyPanel").localToGlobal({});
                            probe.game.moveTo(centreOf(probe, "forceWave0"));
                            probe.wait(0.1);
                            const std::string hint = probe.text("waveHint/desc");
                            probe.game.moveTo(away);
                            return hint;
                        }));
    rows.push_back(number(info, "clock in play: the world's whole seconds", 0, 0,
                          "after 65 s of play, the seconds shown as hours, minutes and seconds, less the world's "
                          "elapsed time cut to whole seconds",
                          [](Probe& probe) {
                              probe.game.click("btnplay");
                              probe.wait(65);
                              const std::string shown = probe.text("timerPanel/timer");
                              // The text has the fixed form 00:00:00, so hours, minutes and
                              // seconds start at 0, 3 and 6. \"00:01:05\" gives 65.
                              const int seconds = std::stoi(shown.substr(0, 2)) * 3600 +
                                                  std::stoi(shown.substr(3, 2)) * 60 + std::stoi(shown.substr(6, 2));
                              // The world's time is cut and not rounded, like the clock: at 65.98
                              // s both must say 65. Comparing with the world and not with 65
                              // allows for the frames that the click has taken.
                              return seconds - std::trunc(support::GameHarness::game().world().elapsed());
                          }));
    return scene;
}

/// The second survival level: four markers a wave, and a unit of item 110 on each of its 8 locations at the start,
/// bought out of its 4000 at 75 each.
Scene secondSurvivalLevel() {
    // Level numbers count from 0, so 1 is the second level. The purchase of the units is part of
    // the start, and a second is left for their labels to appear.
    Scene scene{.name = "the second survival level at its start", .open = [](Probe& probe) {
                    progress::initialGamestate request;
                    request.type = levels::Category::Challenge;
                    request.levelnumber = 1;
                    probe.game.launch(request);
                    probe.wait(1);
                }};
    scene.input = Scene::Input::Touch;
    auto& rows = scene.rows;
    const std::string survival = "survival levels";
    rows.push_back(textRow(survival, "second level: money once its units are bought", "moneyPanel/money",
                           std::to_string(4000 - 75 * 8)));
    rows.push_back(textRow(survival, "second level: lives at the start", "moneyPanel/lives", "20"));
    rows.push_back(text(survival, "second level: a unit of item 110 on every location", "L110 x 8",
                        "the pictures that the labels of the 8 locations show", [](Probe& probe) {
                            int shown = 0;
                            for (int location = 0; location < 8; ++location) {
                                const std::string icon = fmt::format("label{}/body/icon", location);
                                // has is asked first, so a location without a label counts as 0
                                // and the rest of the loop still runs. The row then reports how
                                // many of the 8 were right.
                                shown += probe.has(icon) &&
                                                 probe.get<display::Image>(icon).texture() == media::uiTexture("L110")
                                             ? 1
                                             : 0;
                            }
                            return fmt::format("L110 x {}", shown);
                        }));
    rows.push_back(number(survival, "second level: force-wave markers of the first wave", 4, 0,
                          "the markers on the map in the opening pause",
                          [](Probe& probe) { return markerCount(probe); }));
    for (int marker = 0; marker < 4; ++marker)
        rows.push_back(text(survival, fmt::format("second level: hint of marker {}", marker + 1), "Go!",
                            "the text of \"waveHint/desc\" after a first tap on the marker", [=](Probe& probe) {
                                // Each row taps another marker for the first time. That must show
                                // the hint and must not force the wave, although a different
                                // marker was tapped just before.
                                probe.game.click(centreOf(probe, fmt::format("forceWave{}", marker)));
                                probe.wait(0.1);
                                return probe.text("waveHint/desc");
                            }));
    rows.push_back(number(
        survival, "second level: the first marker tapped again shows its hint, not forcing the wave", 1, 0,
        "1 when a hint shows and the battle still waits, after a tap on marker 1", [](Probe& probe) {
            // Marker 1 has been tapped once already, but marker 4 was tapped after it. The arming
            // must have gone with that, as a preview does in the ring menu when another item is
            // tapped; otherwise this would count as a second tap and start the battle.
            probe.game.click(centreOf(probe, "forceWave0"));
            probe.wait(0.1);
            return probe.game.shows("waveHint") && support::GameHarness::game().state().get() == game::State::Pause
                       ? 1.0
                       : 0.0;
        }));
    return scene;
}

/// The first level, played as its tutorial says, up to the box that explains the force-wave markers. Gives the
/// time at which the box was first seen, a quarter of a second after it was made at most.
double playTutorialToTheMarkerHint(Probe& probe) {
    // Plays on a touch or a mouse and does whatever the tutorial asks for next: it passes screens
    // with a button, puts a unit on the second location and presses play. One request is answered
    // per turn of the loop, then a quarter of a second goes by. When 120 s of such turns bring no
    // box, it returns without an error and the caller's rows fail to find it.
    progress::initialGamestate request;
    probe.game.launch(request);
    for (double seconds = 0; seconds < 120 && !probe.game.shows("tooltipForceWave"); seconds += 0.25) {
        if (probe.game.shows("NextButton")) {
            probe.wait(1);
            probe.game.tap("NextButton");
        } else if (probe.game.shows("TutorialDeploy2")) {
            probe.game.tap("marker1");
            probe.game.tap("item100");
            // The first tap on an item only previews it on a touch screen, so the purchase needs
            // another.
            if (probe.variant.touch)
                probe.game.tap("item100");
        } else if (probe.game.shows("TutorialPlay")) {
            probe.game.tap("btnplay");
        }
        probe.wait(0.25);
    }
    // Noted before the extra half second, so that forceWaveTimeout counts from the first sight of
    // the box and not from the end of this wait.
    const double seen = now();
    probe.wait(0.5);
    return seen;
}

/// The world time at which each step of the first level's tutorial was first seen, and the first units of its waves.
struct TutorialCourse {
    /// By wave number; 0 while none has come.
    std::array<double, 7> firstUnit{};
    // World time at which the markers of the second wave were first seen, 0 until then. The
    // force-wave explanation and the third deploy hint are measured from it.
    double secondWaveDeclared = 0;
    // Name of a step to the world time of its first sight; a step that has not come has no entry.
    // The transparent comparison lets it be searched by a plain character string.
    std::map<std::string, double, std::less<>> seen;
    /// The opacity of the strike buttons' icons when the welcome and the health screens were first seen.
    std::pair<double, double> iconsAtWelcome, iconsAtHealth;
    // Becomes true when the presentation of new units is met on any frame looked at, and stays
    // true.
    bool presentation = false;
};

// The screens and hints that the watcher looks for. A step that is not listed here is never
// recorded, and a row of tutorialCourse on it would report that it never came.
constexpr std::array TUTORIAL_STEPS{"TutorialWelcome", "tooltipForceWave", "TutorialDeploy3", "TutorialRecon",
                                    "TutorialDeploy1", "TutorialHelper2",  "TutorialHelper1", "TutorialHealth"};

/// Plays the first level as its screens ask, looking at every frame, until the health screen has come.
void watchTutorial(Probe& probe, TutorialCourse& course) {
    // Two things alternate: short stretches of play in which look records what appears, and
    // answers to what the tutorial asks. The tutorial's moments are compared to about a frame, so
    // time is passed through step here and not through the probe's plain waits, in which nothing
    // would be recorded.
    auto& game = probe.game;
    game.launch(progress::initialGamestate{});
    auto& battle = support::GameHarness::game();
    // The attackers of the previous look. The pointers serve only to tell units apart and are not
    // followed, so it does no harm if a unit has since been removed.
    std::set<const world::Unit*> before;
    // Remembers the marker of the first wave, so that it is not taken for one of the second while
    // it fades out.
    display::Ref<display::DisplayObject> firstMarker;
    const auto icons = [&] { return std::pair{probe.alpha("buttonHelicopter/icon"), probe.alpha("buttonBomb/icon")}; };
    const auto look = [&] {
        // World time and not the scheduler's clock: it is the time that the tutorial's steps are
        // expected to keep, and it does not include the pauses that the screens bring.
        const double elapsed = battle.world().elapsed();
        for (const char* step : TUTORIAL_STEPS)
            if (!course.seen.contains(step) && game.shows(step)) {
                // Written once, on the first frame that shows the step. The icons are taken on the
                // same frame, because later screens switch the strikes on and the earlier state
                // could not be read afterwards.
                course.seen[step] = elapsed;
                if (std::string_view(step) == "TutorialWelcome")
                    course.iconsAtWelcome = icons();
                if (std::string_view(step) == "TutorialHealth")
                    course.iconsAtHealth = icons();
            }
        course.presentation = course.presentation || game.find("towerPresentation") != nullptr;
        const std::string counter = probe.text("wavePanel/waveCount");
        // The figure before the stroke is the number of the wave in play: \"3/7\" gives 3.
        const auto wave = static_cast<std::size_t>(std::stoi(counter.substr(0, counter.find('/'))));
        std::set<const world::Unit*> now;
        for (const auto& unit : battle.world().getUnits())
            if (unit->side() == world::Side::Attacker) {
                now.insert(unit.get());
                // A new attacker is one that was not there at the last look. It is credited to the
                // wave that the panel shows, and only the first of each wave is kept. The size is
                // checked before at, so waves beyond the array are passed over without an
                // exception.
                if (!before.contains(unit.get()) && wave < course.firstUnit.size() && course.firstUnit.at(wave) == 0)
                    course.firstUnit.at(wave) = elapsed;
            }
        // Has to be replaced on every look: if it were left alone, units would go on counting as
        // new in later waves.
        before = std::move(now);
        // The second wave's markers, not the first wave's fading out.
        auto* marker = game.find("forceWave0");
        // Until the first attacker of wave 1 is seen, whatever marker is there belongs to the
        // first wave. After that, a marker that is another object, or any marker once the
        // remembered one is gone, announces the second wave, and the time is kept once.
        if (course.firstUnit[1] == 0)
            firstMarker = marker;
        else if (course.secondWaveDeclared == 0 && marker != nullptr && (!firstMarker || firstMarker.get() != marker))
            course.secondWaveDeclared = elapsed;
    };
    const auto step = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            game.step();
            look();
        }
    };
    // Opens the menu of an empty location through its marker and buys item 100, with half a second
    // of watched play after each click.
    const auto deploy = [&](std::size_t location) {
        game.click(centreOf(probe, fmt::format("marker{}", location)));
        step(30);
        game.click(centreOf(probe, "item100"));
        step(30);
    };
    // Set once the deploy lesson for the first location has come, the last of the three. Building
    // earlier on the other locations would take away what the lessons ask for.
    bool reinforcing = false;
    // A bound, so that a tutorial that hangs ends in an error: 3600 turns of 15 frames are 900 s
    // of play, apart from the frames that the answers take.
    for (int turn = 0; turn < 4 * 900 && !course.seen.contains("TutorialHealth"); ++turn) {
        step(15);
        if (game.shows("NextButton")) {
            // The screen is left to stand for three quarters of a second before its button is
            // tapped. continue then starts a new turn, as the tap may have brought up the next
            // screen.
            step(45);
            game.tap("NextButton");
            continue;
        }
        for (const std::size_t location : {0, 1, 2})
            if (game.shows(fmt::format("TutorialDeploy{}", location + 1))) {
                reinforcing = reinforcing || location == 0;
                deploy(location);
            }
        if (game.shows("TutorialPlay")) {
            game.click("btnplay");
            continue;
        }
        // Once the lessons on deploying are done, riflemen on the empty locations hold the level.
        if (!reinforcing || battle.state().isBlocked() || battle.world().cache() < 100)
            continue;
        for (std::size_t location = 0; location < battle.world().getLocations().size(); ++location)
            if (game.shows(fmt::format("marker{}", location))) {
                // The battle is paused for the purchase and set going again after it, so buying
                // uses up none of the time in which the attackers advance. A screen may come up on
                // the frame of the click itself, so the block is checked again. break leaves it at
                // one location a turn.
                game.click("btnplay");
                if (!battle.state().isBlocked())
                    deploy(location);
                game.click("btnplay");
                break;
            }
    }
    // Without the last screen the recorded course is incomplete, and rows would fail one by one
    // for a common cause. A single error instead lists the steps seen with their times, the wave
    // and the lives reached and the first units of waves 1 to 5.
    if (!course.seen.contains("TutorialHealth")) {
        std::string seen;
        for (const auto& [name, at] : course.seen)
            seen += fmt::format(" {}@{:.2f}", name, at);
        throw base::Error("The health screen never came:{} waves {} lives {} units {} {} {} {} {}", seen,
                          probe.text("wavePanel/waveCount"), probe.text("moneyPanel/lives"), course.firstUnit[1],
                          course.firstUnit[2], course.firstUnit[3], course.firstUnit[4], course.firstUnit[5]);
    }
}

Scene tutorialCourse() {
    // The whole level is played once in open, and the rows only do sums on the record. It is
    // emptied at the start of open, so a scene opened again does not mix two runs.
    auto course = std::make_shared<TutorialCourse>();
    Scene scene{.name = "the first level's tutorial, step by step", .open = [course](Probe& probe) {
                    *course = {};
                    watchTutorial(probe, *course);
                }};
    const std::string subject = "tutorial level";
    // Each step against the moment that it follows, in seconds of world time; a frame is a sixtieth of one.
    const auto after = [course](const char* step, std::function<double(const TutorialCourse&)> from) {
        return [=](Probe&) {
            if (!course->seen.contains(step))
                throw base::Error("\"{}\" never came", step);
            return course->seen.at(step) - from(*course);
        };
    };
    // The two kinds of reference moment. Both are read when the row is measured; at building time
    // the record is still empty.
    const auto declared = [](const TutorialCourse& seen) { return seen.secondWaveDeclared; };
    const auto firstOf = [](std::size_t wave) {
        return [wave](const TutorialCourse& seen) { return seen.firstUnit.at(wave); };
    };
    auto& rows = scene.rows;
    // One and a half frames, 0.025 s: a step may be noticed a frame late, and so may the moment it
    // is measured from.
    constexpr double FRAME = 1.5 / 60;
    rows.push_back(number(subject, "welcome screens at the first frame", 0, FRAME, "its world time when first seen",
                          after("TutorialWelcome", [](const TutorialCourse&) { return 0.0; })));
    rows.push_back(number(subject, "no presentation of new units, though the level file lists three", 0, 0,
                          "1 when \"towerPresentation\" was seen",
                          [course](Probe&) { return course->presentation ? 1.0 : 0.0; }));
    rows.push_back(alphaRow(subject, "air strike switched off at the start", "buttonHelicopter/icon", 0.4));
    // The recorded opacity replaces the reading. When the rows run, the game stands at the health
    // screen and both strikes have long been switched on, so a live reading would give 1.
    rows.back().measure = [course](Probe&) -> Value { return course->iconsAtWelcome.first; };
    rows.push_back(alphaRow(subject, "artillery switched off at the start", "buttonBomb/icon", 0.4));
    rows.back().measure = [course](Probe&) -> Value { return course->iconsAtWelcome.second; };
    rows.push_back(number(subject, "force-wave explanation: 1 s after the second wave is announced", 1, FRAME,
                          "its world time when first seen less that of the second wave's markers",
                          after("tooltipForceWave", declared)));
    rows.push_back(number(subject, "deploy hint over the third location: 5 s after the second wave is announced", 5,
                          FRAME, "its world time when first seen less that of the second wave's markers",
                          after("TutorialDeploy3", declared)));
    rows.push_back(number(subject, "recon screen: at the first unit of wave 3", 0, FRAME,
                          "its world time when first seen less that of the wave's first unit",
                          after("TutorialRecon", firstOf(3))));
    rows.push_back(number(subject, "deploy hint over the first location: 1 s after the first unit of wave 3", 1, FRAME,
                          "its world time when first seen less that of the wave's first unit",
                          after("TutorialDeploy1", firstOf(3))));
    rows.push_back(number(subject, "artillery screen: 2 s after the first unit of wave 4", 2, FRAME,
                          "its world time when first seen less that of the wave's first unit",
                          after("TutorialHelper2", firstOf(4))));
    rows.push_back(number(subject, "air-strike screen: 2 s after the first unit of wave 5", 2, FRAME,
                          "its world time when first seen less that of the wave's first unit",
                          after("TutorialHelper1", firstOf(5))));
    rows.push_back(number(subject, "health screen: 23 s after the first unit of wave 5", 23, FRAME,
                          "its world time when first seen less that of the wave's first unit",
                          after("TutorialHealth", firstOf(5))));
    rows.push_back(alphaRow(subject, "air strike switched on by its screen", "buttonHelicopter/icon", 1));
    rows.back().measure = [course](Probe&) -> Value { return course->iconsAtHealth.first; };
    rows.push_back(alphaRow(subject, "artillery switched on by its screen", "buttonBomb/icon", 1));
    rows.back().measure = [course](Probe&) -> Value { return course->iconsAtHealth.second; };
    return scene;
}

Scene forceWaveExplanation(const Variant& variant) {
    // The moment of first sight is of no use here and is dropped; forceWaveTimeout uses the same
    // route for it.
    Scene scene{.name = "the tutorial's explanation of the force-wave markers",
                .open = [](Probe& probe) { (void)playTutorialToTheMarkerHint(probe); }};
    auto& rows = scene.rows;
    const std::string box = "force-wave explanation";
    const std::string desc = "tooltipForceWave/fwbuttondesc";
    rows.push_back(
        number(box, "text: x", 3, 0.01, "its position in the box", [=](Probe& probe) { return probe.get(desc).x(); }));
    rows.push_back(
        number(box, "text: y", 3, 0.01, "its position in the box", [=](Probe& probe) { return probe.get(desc).y(); }));
    rows.push_back(number(box, "text: width", 180, 0.01, "its width",
                          [=](Probe& probe) { return probe.get(desc).bounds().width; }));
    rows.push_back(
        number(box, "text: 3 higher than its lines", 3, 0.01, "its height less its text's", [=](Probe& probe) {
            auto& text = field(probe, desc);
            return text.bounds().height - text.textHeight();
        }));
    rows.push_back(number(box, "text: lines as the text breaks them", 1, 0,
                          "1 when it shows as many lines as its text has breaks, plus one", [=](Probe& probe) {
                              auto& text = field(probe, desc);
                              // Equal counts mean that the field wraps nothing by itself. Either
                              // language has five breaks, so six lines are expected; one line too
                              // long for the 180 of width would add a seventh.
                              return text.numLines() == std::ranges::count(text.text(), '\n') + 1 ? 1.0 : 0.0;
                          }));
    addStyle(rows, box, "text", desc, "Play", 11, 0xFFFFFF);
    rows.push_back(textRow(box, "text", desc,
                           variant.russian()
                               ? "Метка показывает, откуда\nпридёт следующая волна.\nНаведите на неё или "
                                 "коснитесь,\nчтобы узнать её состав.\nНажмите ещё раз, чтобы вызвать\n"
                                 "волну раньше и получить премию."
                               : "This marker shows where\nthe next wave will come from.\nPoint at it, or "
                                 "tap it once,\nto see who is coming.\nPress it again to call the\nwave "
                                 "early and earn a bonus."));
    const auto background = [](Probe& probe) { return probe.box("tooltipForceWave/background", "tooltipForceWave"); };
    rows.push_back(number(box, "background: at the origin", 0, 0.01, "the distance of its corner from the box's",
                          [=](Probe& probe) {
                              const Rect drawn = background(probe);
                              return std::hypot(drawn.x, drawn.y);
                          }));
    rows.push_back(number(box, "background: 10 wider than the text", 10, 0.01, "its width less the text's",
                          [=](Probe& probe) { return background(probe).width - probe.get(desc).bounds().width; }));
    rows.push_back(
        number(box, "background: 5 higher than the text", 5, 0.01, "its height less the text's, cut to a whole number",
               [=](Probe& probe) { return background(probe).height - std::trunc(probe.get(desc).bounds().height); }));
    // 0x0E101A at 0.8, then the pattern "bg2x2", which lays nothing on every other line.
    rows.push_back(paintRow(box, "background: fill 0xCC0E101A, at a clear line of its pattern",
                            "tooltipForceWave/background", {20.5, 11.5}, 0xCC0E101A, 1));
    // Corners rounded by 5: the arc about (5, 5) passes 4.3 from (2.5, 1.5) and 5.7 from (0.5, 1.5).
    rows.push_back(paintRow(box, "background: its corner rounded by 5, inside the arc", "tooltipForceWave/background",
                            {2.5, 1.5}, 0xCC0E101A, 1));
    rows.push_back(paintRow(box, "background: its corner rounded by 5, outside the arc", "tooltipForceWave/background",
                            {0.5, 1.5}, 0x00000000, 1));
    rows.push_back(number(box, "hand cursor", 1, 0, "1 when the box shows a hand cursor",
                          [](Probe& probe) { return probe.get("tooltipForceWave").useHandCursor() ? 1.0 : 0.0; }));
    rows.push_back(number(box, "gone after a click", 0, 0, "1 when \"tooltipForceWave\" is shown", [](Probe& probe) {
        // The click removes the box, so this row has to be the last of the scene.
        probe.game.click("tooltipForceWave");
        return probe.has("tooltipForceWave") ? 1.0 : 0.0;
    }));
    return scene;
}

Scene forceWaveTimeout() {
    // Filled in open with the time of the first sight. That may lie up to a quarter of a second
    // after the box was made, since the loop looks four times a second, which is why 10 s are
    // expected with a tolerance of 0.3.
    auto seen = std::make_shared<double>(0);
    Scene scene{.name = "the force-wave explanation left alone",
                .open = [seen](Probe& probe) { *seen = playTutorialToTheMarkerHint(probe); }};
    scene.rows.push_back(number("force-wave explanation", "gone 10 s after it was made", 10, 0.3,
                                "from the frame it was first seen until \"tooltipForceWave\" has gone",
                                [seen](Probe& probe) {
                                    // The limit of 12 s is safely above the 9.5 s that are left
                                    // after the half second already waited, and a box that stays
                                    // ends in an error that says so.
                                    if (!probe.game.runUntil([&] { return !probe.has("tooltipForceWave"); }, 12))
                                        throw base::Error("The explanation stays");
                                    return now() - *seen;
                                }));
    return scene;
}

Scene bonusLabel() {
    // The label is held by reference and not searched for by name, as another kill may bring a
    // second label of the same name. The reference turns empty when its object has gone, which the
    // last row uses.
    auto label = std::make_shared<display::Ref<display::TextField>>();
    auto born = std::make_shared<double>(0);
    auto offset = std::make_shared<Point>();
    Scene scene{.name = "a kill's bonus label", .open = [label, born, offset](Probe& probe) {
                    launch(probe, richBattle());
                    // Two riflemen, so that an attacker is killed before long. The battle starts
                    // only after both are in place.
                    for (const int location : {0, 1}) {
                        openMenu(probe, location);
                        confirm(probe, "item100");
                        probe.wait(0.5);
                    }
                    probe.game.click("btnplay");
                    // The attackers alive a frame before the label: the one among them that died brought it.
                    std::vector<std::shared_ptr<world::Unit>> alive;
                    const auto& world = support::GameHarness::game().world();
                    if (!probe.game.runUntil(
                            [&] {
                                // The label is looked for before the list is renewed, so when it
                                // appears the list still holds the attackers of the frame before.
                                // The shared pointers keep those units in existence even if the
                                // world has dropped the dead one.
                                if (probe.game.find("bonusLabel") != nullptr)
                                    return true;
                                alive.clear();
                                for (const auto& unit : world.getUnits())
                                    if (unit->side() == world::Side::Attacker && unit->isLive())
                                        alive.push_back(unit);
                                return false;
                            },
                            90))
                        throw base::Error("No kill brought a bonus");
                    *label = probe.game.get<display::TextField>("bonusLabel");
                    *born = now();
                    // The one that was alive a frame ago and is not now. If two fell on the same
                    // frame, the first in the world's order is taken.
                    const auto victim = std::ranges::find_if(alive, [](const auto& unit) { return !unit->isLive(); });
                    if (victim == alive.end())
                        throw base::Error("No attacker died for the bonus");
                    // A kill at (312.7, 140.2) on the map is cut to (312, 140); a label at (297,
                    // 120) then lies at (-15, -20) from it. The offset is taken now because the
                    // label begins to rise at once.
                    const Point base = view::Projection::toMap((*victim)->position());
                    *offset = {(*label)->x() - std::trunc(base.x), (*label)->y() - std::trunc(base.y)};
                }};
    auto& rows = scene.rows;
    const std::string bonus = "bonus labels";
    // Every access goes through this check, so a label that has vanished too early is named as the
    // cause and an empty reference is not followed.
    const auto shown = [label](Probe&) -> display::TextField& {
        if (!*label)
            throw base::Error("The label has gone");
        return **label;
    };
    rows.push_back(text(bonus, "font", "eurostile-bmp", "the font of the first label",
                        [=](Probe& probe) { return shown(probe).format().font; }));
    rows.push_back(
        number(bonus, "size", 12, 0, "its letter size", [=](Probe& probe) { return shown(probe).format().size; }));
    rows.push_back(color(bonus, "colour", 0xFFEDF5FF, 0, "its colour",
                         [=](Probe& probe) { return Argb{0xFF000000U | shown(probe).format().color}; }));
    rows.push_back(
        number(bonus, "box: width", 30, 0.01, "its width", [=](Probe& probe) { return shown(probe).bounds().width; }));
    rows.push_back(number(bonus, "box: x, half its width left of the kill", -15, 0.01,
                          "its x as it appears less the killed unit's x on the map, cut to a whole number",
                          [offset](Probe&) { return offset->x; }));
    rows.push_back(number(bonus, "box: y, its height above the kill", -20, 0.01,
                          "its y as it appears less the killed unit's y on the map, cut to a whole number",
                          [offset](Probe&) { return offset->y; }));
    rows.push_back(number(bonus, "box: height", 20, 0.01, "its height",
                          [=](Probe& probe) { return shown(probe).bounds().height; }));
    const auto at = [=](double seconds, bool opacity) {
        return [=](Probe& probe) {
            // A static inside the lambda, so all measures made by at share it. The row for 0 s
            // sets it, and the row on the rise reads it; the order of the rows below keeps the
            // first before the second.
            static double startY = 0;
            if (seconds == 0)
                startY = shown(probe).y();
            // Waits only for what is missing up to the given age of the label. When that age is
            // already reached, as in the second of the two rows at 0.52 s, the difference is not
            // positive and nothing is waited.
            probe.wait(std::max(0.0, seconds - (now() - *born)));
            return opacity ? shown(probe).alpha() : startY - shown(probe).y();
        };
    };
    rows.push_back(number(bonus, "opacity at first", 1, 0, "its opacity as it appears", at(0, true)));
    rows.push_back(number(bonus, "opacity at 0.3 s", 0.75, 0, "its opacity", at(0.3, true)));
    rows.push_back(number(bonus, "opacity at 0.5 s", 0.5, 0, "its opacity", at(0.52, true)));
    rows.push_back(number(bonus, "rise at 0.5 s", 15, 1, "how far it has risen", at(0.52, false)));
    rows.push_back(number(bonus, "opacity at 0.8 s", 0.25, 0, "its opacity", at(0.8, true)));
    rows.push_back(number(bonus, "gone after 1 s", 0, 0, "1 while the first label is still there", [=](Probe& probe) {
        // The last look was at 0.8 s, so this one is at 1.05 s, just after the label should have
        // gone.
        probe.wait(0.25);
        return *label ? 1.0 : 0.0;
    }));
    return scene;
}

Scene menuMotion() {
    auto since = std::make_shared<double>(0);
    Scene scene{.name = "a ring menu opening and closing", .open = openRingMenu("location0", since)};
    scene.input = Scene::Input::Both;
    auto& rows = scene.rows;
    const std::string menu = "ring menu";
    // Wraps a condition into a measure that gives the time since the tap. The condition takes the
    // probe, because it is needed only when the row is measured.
    const auto until = [since](std::function<bool(Probe&)> done) {
        return [since, done](Probe& probe) {
            (void)secondsUntil(probe, [&] { return done(probe); });
            return now() - *since;
        };
    };
    rows.push_back(alphaRow(menu, "cells: transparent at first", "locationMenu/position4", 0));
    rows.push_back(number(menu, "cells: in the middle at first", 0, 0.01,
                          "the distance of cell 4 from the menu's origin", [](Probe& probe) {
                              const Point at = probe.get("locationMenu/position4").position();
                              return std::hypot(at.x, at.y);
                          }));
    rows.push_back(number(menu, "close item: grown and turned", 0.2, 0.02,
                          "from the tap until \"itemClose\" has its full size",
                          until([](Probe& probe) { return probe.get("itemClose").scaleX() == 1; })));
    rows.push_back(number(menu, "cells: in place after their 0.1 s delay", 0.3, 0.02,
                          "from the tap until cell 4 stands 50 above the middle", until([](Probe& probe) {
                              // 0.1 s of delay and 0.2 s of movement. The ease overshoots and
                              // passes the final place before it comes to rest there, so the place
                              // is compared to within 1e-9 and the full opacity is required as
                              // well.
                              return std::abs(probe.get("locationMenu/position4").y() + 50) < 1e-9 &&
                                     probe.alpha("locationMenu/position4") == 1;
                          })));
    rows.push_back(number(menu, "price tags: in place after their 0.15 s delay", 0.35, 0.02,
                          "from the tap until the tag of item 200 stands 39 above the item",
                          until([](Probe& probe) { return std::abs(probe.get("item200/tag").y() + 39) < 1e-9; })));
    rows.push_back(number(menu, "closing: gone after 0.1 s and 0.3 s", 0.4, 0.02,
                          "from a tap on the close item until the menu has gone", [since](Probe& probe) {
                              // The shared moment is set anew for the closing: 0.1 s of delay and
                              // 0.3 s of shrinking give 0.4 s. The tap has again played one frame
                              // by the time the clock is read.
                              probe.game.click(centreOf(probe, "itemClose"));
                              *since = now() - 1.0 / 60;
                              (void)secondsUntil(probe, [&] { return probe.game.find("locationMenu") == nullptr; });
                              return now() - *since;
                          }));
    return scene;
}

Point layerPlace() {
    // The origin of the menu layer, which moves with the map, serves as the mark by which
    // scrolling is seen.
    return support::GameHarness::game().gpuMenuLayer().localToGlobal({});
}

/// How far the map moves under a press with this many moves.
double scrollBy(Probe& probe, Point from, int moves) {
    // The press goes 60 to the right in the given number of moves, so the way stays the same while
    // the moves are varied. What comes back is the distance in any direction, and it needs a map
    // zoomed in far enough to scroll.
    const Point before = layerPlace();
    probe.game.drag(from, from + Point{60, 0}, moves);
    probe.wait(0.1);
    const Point after = layerPlace();
    return std::hypot(after.x - before.x, after.y - before.y);
}

// Zoomed to 2, so there is something to scroll. The first rows leave no menu behind; from the row
// that taps location 0 on, the same ring menu is opened, dragged beside and finally closed, and
// those rows belong together in that order.
Scene mapInput() {
    Scene scene{.name = "presses on a zoomed map", .open = [](Probe& probe) {
                    launch(probe, richBattle());
                    probe.game.zoom({400, 250}, 2);
                    probe.wait(1);
                }};
    scene.input = Scene::Input::Both;
    auto& rows = scene.rows;
    const std::string input = "map input";
    constexpr Point GROUND{560, 420};
    rows.push_back(number(input, "a press with two moves is a tap", 0, 1e-9, "how far the map moved",
                          [=](Probe& probe) { return scrollBy(probe, GROUND, 2); }));
    rows.push_back(number(input, "the third move makes a drag", 1, 0, "1 when the map moved",
                          [=](Probe& probe) { return scrollBy(probe, GROUND, 3) > 1 ? 1.0 : 0.0; }));
    for (const char* panel : {"moneyPanel", "wavePanel", "panelHelpers", "panelManageGame"})
        rows.push_back(number(input, fmt::format("a drag that starts on \"{}\"", panel), 0, 1e-9,
                              "how far the map moved", [panel](Probe& probe) {
                                  const Rect box = probe.stageBox(panel);
                                  // Starts in the middle of the panel's width and 3 below its top.
                                  // Five moves would scroll the map if the press reached it, so a
                                  // distance of 0 shows that the panel keeps the press to itself.
                                  return scrollBy(probe, {box.x + box.width / 2, box.y + 3}, 5);
                              }));
    rows.push_back(number(input, "a drag that starts on a label opens no menu", 0, 0,
                          "1 when a ring menu is shown after the drag", [](Probe& probe) {
                              (void)scrollBy(probe, centreOf(probe, "location0"), 5);
                              // The half second would be enough for a ring menu to open. The press
                              // began on the location, but having become a drag it must not count
                              // as a tap when it is released.
                              probe.wait(0.5);
                              return probe.has("locationMenu") ? 1.0 : 0.0;
                          }));
    rows.push_back(
        number(input, "no drag while a ring menu is open", 0, 1e-9, "how far the map moved", [=](Probe& probe) {
            probe.game.click(centreOf(probe, "location0"));
            probe.wait(0.5);
            // The same drag from the same ground that would scroll the map without a menu. It ends
            // with a release on the map, and the next row checks that this release is not taken
            // for the tap that closes the menu.
            return scrollBy(probe, GROUND, 5);
        }));
    rows.push_back(number(input, "the release of that drag leaves the menu open", 1, 0, "1 when the ring menu is shown",
                          [](Probe& probe) {
                              probe.wait(0.5);
                              return probe.has("locationMenu") ? 1.0 : 0.0;
                          }));
    rows.push_back(
        number(input, "a tap on the map closes it", 0, 0, "1 when the ring menu is shown", [=](Probe& probe) {
            probe.game.click(GROUND);
            probe.wait(0.5);
            return probe.has("locationMenu") ? 1.0 : 0.0;
        }));
    return scene;
}

/// The marker's distance from home, in the units of its layer.
double awayFromHome(Probe& probe) {
    // Home is written out here as (-40, 0, 0) in the world, so the helper fits only a level whose
    // first marker belongs there. Place and home are both in the layer's units, which makes the
    // distance independent of the zoom.
    const Point home = view::View::transform3DToScreen({-40, 0, 0});
    const Point place = probe.get("forceWave0").parent()->position();
    return std::hypot(place.x - home.x, place.y - home.y);
}

Scene markerAtTheEdge() {
    // Zooming in on a point at the right moves the left end of the road off the screen. The marker
    // then has to wait at the edge, away from home, and the rows measure what that does to it. The
    // last row zooms out again and must stay last.
    Scene scene{.name = "a force-wave marker whose road is out of sight", .open = [](Probe& probe) {
                    launch(probe, richBattle());
                    probe.game.zoom({700, 250}, 2);
                    probe.wait(1);
                }};
    auto& rows = scene.rows;
    const std::string marker = "force-wave marker";
    // At zoom 2 the in-map widgets keep their size on the screen.
    rows.push_back(stageScaleRow("location labels", "empty marker at zoom 2", "marker0/label-empty", THIRD));
    rows.push_back(number(marker, "hint at zoom 2: at one size on the screen", 1, 0.001,
                          "the scale of \"waveHint\" on the stage while the pointer rests on the marker",
                          [](Probe& probe) {
                              probe.game.moveTo(centreOf(probe, "forceWave0"));
                              probe.wait(0.1);
                              auto& hint = probe.get("waveHint");
                              const double scale = hint.localToGlobal({1, 0}).x - hint.localToGlobal({}).x;
                              // Leaving the marker takes the hint away, so the following rows see
                              // the marker without a pointer on it.
                              probe.game.moveTo(centreOf(probe, "moneyPanel"));
                              probe.wait(0.1);
                              return scale;
                          }));
    // The ring is kept on the screen before the pulse of the same frame changes its size.
    rows.push_back(number(marker, "at the left edge: its outer ring touches it", 0, 0.2,
                          "the left of \"forceWave0/externalCircle\" on the stage",
                          [](Probe& probe) { return probe.stageBox("forceWave0/externalCircle").x; }));
    rows.push_back(number(marker, "far from home: size", 1, 0.051,
                          "its widget's scale on the stage over 100 / distance, or over 1/2 from 200 on",
                          [](Probe& probe) {
                              const double distance = awayFromHome(probe);
                              auto& widget = probe.get("forceWave0");
                              const double shown = widget.localToGlobal({1, 0}).x - widget.localToGlobal({}).x;
                              // A marker 150 from home is expected at 100 / 150 = 0.67 of its
                              // size, one 200 or more away at 0.5, and one within 100 at full
                              // size; the pieces meet at 100 and 200. The tolerance of 0.051
                              // covers the pulse, which reaches 1.05.
                              const double expected = distance >= 200 ? 0.5 : distance > 100 ? 100 / distance : 1;
                              return shown / expected;
                          }));
    rows.push_back(number(marker, "far from home: inner disc", 0, 1e-6,
                          "the opacity the disc is shown with, less 1 - (distance - 100) / 100 within 0 to 1",
                          [](Probe& probe) {
                              const double distance = awayFromHome(probe);
                              // Dividing by the opacity of the whole marker leaves that of the
                              // disc alone. It falls from 1 at 100 from home to 0.5 at 150 and to
                              // 0 at 200; the clamp holds it at the ends.
                              return probe.shownAlpha("forceWave0/internalCircle") / probe.shownAlpha("forceWave0") -
                                     std::clamp(1 - (distance - 100) / 100, 0.0, 1.0);
                          }));
    rows.push_back(
        number(marker, "back home when its road is in sight", 0, 1e-6, "its distance from home", [](Probe& probe) {
            // Half of 2 brings the zoom back to 1, where the start of the road can be seen and the
            // marker returns to it.
            probe.game.zoom({700, 250}, 0.5);
            probe.wait(1);
            return awayFromHome(probe);
        }));
    return scene;
}

/// One location by a road on which armoured cars come, which a rifleman cannot stop.
/// An air strike called in a running battle, its aircraft then brought down: the button waits for a new one.
Scene lostAircraft() {
    Scene scene{.name = "an air strike's aircraft shot down", .open = [](Probe& probe) {
                    launch(probe, richBattle());
                    probe.game.click("btnplay");
                    probe.game.click("buttonHelicopter");
                    probe.game.click(Point{400, 400});
                    auto& world = support::GameHarness::game().world();
                    // The call adds the aircraft at the end of the list of units, so it is the
                    // last one right after the click. The side is checked because an attacker
                    // could stand there if the strike had brought nothing.
                    const std::shared_ptr<world::Unit> aircraft = world.getUnits().back();
                    if (aircraft->side() == world::Side::Attacker)
                        throw base::Error("The strike brought no aircraft");
                    aircraft->setHealth(0);
                    // A readiness of 0 shows that the loss was noticed at once and the wait for
                    // the new aircraft begins now. The rows count their 6, 7 and 61 s from here.
                    if (world.helper1.spawnReady() != 0)
                        throw base::Error("The lost aircraft is not being replaced");
                }};
    const std::string strikes = "support-strike buttons";
    const std::string red = "buttonHelicopter/innerCircleRed";
    // get finds the disc whether or not it is shown, so the question has to be put to isShown.
    const auto isRed = [red](Probe& probe) { return support::DisplayHarness::isShown(probe.get(red)); };
    scene.rows.push_back(number(strikes, "red disc: blinks 30 times in the first 6 s", 30, 1,
                                "the changes between the normal and the red disc over the first 6 s of the wait",
                                [=](Probe& probe) {
                                    // Changes in both directions are counted, so 30 of them are 15
                                    // times red: one change every 12 frames, or 0.2 s.
                                    int changes = 0;
                                    bool was = isRed(probe);
                                    for (int frame = 0; frame < 6 * 60; ++frame) {
                                        probe.game.step();
                                        changes += isRed(probe) != was ? 1 : 0;
                                        was = isRed(probe);
                                    }
                                    return static_cast<double>(changes);
                                }));
    scene.rows.push_back(number(
        strikes, "red disc: stays red from a readiness of 0.1", 1, 0,
        "1 while the red disc shows and the normal one does not, 7 s into the wait", [=](Probe& probe) {
            // Six seconds have run in the row before, and this makes seven. Of a wait of 60 s that
            // is a readiness of 0.117, just past the 0.1 at which the blinking ends, so one look
            // is enough to tell a steady red.
            probe.wait(1);
            return isRed(probe) && !support::DisplayHarness::isShown(probe.get("buttonHelicopter/innerCircle")) ? 1.0
                                                                                                                : 0.0;
        }));
    scene.rows.push_back(number(strikes, "red disc: gone once the new aircraft is ready, after 60 s", 0, 0,
                                "1 while the red disc shows, 61 s into the wait", [=](Probe& probe) {
                                    // 6 + 1 + 54 = 61 s, one more than the wait for the new
                                    // aircraft takes.
                                    probe.wait(54);
                                    return isRed(probe) ? 1.0 : 0.0;
                                }));
    return scene;
}

/// A force-wave marker coming in at the start of a battle, followed from the first frame that it is seen on.
Scene markerFadingIn() {
    auto seen = std::make_shared<double>(0);
    // Opacity and scale on the first frame, in that order. The later rows subtract them, since the
    // fade has already begun when the marker is first seen.
    auto first = std::make_shared<std::pair<double, double>>();
    Scene scene{.name = "a force-wave marker fading in", .open = [seen, first](Probe& probe) {
                    progress::initialGamestate request;
                    request.leveldata = richBattle();
                    // Launched directly, as the helper's half second would be over only when the
                    // fade is, too.
                    probe.game.launch(request);
                    if (!probe.game.runUntil([&] { return probe.has("forceWave0"); }, 2))
                        throw base::Error("No marker came");
                    *seen = now();
                    const auto& marker = *probe.get("forceWave0").parent();
                    *first = {marker.alpha(), marker.scaleX()};
                }};
    const std::string marker = "force-wave marker";
    // The fade is on the parent of \"forceWave0\"; the child has the pulse, which must stay out of
    // these figures.
    const auto shown = [](Probe& probe) -> display::DisplayObject& { return *probe.get("forceWave0").parent(); };
    scene.rows.push_back(number(marker, "fade-in: grows as it turns opaque, from nothing", 0, 1e-6,
                                "its scale less its opacity on the first frame it is seen",
                                [first](Probe&) { return first->second - first->first; }));
    // Linear over 0.5 s: a quarter of a second adds half of each.
    const auto gained = [=](bool opacity) {
        return [=](Probe& probe) {
            // Both rows aim at the same moment, 0.25 s after the first sight. The first one waits
            // for it, and the second finds it reached and waits no longer, so opacity and size are
            // read on one frame.
            probe.wait(std::max(0.0, 0.25 - (now() - *seen)));
            return (opacity ? shown(probe).alpha() : shown(probe).scaleX()) - (opacity ? first->first : first->second);
        };
    };
    scene.rows.push_back(number(marker, "fade-in: half its opacity in 0.25 s", 0.5, 1e-6,
                                "the opacity gained in the quarter of a second after it was seen", gained(true)));
    scene.rows.push_back(number(marker, "fade-in: half its size in 0.25 s", 0.5, 1e-6,
                                "the scale gained in the quarter of a second after it was seen", gained(false)));
    scene.rows.push_back(number(marker, "fade-in: 0.5 s in all", 0.5, 1.5 / 60,
                                "from where its first opacity puts the start of a linear fade until it is opaque",
                                [=](Probe& probe) {
                                    (void)secondsUntil(probe, [&] { return shown(probe).alpha() >= 1; });
                                    // The first opacity tells how long the fade had been going:
                                    // 0.1 of a linear fade of 0.5 s is 0.05 s, which is added to
                                    // the time since the first sight.
                                    return now() - *seen + first->first * 0.5;
                                }));
    return scene;
}

/// The name of the rank picture that a badge shows.
std::string rankPicture(Probe& probe, std::string_view path) {
    // Goes from the picture back to its name by trying the five rank pictures in turn, since the
    // image itself holds only a texture. Anything else gives a phrase that no rank has as its
    // name.
    const display::Texture shown = probe.get<display::Image>(path).texture();
    for (const char* name : RANK_PICTURES)
        if (media::uiTexture(name) == shown)
            return name;
    return "another picture";
}

Scene rankBadge() {
    auto made = std::make_shared<double>(0);
    auto firstScale = std::make_shared<double>(0);
    Scene scene{.name = "a rank badge appearing", .open = [made, firstScale](Probe& probe) {
                    launch(probe, richBattle());
                    openMenu(probe, 0);
                    confirm(probe, "item100");
                    // Steps until the badge is there instead of waiting a fixed time, so that its
                    // first scale is caught on its first frame.
                    if (!probe.game.runUntil([&] { return probe.has("label0/body/upgradeSign"); }, 2))
                        throw base::Error("No rank badge appeared");
                    *made = now();
                    *firstScale = probe.get("label0/body/upgradeSign").scaleX();
                }};
    scene.input = Scene::Input::Both;
    const std::string labels = "location labels";
    // One frame of 0.3 s into an ease-out-cubic growth from 0.1.
    const double oneFrame = 1 - std::pow(1 - 1.0 / 60 / 0.3, 3);
    scene.rows.push_back(number(labels, "rank badge: grows from a scale of 0.1", (0.1 + 0.9 * oneFrame) * HD, 0.0005,
                                "its scale on the first frame it is shown, a frame into its growth",
                                [firstScale](Probe&) { return *firstScale; }));
    scene.rows.push_back(number(labels, "rank badge: grown in 0.3 s", 0.3, 1.5 / 60,
                                "from the frame it was first shown until it has its full scale", [made](Probe& probe) {
                                    (void)secondsUntil(probe, [&] {
                                        // The growth ends exactly on HD, and the narrow limit
                                        // keeps the last, nearly finished frames of the ease from
                                        // counting as the end.
                                        return std::abs(probe.get("label0/body/upgradeSign").scaleX() - HD) < 1e-9;
                                    });
                                    return now() - *made;
                                }));
    // The purchase of 50 leaves 550 of the 600. The picture follows the money, so other funds in
    // the small battle may call for another name here.
    scene.rows.push_back(text(labels, "rank badge: picture with 550 in hand", "rank-colonel",
                              "the name of the picture that it shows",
                              [](Probe& probe) { return rankPicture(probe, "label0/body/upgradeSign"); }));
    return scene;
}

// One location beside a straight road and a wave of 8 vehicles, one every 2 s. The 50 in hand are
// just the price of item 100, so the unit can be bought once and nothing is left over. The
// marker's spot at x -40 lies between the start of the road at -50 and the location at -12.
constexpr std::string_view LOST_UNIT_BATTLE = R"({
    "ground": [{"name": "ground-01", "scaleDivider": 4}],
    "paths": [{"start": {"x": -50, "y": 0}, "sectors": [{"type": "line", "end": {"x": 20, "y": 0}}],
               "items": {"LANE": 0}, "spot": {"x": -40, "y": 0, "w": 180}}],
    "locations": [{"active": true, "position": {"x": -12, "y": 6}, "height": 0, "multiplicator": 1}],
    "waves": [{"active": true, "delay": 1, "postwave": 1, "waveGroups": [
                  {"active": true, "unitCode": "TerroristBTR40", "path": "LANE", "count": 8, "interval": 2, "delay": 0}]}],
    "cache": 50, "guard": 50
})";

Scene lostUnit() {
    Scene scene{.name = "a label whose unit was lost", .open = [](Probe& probe) {
                    launch(probe, std::string(LOST_UNIT_BATTLE));
                    openMenu(probe, 0);
                    confirm(probe, "item100");
                    probe.wait(0.5);
                    probe.game.click("btnplay");
                    const auto& location = *support::GameHarness::game().world().getLocations().front();
                    // Ends in the middle of a replacement, strictly between 0.2 and 0.9, so that
                    // the label is plainly in its waiting state and neither just emptied nor
                    // nearly full.
                    if (!probe.game.runUntil([&] { return location.ready() > 0.2 && location.ready() < 0.9; }, 120))
                        throw base::Error("The unit was never lost");
                    // The second click pauses the battle, and the readiness stands still while the
                    // rows compare it with the picture.
                    probe.game.click("btnplay");
                }};
    scene.input = Scene::Input::Both;
    auto& rows = scene.rows;
    const std::string labels = "location labels";
    rows.push_back(alphaRow(labels, "label while its unit is replaced", "label0/body", 0.85));
    rows.push_back(number(labels, "inner background while waiting: slice int(20 x ready) of 20", 0, 1,
                          "its height in twentieths of the full picture, less int(20 x ready) + 1, with ready the "
                          "location's readiness cut to thirtieths",
                          [](Probe& probe) {
                              const auto& location = *support::GameHarness::game().world().getLocations().front();
                              // The readiness is cut to thirtieths before the slice is chosen:
                              // 0.52 becomes 15 / 30 = 0.5, and int(20 x 0.5) is slice 10.
                              const double ready = std::floor(location.ready() * 30) / 30;
                              const display::Texture& inner =
                                  probe.get<display::Image>("label0/body/backgroundInner").texture();
                              // The content of the cut picture starts lower the less is ready, so
                              // the height that is left is the whole less that offset. Slice 10
                              // should show 11 twentieths, which is what the + 1 below stands for;
                              // a difference of one slice is allowed.
                              const double shownHeight = inner.height() - inner.content().y;
                              return 20 * shownHeight / inner.height() - (std::floor(20 * ready) + 1);
                          }));
    rows.push_back(number(labels, "inner background while waiting: bottom on the outer one's", 0, 0.01,
                          "the distance between their bottom edges, on the stage", [](Probe& probe) {
                              return probe.stageBox("label0/body/backgroundInner").bottom() -
                                     probe.stageBox("label0/body/background").bottom();
                          }));
    // The bar stays in place and shrinks to no width at all, so its box can still be measured.
    rows.push_back(number(labels, "health bar after the loss", 0, 0.01, "its width in the label",
                          [](Probe& probe) { return probe.box("label0/body/healthBar", "label0").width; }));
    return scene;
}

Scene priceTagSlide() {
    auto since = std::make_shared<double>(0);
    // Both rows belong to one opening and are measured at 0.2 s and then at 0.25 s after the tap,
    // so their order cannot be changed.
    Scene scene{.name = "a ring menu's cells and price tags sliding in", .open = openRingMenu("location0", since)};
    scene.input = Scene::Input::Both;
    // From the middle to 50 above it: after 0.1 s of waiting, half of its 0.2 s move, where the ease in and out with
    // overshoot is at its middle.
    scene.rows.push_back(number("ring menu", "cell 4: half way out after its 0.1 s delay", -25, 0.5,
                                "its place in the menu, 0.2 s after the tap", [since](Probe& probe) {
                                    (void)secondsUntil(probe, [&] { return now() - *since >= 0.2 - 1e-9; });
                                    // The wait before this line stops 1e-9 early on purpose: the
                                    // clock is a sum of sixtieths and may reach 0.2 a hair too
                                    // low, which would cost another frame and about a twelfth of
                                    // the movement's time.
                                    return probe.get("locationMenu/position4").y();
                                }));
    // From the item's middle, 0 in the item, to 39 above it: after 0.15 s of waiting, half of its 0.2 s slide eases out
    // by the cube to 1 - 0.5^3 of the way.
    scene.rows.push_back(number("ring menu", "price tag: half way through its slide after its 0.15 s delay",
                                -39 * (1 - 0.125), 0.5, "the place of the tag of item 200, 0.25 s after the tap",
                                [since](Probe& probe) {
                                    (void)secondsUntil(probe, [&] { return now() - *since >= 0.25 - 1e-9; });
                                    // 39 x (1 - 0.125) = 34.1 above the item's middle. Half of the
                                    // time has covered seven eighths of the way, because the ease
                                    // is fast at first.
                                    return probe.get("item200/tag").y();
                                }));
    return scene;
}

Scene menuShrink() {
    auto since = std::make_shared<double>(0);
    auto opened = std::make_shared<double>(0);
    Scene scene{.name = "a ring menu shrinking away", .open = [since, opened](Probe& probe) {
                    launch(probe, richBattle());
                    // openMenu waits until the menu is at rest, so the scale noted next is that of
                    // the open menu, and the closing can be expressed as a share of it.
                    openMenu(probe, 0);
                    *opened = probe.get("locationMenu").scaleX();
                    probe.game.click(centreOf(probe, "itemClose"));
                    *since = now() - 1.0 / 60;
                }};
    scene.input = Scene::Input::Both;
    // After 0.1 s of waiting, half of its 0.3 s shrink: the ease in and out with overshoot is at its middle there.
    scene.rows.push_back(number("ring menu", "closing: half shrunk 0.15 s after its 0.1 s delay", 0.5, 0.02,
                                "its scale 0.25 s after the tap on the close item, over its scale when open",
                                [since, opened](Probe& probe) {
                                    (void)secondsUntil(probe, [&] { return now() - *since >= 0.25 - 1e-9; });
                                    // Divided by the open menu's scale, so the expected half does
                                    // not depend on how large this screen draws the menu.
                                    return probe.get("locationMenu").scaleX() / *opened;
                                }));
    return scene;
}
} // namespace

// A scene is measured only if it is listed here; writing its function is not enough. Each call
// builds new scenes with shared records of their own. The variant goes to the four scenes whose
// expected texts depend on the language; the others read what they need of it from the probe while
// they run.
std::vector<Scene> hudScenes(const Variant& variant) {
    return {
        hudAtStart(),        ringMenu(),     hoverPreview(),         touchPreview(),   reconCard(variant),
        deployedLabel(),     strikeCourse(), forceWaveHint(variant), survivalClock(),  forceWaveExplanation(variant),
        forceWaveTimeout(),  bonusLabel(),   menuMotion(),           mapInput(),       markerAtTheEdge(),
        lostUnit(),          rankBadge(),    lostAircraft(),         markerFadingIn(), secondSurvivalLevel(),
        artilleryCourse(),   menuSlide(),    speedAfterRestart(),    tutorialCourse(), livesLost(),
        levelNames(variant), twoItems(),     cardByTheTopMargin(),   priceTagSlide(),  menuShrink()};
}

} // namespace layout
