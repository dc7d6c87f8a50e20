/*
 * Builds the table of expected places, sizes, colours and words for the enemy card, the unit
 * cards, the new-unit presentation and the sign-in dialog. cardScenes returns scenes that pair an
 * opener, which drives the game through a Probe into one state, with rows that each hold an
 * expected value and a measure. The helpers above it turn a display path and the expected numbers
 * into rows. Nothing is measured while the table is built: the measures are lambdas that receive
 * their Probe later, so they hold copies of the paths and keys they use.
 */
#include "dialogs/cards/EnemyInfo.h"
#include "display/scene/MovieClip.h"
#include "display/text/TextField.h"
#include "game/notices/NewEnemyTip.h"
#include "play/layout/LayoutTable.h"
#include "widgets/buttons/ButtonDefault.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace layout {
namespace {

using display::Rect;

// These names are the first argument of the row helpers and group the rows by the thing they
// describe. Rows under BUTTONS come from several dialogs, which is why okRows puts the dialog's
// path into the object's name; without it those rows would share one name.
const std::string UNIT_DIALOG = "unit-information dialog";
const std::string ENEMY_CARD = "enemy card";
const std::string PRESENTATION = "new-unit presentation";
const std::string UNIT_CARD = "unit card";
const std::string BUTTONS = "menu buttons";

// The colour has its alpha in the top byte, as the opaque mask 0xFF000000 in styleRows shows, so
// 0x7F makes this line about half opaque. It is shared by the card outlines, the picture border
// and the OK button's ring, and changing it changes the expectation for them together.
constexpr std::uint32_t STEEL = 0x7F606F7E;

/// The frame of a dialog, which its backdrop fills.
std::string frameOf(const std::string& dialog) {
    return dialog + "/modalframe";
}

// States a box in stage coordinates, one row for each side that is given. The tolerance applies to
// the four sides alike; half a unit is the default, and the shrunken single picture asks for 1.
std::vector<Row> stageBoxRows(const std::string& subject, const std::string& object, const std::string& path,
                              Rect expected, double tolerance = 0.5) {
    std::vector<Row> rows;
    // Captures by reference because it runs only within this call, while the measure it creates
    // outlives the call and therefore copies the path and the member pointer. The member pointer
    // lets one lambda read x, y, width or height from the same box.
    const auto side = [&](const char* name, double value, double Rect::*member) {
        // A negative value means that the side is not stated and gives no row: {200, 87, 400, -1}
        // yields x, y and width. An expected coordinate that is truly negative therefore cannot
        // pass through here and has to be written with number directly, as the old card's y in the
        // swap scene is.
        if (value < 0)
            return;
        rows.push_back(number(subject, fmt::format("{}: {}", object, name), value, tolerance,
                              fmt::format("the bounds of \"{}\" on the stage", path),
                              [=](Probe& probe) { return probe.stageBox(path).*member; }));
    };
    side("x", expected.x, &Rect::x);
    side("y", expected.y, &Rect::y);
    side("width", expected.width, &Rect::width);
    side("height", expected.height, &Rect::height);
    return rows;
}

/// A dialog's frame by its logical size, as it was given, and its place on the stage; the glint at its corner
/// reaches a unit beyond it.
std::vector<Row> frameRows(const std::string& subject, const std::string& path, Rect expected) {
    // The corner is the frame's own origin carried to the stage, and the size is read from width()
    // and height() instead of the drawn bounds. Reading stageBox here would take in the glint and
    // come out larger than the stated frame.
    const std::string how = fmt::format("the logical size of \"{}\" and the stage point of its corner", path);
    // Makes a measure from a small function of the frame and its corner. Both arguments are worked
    // out for every row, and each row picks the one it needs, so the lookup and the conversion to
    // the stage are written once.
    const auto read = [path](auto property) {
        return [=](Probe& probe) {
            display::DisplayObject& frame = probe.get(path);
            return property(frame, frame.localToGlobal({0, 0}));
        };
    };
    return {number(subject, "frame: x", expected.x, 0.5, how, read([](auto&, display::Point at) { return at.x; })),
            number(subject, "frame: y", expected.y, 0.5, how, read([](auto&, display::Point at) { return at.y; })),
            number(subject, "frame: width", expected.width, 0.5, how,
                   read([](auto& frame, display::Point) { return frame.width(); })),
            number(subject, "frame: height", expected.height, 0.5, how,
                   read([](auto& frame, display::Point) { return frame.height(); }))};
}

/// A text field's anchor: the middle of its top edge.
std::vector<Row> topCentreRows(const std::string& subject, const std::string& object, const std::string& path,
                               display::Point expected, std::string space) {
    // Leaves the field's width and height unstated, so a longer or shorter text in another
    // language still passes as long as the field stays centred on the same point. The space names
    // the object whose coordinates are used, and {400, 3} in "unitInfo" is a point of that dialog,
    // not of the stage.
    const std::string how = fmt::format("the middle of the top edge of \"{}\" in \"{}\"", path, space);
    return {number(subject, object + ": middle", expected.x, 0.5, how,
                   [=](Probe& probe) { return probe.box(path, space).center().x; }),
            number(subject, object + ": top", expected.y, 0.5, how,
                   [=](Probe& probe) { return probe.box(path, space).y; })};
}

// A number row with a tolerance of 0, for values that must match exactly. Yes-or-no conditions use
// it too: their measures return 1.0 or 0.0, and the expected value is 1 or 0.
Row count(const std::string& subject, const std::string& object, double expected, std::string how,
          std::function<double(Probe&)> measure) {
    return number(subject, object, expected, 0, std::move(how), std::move(measure));
}

/// The words of the texts file in the language of the variant.
std::string inLanguage(const Variant& variant, std::string english, std::string russian) {
    // Takes both texts by value and moves the chosen one out, so callers can pass literals or
    // temporary strings. Every variant that is not Russian gets the English words.
    return variant.russian() ? std::move(russian) : std::move(english);
}

// The measure copies the path, since it runs after the caller's temporary string is gone. The text
// is compared as a whole, so a title needs its ":" and a value its unit in the expected string.
Row textRow(const std::string& subject, const std::string& object, const std::string& path, std::string expected) {
    return text(subject, object + ": text", std::move(expected), fmt::format("the text of \"{}\"", path),
                [=](Probe& probe) { return probe.text(path); });
}

/// The letter size and colour that a text style gives the field.
std::vector<Row> styleRows(const std::string& subject, const std::string& object, const std::string& path,
                           const std::string& style, double size, std::uint32_t rgb) {
    // The style's name only labels the rows; what is compared is the size and colour that the
    // field's format really holds. A wrong style name would therefore not fail by itself.
    const std::string how = fmt::format("the format of \"{}\"", path);
    // Both the expected and the measured colour get 0xFF in the top byte, so the comparison rests
    // on red, green and blue alone. For example 0xFFFFFF becomes 0xFFFFFFFF on both sides,
    // whatever the format keeps in its top byte.
    return {number(subject, fmt::format("{}: letter size of \"{}\"", object, style), size, 0, how,
                   [=](Probe& probe) { return probe.get<display::TextField>(path).format().size; }),
            color(subject, fmt::format("{}: letter colour of \"{}\"", object, style), 0xFF000000U | rgb, 0,
                  how + ", opaque", [=](Probe& probe) {
                      return Argb{0xFF000000U | probe.get<display::TextField>(path).format().color};
                  })};
}

/// The OK button is a plain captioned button of 100 x 32, its caption the text of "OK" in upper case.
std::vector<Row> okRows(const Variant& variant, const std::string& dialog, Rect expected) {
    // The expected box is in stage coordinates, while the two paint samples are points of the
    // button itself. At x 0.5 the sample falls in the middle of a one-unit ring on the left edge,
    // at x 3 it is past the ring, and y 16 is half of the button's height of 32.
    const std::string path = dialog + "/btnOK";
    std::vector<Row> rows = stageBoxRows(BUTTONS, "OK button of the " + dialog, path, expected);
    rows.push_back(paintRow(BUTTONS, "OK button of the " + dialog + ": ring", path, {0.5, 16}, STEEL));
    rows.push_back(paintRow(BUTTONS, "OK button of the " + dialog + ": fill", path, {3, 16}, 0x39000000));
    // The Russian caption is written in Cyrillic letters that look like the Latin ones but do not
    // compare equal, so the two literals must not be merged into one.
    rows.push_back(text(BUTTONS, "OK button of the " + dialog + ": caption", inLanguage(variant, "OK", "ОК"),
                        "the label of \"" + path + "\"",
                        [=](Probe& probe) { return probe.get<widgets::ButtonDefault>(path).label(); }));
    return rows;
}

// The enemy card.

constexpr double ENEMY_ROW_X = 190;

/// The row titles of the enemy card in the texts file's words, each followed by ":".
struct Title {
    // The key is also part of the display names: "NAME" leads to the row "NAMErow", the title
    // field "NAMEtitle" inside it and the value field "NAME" beside that title.
    std::string_view key;
    std::string_view english;
    std::string_view russian;
};

// The order matters. enemyCardRows reads the conscript's values by the same index, so a title that
// is added or moved here needs the same change in that array, and in KEYS, which sets the order in
// which the rows are stacked.
constexpr std::array<Title, 13> ENEMY_TITLES{{{"NAME", "Name", "Название"},
                                              {"WEAPON", "Weapon", "Оружие"},
                                              {"RELOAD", "Reload", "Перезарядка"},
                                              {"AIMTIME", "Aim time", "Прицеливание"},
                                              {"DAMAGE", "Damage", "Урон"},
                                              {"HEALTH", "Health", "Здоровье"},
                                              {"ARMOR", "Armour", "Броня"},
                                              {"SPEED", "Speed", "Скорость"},
                                              {"BONUS", "Reward", "Награда"},
                                              {"GUARDPOINTS", "Cost in lives", "Отнимает жизней"},
                                              {"SPAWN", "Carries troops", "Десант"},
                                              {"VISIBILITY", "Visibility", "Заметность"},
                                              {"SPECIALSKILL", "Special ability", "Особое умение"}}};

// Serves both kinds of card, as the two name their row objects alike. The colon is added here and
// not kept in the title arrays, so "Name" is expected on the screen as "Name:".
std::vector<Row> titleRows(const Variant& variant, const std::string& subject, const std::string& card,
                           std::span<const Title> titles) {
    std::vector<Row> rows;
    for (const Title& title : titles) {
        const std::string key(title.key);
        rows.push_back(textRow(subject, key + " title", fmt::format("{}/{}row/{}title", card, key, key),
                               inLanguage(variant, std::string(title.english), std::string(title.russian)) + ":"));
    }
    return rows;
}

std::vector<Row> enemyCardRows(const Variant& variant, const std::string& card) {
    // The card's path is both the prefix of every object looked up and the space in which boxes
    // are stated. The outline therefore starts at {0, 0} here, although the dialog places the card
    // at (285, 40) on the stage.
    std::vector<Row> rows = boxRows(ENEMY_CARD, "outline", card + "/frame", {0, 0, 400, 285}, 0.5, card);
    // The samples lie half a unit inside the edge, in the middle of a one-unit line: 0.5 from the
    // left, and 284.5 for the bottom of a card 285 high. A sample on the edge itself would depend
    // on how the edge is smoothed.
    rows.push_back(paintRow(ENEMY_CARD, "outline, left", card + "/frame", {0.5, 100}, STEEL));
    rows.push_back(paintRow(ENEMY_CARD, "outline, bottom", card + "/frame", {300, 284.5}, STEEL));
    // An expected colour of 0 is fully transparent: the card has an outline but paints nothing
    // behind its rows at this point.
    rows.push_back(paintRow(ENEMY_CARD, "fill", card + "/frame", {300, 250}, 0));
    add(rows, boxRows(ENEMY_CARD, "photo frame", card + "/photoframe", {10, 10, 180, 150}, 0.5, card));
    rows.push_back(paintRow(ENEMY_CARD, "photo frame: fill", card + "/photoframe", {90, 75}, 0x1A000000));
    add(rows, boxRows(ENEMY_CARD, "photo frame: outline", card + "/photooutline", {10, 10, 180, 150}, 0.5, card));
    rows.push_back(paintRow(ENEMY_CARD, "photo frame: outline", card + "/photooutline", {10.5, 80}, STEEL));
    add(rows, boxRows(ENEMY_CARD, "photo", card + "/photo", {10, 10, 180, 150}, 0.5, card));

    // Thirteen rows stand one below the other from the top, with nothing between them.
    static constexpr std::array<std::string_view, 13> KEYS{
        "NAME",  "WEAPON", "RELOAD",      "AIMTIME", "DAMAGE",     "HEALTH",      "ARMOR",
        "SPEED", "BONUS",  "GUARDPOINTS", "SPAWN",   "VISIBILITY", "SPECIALSKILL"};
    // The loop checks the stacking and the inner layout of every row without knowing its words, so
    // these rows hold for any enemy. The words of one particular enemy are checked further down.
    for (std::size_t index = 0; index < KEYS.size(); ++index) {
        const std::string key(KEYS[index]);
        const std::string row = card + "/" + key + "row";
        const std::string object = "row " + std::to_string(index + 1) + " (" + key + ")";
        rows.push_back(number(ENEMY_CARD, object + ": x", ENEMY_ROW_X, 0.01,
                              "the position of \"" + row + "\" in the card",
                              [=](Probe& probe) { return probe.get(row).x(); }));
        // Only the first row has a fixed y. Each later one is measured against the bottom of the
        // row above it, so a row that grows with its text moves the ones below without breaking
        // them, and one wrong gap fails one row instead of all that follow.
        if (index == 0)
            rows.push_back(number(ENEMY_CARD, object + ": y", 0, 0.01, "the position of \"" + row + "\" in the card",
                                  [=](Probe& probe) { return probe.get(row).y(); }));
        else {
            const std::string above = card + "/" + std::string(KEYS[index - 1]) + "row";
            rows.push_back(number(ENEMY_CARD, object + ": y, less the bottom of the row above", 0, 0.01,
                                  "the position of \"" + row + "\" and the height of \"" + above + "\"",
                                  [=](Probe& probe) {
                                      // The bottom is the upper row's y plus the height of its
                                      // bounds. Both rows are children of the card, so their y
                                      // values can be subtracted directly.
                                      auto& upper = probe.get(above);
                                      return probe.get(row).y() - (upper.y() + upper.bounds().height);
                                  }));
        }
        // Title and value are stated in the row's own coordinates, which makes the numbers the
        // same for all thirteen rows. The titles span 5 to 110 and the values start at 105, so the
        // two columns share five units.
        add(rows, boxRows(ENEMY_CARD, object + " title", row + "/" + key + "title", {5, 5, 105, -1}, 0.01, row));
        add(rows, boxRows(ENEMY_CARD, object + " value", row + "/" + key, {105, 5, 100, -1}, 0.01, row));
        rows.push_back(
            number(ENEMY_CARD, object + " title: ends in \":\"", 1, 0, "the last letter of \"" + key + "title\"",
                   [=](Probe& probe) { return probe.text(row + "/" + key + "title").ends_with(":") ? 1.0 : 0.0; }));
    }
    // Adds a row that tests the form of a value and not its exact text. It writes to rows at once
    // and may hold it by reference, while the inner measure copies the card's path, the key and
    // the predicate, because it runs after this function has returned.
    const auto shapeOf = [&](const std::string& key, const std::string& what,
                             std::function<bool(const std::string&)> holds) {
        rows.push_back(
            count(ENEMY_CARD, key + " value: " + what, 1, "the text of the " + key + " value",
                  [=](Probe& probe) { return holds(probe.text(card + "/" + key + "row/" + key)) ? 1.0 : 0.0; }));
    };
    // Returns a predicate that owns its copy of the unit; the string passed in is gone by the time
    // the predicate is called.
    const auto endsWith = [](std::string unit) {
        return [unit](const std::string& shown) { return shown.ends_with(unit); };
    };
    // The unit carries its leading blank, so the ends_with checks also require the blank between
    // figure and unit. The same string completes the conscript's expected values below, such as
    // "0.5 s".
    const std::string seconds = inLanguage(variant, " s", " с");
    shapeOf("RELOAD", "a figure, a blank and the text of \"SEC\"", endsWith(seconds));
    // On this card the aiming time has a unit, so "0.3 - 0.5 s" passes while a single figure or a
    // pair without the unit fails. The unit card shows the same kind of value without a unit and
    // is checked differently in towerCardRows.
    shapeOf("AIMTIME", "two figures joined by \" - \", a blank and the text of \"SEC\"", [=](const std::string& shown) {
        return shown.find(" - ") != std::string::npos && shown.ends_with(seconds);
    });
    shapeOf("ARMOR", "millimetres, a blank and the text of \"MM\"", endsWith(inLanguage(variant, " mm", " мм")));
    // "Average (4)" passes: it contains a blank with an opening bracket and ends in the closing
    // one. The word itself is left open here, as it depends on the enemy and on the language.
    shapeOf("SPEED", "the speed word, then the speed in brackets",
            [](const std::string& shown) { return shown.find(" (") != std::string::npos && shown.ends_with(")"); });
    add(rows, boxRows(ENEMY_CARD, "special ability", card + "/special", {5, 230, 390, 70}, 0.01, card));
    // The expected value is 0, so the row passes when the mark is absent. An empty text passes as
    // well, which is the case for the conscript.
    rows.push_back(count(ENEMY_CARD, "special ability: as it stands, without a mark before it", 0,
                         "whether the text of \"special\" begins with \"* \"",
                         [=](Probe& probe) { return probe.text(card + "/special").starts_with("* ") ? 1.0 : 0.0; }));
    add(rows, titleRows(variant, ENEMY_CARD, card, ENEMY_TITLES));
    // The first enemy announced is the conscript: its table figures and the texts file's words.
    const std::array<std::string, 13> conscript{inLanguage(variant, "Conscript", "Рекрут"),
                                                inLanguage(variant, "Carbine", "Карабин"),
                                                "0.5" + seconds,
                                                "0.3 - 0.5" + seconds,
                                                "2",
                                                "30",
                                                inLanguage(variant, "0 mm", "0 мм"),
                                                inLanguage(variant, "Average (4)", "Средняя (4)"),
                                                "2",
                                                "1",
                                                inLanguage(variant, "No", "Нет"),
                                                "1",
                                                inLanguage(variant, "No", "Нет")};
    // Walks the titles and the conscript's values by one index. Both arrays hold thirteen entries,
    // so a value in the wrong place would be compared with another row's text.
    for (std::size_t index = 0; index < ENEMY_TITLES.size(); ++index) {
        const std::string key(ENEMY_TITLES[index].key);
        rows.push_back(textRow(ENEMY_CARD, key + " value of the conscript", fmt::format("{}/{}row/{}", card, key, key),
                               conscript[index]));
    }
    rows.push_back(textRow(ENEMY_CARD, "special ability of the conscript, who has none", card + "/special", ""));
    // One title, one value and the special ability stand for the styles of the whole card; the
    // other rows' formats are not measured.
    add(rows, styleRows(ENEMY_CARD, "row title", card + "/NAMErow/NAMEtitle", "description-small", 11, 0xFFFFFF));
    add(rows, styleRows(ENEMY_CARD, "row value", card + "/HEALTHrow/HEALTH", "description-small", 11, 0xFFFFFF));
    add(rows, styleRows(ENEMY_CARD, "special ability", card + "/special", "description-small", 11, 0xFFFFFF));
    // Half a second at 30 frames a second is 15 frames. The measure itself moves the game's clock
    // on by 0.5 s, so it changes the state that it reads.
    rows.push_back(number(ENEMY_CARD, "photo: loops at 30 frames a second", 15, 0,
                          "the frames that the photo moves on in 0.5 s of the game's clock, modulo its frames",
                          [=](Probe& probe) {
                              const auto& photo = probe.get<display::MovieClip>(card + "/photo");
                              const int before = photo.currentFrame();
                              probe.wait(0.5);
                              const int frames = photo.totalFrames();
                              // Adding the total before the modulo keeps the number positive when
                              // the clip has started over in between. With 40 frames, going from
                              // 35 to 10 gives (10 - 35 + 40) % 40 = 15. The clip needs more than
                              // 15 frames for the expected value to be reachable.
                              return static_cast<double>((photo.currentFrame() - before + frames) % frames);
                          }));
    // The region ends at x 185, before the row column at 190, and at y 225, above the special
    // ability at 230, so the card's proper texts stay out of it. Empty fields are skipped, since
    // they show nothing even where their bounds reach in.
    rows.push_back(count(ENEMY_CARD, "texts under the photo", 0,
                         "the text fields that reach into (10, 165) to (185, 225) of the card", [=](Probe& probe) {
                             const Rect under{10, 165, 175, 60};
                             double found = 0;
                             // The bounds are taken in the card's coordinates, because the fields
                             // found sit at different depths and the region is stated in the
                             // card's space.
                             for (const auto* field : probe.get<display::Container>(card).findAll<display::TextField>())
                                 if (!field->text().empty() &&
                                     !field->boundsIn(probe.get(card)).intersected(under).empty())
                                     ++found;
                             return found;
                         }));
    return rows;
}

// Plays the level until an enemy is announced, because the dialog is opened by a click on that
// notice. The order counts: overlays go before the play button is tapped, and the click waits
// until the notice is fully shown.
void openUnitInformation(Probe& probe) {
    auto& game = probe.game;
    game.launch({.levelnumber = 1});
    game.dismissOverlays();
    game.tap("btnplay");
    game::NewEnemyTip* tip = nullptr;
    // The predicate stores the notice it found in tip, so the click below hits the same object. A
    // notice counts once its alpha and horizontal scale have both reached 1, which leaves out one
    // that is still appearing; if several qualify, the last one found is kept.
    const auto shownTip = [&] {
        for (auto* each : game.vectorTree().findAll<game::NewEnemyTip>())
            if (support::DisplayHarness::isShown(*each) && each->alpha() == 1 && each->scaleX() == 1)
                tip = each;
        return tip != nullptr;
    };
    // Without this check a run that never announces an enemy would go on to dereference a null
    // pointer. The exception names the real cause instead.
    if (!game.runUntil(shownTip, 120))
        throw base::Error("No new enemy was announced");
    game.click(*tip);
    game.await("unitInfo");
    // Gives the dialog a second to come to rest after it exists, so that its resting layout is
    // measured and not its entrance.
    probe.wait(1);
}

// The presentation and its unit cards.

std::vector<Row> position(const std::string& subject, const std::string& object, const std::string& path, double x) {
    return {number(subject, object + ": x", x, 0.01, "the position of \"" + path + "\" in the card",
                   [=](Probe& probe) { return probe.get(path).x(); })};
}

// These seven entries, the KEYS in towerCardRows and the values of UnitShown run in the same order
// and are matched by index. The unit card has rows of its own, such as SPAWNTIME, and takes its
// name from a separate field above the rows.
constexpr std::array<Title, 7> UNIT_TITLES{{{"CLASS", "Class", "Класс"},
                                            {"WEAPON", "Weapon", "Оружие"},
                                            {"RELOAD", "Reload", "Перезарядка"},
                                            {"AIMTIME", "Aim time", "Прицеливание"},
                                            {"SPAWNTIME", "Replacement", "Пополнение"},
                                            {"DAMAGE", "Damage", "Урон"},
                                            {"HEALTH", "Health", "Здоровье"}}};

/// What a regular card shows of its unit: the unit's name and the value of each row, in the texts file's words and
/// the tables' figures with the stated decimals.
struct UnitShown {
    std::string name;
    // The values follow the order of UNIT_TITLES: class, weapon, reload, aim time, replacement
    // time, damage, health. Units belong in the string where the card shows them, so a reload is
    // "0.8 s" but an aiming time is "0.4 - 0.6".
    std::array<std::string, 7> values;
};

// Covers the two forms of the card. The part up to the description is common; after that a recon
// card has its own blocks and returns early, and a regular card goes on to its seven rows. The
// shown values are optional and are read only for a regular card.
std::vector<Row> towerCardRows(const Variant& variant, const std::string& card, bool recon,
                               const std::optional<UnitShown>& shown = {}) {
    std::vector<Row> rows = boxRows(UNIT_CARD, "outline", card + "/frame", {0, 0, 415, 320}, 0.5, card);
    rows.push_back(paintRow(UNIT_CARD, "outline, left", card + "/frame", {0.5, 100}, STEEL));
    rows.push_back(paintRow(UNIT_CARD, "outline, right", card + "/frame", {414.5, 100}, STEEL));
    rows.push_back(paintRow(UNIT_CARD, "fill", card + "/frame", {300, 300}, 0));
    add(rows, topCentreRows(UNIT_CARD, "unit's name", card + "/unitname", {300, 5}, card));
    add(rows, styleRows(UNIT_CARD, "unit's name", card + "/unitname", "description-small", 11, 0xFFFFFF));
    add(rows, styleRows(UNIT_CARD, "description", card + "/description", "description-small", 11, 0xFFFFFF));
    add(rows, boxRows(UNIT_CARD, "picture", card + "/picture", {10, 10, -1, -1}, 0.5, card));
    const std::string description = card + "/description";
    // The description sits lower on a recon card, at 258 instead of 187, under its taller blocks
    // of rows. Its height is left open here, because it follows the text and is checked by the
    // next row.
    add(rows, boxRows(UNIT_CARD, "description", description, {10, recon ? 258.0 : 187.0, 390, -1}, 0.5, card));
    // Compares the field with its own text, so the row holds for any unit and language: a text 30
    // high needs a field 40 high.
    rows.push_back(number(UNIT_CARD, "description: height, less its text's", 10, 0.01,
                          "the height of \"" + description + "\" and of its text", [=](Probe& probe) {
                              const auto& field = probe.get<display::TextField>(description);
                              return field.height() - field.textHeight();
                          }));
    // The recon rows are stated for one drone. Its firing rate is shown per minute, so a shot
    // every 0.8 s appears as 60 / 0.8 = 75.
    if (recon) {
        rows.push_back(count(UNIT_CARD, "description ends in a line break", 1, "the last letter of the description",
                             [=](Probe& probe) { return probe.text(description).ends_with("\n") ? 1.0 : 0.0; }));
        add(rows, boxRows(UNIT_CARD, "first header", card + "/DLIVE", {200, 25, -1, -1}, 0.5, card));
        const std::string row = card + "/DRADIUSrow";
        // The header's height is not fixed, so the first row is placed against the header's
        // bottom. The row is a child of the card and the header's box is taken in the card's
        // space, which puts both numbers in the same coordinates.
        rows.push_back(number(UNIT_CARD, "first row: y, less the header's bottom", 0, 0.01,
                              "the positions of \"DRADIUSrow\" and \"DLIVE\"", [=](Probe& probe) {
                                  return probe.get(row).y() - probe.box(card + "/DLIVE", card).bottom();
                              }));
        add(rows, position(UNIT_CARD, "first row", row, 200));
        add(rows, boxRows(UNIT_CARD, "first row title", row + "/DRADIUStitle", {5, 0, 160, -1}, 0.01, row));
        add(rows, boxRows(UNIT_CARD, "first row value", row + "/DRADIUS", {160, 0, 30, -1}, 0.01, row));
        add(rows, styleRows(UNIT_CARD, "first header", card + "/DLIVE", "description-small", 11, 0xFFFFFF));
        rows.push_back(textRow(UNIT_CARD, "first header", card + "/DLIVE",
                               inLanguage(variant, "Against infantry", "Против пехоты")));
        rows.push_back(textRow(UNIT_CARD, "second header", card + "/DTECH",
                               inLanguage(variant, "Against vehicles", "Против техники")));
        rows.push_back(textRow(UNIT_CARD, "first row title", row + "/DRADIUStitle",
                               inLanguage(variant, "Spotting range:", "Дальность обзора:")));
        // The first block is the drone's weapon against infantry: range 36, a shot every 0.8 s, marks for 10 s at 1.5
        // times the visibility, piercing 0.0005 and vulnerability 1.5. The armour is shown as the tooltip shows it,
        // 0.5 millimetres, rather than ten times that, so that card and tooltip agree.
        for (const auto& [key, shown] : {std::pair{"DRADIUS", "36"},
                                         {"DFREQ", "75"},
                                         {"DTIME", "10"},
                                         {"DVIS", "1.5"},
                                         {"DARMOR", "0.5"},
                                         {"DVULN", "1.5"}})
            rows.push_back(textRow(UNIT_CARD, fmt::format("first block: {} value", key),
                                   fmt::format("{}/{}row/{}", card, key, key), shown));
        // The number of rows in the first block is not assumed. The measure looks for the lowest
        // bottom among the card's children whose name ends in "row" and which start above the
        // second header; the rows of the second block start below it and are left out. If no row
        // matched, bottom would stay 0 and the header's own y would be returned.
        rows.push_back(number(UNIT_CARD, "second header: y, less the last row's bottom", 5, 0.01,
                              "the positions of \"DTECH\" and the row above it", [=](Probe& probe) {
                                  double bottom = 0;
                                  const double header = probe.box(card + "/DTECH", card).y;
                                  for (const auto& child : probe.get<display::Container>(card).children())
                                      if (child->name().ends_with("row") && child->y() < header)
                                          bottom = std::max(bottom, child->bounds().bottom());
                                  return header - bottom;
                              }));
        return rows;
    }
    static constexpr std::array<std::string_view, 7> KEYS{"CLASS",     "WEAPON", "RELOAD", "AIMTIME",
                                                          "SPAWNTIME", "DAMAGE", "HEALTH"};
    // The same scheme as on the enemy card with other numbers: rows at x 200, the first at y 25
    // under the unit's name, and one unit of space between a row and the next instead of none.
    for (std::size_t index = 0; index < KEYS.size(); ++index) {
        const std::string key(KEYS[index]);
        const std::string row = card + "/" + key + "row";
        const std::string object = "row " + std::to_string(index + 1) + " (" + key + ")";
        rows.push_back(number(UNIT_CARD, object + ": x", 200, 0.01, "the position of \"" + row + "\" in the card",
                              [=](Probe& probe) { return probe.get(row).x(); }));
        if (index == 0)
            rows.push_back(number(UNIT_CARD, object + ": y", 25, 0.01, "the position of \"" + row + "\" in the card",
                                  [=](Probe& probe) { return probe.get(row).y(); }));
        else {
            const std::string above = card + "/" + std::string(KEYS[index - 1]) + "row";
            rows.push_back(number(UNIT_CARD, object + ": y, less the bottom of the row above", 1, 0.01,
                                  "the positions of \"" + row + "\" and \"" + above + "\"", [=](Probe& probe) {
                                      return probe.get(row).y() - probe.get(above).bounds().bottom();
                                  }));
        }
        add(rows, boxRows(UNIT_CARD, object + " title", row + "/" + key + "title", {5, 0, 105, -1}, 0.01, row));
        add(rows, boxRows(UNIT_CARD, object + " value", row + "/" + key, {105, 0, 110, -1}, 0.01, row));
    }
    // Here "0.4 - 0.6" gives 1 and "0.4 - 0.6 s" gives 0, because the last character has to be a
    // digit.
    rows.push_back(count(UNIT_CARD, "aiming time: two figures joined by \" - \", without a unit", 1,
                         "the text of the AIMTIME value", [=](Probe& probe) {
                             const std::string shown = probe.text(card + "/AIMTIMErow/AIMTIME");
                             const std::size_t dash = shown.find(" - ");
                             return dash != std::string::npos && std::isdigit(shown.back()) ? 1.0 : 0.0;
                         }));
    // The measure copies the variant, since it chooses the unit's language only when it runs.
    rows.push_back(count(
        UNIT_CARD, "spawn time: a figure, a blank and the text of \"SEC\"", 1, "the text of the SPAWNTIME value",
        [=](Probe& probe) {
            return probe.text(card + "/SPAWNTIMErow/SPAWNTIME").ends_with(inLanguage(variant, " s", " с")) ? 1.0 : 0.0;
        }));
    add(rows, titleRows(variant, UNIT_CARD, card, UNIT_TITLES));
    add(rows, styleRows(UNIT_CARD, "row title", card + "/CLASSrow/CLASStitle", "description-small", 11, 0xFFFFFF));
    add(rows, styleRows(UNIT_CARD, "row value", card + "/HEALTHrow/HEALTH", "description-small", 11, 0xFFFFFF));
    // Without the values the card is checked for layout, titles and styles alone. With them, the
    // unit's name and all seven values are compared word for word.
    if (shown) {
        rows.push_back(textRow(UNIT_CARD, "unit's name", card + "/unitname", shown->name));
        for (std::size_t index = 0; index < UNIT_TITLES.size(); ++index) {
            const std::string key(UNIT_TITLES[index].key);
            rows.push_back(
                textRow(UNIT_CARD, key + " value", fmt::format("{}/{}row/{}", card, key, key), shown->values[index]));
        }
    }
    return rows;
}

// The level number counts from zero, one less than the level named in the scenes' notes: level 3
// is opened with 2 and level 6 with 5. The extra second lets the dialog settle after it has
// appeared.
void openPresentation(Probe& probe, int level) {
    probe.game.launch({.levelnumber = level});
    probe.game.await("towerPresentation");
    probe.wait(1);
}

// The wait of 1.5 s outlasts both the first slide of 0.4 s and a swap of 0.5 s, so the card, the
// frame and the highlight are at rest afterwards. Scenes that measure a movement click directly
// and wait less.
void tapAndSettle(Probe& probe, const std::string& picture) {
    probe.game.click(probe.get("towerPresentation/" + picture));
    probe.wait(1.5);
}

// Being at namespace scope, the name can be used in the scenes' lambdas without a capture. The
// openers spell the same name out as a literal, so a change of the dialog's name has to be made in
// both places.
const std::string DIALOG = "towerPresentation";

/// A cloud button asks for consent while the player has not signed in.
void openPermission(Probe& probe) {
    // The user id is set before start(), so the game already has it when it comes up. The cloud
    // button is then reached by way of the start button, and the dialog gets a second to settle
    // before it is measured.
    auto& game = probe.game;
    game.options.settings.userId = "1000001";
    game.start();
    game.tap("startbtn");
    game.tap("dlbtn0");
    game.await("wndAllowFB");
    probe.wait(1);
}

const std::string PERMISSION = "sign-in permission dialog";

} // namespace

