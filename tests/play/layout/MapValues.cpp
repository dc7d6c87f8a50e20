/*
 * Builds the scenes that check the level map, the survival page and the briefing against expected
 * measures. Each scene pairs an open function, which drives the game into one state through a
 * Probe, with rows that hold an expected value and a function to measure the real one. Expected
 * values are worked out while the scene is built; measuring comes after open, so the row functions
 * keep copies of what they need. Scenes that follow a course in time hand the moment from open to
 * their rows through shared pointers. Rows may click or let time pass, so their order within a
 * scene matters.
 */
#include "base/Utf8.h"
#include "display/scene/Container.h"
#include "display/scene/Image.h"
#include "display/text/TextField.h"
#include "levels/LevelManager.h"
#include "play/layout/LayoutTable.h"
#include "progress/Save.h"
#include "support/game/SmallBattle.h"
#include "widgets/buttons/ButtonDefault.h"

#include <cmath>

namespace layout {
namespace {

using display::Rect;

// The fill area is 800 x 500 in both window sizes of the table, so the screens' measures are the same in both.
constexpr double PANEL_X = 25;
// The place of both the map and the briefing when they are at rest: mapScene expects
// "gameselector" at 25, 60 and addBriefingFrame expects "briefing" at the same point. Row
// coordinates inside either screen count from this corner, so a negative y there lies above the
// panel.
constexpr double PANEL_Y = 60;
constexpr double PANEL_WIDTH = 750;
// The panel ends at 60 + 375 = 435, which leaves 65 units down to 500. That is the strip of
// BUTTON_LINE: (65 - 32) / 2 is 16.5, cut to 16, so the buttons' tops stand at 435 + 16 = 451. A
// change of the panel's top or height has to be carried into BUTTON_LINE by hand, as it does not
// use these constants.
constexpr double PANEL_HEIGHT = 375;
/// Where a 32-high button stands under the panel: centred in the 65-unit strip, in whole units.
constexpr double BUTTON_LINE = 500 - 65 + 16;
// The outer side of a story tile. The frame covers all of it, while the shade, the preview and the
// lock start at 1, 1 and are 150 wide and high, which leaves a line one unit wide around them. The
// survival tiles have a size of their own, 242 x 162, and do not use this.
constexpr double TILE = 152;
// The time of a page turn and of the slide between map and briefing. Some scenes, such as
// lockedSurvivalScene and backScene, wait a literal 0.3 instead, so a new duration has to be
// entered there too.
constexpr double SLIDE_SECONDS = 0.3;
/// The survival level whose record the prepared slot holds, from 1, and the record.
constexpr int RECORD_LEVEL = 2;
// 3725 = 1 * 3600 + 2 * 60 + 5, which the survival page and the survival briefing are expected to
// show as "01:02:05". Hours, minutes and seconds all differ, so a swapped or dropped part would
// show up. Whoever changes the number must change that text in both scenes.
constexpr int RECORD_SECONDS = 3725;

// These names are the first argument of the rows and say which part of the screens a row belongs
// to. One scene may use several: mapScene has rows for the framework, the pills, the map, its
// tiles and the counter.
const std::string FRAMEWORK = "menu screens";
const std::string PAGES = "page pills";
const std::string MAP = "level map";
const std::string TILES = "level tiles";
const std::string SURVIVAL = "survival page";
const std::string COUNTER = "star counter";
const std::string BRIEFING = "briefing";

// Both texts come by value, so the chosen one can be moved out without a copy. The choice falls
// while the scene is built, which ties the expected texts of a scene to the variant it was built
// for.
std::string inLanguage(const Variant& variant, std::string english, std::string russian) {
    return variant.russian() ? std::move(russian) : std::move(english);
}

// The common form of the numeric rows here. Yes-or-no questions go through it as well: the measure
// answers 1.0 or 0.0 and the tolerance is 0, so a row about a state looks like a row about a
// length.
Row numberOf(const std::string& subject, const std::string& object, double expected, double tolerance,
             const std::string& how, std::function<double(Probe&)> measure) {
    return number(subject, object, expected, tolerance, how, std::move(measure));
}

/// 1 when the object and its ancestors are shown, else 0; 0 also when it is gone.
Row shownRow(const std::string& subject, const std::string& object, const std::string& path, bool shown) {
    // The capture by copy takes the string itself although the parameter is a reference. The row
    // therefore has its own path when it is measured, long after the caller's string, often a
    // temporary such as won + "/lock", is gone. The other row helpers rely on the same rule.
    return numberOf(subject, object + ": shown", shown ? 1 : 0, 0, fmt::format("whether \"{}\" is shown", path),
                    [=](Probe& probe) { return probe.has(path) ? 1.0 : 0.0; });
}

// Compares the object's own x, not the left edge of what it draws. The two differ for an object
// whose drawing does not begin at its origin; where the visible edge counts, the scenes use the
// bounds from box() instead.
Row xRow(const std::string& subject, const std::string& object, const std::string& path, double expected) {
    return numberOf(subject, object + ": x", expected, 0.5, fmt::format("the x of \"{}\" in its parent", path),
                    [=](Probe& probe) { return probe.get(path).x(); });
}

Row yRow(const std::string& subject, const std::string& object, const std::string& path, double expected) {
    return numberOf(subject, object + ": y", expected, 0.5, fmt::format("the y of \"{}\" in its parent", path),
                    [=](Probe& probe) { return probe.get(path).y(); });
}

/// The middle of its bounds across, in the space of `space`.
Row centreXRow(const std::string& subject, const std::string& object, const std::string& path, double expected,
               const std::string& space) {
    // The tolerance is one whole unit, twice that of xRow and yRow. The space has to be named
    // because the same object has another centre in another space: a mission name is centred at 76
    // in its tile, not in the map.
    return numberOf(subject, object + ": centre x", expected, 1,
                    fmt::format("the middle of the bounds of \"{}\" in the space of \"{}\"", path, space),
                    [=](Probe& probe) { return probe.box(path, space).center().x; });
}

Row textRow(const std::string& subject, const std::string& object, const std::string& path, std::string expected) {
    return text(subject, object + ": text", std::move(expected), fmt::format("the text of \"{}\"", path),
                [=](Probe& probe) { return probe.text(path); });
}

// The object at the path has to be a text field, as the format is read through the typed get. The
// tolerance is 0, so the size must match exactly; the format holds the size asked for, not the
// height of the drawn letters.
Row sizeRow(const std::string& subject, const std::string& object, const std::string& path, double expected) {
    return numberOf(subject, object + ": letter size", expected, 0, fmt::format("the format of \"{}\"", path),
                    [=](Probe& probe) { return probe.get<display::TextField>(path).format().size; });
}

// The top byte is set to FF on both sides, so the comparison covers red, green and blue alone. For
// example the counter's 0x4D4D4D becomes 0xFF4D4D4D, and the field's colour is filled up the same
// way. The opacity of a text needs a row of its own.
Row textColorRow(const std::string& subject, const std::string& object, const std::string& path, std::uint32_t rgb) {
    return color(subject, object + ": letter colour", 0xFF000000 | rgb, 0, fmt::format("the format of \"{}\"", path),
                 [=](Probe& probe) { return Argb{0xFF000000 | probe.get<display::TextField>(path).format().color}; });
}

// An object without a tint is measured as 0, fully transparent, while an expected tint has FF as
// its top byte. So "no tint" never passes for "tinted white": star2 on the won tile must carry
// 0xFFFFFF explicitly, although white would leave its colours as they are.
Row tintRow(const std::string& subject, const std::string& object, const std::string& path, std::uint32_t rgb) {
    return color(subject, object + ": tint", 0xFF000000 | rgb, 0, fmt::format("the tint of \"{}\"", path),
                 [=](Probe& probe) {
                     const auto tint = probe.get(path).tint();
                     return Argb{tint ? 0xFF000000 | *tint : 0};
                 });
}

// Splits one glow into three rows, so that a failure tells which of the values is off. Members
// that a caller leaves out of the expected glow are compared too, with the default that
// display::Glow gives them.
std::vector<Row> glowRows(const std::string& subject, const std::string& object, const std::string& path,
                          const display::Glow& expected) {
    const std::string how = fmt::format("the glow of \"{}\"", path);
    return {
        numberOf(subject, object + ": glow opacity", expected.alpha, 0.01, how,
                 [=](Probe& probe) { return probe.get(path).glow().alpha; }),
        numberOf(subject, object + ": glow blur", expected.blur, 0.01, how,
                 [=](Probe& probe) { return probe.get(path).glow().blur; }),
        numberOf(subject, object + ": glow strength", expected.strength, 0.01, how,
                 [=](Probe& probe) { return probe.get(path).glow().strength; }),
    };
}

// Stands for whether a tile or pill invites a click: it is expected on the pills and on won or
// open tiles, and expected to be missing on locked ones.
Row handRow(const std::string& subject, const std::string& object, const std::string& path, bool hand) {
    return numberOf(subject, object + ": hand cursor", hand ? 1 : 0, 0, fmt::format("the cursor of \"{}\"", path),
                    [=](Probe& probe) { return probe.get(path).useHandCursor() ? 1.0 : 0.0; });
}

/// A slot as play leaves it, written before the slot is chosen: level 1 won with one star on hard, two on normal and
/// three on easy; level 2 open; the rest locked.
void prepareFirstWin(int slotNumber) {
    // The reference leads into the save itself, so the changes below are the slot's real state and
    // not a copy. They have to be made before the map is opened, which openPreparedMap sees to.
    progress::SlotData& slot = progress::Save::getInstance().getslotInfo(slotNumber);
    progress::MapRecord& first = slot.maps.at(0);
    // The three wins overlap on purpose of the tile's stars: star 1 was won on all three
    // difficulties, star 2 on easy and normal, star 3 on easy alone. The hardest of each is then
    // hard, normal and easy, so the three stars of one tile show three different metals.
    first.addWin(3, data::DIFFICULTY_EASY);
    first.addWin(2, data::DIFFICULTY_NORMAL);
    first.addWin(1, data::DIFFICULTY_HARD);
    // Sets the slot's entry for the first level to hard. storyBriefingScene opens this same slot
    // and still expects its difficulty list to stand at "Recruit", the choice of a new slot.
    slot.difficulty.at(0) = data::DIFFICULTY_HARD;
    // The three wins name 3 + 2 + 1 stars, but the level has three stars to give, so the slot
    // counts 3. These sums are written by hand beside the records and must agree with them: the
    // counter is expected to show "3" and the button "Upgrades (3)".
    slot.stars = slot.totalstars = 3;
}

/// Every story level won with three stars on normal, and a survival record.
void prepareStoryWon(int slotNumber) {
    progress::SlotData& slot = progress::Save::getInstance().getslotInfo(slotNumber);
    // Runs over all the levels the slot has, so a longer story needs no change here. The
    // difficulty entries are indexed without a check, which requires at least as many of them as
    // of map records.
    for (std::size_t level = 0; level < slot.maps.size(); ++level) {
        slot.maps[level].addWin(3, data::DIFFICULTY_NORMAL);
        slot.difficulty[level] = data::DIFFICULTY_NORMAL;
    }
    // Three stars for each level, matching the wins written in the loop. With the 16 levels that
    // pageTurnScenes counts, this is 48, the maximum in the star counter.
    slot.stars = slot.totalstars = static_cast<int>(slot.maps.size()) * 3;
    // RECORD_LEVEL counts from 1 and getMode takes an index from 0, so level 2 is asked for as 1.
    // The record is filed under the level's mode. The other survival level gets no entry here, and
    // survivalScene expects its tile to read "00:00:00".
    slot.challenges[levels::LevelManager::getInstance().getMode(RECORD_LEVEL - 1)] = RECORD_SECONDS;
}

// Fills the slot first and opens the map on it afterwards, so that the map is built from the
// prepared state. The function is a plain pointer: a named function or a template instance such as
// prepareWonBefore<8> fits, a lambda with captures does not. Scenes that want an untouched slot
// call openMap themselves.
void openPreparedMap(Probe& probe, int slotNumber, void (*prepare)(int)) {
    prepare(slotNumber);
    probe.game.openMap(slotNumber);
}

/// The map with a first win, on its first page.
Scene mapScene(const Variant& variant) {
    Scene scene{.name = "level map after a first win",
                .open =
                    [](Probe& probe) {
                        // Leaves tile 1 won, tile 2 open and tile 3 locked, so one map shows all
                        // three looks. The rows below take their expected values from exactly this
                        // slot.
                        openPreparedMap(probe, 1, prepareFirstWin);
                        // A worker decodes the previews.
                        const auto previewsIn = [&] {
                            // Waits for the pictures of tiles 1 and 2 and no others, because the
                            // rows look at the previews of these two; the preview of the locked
                            // tile 3 is expected to be hidden. An image without a texture is still
                            // being decoded.
                            for (const char* tile : {"lvlpreview1/preview", "lvlpreview2/preview"})
                                if (!probe.get<display::Image>(tile).texture())
                                    return false;
                            return true;
                        };
                        // A preview that never arrives ends the scene with an error here, so that
                        // the rows do not report a string of wrong measures with one common cause.
                        if (!probe.game.waitFor(previewsIn))
                            throw base::Error("The tiles' previews never came");
                    },
                .followsSize = true};
    auto& rows = scene.rows;

    // The screen and its panel.
    rows.push_back(xRow(FRAMEWORK, "level map", "gameselector", PANEL_X));
    rows.push_back(yRow(FRAMEWORK, "level map", "gameselector", PANEL_Y));
    add(rows,
        boxRows(FRAMEWORK, "panel", "gameselector/panel", {0, 0, PANEL_WIDTH, PANEL_HEIGHT}, 0.5, "gameselector"));
    rows.push_back(centreXRow(FRAMEWORK, "logo", "gameselector/logo", PANEL_WIDTH / 2, "gameselector"));
    // The map's origin is the top left corner of its panel, so -32 means 32 units above the
    // panel's top edge. With the map at y 60, the logo's centre stands at 28 in the map's parent.
    rows.push_back(numberOf(FRAMEWORK, "logo: centre 32 above the panel", -32, 0.5,
                            "the middle of the bounds of \"gameselector/logo\" in the map's space",
                            [](Probe& probe) { return probe.box("gameselector/logo", "gameselector").center().y; }));
    rows.push_back(centreXRow(FRAMEWORK, "shine", "gameselector/shine", PANEL_WIDTH / 2, "gameselector"));
    // A bottom at 0 means the shine ends exactly where the panel begins: it lies wholly above the
    // panel and neither overlaps it nor leaves a gap.
    rows.push_back(numberOf(FRAMEWORK, "shine: bottom on the panel's top", 0, 0.5,
                            "the bottom of the bounds of \"gameselector/shine\" in the map's space",
                            [](Probe& probe) { return probe.box("gameselector/shine", "gameselector").bottom(); }));

    // The four buttons under the panel.
    const std::string menu = "mainMenuContainer";
    // By value: the rows outlive this function.
    const auto right = [menu](const std::string& button) {
        // Returns a ready measure, which copies both the button's name and the container's. The
        // pair of lambdas can then be called directly inside other measures, as the rows for the
        // gaps do below.
        return [=](Probe& probe) { return probe.box(button, menu).right(); };
    };
    const auto left = [menu](const std::string& button) {
        return [=](Probe& probe) { return probe.box(button, menu).x; };
    };
    rows.push_back(numberOf(MAP, "Back: x at the panel's left edge", PANEL_X, 0.5,
                            "the left of the bounds of \"btnBack\" in the menu container", left("btnBack")));
    rows.push_back(numberOf(MAP, "\"?\": right edge at the panel's", PANEL_X + PANEL_WIDTH, 0.5,
                            "the right of the bounds of \"btnHelp\" in the menu container", right("btnHelp")));
    // The row of buttons hangs from its right end: "?" ends at 775, and its neighbours follow to
    // the left at gaps of 25. The gap is measured between two bounds and not as a position, so the
    // expected number holds however wide a caption makes a button in either language.
    rows.push_back(numberOf(MAP, "Achievements: 25 left of \"?\"", 25, 0.5,
                            "the left of \"btnHelp\" less the right of \"btnAchiev\"",
                            [=](Probe& probe) { return left("btnHelp")(probe) - right("btnAchiev")(probe); }));
    rows.push_back(numberOf(MAP, "Upgrades: 25 left of Achievements", 25, 0.5,
                            "the left of \"btnAchiev\" less the right of \"btnUpgrades\"",
                            [=](Probe& probe) { return left("btnAchiev")(probe) - right("btnUpgrades")(probe); }));
    // The capture copies a pointer to a string literal, which lives as long as the program, so the
    // row may keep it after the loop has ended.
    for (const char* button : {"btnBack", "btnUpgrades", "btnAchiev", "btnHelp"})
        rows.push_back(numberOf(MAP, fmt::format("{}: on the button line", button), BUTTON_LINE, 0.5,
                                fmt::format("the top of the bounds of \"{}\" in the menu container", button),
                                [=](Probe& probe) { return probe.box(button, menu).y; }));
    rows.push_back(text(MAP, "Upgrades: caption with the spendable stars",
                        inLanguage(variant, "Upgrades (3)", "Улучшения (3)"), "the label of \"btnUpgrades\"",
                        [](Probe& probe) { return probe.get<widgets::ButtonDefault>("btnUpgrades").label(); }));

    // The pills, centred on the panel 20 above its bottom, and the highlight on the first.
    const double pillsLeft = PANEL_WIDTH / 2 - (3 * 40 - 10) / 2.0;
    // A pill is 30 wide and the next begins 40 further on, so three take 3 * 40 - 10 = 110 units,
    // the last gap left out. Centred on 375 they begin at 320, 360 and 400, and the last ends at
    // 430, as far from the right edge as the first from the left. Their y is 375 - 20 = 355.
    for (int page = 0; page < 3; ++page) {
        const std::string pill = fmt::format("gameselector/page{}", page);
        add(rows, boxRows(PAGES, fmt::format("pill {}", page), pill, {pillsLeft + page * 40, PANEL_HEIGHT - 20, 30, 8},
                          0.5, "gameselector"));
        rows.push_back(alphaRow(PAGES, fmt::format("pill {}", page), pill, 0.25));
    }
    // The same fact seen in the paint: 0x40 is 64 of 255, about the 0.25 of the opacity rows
    // above. The point 15, 4 is the middle of a 30 x 8 pill.
    rows.push_back(paintRow(PAGES, "pill: white at a quarter", "gameselector/page1", {15, 4}, 0x40FFFFFF));
    rows.push_back(handRow(PAGES, "pill", "gameselector/page1", true));
    add(rows, boxRows(PAGES, "highlight", "gameselector/selector", {pillsLeft, PANEL_HEIGHT - 20, 30, 8}, 0.5,
                      "gameselector"));
    rows.push_back(paintRow(PAGES, "highlight: opaque white", "gameselector/selector", {15, 4}, 0xFFFFFFFF));
    // The pages lie side by side behind this window, and turning a page moves the window's x by
    // 750. The rectangle is dereferenced without a test, so the object must have one when the row
    // is read.
    rows.push_back(numberOf(PAGES, "pages: window one page wide", PANEL_WIDTH, 0,
                            "the width of the scroll rectangle of \"gameselector/pages\"",
                            [](Probe& probe) { return probe.get("gameselector/pages").scrollRect()->width; }));

    // Eight tiles to a page, in four columns and two rows.
    const double columnGap = (PANEL_WIDTH - 4 * TILE) / 5;
    const double rowGap = (PANEL_HEIGHT - 2 * TILE) / 3 - 5;
    // The gaps are (750 - 4 * 152) / 5 = 28.4 across and (375 - 2 * 152) / 3 - 5, about 18.67,
    // down. Slot 5, for example, is column 1 and row 1, and belongs to "lvlpreview6", since the
    // names count from 1.
    for (int slot = 0; slot < 8; ++slot) {
        const int column = slot % 4;
        const int row = slot / 4;
        const std::string tile = fmt::format("lvlpreview{}", slot + 1);
        // Tiles stand on whole units, cut and not rounded. The columns come to 28.4, 208.8, 389.2
        // and 569.6, thus 28, 208, 389 and 569. With a tolerance of 0.5, a tile left at 208.8 or
        // rounded to 209 would fail.
        rows.push_back(xRow(MAP, tile, tile, std::trunc(columnGap * (column + 1) + column * TILE)));
        // The rows come to 18.67 and 18.67 + 152 + 18.67 = 189.33, cut to 18 and 189. The lower
        // row ends at 341, which leaves 14 units above the pills at 355.
        rows.push_back(yRow(MAP, tile, tile, std::trunc(rowGap + row * (TILE + rowGap))));
    }

    // Tile 1: won, its stars in the metal of the hardest difficulty of each.
    const std::string won = "lvlpreview1";
    add(rows, boxRows(TILES, "won tile", won, {-1, -1, TILE, TILE}, 0.5, won));
    rows.push_back(shownRow(TILES, "won tile: lock", won + "/lock", false));
    rows.push_back(shownRow(TILES, "won tile: frame", won + "/frame", false));
    rows.push_back(shownRow(TILES, "won tile: \"NEWMISSION\"", won + "/newmission", false));
    rows.push_back(alphaRow(TILES, "won tile: top band", won + "/band", 1));
    rows.push_back(alphaRow(TILES, "won tile: preview", won + "/preview", 1));
    // The first entry names std::pair and so fixes the type of the list; the bare braces after it
    // take that type, which is why it has to stay written out. By prepareFirstWin, star1 was won
    // on hard and is expected in 0xFFFB91, star2 on normal in 0xFFFFFF, and star3 on easy in
    // 0xEEC8A2.
    for (const auto& [star, metal] : {std::pair{"star1", 0xFFFB91U}, {"star2", 0xFFFFFFU}, {"star3", 0xEEC8A2U}}) {
        const std::string path = won + "/" + star;
        rows.push_back(alphaRow(TILES, fmt::format("won tile: {}", star), path, 1));
        rows.push_back(tintRow(TILES, fmt::format("won tile: {}", star), path, metal));
        add(rows, glowRows(TILES, fmt::format("won tile: {}", star), path, {.alpha = 0.5, .blur = 3, .strength = 2}));
    }
    rows.push_back(
        color(TILES, "won tile: star1, each pixel in the gold", 0xFFFFFB91, 3,
              "the colour of the paint of \"lvlpreview1/star1\" alone at its middle, its opacity the picture's",
              [=](Probe& probe) {
                  // The top byte of the paint is the picture's opacity at that point, which is not
                  // what this row is about. It is raised to FF if anything was painted, so
                  // 0x80FFFB91 would count as 0xFFFFFB91. A fully transparent pixel gives 0 and
                  // fails, so a missing star cannot pass.
                  const Argb paint = probe.paint(won + "/star1", {-21, 0});
                  return Argb{paint.value >> 24 ? 0xFF000000 | (paint.value & 0xFFFFFF) : 0};
              }));
    // The frame of a won tile is not shown, yet its glow can still be read, since the lookup
    // reaches hidden objects. The row makes sure the glow is really turned down and does not
    // merely vanish with the frame. The strength is left out and so expected at its default.
    add(rows, glowRows(TILES, "won tile: frame, the \"off\" glow", won + "/frame", {.alpha = 0, .blur = 0}));
    rows.push_back(numberOf(TILES, "stars: 16 wide", 16, 0.5, "the width of the bounds of \"lvlpreview1/star1\"",
                            [=](Probe& probe) { return probe.box(won + "/star1", won).width; }));
    // Taken as the difference of two left edges, so it does not depend on where the group of stars
    // stands in the tile. With stars 16 wide, 21 from left to left leaves 5 units between them.
    rows.push_back(
        numberOf(TILES, "stars: 21 apart", 21, 0.5, "the lefts of \"star2\" and \"star1\" in the tile",
                 [=](Probe& probe) { return probe.box(won + "/star2", won).x - probe.box(won + "/star1", won).x; }));
    rows.push_back(handRow(TILES, "won tile", won, true));

    // Tile 2: open and not yet won.
    const std::string open = "lvlpreview2";
    add(rows, boxRows(TILES, "open tile: frame", open + "/frame", {0, 0, TILE, TILE}, 0.5, open));
    rows.push_back(shownRow(TILES, "open tile: frame", open + "/frame", true));
    rows.push_back(alphaRow(TILES, "open tile: frame", open + "/frame", 1));
    // The line runs along the edge from 0 to 1, because the dark square begins at 1. The point
    // 0.5, 76 is the middle of that line on the left side; at x 1 the row would already touch the
    // square.
    rows.push_back(paintRow(TILES, "open tile: frame, a white line", open + "/frame", {0.5, TILE / 2}, 0xFFFFFFFF));
    add(rows, glowRows(TILES, "open tile: frame", open + "/frame", {.alpha = 0.5, .blur = 8, .strength = 2}));
    add(rows, boxRows(TILES, "open tile: dark square", open + "/shade", {1, 1, TILE - 2, TILE - 2}, 0.5, open));
    add(rows, boxRows(TILES, "open tile: preview", open + "/preview", {1, 1, TILE - 2, TILE - 2}, 0.5, open));
    rows.push_back(alphaRow(TILES, "open tile: preview", open + "/preview", 1));
    rows.push_back(alphaRow(TILES, "open tile: top band", open + "/band", 1));
    rows.push_back(shownRow(TILES, "open tile: lock", open + "/lock", false));
    rows.push_back(shownRow(TILES, "open tile: \"NEWMISSION\"", open + "/newmission", true));
    rows.push_back(alphaRow(TILES, "open tile: \"NEWMISSION\"", open + "/newmission", 1));
    rows.push_back(textRow(TILES, "open tile: \"NEWMISSION\"", open + "/newmission",
                           inLanguage(variant, "NEW MISSION", "НОВАЯ МИССИЯ")));
    rows.push_back(sizeRow(TILES, "open tile: \"NEWMISSION\"", open + "/newmission", 14));
    rows.push_back(textColorRow(TILES, "open tile: \"NEWMISSION\", style caption", open + "/newmission", 0xFFFFFF));
    rows.push_back(textColorRow(TILES, "mission name, style caption", open + "/name", 0xFFFFFF));
    rows.push_back(centreXRow(TILES, "open tile: \"NEWMISSION\"", open + "/newmission", TILE / 2, open));
    // On a tile that was never won the stars are wholly invisible. This differs from a won tile,
    // where a star still to come stands at 0.3, as firstWinScene expects of star3.
    for (const char* star : {"star1", "star2", "star3"})
        rows.push_back(alphaRow(TILES, fmt::format("open tile: {}", star), open + "/" + star, 0));
    rows.push_back(handRow(TILES, "open tile", open, true));
    rows.push_back(sizeRow(TILES, "mission name", open + "/name", 14));
    rows.push_back(centreXRow(TILES, "mission name", open + "/name", TILE / 2, open));
    // The name comes with the second level, so renaming that level in either language means
    // changing the text here as well.
    rows.push_back(textRow(TILES, "mission name", open + "/name", inLanguage(variant, "Dust Riders", "Пыльный след")));

    // Tile 3: locked.
    const std::string locked = "lvlpreview3";
    // The lock covers the same 150 x 150 square that the preview takes on an open tile, so a
    // locked tile shows the one in the place of the other.
    add(rows, boxRows(TILES, "locked tile: lock", locked + "/lock", {1, 1, TILE - 2, TILE - 2}, 0.5, locked));
    rows.push_back(alphaRow(TILES, "locked tile: lock", locked + "/lock", 1));
    rows.push_back(shownRow(TILES, "locked tile: preview", locked + "/preview", false));
    // The band and the stars of a locked tile are there with opacity 0, while its preview and
    // frame count as not shown. The kind of row matters: one reads an opacity, the other asks
    // whether the object is shown.
    rows.push_back(alphaRow(TILES, "locked tile: top band", locked + "/band", 0));
    rows.push_back(shownRow(TILES, "locked tile: frame", locked + "/frame", false));
    rows.push_back(shownRow(TILES, "locked tile: \"NEWMISSION\"", locked + "/newmission", false));
    rows.push_back(shownRow(TILES, "locked tile: mission name", locked + "/name", true));
    for (const char* star : {"star1", "star2", "star3"})
        rows.push_back(alphaRow(TILES, fmt::format("locked tile: {}", star), locked + "/" + star, 0));
    rows.push_back(handRow(TILES, "locked tile", locked, false));

    // The star counter beside the map.
    rows.push_back(xRow(COUNTER, "counter, at the menu's top left", "stars", 0));
    rows.push_back(yRow(COUNTER, "counter, at the menu's top left", "stars", 0));
    rows.push_back(textRow(COUNTER, "number: all stars won", "stars/count", "3"));
    add(rows, boxRows(COUNTER, "number", "stars/count", {10, 10, 32, 30}, 0.5, "stars"));
    rows.push_back(sizeRow(COUNTER, "number", "stars/count", 14));
    rows.push_back(textColorRow(COUNTER, "number", "stars/count", 0x4D4D4D));
    // 16 story levels at three stars each. The number on the left of it comes from the slot, this
    // one does not change with play.
    rows.push_back(textRow(COUNTER, "maximum", "stars/maximum", "/ 48"));
    add(rows, boxRows(COUNTER, "maximum", "stars/maximum", {45, 12, 32, 20}, 0.5, "stars"));
    rows.push_back(sizeRow(COUNTER, "maximum", "stars/maximum", 12));
    rows.push_back(textColorRow(COUNTER, "maximum", "stars/maximum", 0xF2F2F2));
    add(rows, boxRows(COUNTER, "star picture", "stars/star", {10, 4, -1, -1}, 0.5, "stars"));
    add(rows, boxRows(COUNTER, "badge", "stars", {-1, -1, 101, 42}, 0.5, "stars"));
    // The point lies inside the 101 x 42 bounds, 6 units from the right edge and 2 above the
    // bottom. An empty pixel there can therefore come only from the slant of the edge and not from
    // missing the badge.
    rows.push_back(paintRow(COUNTER, "badge: its slanted right edge leaves the bottom corner empty", "stars", {95, 40},
                            0x00000000, 0));
    return scene;
}

/// The survival page of a slot that has won the story and holds a record.
Scene survivalScene(const Variant& variant) {
    Scene scene{.name = "survival page, open",
                .open =
                    [](Probe& probe) {
                        // The story has to be won for the survival tiles to be open. This scene
                        // also expects the map to come up on the survival page by itself, as no
                        // pill is tapped here.
                        openPreparedMap(probe, 2, prepareStoryWon);
                        // A worker decodes the previews.
                        const auto previewsIn = [&] {
                            for (const char* tile : {"addonpreview1/preview", "addonpreview2/preview"})
                                if (!probe.get<display::Image>(tile).texture())
                                    return false;
                            return true;
                        };
                        if (!probe.game.waitFor(previewsIn))
                            throw base::Error("The survival previews never came");
                    },
                .followsSize = true};
    auto& rows = scene.rows;
    const std::string page = "gameselector/survival";
    // The third page begins at 2 * 750 = 1500, and a page 542 wide is centred in it with (750 -
    // 542) / 2 = 104 on either side, which gives 1604. The 542 are the two tiles: the second
    // begins at 300 and is 242 wide.
    rows.push_back(xRow(SURVIVAL, "page, centred on the last page", page, (PANEL_WIDTH - 542) / 2 + 2 * PANEL_WIDTH));
    rows.push_back(yRow(SURVIVAL, "page, centred on the last page", page, (PANEL_HEIGHT - 365) / 2));
    rows.push_back(textRow(SURVIVAL, "title", page + "/title", inLanguage(variant, "Survival", "Выживание")));
    rows.push_back(sizeRow(SURVIVAL, "title", page + "/title", 22));
    rows.push_back(textColorRow(SURVIVAL, "title, style form-title", page + "/title", 0xFFFFFF));
    rows.push_back(centreXRow(SURVIVAL, "title", page + "/title", 542 / 2.0, "gameselector/survival"));
    rows.push_back(numberOf(SURVIVAL, "title: top", 0, 0.5, "the top of the bounds of the title in the page",
                            [=](Probe& probe) { return probe.box(page + "/title", page).y; }));
    rows.push_back(paintRow(SURVIVAL, "highlight on the last pill", "gameselector/page2", {15, 4}, 0x40FFFFFF));
    // Compares the two objects with each other and not with a number, so it holds wherever the row
    // of pills stands. The map must have moved the highlight to the last pill on opening.
    rows.push_back(numberOf(SURVIVAL, "highlight: on the last pill", 0, 0.5,
                            "the left of \"selector\" less the left of \"page2\"", [](Probe& probe) {
                                return probe.box("gameselector/selector", "gameselector").x -
                                       probe.box("gameselector/page2", "gameselector").x;
                            }));
    for (int number = 1; number <= 2; ++number) {
        const std::string tile = fmt::format("addonpreview{}", number);
        const std::string object = fmt::format("survival tile {}", number);
        // The x counts within the survival page, so the tiles stand at 0 and 300, which leaves 300
        // - 242 = 58 units between them. Their y of 80 leaves room for the title and for the
        // mission names, whose tops are 30 above the tiles.
        rows.push_back(xRow(SURVIVAL, object, tile, (number - 1) * 300));
        rows.push_back(yRow(SURVIVAL, object, tile, 80));
        add(rows, boxRows(SURVIVAL, object + ": frame", tile + "/frame", {0, 0, 242, 162}, 0.5, tile));
        rows.push_back(alphaRow(SURVIVAL, object + ": frame", tile + "/frame", 1));
        add(rows, glowRows(SURVIVAL, object + ": frame", tile + "/frame", {.alpha = 0.5, .blur = 8, .strength = 2}));
        add(rows, boxRows(SURVIVAL, object + ": dark rectangle", tile + "/shade", {1, 1, 240, 160}, 0.5, tile));
        add(rows, boxRows(SURVIVAL, object + ": preview", tile + "/preview", {1, 1, 240, 160}, 0.5, tile));
        rows.push_back(alphaRow(SURVIVAL, object + ": preview", tile + "/preview", 1));
        rows.push_back(shownRow(SURVIVAL, object + ": lock", tile + "/lock", false));
        rows.push_back(handRow(SURVIVAL, object, tile, true));
        rows.push_back(sizeRow(SURVIVAL, object + ": mission name", tile + "/name", 18));
        rows.push_back(
            textRow(SURVIVAL, object + ": mission name", tile + "/name",
                    number == 1 ? inLanguage(variant, "Viper", "Гадюка") : inLanguage(variant, "Magnet", "Магнит")));
        // 121 is half the tile's width of 242. The title of the record and the record itself are
        // centred on the same line.
        rows.push_back(centreXRow(SURVIVAL, object + ": mission name", tile + "/name", 121, tile));
        rows.push_back(numberOf(SURVIVAL, object + ": mission name 30 above the tile", -30, 0.5,
                                "the top of the bounds of \"name\" in the tile",
                                [=](Probe& probe) { return probe.box(tile + "/name", tile).y; }));
        rows.push_back(textRow(SURVIVAL, object + ": record title", tile + "/recordtitle",
                               inLanguage(variant, "RECORD TIME", "ЛУЧШЕЕ ВРЕМЯ")));
        rows.push_back(sizeRow(SURVIVAL, object + ": record title", tile + "/recordtitle", 18));
        rows.push_back(centreXRow(SURVIVAL, object + ": record title", tile + "/recordtitle", 121, tile));
        // The tile is 162 high, so a top at 172 is 10 below its lower edge. The name and the
        // record belong to the tile's object but lie outside its frame.
        rows.push_back(numberOf(SURVIVAL, object + ": record title 10 under the tile", 172, 0.5,
                                "the top of the bounds of \"recordtitle\" in the tile",
                                [=](Probe& probe) { return probe.box(tile + "/recordtitle", tile).y; }));
        // An open level without a record shows zeros, it does not hide the field. On a locked tile
        // the field is hidden altogether, which lockedSurvivalScene checks.
        rows.push_back(
            textRow(SURVIVAL, object + ": record", tile + "/record", number == RECORD_LEVEL ? "01:02:05" : "00:00:00"));
        rows.push_back(sizeRow(SURVIVAL, object + ": record", tile + "/record", 24));
        for (const char* part : {"name", "recordtitle", "record"})
            rows.push_back(textColorRow(SURVIVAL, fmt::format("{}: {}", object, part), tile + "/" + part, 0xFFFFFF));
        rows.push_back(alphaRow(SURVIVAL, object + ": record", tile + "/record", 1));
        rows.push_back(centreXRow(SURVIVAL, object + ": record", tile + "/record", 121, tile));
        rows.push_back(numberOf(SURVIVAL, object + ": record under its title", 0, 0.5,
                                "the top of \"record\" less the bottom of \"recordtitle\"", [=](Probe& probe) {
                                    return probe.box(tile + "/record", tile).y -
                                           probe.box(tile + "/recordtitle", tile).bottom();
                                }));
    }
    return scene;
}

/// A pill tapped: the window eases out by the cube to the next page in 0.3 s.
Scene snapScene(const Variant& /*variant*/) {
    Scene scene{.name = "level map, a pill tapped: the snap half-way",
                .open =
                    [](Probe& probe) {
                        probe.game.openMap();
                        probe.wait(1);
                        probe.game.click("page1");
                        // The click has already used up one frame of the slide, so one frame is
                        // taken off the half of 0.3 s. That precision is needed: the window should
                        // stand at 750 * (1 - 0.125) = 656.25, and one frame sooner or later it
                        // would be near 621 or 684, far outside the tolerance of 1.
                        probe.wait(SLIDE_SECONDS / 2 - 1.0 / 60);
                    },
                .followsSize = true};
    scene.rows.push_back(
        numberOf(PAGES, "snap: half-way through its 0.3 s, eased out by the cube", PANEL_WIDTH * (1 - std::pow(0.5, 3)),
                 1, "the x of the scroll rectangle of \"gameselector/pages\" 0.15 s after the map is back",
                 [](Probe& probe) { return probe.get("gameselector/pages").scrollRect()->x; }));
    return scene;
}

/// The survival page of a new slot, reached by its pill.
Scene lockedSurvivalScene(const Variant& variant) {
    Scene scene{.name = "survival page, locked",
                .open =
                    [](Probe& probe) {
                        // A new slot has no won levels, so both survival tiles are locked. Their
                        // previews are expected to be hidden, which is why this scene does not
                        // wait for them.
                        probe.game.openMap();
                        probe.game.tap("page2");
                        probe.wait(0.3);
                    },
                .followsSize = true};
    auto& rows = scene.rows;
    for (int number = 1; number <= 2; ++number) {
        const std::string tile = fmt::format("addonpreview{}", number);
        const std::string object = fmt::format("locked survival tile {}", number);
        add(rows, boxRows(SURVIVAL, object + ": lock, stretched over the preview", tile + "/lock", {1, 1, 240, 160},
                          0.5, tile));
        rows.push_back(alphaRow(SURVIVAL, object + ": lock", tile + "/lock", 1));
        // What remains of a locked survival tile is its lock, its name and the title of the
        // record; the preview, the frame and the record itself are hidden.
        rows.push_back(shownRow(SURVIVAL, object + ": preview", tile + "/preview", false));
        rows.push_back(shownRow(SURVIVAL, object + ": frame", tile + "/frame", false));
        rows.push_back(shownRow(SURVIVAL, object + ": record", tile + "/record", false));
        rows.push_back(shownRow(SURVIVAL, object + ": mission name", tile + "/name", true));
        rows.push_back(shownRow(SURVIVAL, object + ": record title", tile + "/recordtitle", true));
        rows.push_back(textRow(SURVIVAL, object + ": record title", tile + "/recordtitle",
                               inLanguage(variant, "RECORD TIME", "ЛУЧШЕЕ ВРЕМЯ")));
        rows.push_back(handRow(SURVIVAL, object, tile, false));
    }
    // With no stars the caption drops the number and its brackets, it does not read "Upgrades
    // (0)".
    rows.push_back(text(MAP, "Upgrades: caption without stars to spend", inLanguage(variant, "Upgrades", "Улучшения"),
                        "the label of \"btnUpgrades\"",
                        [](Probe& probe) { return probe.get<widgets::ButtonDefault>("btnUpgrades").label(); }));
    // The tap went from the first page to the third, so the window has moved 1500 units in the
    // same 0.3 s that one page takes. The duration does not grow with the distance.
    rows.push_back(numberOf(PAGES, "a pill turns the page in 0.3 s", 2 * PANEL_WIDTH, 0.5,
                            "the x of the scroll rectangle of \"gameselector/pages\"",
                            [](Probe& probe) { return probe.get("gameselector/pages").scrollRect()->x; }));
    return scene;
}

/// Rows that every briefing shares: its place, its logo, its buttons.
void addBriefingFrame(std::vector<Row>& rows) {
    // These rows expect the slide to be over. They are added by scenes that open the briefing with
    // openBriefing, whose waiting for the button and the preview gives the slide time to end.
    rows.push_back(xRow(FRAMEWORK, "briefing, slid in", "briefing", PANEL_X));
    rows.push_back(yRow(FRAMEWORK, "briefing, slid in", "briefing", PANEL_Y));
    add(rows,
        boxRows(FRAMEWORK, "briefing panel", "briefing/panel", {0, 0, PANEL_WIDTH, PANEL_HEIGHT}, 0.5, "briefing"));
    rows.push_back(centreXRow(FRAMEWORK, "briefing logo", "briefing/logo", PANEL_WIDTH / 2, "briefing"));
    // The map stops with its right edge at 0: it is 750 wide and goes to x -750. Its way from 25
    // is 775 units, as long as that of the briefing from 800 to 25, on which slideScene relies.
    rows.push_back(xRow(FRAMEWORK, "level map, slid out to the left", "gameselector", -PANEL_WIDTH));
    // While the briefing is open the map still exists to the left of the stage, but must take no
    // input. afterBattleScene checks the other half, that it takes input again once it is back.
    rows.push_back(numberOf(FRAMEWORK, "level map, slid out: takes input", 0, 0,
                            "whether \"gameselector\" takes the pointer",
                            [](Probe& probe) { return probe.get("gameselector").touchable() ? 1.0 : 0.0; }));
    const std::string menu = "mainMenuContainer";
    rows.push_back(numberOf(BRIEFING, "Back: at the briefing's left edge", PANEL_X, 0.5,
                            "the left of the bounds of \"btnBack\" in the menu container",
                            [=](Probe& probe) { return probe.box("btnBack", menu).x; }));
    rows.push_back(numberOf(BRIEFING, "Launch: right-aligned with the briefing", PANEL_X + PANEL_WIDTH, 0.5,
                            "the right of the bounds of \"btnlaunch\" in the menu container",
                            [=](Probe& probe) { return probe.box("btnlaunch", menu).right(); }));
    for (const char* button : {"btnBack", "btnlaunch"})
        rows.push_back(numberOf(BRIEFING, fmt::format("{}: on the button line", button), BUTTON_LINE, 0.5,
                                fmt::format("the top of the bounds of \"{}\" in the menu container", button),
                                [=](Probe& probe) { return probe.box(button, menu).y; }));
    rows.push_back(sizeRow(BRIEFING, "title", "briefing/title", 28));
    rows.push_back(textColorRow(BRIEFING, "title, style header", "briefing/title", 0xFFFFFF));
    rows.push_back(textColorRow(BRIEFING, "description, style description", "briefing/description", 0xFFFFFF));
    rows.push_back(
        centreXRow(BRIEFING, "title: centred across the top", "briefing/title", PANEL_WIDTH / 2, "briefing"));
    rows.push_back(sizeRow(BRIEFING, "description", "briefing/description", 13));
    add(rows,
        boxRows(BRIEFING, "description: wraps within", "briefing/description", {-1, -1, 340, 280}, 0.5, "briefing"));
    // Asks for the order of the two and not for a distance, because the preview's width differs
    // between a story and a survival briefing. Touching edges count as right of it.
    rows.push_back(numberOf(BRIEFING, "description: right of the preview", 1, 0,
                            "whether the description's left lies right of the preview's right", [](Probe& probe) {
                                return probe.box("briefing/description", "briefing").x >=
                                               probe.box("briefing/minimap", "briefing").right()
                                           ? 1.0
                                           : 0.0;
                            }));
}

/// Waits for the preview too, which a worker decodes.
void openBriefing(Probe& probe, std::string_view tile) {
    // The order matters: the briefing's image can be looked up only when the briefing exists, and
    // the arrival of the Launch button shows that it does. After this the rows may read the bounds
    // and the paint of the preview.
    probe.game.tap(tile);
    probe.game.await("btnlaunch");
    if (!probe.game.waitFor([&] { return bool(probe.get<display::Image>("briefing/minimap").texture()); }))
        throw base::Error("The briefing's preview never came");
}

/// The briefing of the won first level.
Scene storyBriefingScene(const Variant& variant) {
    Scene scene{.name = "story briefing",
                .open =
                    [](Probe& probe) {
                        openPreparedMap(probe, 1, prepareFirstWin);
                        openBriefing(probe, "lvlpreview1");
                    },
                .followsSize = true};
    auto& rows = scene.rows;
    addBriefingFrame(rows);
    // At the stated 300 the open difficulty list would end at 539, its last option off the 500-high stage.
    const double side = 261;
    // The list hangs below the preview, so each unit taken off the preview lifts the list by one:
    // 300 - 261 = 39 is just the overhang of 539 - 500.
    add(rows, boxRows(BRIEFING, "preview", "briefing/minimap", {-1, -1, side, side}, 0.5, "briefing"));
    // This measure acts on the screen. The first click opens the list, so that its last option can
    // be measured on the stage, and the second closes it again. Without the second click, the
    // later rows on the difficulty list would read an open one.
    rows.push_back(numberOf(BRIEFING, "open difficulty list: ends at the stage's bottom", 500, 0.5,
                            "the bottom of the last option on the stage, after a click on the list", [](Probe& probe) {
                                probe.game.click("selected");
                                const double bottom = probe.stageBox("opt2").bottom();
                                probe.game.click("selected");
                                return bottom;
                            }));
    // The strip and the preview are measured afresh by each row, and the rows compare the one with
    // the other. They hold wherever the preview stands in the briefing; its size alone is fixed,
    // by the row above.
    const auto strip = [](Probe& probe) { return probe.box("briefing/starpanel", "briefing"); };
    const auto preview = [](Probe& probe) { return probe.box("briefing/minimap", "briefing"); };
    rows.push_back(numberOf(BRIEFING, "star strip: at the preview's left", 0, 0.5, "its left less the preview's",
                            [=](Probe& probe) { return strip(probe).x - preview(probe).x; }));
    rows.push_back(numberOf(BRIEFING, "star strip: at the preview's top", 0, 0.5, "its top less the preview's",
                            [=](Probe& probe) { return strip(probe).y - preview(probe).y; }));
    rows.push_back(numberOf(BRIEFING, "star strip: as wide as the preview", side, 0.5, "the width of its bounds",
                            [=](Probe& probe) { return strip(probe).width; }));
    rows.push_back(numberOf(BRIEFING, "star strip: 38 high", 38, 0.5, "the height of its bounds",
                            [=](Probe& probe) { return strip(probe).height; }));
    rows.push_back(paintRow(BRIEFING, "star strip: black at 0x96", "briefing/starpanel", {3, 19}, 0x96000000));
    const std::string stars = "briefing/starpanel";
    // The same slot as in mapScene, so the same metals are expected. The colours are written out
    // in both places and have to be changed together.
    for (const auto& [star, metal] : {std::pair{"star1", 0xFFFB91U}, {"star2", 0xFFFFFFU}, {"star3", 0xEEC8A2U}}) {
        const std::string path = stars + "/" + star;
        rows.push_back(tintRow(BRIEFING, fmt::format("{}", star), path, metal));
        rows.push_back(alphaRow(BRIEFING, fmt::format("{}", star), path, 1));
        rows.push_back(numberOf(BRIEFING, fmt::format("{}: 30 high", star), 30, 0.5, "the height of its bounds",
                                [=](Probe& probe) { return probe.box(path, stars).height; }));
        // 19 is half of the strip's 38. With stars 30 high, this leaves 4 units above and below
        // them.
        rows.push_back(numberOf(BRIEFING, fmt::format("{}: centred in the strip", star), 19, 0.5,
                                "the middle of its bounds in the strip",
                                [=](Probe& probe) { return probe.box(path, stars).center().y; }));
    }
    rows.push_back(numberOf(
        BRIEFING, "stars: 5 apart", 5, 0.5, "the left of \"star2\" less the right of \"star1\"", [=](Probe& probe) {
            return probe.box(stars + "/star2", stars).x - probe.box(stars + "/star1", stars).right();
        }));
    rows.push_back(text(BRIEFING, "difficulty: the choice of a new slot", inLanguage(variant, "Recruit", "Новобранец"),
                        "the text in \"difficulty/selected\"", [](Probe& probe) {
                            // The list's closed cell is a container, and its caption is the first
                            // text field found in it. A cell without any text gives an empty
                            // string, so the row fails on the comparison and does not reach into
                            // an empty list.
                            auto& cell = probe.get<display::Container>("difficulty/selected");
                            const auto fields = cell.findAll<display::TextField>();
                            return fields.empty() ? std::string{} : fields.front()->text();
                        }));
    rows.push_back(textRow(BRIEFING, "difficulty label", "briefing/difficultylabel",
                           inLanguage(variant, "DIFFICULTY", "СЛОЖНОСТЬ")));
    rows.push_back(sizeRow(BRIEFING, "difficulty label", "briefing/difficultylabel", 14));
    rows.push_back(textColorRow(BRIEFING, "difficulty label, style form-label", "briefing/difficultylabel", 0xFFFFFF));
    rows.push_back(textRow(BRIEFING, "title: the mission name", "briefing/title",
                           inLanguage(variant, "First Watch", "Первый дозор")));
    // Here and in the next row edges that touch are allowed: the row says which side the list is
    // on, not how far away.
    rows.push_back(numberOf(BRIEFING, "difficulty: under the preview", 1, 0,
                            "whether the list's top lies under the preview's bottom", [=](Probe& probe) {
                                return probe.box("briefing/difficulty", "briefing").y >= preview(probe).bottom() ? 1.0
                                                                                                                 : 0.0;
                            }));
    rows.push_back(numberOf(BRIEFING, "difficulty label: left of the list", 1, 0,
                            "whether the label's right lies left of the list", [](Probe& probe) {
                                return probe.box("briefing/difficultylabel", "briefing").right() <=
                                               probe.box("briefing/difficulty", "briefing").x
                                           ? 1.0
                                           : 0.0;
                            }));
    return scene;
}

/// The briefing of the survival level that holds the record.
Scene survivalBriefingScene(const Variant& variant) {
    Scene scene{.name = "survival briefing",
                .open =
                    [](Probe& probe) {
                        openPreparedMap(probe, 2, prepareStoryWon);
                        // The tile's name is made from RECORD_LEVEL, which keeps the scene on the
                        // level whose record prepareStoryWon has written. The title "Magnet" below
                        // is the name of that second level, and would have to change with the
                        // constant.
                        openBriefing(probe, fmt::format("addonpreview{}", RECORD_LEVEL));
                    },
                .followsSize = true};
    auto& rows = scene.rows;
    addBriefingFrame(rows);
    add(rows, boxRows(BRIEFING, "survival preview", "briefing/minimap", {-1, -1, 375, 250}, 0.5, "briefing"));
    const auto preview = [](Probe& probe) { return probe.box("briefing/minimap", "briefing"); };
    rows.push_back(
        textRow(BRIEFING, "record title", "briefing/recordtitle", inLanguage(variant, "RECORD TIME", "ЛУЧШЕЕ ВРЕМЯ")));
    rows.push_back(sizeRow(BRIEFING, "record title", "briefing/recordtitle", 24));
    rows.push_back(textColorRow(BRIEFING, "record title, style caption-extra-large", "briefing/recordtitle", 0xFFFFFF));
    rows.push_back(textColorRow(BRIEFING, "record, style caption-extra-extra-large", "briefing/record", 0xFFFFFF));
    rows.push_back(
        textRow(BRIEFING, "title: the challenge's name", "briefing/title", inLanguage(variant, "Magnet", "Магнит")));
    // The record's two lines hang from the preview in a chain: the title 5 below it, the time
    // directly under the title. Measured as differences, they do not repeat where the preview
    // stands.
    rows.push_back(numberOf(
        BRIEFING, "record title: 5 under the preview", 5, 0.5, "its top less the preview's bottom",
        [=](Probe& probe) { return probe.box("briefing/recordtitle", "briefing").y - preview(probe).bottom(); }));
    rows.push_back(numberOf(
        BRIEFING, "record title: centred under the preview", 0, 1, "its middle less the preview's", [=](Probe& probe) {
            return probe.box("briefing/recordtitle", "briefing").center().x - preview(probe).center().x;
        }));
    rows.push_back(textRow(BRIEFING, "record", "briefing/record", "01:02:05"));
    rows.push_back(sizeRow(BRIEFING, "record", "briefing/record", 32));
    rows.push_back(numberOf(
        BRIEFING, "record: touching its title", 0, 0.5, "its top less the bottom of the title", [](Probe& probe) {
            return probe.box("briefing/record", "briefing").y - probe.box("briefing/recordtitle", "briefing").bottom();
        }));
    rows.push_back(numberOf(
        BRIEFING, "record: centred under the preview", 0, 1, "its middle less the preview's",
        [=](Probe& probe) { return probe.box("briefing/record", "briefing").center().x - preview(probe).center().x; }));
    return scene;
}

/// The moment after Launch: a spinner in its place, both buttons gone.
Scene launchScene(const Variant& /*variant*/) {
    Scene scene{.name = "briefing, launching",
                .open =
                    [](Probe& probe) {
                        probe.game.openMap();
                        openBriefing(probe, "lvlpreview1");
                        // Nothing is waited for after the click, because the spinner stays only
                        // until the level's textures are in; fadeScene takes up from there.
                        probe.game.click("btnlaunch");
                    },
                .followsSize = true};
    auto& rows = scene.rows;
    const std::string menu = "mainMenuContainer";
    rows.push_back(numberOf(BRIEFING, "spinner: scale", 1.25, 0.001, "the scale of \"loading\"",
                            [](Probe& probe) { return probe.get("loading").scaleX(); }));
    // The spinner must be a child of the menu container, since the rows for its place read its own
    // y and its bounds in that space.
    rows.push_back(numberOf(BRIEFING, "spinner: in the menu container", 1, 0, "the parent of \"loading\"",
                            [=](Probe& probe) { return probe.get("loading").parent()->name() == menu ? 1.0 : 0.0; }));
    // The buttons stand at 451, so the spinner's y is 465. Its right end is at 775, where Launch
    // ended before it was hidden.
    rows.push_back(numberOf(BRIEFING, "spinner: 14 below Launch's top", BUTTON_LINE + 14, 0.5,
                            "the y of \"loading\" in the menu container",
                            [](Probe& probe) { return probe.get("loading").y(); }));
    rows.push_back(numberOf(BRIEFING, "spinner: at the right end of the row", PANEL_X + PANEL_WIDTH, 0.5,
                            "the right of the bounds of \"loading\" in the menu container",
                            [=](Probe& probe) { return probe.box("loading", menu).right(); }));
    rows.push_back(shownRow(BRIEFING, "Launch, after a click", "btnlaunch", false));
    rows.push_back(shownRow(BRIEFING, "Back, after a click on Launch", "btnBack", false));
    return scene;
}

/// The launched level's textures are in: the menu container is hidden at once, so that the briefing's fade, which
/// happens inside it, shows nothing.
Scene fadeScene(const Variant& /*variant*/) {
    Scene scene{.name = "briefing, the level's textures in", .open = [](Probe& probe) {
                    probe.game.openMap();
                    openBriefing(probe, "lvlpreview1");
                    probe.game.click("btnlaunch");
                    // The spinner is there as soon as the click is over, as launchScene checks, so
                    // its absence means that the loading has ended and not that it has yet to
                    // begin.
                    if (!probe.game.runUntil([&] { return !probe.has("loading"); }, 60))
                        throw base::Error("The level's textures never came");
                }};
    auto& rows = scene.rows;
    rows.push_back(numberOf(BRIEFING, "menu container: hidden at once", 0, 0, "whether the menu container is visible",
                            [](Probe& probe) {
                                // Searches the whole tree and reads the container's own visible
                                // flag. A container that is missing gives -1, so "gone" does not
                                // pass for "hidden", which is the 0 that the row expects.
                                for (auto* each : probe.game.vectorTree().findAll<display::Container>())
                                    if (each->name() == "mainMenuContainer")
                                        return each->visible() ? 1.0 : 0.0;
                                return -1.0;
                            }));
    return scene;
}

/// Back on the briefing: the map slides back in its 0.3 s and the briefing goes.
Scene backScene(const Variant& /*variant*/) {
    Scene scene{.name = "briefing, back to the map",
                .open =
                    [](Probe& probe) {
                        probe.game.openMap();
                        openBriefing(probe, "lvlpreview1");
                        probe.game.click("btnBack");
                        // Waits no longer than the slide itself, so a map that came back more
                        // slowly would not yet stand at 25, and a briefing still there would fail
                        // the second row.
                        probe.wait(0.3);
                    },
                .followsSize = true};
    scene.rows.push_back(xRow(FRAMEWORK, "level map, back in 0.3 s", "gameselector", PANEL_X));
    scene.rows.push_back(shownRow(FRAMEWORK, "briefing, after Back", "briefing", false));
    return scene;
}

/// Typed characters: what the description shows, less the cursor.
double typed(Probe& probe) {
    const std::string shown = probe.text("briefing/description");
    // Counts characters and not bytes, as a Cyrillic letter takes two bytes in UTF-8. "На_" is
    // five bytes long, decodes to three characters and counts as 2. An empty description counts as
    // 0, for there is no cursor to take off.
    return static_cast<double>(base::utf8::decode(shown).size()) - (shown.ends_with('_') ? 1 : 0);
}

/// A new slot's first briefing, read while it types.
Scene newBriefingScene(const Variant& variant) {
    Scene scene{.name = "briefing of a new slot, typing",
                .open =
                    [](Probe& probe) {
                        // openBriefing is not used here: it would wait for the preview as long as
                        // the decoding takes, and the description would go on typing meanwhile.
                        // Waiting just the slide's length puts the rows at a known moment of the
                        // typing.
                        probe.game.openMap();
                        probe.game.tap("lvlpreview1");
                        probe.wait(SLIDE_SECONDS);
                    },
                .followsSize = true};
    auto& rows = scene.rows;
    // The rows are read in order, and some let time pass.
    rows.push_back(numberOf(BRIEFING, "typewriter: nothing typed 0.1 s after the slide", 0, 0,
                            "the characters before the cursor, 0.1 s after the slide ended", [](Probe& probe) {
                                probe.wait(0.1);
                                return typed(probe);
                            }));
    // Lets no time pass, so it reads the same moment as the row before, when the cursor stands
    // alone. The description must not be empty: the position size() - 1 would then wrap around and
    // substr would throw. One byte is enough, as the cursor is an ASCII character.
    rows.push_back(
        text(BRIEFING, "typewriter: the cursor", "_", "the last character of the description", [](Probe& probe) {
            return probe.text("briefing/description").substr(probe.text("briefing/description").size() - 1);
        }));
    rows.push_back(numberOf(BRIEFING, "typewriter: typing 0.2 s after the slide", 1, 0,
                            "whether a character stands before the cursor 0.2 s after the slide", [](Probe& probe) {
                                // Together with the first row's wait this makes 0.2 s since the
                                // slide. Moving or removing one of these rows shifts the moment at
                                // which the others read.
                                probe.wait(0.1);
                                return typed(probe) >= 1 ? 1.0 : 0.0;
                            }));
    // The first level's description, in the words of its level file.
    const std::string description = inLanguage(
        variant,
        "The Ashen Company, an army for hire, has crossed the border to seize the Sarn valley. Its first patrols are "
        "walking up the road to our outpost.\n\nPost riflemen at the bends, where the enemy stays in range the "
        "longest. Let nobody reach the blue shield.",
        "Наёмники Пепельного легиона перешли границу, чтобы захватить долину Сарн. Их первые патрули уже идут по "
        "дороге к нашей заставе.\n\nСтавьте стрелков у поворотов: там враг дольше остаётся под огнём. Никто не "
        "должен дойти до синего щита.");
    // Compares the whole text, line breaks included, so the expected string must follow the
    // level's description letter by letter in both languages. It also proves that the cursor is
    // gone. The row ends the typing, so rows that watch the typewriter have to stand before it.
    rows.push_back(numberOf(BRIEFING, "a click shows the whole description without cursor", 1, 0,
                            "whether the description equals the level's after a click on the briefing",
                            [description](Probe& probe) {
                                probe.game.click("minimap");
                                return probe.text("briefing/description") == description ? 1.0 : 0.0;
                            }));
    for (const char* star : {"star1", "star2", "star3"}) {
        const std::string path = std::string("briefing/starpanel/") + star;
        // A star never won is drawn faintly, at 0.3, and without a tint. Won stars stand at full
        // opacity in their metal, as storyBriefingScene expects.
        rows.push_back(alphaRow(BRIEFING, fmt::format("{} never won", star), path, 0.3));
        rows.push_back(color(BRIEFING, fmt::format("{} never won: keeps its own colours", star), 0, 0,
                             fmt::format("the tint of \"{}\", 0 for none", path), [=](Probe& probe) {
                                 return Argb{probe.get(path).tint() ? 0xFF000000 | *probe.get(path).tint() : 0};
                             }));
    }
    rows.push_back(text(BRIEFING, "difficulty: the choice of a new slot", inLanguage(variant, "Recruit", "Новобранец"),
                        "the text in \"difficulty/selected\"", [](Probe& probe) {
                            auto& cell = probe.get<display::Container>("difficulty/selected");
                            const auto fields = cell.findAll<display::TextField>();
                            return fields.empty() ? std::string{} : fields.front()->text();
                        }));
    return scene;
}

/// The map after the player has quit a battle by the pause menu.
Scene afterBattleScene(const Variant& /*variant*/) {
    Scene scene{.name = "level map after a battle",
                .open =
                    [](Probe& probe) {
                        // Goes into a battle from the map and out again through the pause menu,
                        // and waits for the Back button of the map. The slot is a new one, so
                        // anything that looks won afterwards would come from the battle that was
                        // quit.
                        probe.game.openMap();
                        probe.game.launchFromMap({.levelnumber = 0});
                        probe.game.dismissOverlays();
                        probe.game.tap("btnconfig");
                        probe.game.tap("btnquit");
                        probe.game.await("btnBack");
                    },
                .followsSize = true};
    auto& rows = scene.rows;
    rows.push_back(xRow(MAP, "level map, back in its place", "gameselector", PANEL_X));
    rows.push_back(yRow(MAP, "level map, back in its place", "gameselector", PANEL_Y));
    // Reads the opacity the map is shown with and not only its own value, so a parent left half
    // faded after the battle would be noticed as well.
    rows.push_back(numberOf(MAP, "level map, shown in full", 1, 0, "the opacity that \"gameselector\" is shown with",
                            [](Probe& probe) { return probe.shownAlpha("gameselector"); }));
    rows.push_back(numberOf(MAP, "level map, takes input again", 1, 0, "whether \"gameselector\" takes the pointer",
                            [](Probe& probe) { return probe.get("gameselector").touchable() ? 1.0 : 0.0; }));
    for (const char* button : {"btnBack", "btnUpgrades", "btnAchiev", "btnHelp"})
        rows.push_back(numberOf(MAP, fmt::format("{}: back on the button line", button), BUTTON_LINE, 0.5,
                                fmt::format("the top of the bounds of \"{}\" in the menu container", button),
                                [=](Probe& probe) { return probe.box(button, "mainMenuContainer").y; }));
    // Quitting must change nothing in the slot: the second tile stays locked, the first is still a
    // new mission, and the counter stays at 0.
    rows.push_back(shownRow(TILES, "tile 2 after a battle without a win: lock", "lvlpreview2/lock", true));
    rows.push_back(
        shownRow(TILES, "tile 1 after a battle without a win: \"NEWMISSION\"", "lvlpreview1/newmission", true));
    rows.push_back(textRow(COUNTER, "number after a battle without a win", "stars/count", "0"));
    return scene;
}

// Declared ahead because pageTurnScenes uses it and stands before its definition.
double windowX(Probe& probe);

/// The way back to the map after a won battle.
struct WayBack {
    /// From the click on Continue until the star counter first showed the win.
    double shownAfter = std::nan("");
    /// When the map stood in its place again.
    double back = 0;
};

/// Wins the story level of the index on a small battle of its own and goes back to the map by the win dialog's
/// Continue, and on until the map stands in its place.
WayBack winAsLevel(Probe& probe, int index) {
    // The index counts from 0, so 1 is the second level. The small battle takes the place of the
    // level's own data, while the win still counts for the level of the index; this makes a first
    // win of any level quick to play.
    progress::initialGamestate request;
    request.levelnumber = index;
    request.leveldata = support::smallBattle();
    probe.game.launch(request);
    probe.wait(0.5);
    auto& game = probe.game;
    for (const int location : {0, 1})
        for (const int item : {100, 110}) {
            // An item can be clicked only after its location: the click on the location brings up
            // the items, and each lookup is made after a short pause. localToGlobal of the empty
            // point gives the object's origin on the stage, which is where the click goes.
            game.click(game.get(fmt::format("location{}", location)).localToGlobal({}));
            game.advance(0.5);
            game.click(game.get(fmt::format("item{}", item)).localToGlobal({}));
            game.advance(0.5);
        }
    game.click("btnspeed");
    game.click(game.get("forceWave0").localToGlobal({}));
    // Both limits of this function end in an error and not in a return value, so a caller that
    // gets a WayBack knows that the battle was won and the map came back.
    if (!game.runUntil([&] { return game.shows("gamewin"); }, 300))
        throw base::Error("The battle was not won");
    game.advance(4);
    // Read before Continue is tapped, as the baseline that the counter is compared with on the way
    // back. Read later, it might already hold the win.
    const std::string before = probe.text("stars/count");
    game.tap("btncontinue");
    const double clicked = game.clock().now();
    // The reference is kept over all the steps below, so the map has to remain the same object
    // while it slides back.
    const display::DisplayObject& map = game.get("gameselector");
    WayBack way;
    for (;; game.step()) {
        // NaN stands for "not seen yet" and needs isnan, as it is unequal even to itself. The test
        // keeps the first moment at which the counter differs; later changes, while the stars are
        // counted up, do not move it.
        if (std::isnan(way.shownAfter) && probe.text("stars/count") != before)
            way.shownAfter = game.clock().now() - clicked;
        // Needs both conditions, the map at rest and the win shown, in whichever order they come.
        // The comparison is exact, so it holds only once the slide has set its final 25 and not on
        // the frames shortly before.
        if (map.x() == PANEL_X && !std::isnan(way.shownAfter))
            break;
        // Gives the way back 2 * 0.3 + 1 = 1.6 s of game time. The check comes after the two
        // above, so a map that arrives on the last frame still counts.
        if (game.clock().now() - clicked > 2 * SLIDE_SECONDS + 1)
            throw base::Error("The map did not come back with the win");
    }
    // A time on the game's clock, unlike shownAfter, which is a duration since the click. The rows
    // of the courses count their seconds from it.
    way.back = game.clock().now();
    return way;
}

/// A measure read when the given time has passed since the moment held.
std::function<double(Probe&)> atMoment(std::shared_ptr<double> since, double seconds,
                                       std::function<double(Probe&)> read) {
    // Waits for the rest of the time and not for the full time: with rows at 1.95 and 2.4, the
    // second waits 0.45 s more. Rows of one scene must therefore be listed by growing time. The
    // moment is read through the pointer when the row is measured, because open fills it long
    // after the row was built.
    return [=](Probe& probe) {
        probe.wait(seconds - (probe.game.clock().now() - *since));
        return read(probe);
    };
}

/// Every story level before the given number won, with one star on easy.
template <int NUMBER>
void prepareWonBefore(int slotNumber) {
    progress::SlotData& slot = progress::Save::getInstance().getslotInfo(slotNumber);
    // NUMBER counts from 1, so prepareWonBefore<8> wins the indices 0 to 6, seven levels with one
    // star each, and leaves index 7 to be won in play. As a template argument the number still
    // leaves a function that fits the pointer of openPreparedMap.
    for (int level = 0; level < NUMBER - 1; ++level)
        slot.maps.at(level).addWin(1, data::DIFFICULTY_EASY);
    slot.stars = slot.totalstars = NUMBER - 1;
}

/// The first wins of level 8 and of the last level turn the map's page, to the next page 2 s after the win and to
/// the survival page 2.2 s after it, whose tiles open 0.2 s later.
std::vector<Scene> pageTurnScenes() {
    auto eighth = std::make_shared<double>();
    Scene turn{.name = "level map, a first win of level 8",
               .open =
                   [=](Probe& probe) {
                       // Index 7 is level 8, the last tile of the first page, so its first win
                       // opens a tile on the next page and the map has to turn. The lambda copies
                       // the pointer, and the rows below see the moment it writes.
                       openPreparedMap(probe, 1, prepareWonBefore<8>);
                       *eighth = winAsLevel(probe, 7).back;
                   },
               .followsSize = true};
    turn.rows.push_back(numberOf(MAP, "page: still the first 1.95 s after the win", 0, 0.5,
                                 "the x of the scroll rectangle of \"gameselector/pages\"",
                                 atMoment(eighth, 1.95, windowX)));
    // The turn begins at 2 s and ends at 2.3 s, so at 2.4 s the window must be at rest. With the
    // row before, at 1.95 s, it holds the start between the two moments.
    turn.rows.push_back(numberOf(MAP, "page: the next one, turned 2 s after the win in 0.3 s", PANEL_WIDTH, 0.5,
                                 "the x of the scroll rectangle of \"gameselector/pages\" 2.4 s after the win",
                                 atMoment(eighth, 2.4, windowX)));
    turn.rows.push_back(
        numberOf(TILES, "tile 9: unlocked", 1, 0, "whether \"lvlpreview9/lock\" is gone after 4 s",
                 atMoment(eighth, 4, [](Probe& probe) { return probe.has("lvlpreview9/lock") ? 0.0 : 1.0; })));

    auto last = std::make_shared<double>();
    Scene survival{.name = "level map, a first win of the last level",
                   .open =
                       [=](Probe& probe) {
                           // Fifteen levels are won beforehand and the sixteenth, index 15, is won
                           // in play. That finishes the story, and the map must turn from the
                           // second page to the third.
                           openPreparedMap(probe, 1, prepareWonBefore<16>);
                           *last = winAsLevel(probe, 15).back;
                       },
                   .followsSize = true};
    const auto lockOf = [](Probe& probe) { return probe.get("addonpreview1/lock").alpha(); };
    survival.rows.push_back(numberOf(SURVIVAL, "page: still the second 2.15 s after the win", PANEL_WIDTH, 0.5,
                                     "the x of the scroll rectangle of \"gameselector/pages\"",
                                     atMoment(last, 2.15, windowX)));
    // 2.2 s and the 0.3 s of the turn make 2.5 s, so at 2.6 s the window stands at 1500. The row
    // before expects it still at 750, the second page, at 2.15 s.
    survival.rows.push_back(numberOf(
        SURVIVAL, "page: the survival page, turned 2.2 s after the win in 0.3 s", 2 * PANEL_WIDTH, 0.5,
        "the x of the scroll rectangle of \"gameselector/pages\" 2.6 s after the win", atMoment(last, 2.6, windowX)));
    // Opened at 2.4 s: the lock stays 1.5 s and fades over 1 s, easing out by the cube.
    survival.rows.push_back(numberOf(SURVIVAL, "survival tile 1: lock, before its fade", 1, 0.01,
                                     "the opacity of \"addonpreview1/lock\" 3.8 s after the win",
                                     atMoment(last, 3.8, lockOf)));
    // The fade begins at 2.4 + 1.5 = 3.9 s, so 4.4 s is half of its one second and leaves (1 -
    // 0.5)^3 = 0.125. A frame changes the opacity by about 0.0125 here, which the tolerance of
    // 0.02 allows.
    survival.rows.push_back(numberOf(SURVIVAL, "survival tile 1: lock, half-way out", std::pow(0.5, 3), 0.02,
                                     "the opacity of \"addonpreview1/lock\" 4.4 s after the win",
                                     atMoment(last, 4.4, lockOf)));
    return {turn, survival};
}

/// Wins level 2 for the first time, keeping the way back and the moment the map stood in its place again.
std::function<void(Probe&)> openFirstWin(std::shared_ptr<WayBack> way, std::shared_ptr<double> back) {
    // Writes the result through the two pointers, which the scene's rows share. The moment is kept
    // a second time as a bare number because atMoment takes a pointer to one. Level 2 is index 1,
    // the tile that prepareFirstWin leaves open.
    return [=](Probe& probe) {
        openPreparedMap(probe, 1, prepareFirstWin);
        *way = winAsLevel(probe, 1);
        *back = way->back;
    };
}

/// A first win of level 2, played on a small battle of its own, and the map that the win dialog returns to; the
/// rows read the map's course from the moment it stands in its place again, each at its moment, in order.
Scene firstWinScene(const Variant& /*variant*/) {
    auto way = std::make_shared<WayBack>();
    auto back = std::make_shared<double>();
    Scene scene{.name = "level map, the course of a first win", .open = openFirstWin(way, back), .followsSize = true};
    // Binds the moment of this scene, so that a row names only its seconds and its measure. A row
    // without it reads at the time the row before has reached.
    const auto at = [back](double seconds, std::function<double(Probe&)> read) {
        return atMoment(back, seconds, std::move(read));
    };
    const auto alphaOf = [](std::string path) { return [=](Probe& probe) { return probe.get(path).alpha(); }; };
    auto& rows = scene.rows;
    const std::string won = "lvlpreview2";
    const std::string opened = "lvlpreview3";
    // Nothing changes while the map slides back, which takes 0.3 s from the click, one frame of which has passed when
    // the click is over.
    rows.push_back(numberOf(COUNTER, "number: the win shown once the map is back at x 25", SLIDE_SECONDS, 1.01 / 60,
                            "the seconds from the click on Continue until \"stars/count\" first shows the win",
                            [=](Probe&) { return way->shownAfter; }));
    // At once: the frame and "NEWMISSION" of the won tile go, its stars stand at 0.3, and the counter counts the new
    // stars.
    rows.push_back(shownRow(TILES, "won at once: frame", won + "/frame", false));
    rows.push_back(shownRow(TILES, "won at once: \"NEWMISSION\"", won + "/newmission", false));
    // Read before any time has passed, so it shows the state the brightening starts from. A star
    // goes from the invisible 0 of an open tile to 0.3 at once and then, if it was won, on to 1.
    rows.push_back(alphaRow(TILES, "won at once: star3", won + "/star3", 0.3));
    // Asks for more than 3 and not for a certain sum, so the row does not depend on how many stars
    // the small battle brings.
    rows.push_back(numberOf(COUNTER, "number: every star won, at once", 1, 0,
                            "whether \"stars/count\" shows more than the 3 of level 1",
                            [](Probe& probe) { return std::stoi(probe.text("stars/count")) > 3 ? 1.0 : 0.0; }));
    // The next tile's frame starts to glow at once, over 1 s, easing out by the cube.
    rows.push_back(numberOf(TILES, "opening tile: frame's glow half-way on", 0.5 * (1 - std::pow(0.5, 3)), 0.01,
                            "the glow opacity of \"lvlpreview3/frame\" 0.5 s after the map is back",
                            at(0.5, [=](Probe& probe) { return probe.get(opened + "/frame").glow().alpha; })));
    // Star 1 brightens from 0.5 s over 1 s, easing out by the cube: half-way at 1 s.
    rows.push_back(numberOf(TILES, "won: star1 half-way through its brightening", 0.3 + 0.7 * (1 - std::pow(0.5, 3)),
                            0.02, "the opacity of \"lvlpreview2/star1\" 1 s after the map is back",
                            at(1, alphaOf(won + "/star1"))));
    // The lock, the preview and the frame of the opening tile: 1 s from 1.5 s, half-way at 2 s.
    rows.push_back(numberOf(TILES, "opening tile: lock half-way out", std::pow(0.5, 3), 0.02,
                            "the opacity of \"lvlpreview3/lock\" 2 s after the map is back",
                            at(2, alphaOf(opened + "/lock"))));
    // This row and the three after it have no moment of their own: the row on the lock has brought
    // the game to 2 s, and reading takes no time. They have to stay directly behind it and before
    // the row at 2.6 s.
    rows.push_back(numberOf(TILES, "opening tile: preview half-way in", 1 - std::pow(0.5, 3), 0.02,
                            "the opacity of \"lvlpreview3/preview\" 2 s after the map is back",
                            alphaOf(opened + "/preview")));
    rows.push_back(numberOf(TILES, "opening tile: \"NEWMISSION\" half-way in", 1 - std::pow(0.5, 3), 0.02,
                            "the opacity of \"lvlpreview3/newmission\" 2 s after the map is back",
                            alphaOf(opened + "/newmission")));
    // At the same half-way point the eased objects are at 1 - 0.125 = 0.875, while the frame,
    // which runs evenly, is at 0.5. The two expected values keep the two courses apart.
    rows.push_back(numberOf(TILES, "opening tile: frame half-way in, linearly", 0.5, 0.02,
                            "the opacity of \"lvlpreview3/frame\" 2 s after the map is back",
                            alphaOf(opened + "/frame")));
    // The glow began at once and took 1 s, so it stands at its full 0.5 by now, although the frame
    // that carries it is still fading in. The earlier row caught it at 0.5 * 0.875 = 0.4375.
    rows.push_back(numberOf(TILES, "opening tile: frame's glow fully on after 1 s", 0.5, 0.01,
                            "the glow opacity of \"lvlpreview3/frame\" 2 s after the map is back",
                            [=](Probe& probe) { return probe.get(opened + "/frame").glow().alpha; }));
    rows.push_back(numberOf(TILES, "opening tile: lock gone after 2.5 s", 0, 0,
                            "whether \"lvlpreview3/lock\" is shown 2.6 s after the map is back",
                            at(2.6, [=](Probe& probe) { return probe.has(opened + "/lock") ? 1.0 : 0.0; })));
    return scene;
}

/// The same first win, for the second star alone: it brightens from 1 s after the map is back, over 1 s, half a second
/// after the first.
Scene secondStarScene(const Variant& /*variant*/) {
    auto back = std::make_shared<double>();
    // Nobody reads the WayBack here, so it is made on the spot; only the moment is kept for the
    // row. The expected opacity is 0.3 + 0.7 * 0.875 = 0.9125. A star that started together with
    // the first would already be at 1, well outside the tolerance.
    Scene scene{.name = "level map, the course of a first win: the second star",
                .open = openFirstWin(std::make_shared<WayBack>(), back),
                .followsSize = true};
    // Half-way at 1.5 s, easing out by the cube.
    scene.rows.push_back(
        numberOf(TILES, "won: star2 half-way through its brightening", 0.3 + 0.7 * (1 - std::pow(0.5, 3)), 0.015,
                 "the opacity of \"lvlpreview2/star2\" 1.5 s after the map is back",
                 atMoment(back, 1.5, [](Probe& probe) { return probe.get("lvlpreview2/star2").alpha(); })));
    return scene;
}

/// The scroll window's left, in the map's units.
double windowX(Probe& probe) {
    return probe.get("gameselector/pages").scrollRect()->x;
}

/// Swipes on the first page of a new slot's map, with a finger.
Scene swipeScene(const Variant& variant) {
    Scene scene{.name = "level map, swiped",
                .open = [](Probe& probe) { probe.game.openMap(); },
                .followsSize = true,
                .input = Scene::Input::Touch};
    // Thresholds and speeds are in pixels of the window; the map counts in units of the stage.
    const double pixel = 800.0 / variant.pixelWidth;
    // The middle of the 800 x 500 stage. The factor above turns window pixels into stage units: in
    // a window 1600 wide it is 0.5, so a drag of 12 pixels is 6 units.
    const display::Point middle{400, 250};
    auto& rows = scene.rows;
    // The window is read while the finger is still down, then the finger is lifted and half a
    // second passes. That is longer than a slide, so the pages are at rest before the next row
    // begins its own drag from the same place.
    rows.push_back(numberOf(PAGES, "a drag of 10 pixels: the pages stay", 0, 0,
                            "the window's left while a finger has moved 10 pixels", [=](Probe& probe) {
                                probe.game.press(middle);
                                probe.game.moveTo(middle - display::Point{10 * pixel, 0});
                                const double x = windowX(probe);
                                probe.game.release(middle - display::Point{10 * pixel, 0});
                                probe.wait(0.5);
                                return x;
                            }));
    // Once past the threshold the pages follow the whole way of the finger, all 12 pixels and not
    // just the 2 beyond the 10. A finger going left moves the window right, so its x grows.
    rows.push_back(numberOf(PAGES, "a drag past 10 pixels: the pages follow the finger", 12 * pixel, 0.01,
                            "the window's left while a finger has moved 12 pixels", [=](Probe& probe) {
                                probe.game.press(middle);
                                probe.game.moveTo(middle - display::Point{12 * pixel, 0});
                                const double x = windowX(probe);
                                probe.game.release(middle - display::Point{12 * pixel, 0});
                                probe.wait(0.5);
                                return x;
                            }));
    // Measured from where the window stood before the swipe, so it does not depend on the page the
    // earlier rows left. The finger itself covers 300 units, and the rest up to 750 has to come
    // from the map.
    rows.push_back(numberOf(PAGES, "a quick swipe: one page on, in 0.3 s", PANEL_WIDTH, 0.5,
                            "how far the window moves in the 0.3 s after a swipe of 300 units to the left",
                            [=](Probe& probe) {
                                const double before = windowX(probe);
                                probe.game.drag(middle, middle - display::Point{300, 0}, 6);
                                probe.wait(SLIDE_SECONDS);
                                return windowX(probe) - before;
                            }));
    return scene;
}

/// A tile chosen: the briefing slides in from the right while the map slides out to the left, and the map's buttons
/// sink. Positions are read on the frame of the click and then after the slide.
Scene slideScene(const Variant& /*variant*/) {
    auto clicked = std::make_shared<double>();
    auto start = std::make_shared<std::pair<double, double>>();
    Scene scene{.name = "level map, a tile chosen: the slide",
                .open =
                    [=](Probe& probe) {
                        probe.game.openMap();
                        probe.wait(1);
                        // The clock and both positions are kept right after the click, because the
                        // rows are measured later, when the slide has gone on. The pointers carry
                        // them from here into the rows.
                        probe.game.click("lvlpreview1");
                        *clicked = probe.game.clock().now();
                        *start = {probe.get("briefing").x(), probe.get("gameselector").x()};
                    },
                .followsSize = true};
    auto& rows = scene.rows;
    // The click lets one frame pass: 1/18 of the slide's time into the tweening engine's default ease-out.
    const double oneFrame = 1.001 * (1 - std::pow(2, -10 * (1.0 / 60) / SLIDE_SECONDS));
    // 775 units, from 800 to 25 for the briefing and from 25 to -750 for the map, so one share
    // serves both. The first frame covers about 0.32 of it, some 248 units: the briefing is
    // expected near 552 and the map near -223.
    const double way = 800 - PANEL_X;
    rows.push_back(numberOf(FRAMEWORK, "incoming screen: sets off just beyond the right edge, at 800",
                            800 - way * oneFrame, 0.5, "the x of \"briefing\" a frame after the click",
                            [=](Probe&) { return start->first; }));
    rows.push_back(numberOf(FRAMEWORK, "outgoing screen: sets off from its place", PANEL_X - way * oneFrame, 0.5,
                            "the x of \"gameselector\" a frame after the click",
                            [=](Probe&) { return start->second; }));
    // Steps frame by frame until the briefing stands exactly at 25. If it never does, the loop
    // ends after 60 frames and the row fails by its number. The time starts after the click's own
    // frame, hence a tolerance of a frame and a half. This row also carries the game to the end of
    // the slide, which the rows after it need.
    rows.push_back(numberOf(FRAMEWORK, "incoming screen: in place after 0.3 s", SLIDE_SECONDS, 1.5 / 60,
                            "from the click until \"briefing\" stands at x 25", [=](Probe& probe) {
                                for (int frames = 0; frames < 60 && probe.get("briefing").x() != PANEL_X; ++frames)
                                    probe.game.step();
                                return probe.game.clock().now() - *clicked;
                            }));
    rows.push_back(xRow(FRAMEWORK, "incoming screen, after the slide", "briefing", PANEL_X));
    rows.push_back(
        xRow(FRAMEWORK, "outgoing screen, after the slide: its width left of the edge", "gameselector", -PANEL_WIDTH));
    // The buttons sink from 451 to 500, the lower edge of the fill area, so their tops stand where
    // the area ends and nothing of them remains in it.
    for (const char* button : {"btnUpgrades", "btnHelp"})
        rows.push_back(numberOf(FRAMEWORK, fmt::format("{} of the map: sunk below the fill area", button), 500, 0.5,
                                fmt::format("the top of \"{}\" in the menu container after the slide", button),
                                [button](Probe& probe) { return probe.box(button, "mainMenuContainer").y; }));
    return scene;
}

/// A tile chosen: the map's buttons sink to the bottom of the fill area in 0.3 s with the engine's default ease-out.
Scene sinkScene(const Variant& /*variant*/) {
    auto sunk = std::make_shared<double>();
    Scene scene{.name = "level map, a tile chosen: the buttons sinking",
                .open =
                    [=](Probe& probe) {
                        probe.game.openMap();
                        probe.wait(1);
                        // The line is measured before the click and not taken from BUTTON_LINE, so
                        // the result is a pure share of the way: 0 at the line, 1 at 500. With the
                        // line at 451 the way is 49 units, and a frame's 0.32 of it is about 16.
                        const double line = probe.box("btnHelp", "mainMenuContainer").y;
                        probe.game.click("lvlpreview1");
                        *sunk = (probe.box("btnHelp", "mainMenuContainer").y - line) / (500 - line);
                    },
                .followsSize = true};
    // The click lets one frame pass: 1/18 of the sink's time.
    scene.rows.push_back(numberOf(FRAMEWORK, "bottom buttons: a frame into their 0.3 s sink",
                                  1.001 * (1 - std::pow(2, -10 * (1.0 / 60) / SLIDE_SECONDS)), 0.005,
                                  "the share of the way from the button line to 500 that \"btnHelp\" has sunk a frame "
                                  "after the click",
                                  [sunk](Probe&) { return *sunk; }));
    return scene;
}
} // namespace

// The one function here that other code can call, as the rest is in an unnamed namespace. It only
// builds the scenes for a variant, with its language and window size; no game is touched before a
// scene's open runs.
std::vector<Scene> mapScenes(const Variant& variant) {
    // The list copies the scenes into the vector. Copies share the moments of their courses, since
    // the closures hold shared pointers: what the copied open writes, the copied rows read.
    std::vector<Scene> scenes{mapScene(variant),
                              survivalScene(variant),
                              lockedSurvivalScene(variant),
                              storyBriefingScene(variant),
                              survivalBriefingScene(variant),
                              launchScene(variant),
                              fadeScene(variant),
                              backScene(variant),
                              newBriefingScene(variant),
                              afterBattleScene(variant),
                              firstWinScene(variant),
                              swipeScene(variant),
                              snapScene(variant),
                              slideScene(variant),
                              sinkScene(variant),
                              secondStarScene(variant)};
    // This function returns two scenes at once, so they are appended to the list and not named in
    // it. They come from a temporary vector and can be moved out.
    std::ranges::move(pageTurnScenes(), std::back_inserter(scenes));
    return scenes;
}

} // namespace layout