// Each scene is opened on its own and goes through all the steps it needs from the launch on. The
// scenes of moving cards state numbers for one instant and, like the recon card, do not set
// followsSize; the others set it.
std::vector<Scene> cardScenes(const Variant& variant) {
    Scene unitInfo{.name = "unit information", .open = openUnitInformation, .followsSize = true};
    // The frame reaches from 95 to 705, so its middle is 400, which is also the middle stated for
    // the header. With y 0 and height 500 it fills the design height.
    add(unitInfo.rows, frameRows(UNIT_DIALOG, frameOf("unitInfo"), {95, 0, 610, 500}));
    add(unitInfo.rows, topCentreRows(UNIT_DIALOG, "header", "unitInfo/header", {400, 3}, "unitInfo"));
    // The size repeats the 400 by 285 of the card's own outline and adds its place on the stage.
    // The right edge is at 685, 20 inside the frame's edge at 705.
    add(unitInfo.rows, stageBoxRows(UNIT_DIALOG, "card", "unitInfo/enemyInfo/frame", {285, 40, 400, 285}));
    // The y is counted up from the frame's bottom: 500, less 17 of space, less the button's height
    // of 32, is 451.
    add(unitInfo.rows, okRows(variant, "unitInfo", {95 + 322, 500 - 17 - 32, 100, 32}));
    unitInfo.rows.push_back(textRow(UNIT_DIALOG, "header", "unitInfo/header",
                                    inLanguage(variant, "Enemy Identified", "Противник опознан")));
    add(unitInfo.rows, styleRows(UNIT_DIALOG, "header", "unitInfo/header", "form-title", 22, 0xFFFFFF));
    add(unitInfo.rows, enemyCardRows(variant, "unitInfo/enemyInfo"));

    // Level 3 presents one unit, whose picture alone would make the frame taller than the screen.
    Scene single{.name = "new-unit presentation, one unit",
                 .open = [](Probe& probe) { openPresentation(probe, 2); },
                 .followsSize = true};
    // The top at 75 and the height of 425 end exactly at the design height of 500, which the
    // picture's full size would exceed. The two-unit frame below has the same x and width but is
    // only 325 high.
    add(single.rows, frameRows(PRESENTATION, frameOf(DIALOG), {110, 75, 580, 425}));
    // Its picture keeps the place of the stated cell, 20 in from the frame's left edge, at a size that fits.
    add(single.rows, stageBoxRows(PRESENTATION, "picture", DIALOG + "/Info120", {110 + 20, 110, 381, 318}));
    // The x comes to 571 and the y to 448, which is 20 under the picture and leaves 20 to the
    // frame's bottom at 500. The two-unit scene has the same x with its button 20 under a lower
    // picture, at 348.
    add(single.rows, okRows(variant, DIALOG, {110 + 580 - 20 - 100 + 1, 110 + 318 + 20, 100, 32}));
    add(single.rows, topCentreRows(PRESENTATION, "header", DIALOG + "/header", {400, 78}, DIALOG));
    single.rows.push_back(textRow(PRESENTATION, "header", DIALOG + "/header",
                                  inLanguage(variant, "Reinforcements Have Arrived", "Прибыло подкрепление")));
    add(single.rows, styleRows(PRESENTATION, "header", DIALOG + "/header", "form-title", 22, 0xFFFFFF));
    single.rows.push_back(paintRow(PRESENTATION, "picture: 1-unit border", DIALOG + "/Info120", {0.5, 159}, STEEL));
    // The border takes one unit on every side, so the picture measures 381 - 2 = 379 by 318 - 2 =
    // 316. The box is stated in the coordinates of "Info120" and is independent of where that
    // stands on the stage.
    add(single.rows, boxRows(PRESENTATION, "picture: inside its border", DIALOG + "/Info120/picture", {1, 1, 379, 316},
                             0.5, DIALOG + "/Info120"));
    single.rows.push_back(
        number(PRESENTATION, "picture: hand cursor", 1, 0, "whether \"Info120\" shows the hand cursor",
               [](Probe& probe) { return probe.get(DIALOG + "/Info120").useHandCursor() ? 1.0 : 0.0; }));

    Scene singleCard{.name = "new-unit presentation, one unit, its card",
                     .open =
                         [](Probe& probe) {
                             openPresentation(probe, 2);
                             tapAndSettle(probe, "Info120");
                         },
                     .followsSize = true};
    add(singleCard.rows, stageBoxRows(PRESENTATION, "card", DIALOG + "/towerInfo/frame", {235, 75, 415, 320}));
    // Once the card is open the picture shrinks into a column from 20 to 215, which leaves 20
    // before the card at 235. The height keeps the picture's proportions: 318 * 195 / 381 is about
    // 162.8.
    add(singleCard.rows,
        stageBoxRows(PRESENTATION, "picture in the column", DIALOG + "/Info120", {20, 75, 195, 318 * 195.0 / 381}, 1));
    // The frame now ends at 670, which is 20 beyond the card's right edge at 235 + 415 = 650, and
    // its height comes to about 428.7. The header's middle at 335 is half of this width, and its
    // top at 38 keeps the distance of 3 from the frame's top.
    add(singleCard.rows, frameRows(PRESENTATION, frameOf(DIALOG), {0, 35, 670, 350.0 * (427 + 96) / 427}));
    // The button's right edge lines up with the card's at 650. Its y of 407 is 12 under the card's
    // bottom at 75 + 320 = 395.
    add(singleCard.rows, okRows(variant, DIALOG, {235 + 415 - 100, 55 + 32 + 320, 100, 32}));
    add(singleCard.rows, topCentreRows(PRESENTATION, "header", DIALOG + "/header", {335, 38}, DIALOG));
    add(singleCard.rows,
        towerCardRows(variant, DIALOG + "/towerInfo", false,
                      UnitShown{inLanguage(variant, "Machine Gunner", "Пулемётчик"),
                                {inLanguage(variant, "Heavy weapons", "Огневая точка"),
                                 inLanguage(variant, "Machine gun", "Пулемёт"), inLanguage(variant, "0.8 s", "0.8 с"),
                                 "0.4 - 0.6", inLanguage(variant, "7 s", "7 с"), "10", "160"}}));

    // Level 2 presents two.
    constexpr double PAIR_SHRINK = 154.0 / 218;
    // The two pictures shrink from 218 to 154 high so that both, with 12 between them, equal the
    // card's height: 154 + 12 + 154 = 320. The width shrinks with them to about 185.1, and the
    // column starts 20 plus that width to the left of the card at 235, at about 29.9.
    constexpr double PAIR_COLUMN_X = 235 - 262 * PAIR_SHRINK - 20;
    Scene pair{.name = "new-unit presentation, two units",
               .open = [](Probe& probe) { openPresentation(probe, 1); },
               .followsSize = true};
    add(pair.rows, frameRows(PRESENTATION, frameOf(DIALOG), {110, 75, 580, 325}));
    // Both pictures keep their full size of 262 by 218 until one is chosen, with 18 between the
    // first one's right edge at 392 and the second at 410.
    add(pair.rows, stageBoxRows(PRESENTATION, "first picture", DIALOG + "/Info110", {130, 110, 262, 218}));
    add(pair.rows, stageBoxRows(PRESENTATION, "second picture", DIALOG + "/Info210", {410, 110, 262, 218}));
    add(pair.rows, okRows(variant, DIALOG, {571, 110 + 218 + 20, 100, 32}));
    add(pair.rows, topCentreRows(PRESENTATION, "header", DIALOG + "/header", {400, 78}, DIALOG));

    Scene pairCard{.name = "new-unit presentation, two units, the first card",
                   .open =
                       [](Probe& probe) {
                           openPresentation(probe, 1);
                           tapAndSettle(probe, "Info110");
                       },
                   .followsSize = true};
    // The card has the same place and size as with one unit; only the column beside it and the
    // frame's left edge depend on the number of pictures.
    add(pairCard.rows, stageBoxRows(PRESENTATION, "card", DIALOG + "/towerInfo/frame", {235, 75, 415, 320}));
    add(pairCard.rows, stageBoxRows(PRESENTATION, "first picture in the column", DIALOG + "/Info110",
                                    {PAIR_COLUMN_X, 75, 262 * PAIR_SHRINK, 154}));
    // The y is 75 + 154 + 12 = 241, and the picture ends at 395, level with the card's bottom.
    add(pairCard.rows, stageBoxRows(PRESENTATION, "second picture in the column", DIALOG + "/Info210",
                                    {PAIR_COLUMN_X, 75 + 154 + 12, 262 * PAIR_SHRINK, 154}));
    // The highlight is slightly larger than the picture it marks, 185 by 155, and starts one unit
    // above it at 74. At rest it is fully opaque; the sliding scene expects it at 0.
    add(pairCard.rows,
        stageBoxRows(PRESENTATION, "highlight", DIALOG + "/highlight", {PAIR_COLUMN_X + 1, 74, 183 + 2, 153 + 2}));
    pairCard.rows.push_back(alphaRow(PRESENTATION, "highlight", DIALOG + "/highlight", 1));
    pairCard.rows.push_back(paintRow(PRESENTATION, "highlight: outline", DIALOG + "/highlight", {0.5, 50}, 0xFFFFFFFF));
    // The left edge follows the column, 20 outside it at about 9.9, while the right edge stays at
    // 670, so the width comes to about 660.1. The header is centred between these two edges, at
    // about 340.
    add(pairCard.rows,
        frameRows(PRESENTATION, frameOf(DIALOG),
                  {PAIR_COLUMN_X - 20, 35, 235 + 415 + 20 - (PAIR_COLUMN_X - 20), 350.0 * (427 + 96) / 427}));
    add(pairCard.rows, okRows(variant, DIALOG, {235 + 415 - 100, 55 + 32 + 320, 100, 32}));
    add(pairCard.rows, topCentreRows(PRESENTATION, "header", DIALOG + "/header",
                                     {(PAIR_COLUMN_X - 20 + 235 + 415 + 20) / 2, 38}, DIALOG));
    add(pairCard.rows, towerCardRows(variant, DIALOG + "/towerInfo", false,
                                     UnitShown{inLanguage(variant, "Veteran Rifleman", "Опытный стрелок"),
                                               {inLanguage(variant, "Infantry", "Пехота"),
                                                inLanguage(variant, "Scoped rifle", "Автомат с оптикой"),
                                                inLanguage(variant, "0.7 s", "0.7 с"), "0.2 - 0.3",
                                                inLanguage(variant, "8 s", "8 с"), "11", "110"}}));

    // Half-way through the first card's slide of 0.4 s, which eases out by the cube; the frame, the header and the OK
    // button move with the engine's default exponential ease-out in the same time, and the highlight waits unseen.
    constexpr double SLIDE_HALF = 1 - 0.5 * 0.5 * 0.5;
    // At half the time 2 to the power of -5 is left, which gives 0.96875, against 0.875 for the
    // cubic movement. The frame is therefore much nearer its goal than the card at the same
    // instant. std::pow keeps this a plain const beside its constexpr neighbour.
    const double exponentialHalf = 1 - std::pow(2, -10 * 0.5);
    Scene sliding{.name = "new-unit presentation, two units, half-way through the first slide",
                  .open = [](Probe& probe) {
                      // Clicks without settling afterwards, because the slide itself is measured.
                      // The wait is one sixtieth of a second shorter than the 0.2 s that the rows
                      // state, and the swap scenes shorten theirs by the same step.
                      openPresentation(probe, 1);
                      probe.game.click(probe.get("towerPresentation/Info110"));
                      probe.wait(0.2 - 1.0 / 60);
                  }};
    // The card starts its own height of 320 above the screen and travels 395 to y 75. After 0.875
    // of the way it is at -320 + 345.625 = 25.625.
    sliding.rows.push_back(number(PRESENTATION, "first card: y", -320 + (75 + 320) * SLIDE_HALF, 1,
                                  "the y of \"towerInfo\" on the stage 0.2 s into its slide from above the screen",
                                  [](Probe& probe) { return probe.stageBox(DIALOG + "/towerInfo/frame").y; }));
    // The scale runs from 1 down to about 0.706, so it should be near 0.743 here. The bound is
    // 0.01, much closer than for the positions, because the whole change is less than 0.3.
    sliding.rows.push_back(number(PRESENTATION, "first picture: scale", 1 + (PAIR_SHRINK - 1) * SLIDE_HALF, 0.01,
                                  "the scale of \"Info110\" 0.2 s into its shrink",
                                  [](Probe& probe) { return probe.get(DIALOG + "/Info110").scaleY(); }));
    // The frame rises from 75 to 35, and 0.96875 of these 40 units puts it at 36.25. The header
    // makes the same move from 78 to 38 and stands at 39.25, so the distance of 3 between them
    // holds during the movement as well.
    sliding.rows.push_back(number(PRESENTATION, "frame: y", 75 + (35 - 75) * exponentialHalf, 1,
                                  "the stage y of the frame's corner 0.2 s into its move", [](Probe& probe) {
                                      return probe.get(frameOf(DIALOG)).localToGlobal({0, 0}).y;
                                  }));
    sliding.rows.push_back(number(PRESENTATION, "header: y", 78 + (38 - 78) * exponentialHalf, 1,
                                  "the top of \"header\" in the dialog 0.2 s into its move",
                                  [](Probe& probe) { return probe.box(DIALOG + "/header", DIALOG).y; }));
    sliding.rows.push_back(alphaRow(PRESENTATION, "highlight during the slide", DIALOG + "/highlight", 0));

    // Half-way through a swap to a lower picture: the old card leaves upwards, the new one comes from below.
    constexpr double HALF_WAY = 0.875;
    // The first card must be at rest before the second picture is clicked, or the swap would start
    // from a moving card. During the swap the leaving card is found as "tfold", and "towerInfo" is
    // the one that arrives.
    Scene swap{.name = "new-unit presentation, two units, half-way through a swap", .open = [](Probe& probe) {
                   openPresentation(probe, 1);
                   tapAndSettle(probe, "Info110");
                   probe.game.click(probe.get("towerPresentation/Info210"));
                   probe.wait(0.25 - 1.0 / 60);
               }};
    // The expected y is 75 - 395 * 0.875 = -270.625, with most of the card already above the
    // screen.
    swap.rows.push_back(number(PRESENTATION, "old card: y", 75 + (-320 - 75) * HALF_WAY, 1,
                               "the y of \"tfold\" 0.25 s into the swap, easing out by the cube",
                               [](Probe& probe) { return probe.stageBox(DIALOG + "/tfold/frame").y; }));
    // The two opacities mirror each other, 0.125 for the old card and 0.875 for the new one, as
    // both follow the same easing as the movement.
    swap.rows.push_back(number(PRESENTATION, "old card: opacity", 1 - HALF_WAY, 0.02, "the opacity of \"tfold\"",
                               [](Probe& probe) { return probe.alpha(DIALOG + "/tfold"); }));
    // The new card starts at the design height of 500 and has 425 to go, which puts it at 500 -
    // 371.875 = 128.125.
    swap.rows.push_back(number(PRESENTATION, "new card: y", 500 + (75 - 500) * HALF_WAY, 1,
                               "the y of \"towerInfo\" 0.25 s into the swap",
                               [](Probe& probe) { return probe.stageBox(DIALOG + "/towerInfo/frame").y; }));
    swap.rows.push_back(number(PRESENTATION, "new card: opacity", HALF_WAY, 0.02, "the opacity of \"towerInfo\"",
                               [](Probe& probe) { return probe.alpha(DIALOG + "/towerInfo"); }));
    // The highlight covers the 167 units from 74 to 241 in step with the cards and stands at
    // 220.125.
    swap.rows.push_back(number(PRESENTATION, "highlight: y", 74 + (241 - 74) * HALF_WAY, 1,
                               "the y of \"highlight\" 0.25 s into its 0.5 s move",
                               [](Probe& probe) { return probe.stageBox(DIALOG + "/highlight").y; }));

    // Half-way through a swap to a higher picture: the old card leaves downwards to the design height, 500, and the
    // new one comes from above, minus the old card's height.
    Scene swapDown{.name = "new-unit presentation, two units, half-way through a swap upwards in the column",
                   .open = [](Probe& probe) {
                       // The second picture has to be the chosen one before the first is clicked
                       // again, so the scene makes two settled taps and then the one that is
                       // measured. Without the middle tap there would be no upward swap.
                       openPresentation(probe, 1);
                       tapAndSettle(probe, "Info110");
                       tapAndSettle(probe, "Info210");
                       probe.game.click(probe.get("towerPresentation/Info110"));
                       probe.wait(0.25 - 1.0 / 60);
                   }};
    // Going down, the old card is at 75 + 425 * 0.875 = 446.875. The new one arrives from -320 and
    // is at 25.625, the same place as in the first slide, since start, goal and progress are the
    // same.
    swapDown.rows.push_back(number(PRESENTATION, "old card, going down: y", 75 + (500 - 75) * HALF_WAY, 1,
                                   "the y of \"tfold\" 0.25 s into the swap, easing out by the cube",
                                   [](Probe& probe) { return probe.stageBox(DIALOG + "/tfold/frame").y; }));
    swapDown.rows.push_back(number(PRESENTATION, "new card, coming from above: y", -320 + (75 + 320) * HALF_WAY, 1,
                                   "the y of \"towerInfo\" 0.25 s into the swap",
                                   [](Probe& probe) { return probe.stageBox(DIALOG + "/towerInfo/frame").y; }));
    // The way is that of the other swap in reverse, so the highlight stands at 241 - 146.125 =
    // 94.875.
    swapDown.rows.push_back(number(PRESENTATION, "highlight, going up: y", 241 + (74 - 241) * HALF_WAY, 1,
                                   "the y of \"highlight\" 0.25 s into its 0.5 s move",
                                   [](Probe& probe) { return probe.stageBox(DIALOG + "/highlight").y; }));

    // Level 6 presents a recon unit.
    Scene recon{.name = "new-unit presentation, a recon card", .open = [](Probe& probe) {
                    openPresentation(probe, 5);
                    tapAndSettle(probe, "Info320");
                }};
    // Passes no shown values, because the recon branch states its own words and figures.
    add(recon.rows, towerCardRows(variant, DIALOG + "/towerInfo", true));

    Scene permission{.name = "sign-in permission", .open = openPermission, .followsSize = true};
    // The frame is centred in both directions: 150 + 250 = 400 across, and 77 + 173 = 250, half of
    // the design height.
    add(permission.rows, frameRows(PERMISSION, frameOf("wndAllowFB"), {150, 77, 500, 346}));
    // The point (20, 20) lies outside the frame, which starts at (150, 77), so the sample meets
    // the shadow alone.
    permission.rows.push_back(paintRow(PERMISSION, "shadow", "wndAllowFB", {20, 20}, 0x79000000));
    // Title and message are inset by 50 from both sides of the frame, from 200 to 600. Their
    // heights are left out with -1, so the wrapping of the text in either language does not matter
    // here.
    add(permission.rows, stageBoxRows(PERMISSION, "title", "wndAllowFB/title", {200, 87, 400, -1}));
    add(permission.rows, stageBoxRows(PERMISSION, "message", "wndAllowFB/message", {200, 132, 400, -1}));
    permission.rows.push_back(number(PERMISSION, "close button: scale", 1.25, 0.001, "the scale of \"btnClose\"",
                                     [](Probe& probe) { return probe.get("wndAllowFB/btnClose").scaleX(); }));
    // Pairs each axis with its expected value and a pointer to the getter, so that one measure
    // serves both. The getter is captured by value, as the tuples are gone when the row is
    // measured.
    for (const auto& [axis, value, get] :
         {std::tuple{"x", 595.0, &display::DisplayObject::x}, {"y", 77.0, &display::DisplayObject::y}})
        permission.rows.push_back(number(PERMISSION, std::string("close button: ") + axis, value, 0.01,
                                         "the position of \"btnClose\" in the dialog",
                                         [get](Probe& probe) { return (probe.get("wndAllowFB/btnClose").*get)(); }));
    // The box is on the stage, so it includes the button's scale of 1.25: a field 32 wide in the
    // button's own units covers 40 here.
    add(permission.rows,
        stageBoxRows(PERMISSION, "close button's glyph field", "wndAllowFB/btnClose/glyph", {605, 87, 40, 40}));
    // States the middle and not the left edge, so the button's width stays free. The row after it
    // fixes the bottom at 77 + 346 - 25 = 398, which is 25 above the frame's lower edge.
    permission.rows.push_back(number(PERMISSION, "Facebook button: middle", 400, 0.5,
                                     "the middle of \"btnFB\" on the stage",
                                     [](Probe& probe) { return probe.stageBox("wndAllowFB/btnFB").center().x; }));
    permission.rows.push_back(number(PERMISSION, "Facebook button: bottom", 77 + 346 - 25, 0.5,
                                     "the bottom of \"btnFB\" on the stage",
                                     [](Probe& probe) { return probe.stageBox("wndAllowFB/btnFB").bottom(); }));
    permission.rows.push_back(
        number(PERMISSION, "Facebook button: hand cursor", 1, 0, "whether \"btnFB\" shows the hand cursor",
               [](Probe& probe) { return probe.get("wndAllowFB/btnFB").useHandCursor() ? 1.0 : 0.0; }));

    permission.rows.push_back(textRow(PERMISSION, "title", "wndAllowFB/title",
                                      inLanguage(variant, "Keep Your Progress in the Cloud", "Сохранения в облаке")));
    add(permission.rows, styleRows(PERMISSION, "title", "wndAllowFB/title", "auth-msg-title", 20, 0xFFFFFF));
    // Adjacent literals are joined without anything between them, so the blank at the end of a
    // piece is part of the message and must stay when the lines are wrapped anew. The two
    // paragraph breaks are compared too.
    permission.rows.push_back(textRow(
        PERMISSION, "message", "wndAllowFB/message",
        inLanguage(variant,
                   "Sign in to upload a save slot to cloud storage and download it on another device.\n\nThe game "
                   "uses only your account's ID, to find your copies. It posts nothing, and copies a slot only when "
                   "you press its cloud button.\n\nIf you would rather not, close this window. Your progress is "
                   "always saved on this device.",
                   "Войдите, чтобы отправить сохранение в облако и загрузить его на другом устройстве.\n\nИгре нужен "
                   "только идентификатор учётной записи, чтобы найти ваши копии. Она ничего не публикует и копирует "
                   "сохранение лишь по вашей команде.\n\nЕсли не хотите входить, закройте это окно. На этом "
                   "устройстве прогресс сохраняется всегда.")));
    add(permission.rows, styleRows(PERMISSION, "message", "wndAllowFB/message", "auth-msg", 14, 0xFFFFFF));

    return {unitInfo, single, singleCard, pair, pairCard, sliding, swap, swapDown, recon, permission};
}

} // namespace layout
