/*
 * Builds the scenes and rows that check how the win dialog, survival summary, lose dialog, pause
 * menu, reload screen and tutorial screens look and move. dialogScenes derives the stage size from
 * the window and joins the lists of one builder per group of screens. A Scene's open function
 * drives the game through Probe until its screen is up; its rows then pair an expected figure with
 * a function that reads it. Building reads nothing from the game, so state passes from open to the
 * rows through shared pointers: a Tally of what was seen in battle, or a Timeline's start. Rows
 * are written to be read in order, since some wait, click or close the screen that earlier ones
 * read.
 */
#include "display/scene/Container.h"
#include "display/scene/MovieClip.h"
#include "display/scene/Ref.h"
#include "display/text/TextField.h"
#include "game/Game.h"
#include "levels/Category.h"
#include "play/layout/LayoutTable.h"
#include "support/game/SmallBattle.h"
#include "view/View.h"
#include "widgets/buttons/Pictogram.h"
#include "world/World.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace layout {
namespace {

using display::Point;
using display::Rect;

// Colours are written with their opacity in the top byte, the byte that drawnAt tests: 0x39 is 57
// of 255, about 22 % black. The same value is expected of the shadow behind a dialog, the fill of
// the statistics box and the inner panel of the lose dialog, so a change here moves the rows of
// each of them.
constexpr std::uint32_t SHADOW = 0x39000000;
// Half-opaque (0x7F is 127 of 255). It is looked for at x 0.5 of the statistics box, the middle of
// a border one point wide; a sample at x 1 would lie on the border's inner edge.
constexpr std::uint32_t RING = 0x7F606F7E;
// The opacity at which a dialog's frame settles. The entrance scene holds a figure worked out from
// it by hand, 0.95 / 3 = 0.3167 a third of the way into the fade, which must be changed along with
// this constant.
constexpr double FRAME_ALPHA = 0.95;
// The height enters the rows through the buttons' tops: half a button below the line at 287 gives
// 287 + 16 = 303. buttonRows itself passes -1 for the height and takes just the width from these
// constants.
constexpr double BUTTON_HEIGHT = 32;
constexpr double BUTTON_WIDTH = 160;
/// Long enough for every entrance, count and flight of the dialogs to end.
constexpr double SETTLED_SECONDS = 4;
// Compared with the battle's cache before followTutorialUntil deploys riflemen beyond those the
// lessons ask for. It belongs to item 100, which that function taps, and has to follow that item's
// price.
constexpr int RIFLEMAN_PRICE = 100;
/// The difficulty codes: easy, normal, hard.
constexpr int EASY = 1;
// The default of the battle helpers, and the difficulty whose medals are expected to keep a white
// tint.
constexpr int NORMAL = 2;
constexpr int HARD = 3;

/// The stage's fill area for the window: 500 high on a wider screen, else 800 wide.
Point fillOf(const Variant& variant) {
    // The two branches meet at 1.6, where both give 800 x 500, so the size does not jump there. A
    // window of 1920 x 1080 has an aspect of 1.778 and gets 888.9 x 500; one of 1024 x 768 has
    // 1.333 and gets 800 x 600. Expected places that depend on the screen are worked out from this
    // result.
    const double aspect = static_cast<double>(variant.pixelWidth) / variant.pixelHeight;
    return aspect > 1.6 ? Point{500 * aspect, 500} : Point{800, 800 / aspect};
}

// The result is not brought back into one turn: 3 pi gives 540, not 180. The spin rows rely on
// that, as they tell 540 and 720 degrees from 180 and 0.
double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// ---------------------------------------------------------------------------------------------------------------
// Getting there, as a player does.

void order(Probe& probe, int location, int item) {
    // Orders through two clicks: the first, on the location's origin, brings up the ring menu; the
    // second picks the item in it. The half second between them lets the menu come up before its
    // item is looked for, and the one at the end lets the order take effect, so that orders can
    // follow one another at the same location, as items 100 and 110 do in winSmallBattle.
    auto& game = probe.game;
    game.click(game.get(fmt::format("location{}", location)).localToGlobal({}));
    game.advance(0.5);
    game.click(game.get(fmt::format("item{}", item)).localToGlobal({}));
    game.advance(0.5);
}

// Hands the level data over in the request instead of naming a level number. The other launches in
// these scenes go by number, so what is assumed about this battle, such as its 5 lives or its foot
// soldiers, holds for support::smallBattle() alone.
void launchSmallBattle(Probe& probe, int difficulty = NORMAL) {
    progress::initialGamestate request;
    request.leveldata = support::smallBattle();
    request.difficulty = difficulty;
    probe.game.launch(request);
    probe.wait(0.5);
}

/// What a player can count on the screen while a battle runs, to check the figures that the dialog at its end shows:
/// the kill bonuses that float up over the map, the units lost at the posts (a post's label dims to 0.85 while it
/// waits for a new unit), the lives that the info panel shows last and the frames of play. The battles are played at
/// speed 3, three steps of a sixtieth of a second a frame.
class Tally {
public:
    // Counts the bonus labels, one for each kill that pays. The INFANTRY_KILLS cell is compared
    // with this number, which works because the attackers of the small battle are foot soldiers.
    int bonuses = 0;
    int money = 0;
    int unitsLost = 0;
    // Counts frames on which the battle is in its Play state, so frames before the start, paused
    // or after the end add nothing. Both times below are derived from it.
    int playFrames = 0;
    std::string livesShown;

    /// The seconds of play on the wall clock, which the win dialog counts, and in game time, three times as many,
    /// which a survival run is timed by.
    [[nodiscard]] double playSeconds() const { return playFrames / 60.0; }
    // The factor 3 stands for the speed set by the click on "btnspeed" before a battle is played.
    // With 1200 frames of play, playSeconds gives 20 and gameSeconds 60. A battle played at
    // another speed would need another factor here.
    [[nodiscard]] double gameSeconds() const { return playFrames * 3 / 60.0; }

    /// Looks at one frame.
    void look(Probe& probe) {
        // Drops the references that no longer hold a label before the search below compares
        // addresses. The list thus stays as short as the number of labels still known.
        std::erase_if(_labels, [](const auto& label) { return !label; });
        // A bonus label floats for many frames and would be found again on each of them. Keeping a
        // reference to each label already counted makes it count once: the search passes over a
        // label whose address is in the list.
        for (auto* label : probe.game.gpuTree().findAll<display::TextField>()) {
            if (label->name() != "bonusLabel" ||
                std::ranges::any_of(_labels, [&](const auto& known) { return known.get() == label; }))
                continue;
            _labels.emplace_back(label);
            ++bonuses;
            // The label's text has to start with a whole number, with or without a sign: "+15"
            // adds 15. Text that starts with anything else, such as "$15", makes std::stoi throw
            // and ends the reading with an exception.
            money += std::stoi(label->text());
        }
        // Counts the moments when a post begins to wait, not the frames on which it waits. For a
        // post seen as ready, waiting, waiting, ready, waiting, the count rises on the second and
        // on the fifth frame, so by 2. A label that is missing counts as not waiting, so a post
        // whose label comes back dimmed is counted anew.
        for (std::size_t post = 0; post < 3; ++post) {
            const std::string body = fmt::format("label{}/body", post);
            const bool waiting = probe.has(body) && std::abs(probe.alpha(body) - 0.85) < 1e-6;
            unitsLost += waiting && !_waiting.at(post) ? 1 : 0;
            // Stored after the comparison above, which needs the value of the frame before. Set
            // earlier, it would make the two equal and no loss would be counted.
            _waiting.at(post) = waiting;
        }
        // Overwritten on each frame that has the panel and left alone on the others, so the text
        // that was last on screen survives if the panel goes when the dialog comes.
        if (probe.has("moneyPanel/lives"))
            livesShown = probe.text("moneyPanel/lives");
        // The instance can be null while no battle exists; such a frame is counted as one without
        // play.
        auto* battle = game::Game::getInstance();
        playFrames += battle != nullptr && battle->state().get() == game::State::Play ? 1 : 0;
    }

private:
    std::vector<display::Ref<display::TextField>> _labels;
    // Whether each of the three posts was waiting on the last frame looked at. It starts as false,
    // so a post that is already waiting on the first frame counts as a loss.
    std::array<bool, 3> _waiting{};
};

/// Fast, with the first wave called at once, until the game-over dialog comes.
void playToTheEnd(Probe& probe, Tally* tally = nullptr) {
    // Sets the speed before calling the wave, so that the whole of the play runs at the speed that
    // Tally's factor assumes. The battle must already be launched and its units ordered, because
    // nothing is ordered from here on.
    auto& game = probe.game;
    game.click("btnspeed");
    game.click(game.get("forceWave0").localToGlobal({}));
    if (!game.runUntil(
            [&] {
                // The tally does its counting inside the condition of runUntil, so it sees the
                // battle as often as that condition is tested, and playFrames is right when that
                // is once a frame. It looks before the dialogs are checked, so the frame on which
                // a dialog comes is looked at too.
                if (tally != nullptr)
                    tally->look(probe);
                // Either outcome ends the run. A battle meant to be won but lost therefore returns
                // normally from here, and the difference shows later, when a row looks for
                // "gamewin".
                return game.shows("gamewin") || game.shows("gamelose");
            },
            300))
        throw base::Error("The battle never ended");
}

// Orders item 100 and then item 110 at the first two locations, which is enough to win this
// battle. The pointer to the tally is passed on and may be null; then nothing is counted and the
// battle is played the same way.
void winSmallBattle(Probe& probe, int difficulty = NORMAL, Tally* tally = nullptr) {
    launchSmallBattle(probe, difficulty);
    for (const int location : {0, 1}) {
        order(probe, location, 100);
        order(probe, location, 110);
    }
    playToTheEnd(probe, tally);
}

// Needs a finished battle whose dialog still shows its Restart button. It waits for "btnplay"
// before ordering, since the locations belong to the new battle, and then repeats the orders of
// winSmallBattle. The difficulty is not set again here.
void restartAndWin(Probe& probe) {
    probe.game.tap("btnrestart");
    probe.game.await("btnplay");
    probe.wait(0.5);
    for (const int location : {0, 1}) {
        order(probe, location, 100);
        order(probe, location, 110);
    }
    playToTheEnd(probe);
}

/// The first wins of a slot earn achievements; the third earns none.
void winAgain(Probe& probe) {
    // One win and two restarts make three wins in the same slot, and the dialog of the third is
    // left on the screen. The wait comes before each restart, not after it, so the caller has to
    // wait for the last dialog to settle, as the scene without achievements does.
    winSmallBattle(probe);
    for (int again = 0; again < 2; ++again) {
        probe.wait(SETTLED_SECONDS);
        restartAndWin(probe);
    }
}

// A single item at location 2 is too little to hold this battle, so it ends with "gamelose". On
// return the dialog has just come and its logo is at the start of its growth, which the timed rows
// of the lose dialog depend on.
void loseSmallBattle(Probe& probe) {
    launchSmallBattle(probe);
    order(probe, 2, 100);
    playToTheEnd(probe);
}

/// Loses the first survival level; two riflemen make it last longer than a run without any.
void loseSurvival(Probe& probe, bool defended, Tally* tally = nullptr) {
    // Expects the survival level to be launched already, so that it serves both a fresh launch and
    // a restart. Location 0 and location 1 get item 100 when the run is to be defended.
    auto& game = probe.game;
    if (defended)
        for (const int location : {0, 1})
            order(probe, location, 100);
    game.click("btnspeed");
    game.click("btnplay");
    // A survival run that is lost still ends in "gamewin", the dialog that also serves as its
    // summary, so that is the one waited for. The limit is four times that of the small battle, to
    // leave room for a long run.
    if (!game.runUntil(
            [&] {
                if (tally != nullptr)
                    tally->look(probe);
                return game.shows("gamewin");
            },
            1200))
        throw base::Error("The survival run never ended");
}

// Returns as soon as the menu has been asked for, without waiting for its entrance. The pause
// scene needs this to read the logo's spin from its start; scenes that need the settled menu add a
// wait of their own.
void openPauseMenu(Probe& probe) {
    probe.game.launch({.levelnumber = 1});
    probe.game.dismissOverlays();
    probe.game.tap("btnconfig");
}

/// Does what each lesson of the first level asks until the screen of this name is shown, and keeps deploying riflemen
/// once the lessons on deploying are done.
void followTutorialUntil(Probe& probe, std::string_view screen) {
    // Works as a loop of short passes: see whether the wanted screen is there, otherwise take one
    // step that the current lesson allows, then let a quarter of a second go by. The name may be
    // that of any object that can be shown, not just a lesson; the force-wave scene passes the
    // name of a tooltip.
    auto& game = probe.game;
    game.openMap();
    game.tap("lvlpreview1");
    game.tap("btnlaunch");
    game.await("NextButton");
    // Turns true with the lesson that deploys at location 0 and stays true. Until then no unit is
    // placed beyond those asked for, so the lessons find the locations and the money as they
    // expect them.
    bool reinforcing = false;
    // Shared by the lessons and the reinforcements: opens the ring menu through the location's
    // marker and picks item 100. The second at the end is added to the time that the loop below
    // counts.
    const auto deploy = [&](std::size_t location) {
        game.tap(fmt::format("marker{}", location));
        game.tap("item100");
        game.advance(1);
    };
    // One step at a time, so that the screen asked for is seen before anything acts on it.
    const auto act = [&] {
        // The checks run from the most to the least pressing, and each returns once it has acted.
        // A Next button comes first, then a lesson on deploying, then the one on the play button;
        // reinforcing comes last, when no lesson asks for anything.
        if (game.shows("NextButton"))
            return game.tap("NextButton");
        // The lessons are numbered from 1 and the locations from 0, so "TutorialDeploy1" deploys
        // at location 0, the one that sets reinforcing.
        for (const std::size_t location : {0, 1, 2})
            if (game.shows(fmt::format("TutorialDeploy{}", location + 1))) {
                reinforcing = reinforcing || location == 0;
                return deploy(location);
            }
        if (game.shows("TutorialPlay"))
            return game.tap("btnplay");
        auto& battle = support::GameHarness::game();
        // Reinforcing waits while a lesson blocks the battle, since taps on the map would then go
        // elsewhere, and while there is less money than one rifleman costs, since the item could
        // not be bought.
        if (!reinforcing || battle.state().isBlocked() || battle.world().cache() < RIFLEMAN_PRICE)
            return;
        // Deploys at the first location whose marker is shown and returns, so a pass adds one unit
        // at most. With money for two, the second follows on a later pass, after the wanted screen
        // has been looked for again.
        for (std::size_t location = 0; location < battle.world().getLocations().size(); ++location)
            if (game.shows(fmt::format("marker{}", location))) {
                // Paused, so that no lesson comes between two taps.
                game.tap("btnplay");
                // The battle may have been blocked between the check above and the pause, so this
                // is asked again. The tap that follows resumes the battle whether or not a unit
                // was deployed; leaving without it would keep the battle paused and the later
                // lessons would not come.
                if (!battle.state().isBlocked())
                    deploy(location);
                return game.tap("btnplay");
            }
    };
    // Counts passes and not the time in the game: 900 / 0.25 gives 3600 passes, and steps that
    // advance the clock themselves, such as a deployment, make the run longer than 900 s.
    for (double seconds = 0; seconds < 900; seconds += 0.25) {
        if (game.shows(screen)) {
            // Gives the screen time to finish coming in, so rows read after this see it in place.
            game.advance(1.5);
            return;
        }
        act();
        game.advance(0.25);
    }
    throw base::Error("\"{}\" never came", screen);
}

// ---------------------------------------------------------------------------------------------------------------
// Reading.

/// The size of the letters as shown: a field that must fit its box may have made them smaller than its style's.
double textSize(Probe& probe, const std::string& path) {
    // Lays the same text out once more in a field without a box and compares the widths. With a
    // style size of 14, a field 80 wide against a free width of 100 gives 14 x 0.8 = 11.2; a field
    // that was not shrunk gives 14. Empty text has a free width of 0, and the ratio is taken as 1
    // to avoid dividing by it.
    const auto& field = probe.get<display::TextField>(path);
    const display::TextField free(field.text(), field.format());
    return field.format().size * (free.textWidth() > 0 ? field.textWidth() / free.textWidth() : 1);
}

/// Every text field inside, joined in their order.
std::string joinedText(Probe& probe, const std::string& path) {
    // Needed for values and choices whose text lies in fields inside a container. The path must
    // lead to a container; one without text fields gives an empty string.
    std::string joined;
    for (const auto* field : probe.get<display::Container>(path).findAll<display::TextField>())
        joined += field->text();
    return joined;
}

/// The seconds of a time written as minutes and seconds, or as hours, minutes and seconds.
double secondsOf(const std::string& shown) {
    // Each part multiplies what came before by 60, so the number of parts need not be known:
    // "02:05" goes 2, then 2 x 60 + 5 = 125, and "01:02:05" goes 1, 62, 3725. The same function
    // thus reads the time cell of both dialogs.
    double seconds = 0;
    for (std::size_t from = 0; from < shown.size();) {
        // After the last colon find gives npos, which min turns into the length of the text, so
        // the last part reaches to the end and the loop stops. Empty text gives 0; a part that is
        // no number makes std::stod throw.
        const std::size_t colon = std::min(shown.find(':', from), shown.size());
        seconds = seconds * 60 + std::stod(shown.substr(from, colon - from));
        from = colon + 1;
    }
    return seconds;
}

/// 1 when there is something drawn at the point, else 0.
double drawnAt(Probe& probe, const std::string& path, Point local) {
    // Answers with a number instead of a bool, since rows compare numbers. Two answers can also be
    // multiplied to ask whether both points are drawn, as the column rules do.
    return probe.paint(path, local).value >> 24 > 0 ? 1 : 0;
}

// Gives 1 or 0 for the same reason; 1 - shown(...) asks for absence, and a product asks for both
// conditions at once.
double shown(Probe& probe, const std::string& path) {
    return probe.has(path) ? 1 : 0;
}

/// Rows read at moments after the scene's state was reached, in their order.
class Timeline {
public:
    // Belongs at the end of a scene's open function, on the frame where the state to be timed has
    // just been reached. It can be const because it changes the shared value and not the pointer.
    // Opening the scene again sets a new start for the rows already built.
    void mark(Probe& probe) const { *_start = probe.game.clock().now(); }

    // Wraps the row's measure in one that first lets the clock run up to the wanted moment. With a
    // start at 10.0 s, a row at 0.25 waits until 10.25; the next row at 0.25 finds nothing left to
    // wait and reads at once. Time does not go back, so rows must be added in rising order: one
    // for 0.1 placed after one for 0.6 would read at 0.6.
    [[nodiscard]] Row at(double seconds, Row row) const {
        row.measure = [start = _start, seconds, measure = std::move(row.measure)](Probe& probe) {
            const double left = *start + seconds - probe.game.clock().now();
            if (left > 0)
                probe.wait(left);
            return measure(probe);
        };
        row.how += fmt::format(", {} s after it came", seconds);
        return row;
    }

private:
    // Held by a shared pointer so that the copy of the timeline inside open and the rows made from
    // another copy use the same start, and so that it outlives the function that built them.
    std::shared_ptr<double> _start = std::make_shared<double>();
};

/// The base of every dialog: its shadow, its frame centred on the screen, and its logo on the frame's top edge.
std::vector<Row> modalRows(const std::string& subject, const std::string& dialog, Point fill, Point frameSize,
                           bool logo) {
    // These rows expect the dialog at rest: the frame at its final place and opacity, the logo at
    // full size. They must be read after the entrance, by a wait in open or by timed rows placed
    // before them.
    std::vector<Row> rows;
    add(rows, boxRows(subject, "shadow", dialog + "/shadow", {0, 0, fill.x, fill.y}, 0.5, dialog));
    rows.push_back(paintRow(subject, "shadow: colour", dialog + "/shadow", fill * 0.5, SHADOW));
    const std::string frame = dialog + "/modalframe";
    // Reads the frame's own x, y, width and height instead of its drawn bounds, so anything drawn
    // outside its logical size does not count. A frame of 580 x 350 on a stage of 800 x 600 is
    // expected at (110, 125).
    const auto side = [&](const char* name, double expected, std::function<double(display::DisplayObject&)> read) {
        rows.push_back(number(subject, fmt::format("frame: {}", name), expected, 0.01,
                              fmt::format("the logical size and place of \"{}\"", frame),
                              [=](Probe& probe) { return read(probe.get(frame)); }));
    };
    side("x", (fill.x - frameSize.x) / 2, [](auto& object) { return object.x(); });
    side("y", (fill.y - frameSize.y) / 2, [](auto& object) { return object.y(); });
    side("width", frameSize.x, [](auto& object) { return object.width(); });
    side("height", frameSize.y, [](auto& object) { return object.height(); });
    rows.push_back(alphaRow(subject, "frame", frame, FRAME_ALPHA));
    if (logo) {
        const std::string path = dialog + "/logo";
        rows.push_back(number(subject, "logo: centre x", fill.x / 2, 0.01, "the position of \"" + path + "\"",
                              [=](Probe& probe) { return probe.get(path).x(); }));
        rows.push_back(number(subject, "logo: centre y, on the frame's top edge", (fill.y - frameSize.y) / 2, 0.01,
                              "the position of \"" + path + "\"", [=](Probe& probe) { return probe.get(path).y(); }));
        // One row covers both directions by multiplying the scales. The product is 1 for a logo at
        // rest; a growth that stopped at 0.9 in both would give 0.81 and fail.
        rows.push_back(number(subject, "logo: scale after its entrance", 1, 0.001, "the scale of \"" + path + "\"",
                              [=](Probe& probe) { return probe.get(path).scaleX() * probe.get(path).scaleY(); }));
        rows.push_back(alphaRow(subject, "logo after its entrance", path, 1));
    }
    return rows;
}

/// A button's place within the frame.
std::vector<Row> buttonRows(const std::string& subject, const std::string& dialog, const std::string& name, double left,
                            double top) {
    // Left and top are measured from the frame's corner, not from the stage's, so the same figures
    // hold for every window size.
    return boxRows(subject, fmt::format("button {}", name), dialog + "/" + name, {left, top, BUTTON_WIDTH, -1}, 0.5,
                   dialog + "/modalframe");
}

// ---------------------------------------------------------------------------------------------------------------
// The win dialog and the survival summary.

/// The statistics box, its rules and its cells, and the buttons below it.
std::vector<Row> resultRows(const std::string& subject, const Variant& variant, std::shared_ptr<const Tally> tally,
                            int startLives, bool survival) {
    // Shared by the win dialog and the survival summary, which have the same box. The tally is
    // still empty when these rows are built, so it is kept by pointer and read inside the
    // measures, after open has filled it.
    std::vector<Row> rows;
    const std::string frame = "gamewin/modalframe";
    const std::string table = "gamewin/content/statistics";
    // The box is 552 wide, four columns of 138, and ends at 135 + 152 = 287 below the frame's top;
    // the buttons are placed from that line. Its place is given in the frame's space, while the
    // samples of the box and the grid below are in their own.
    add(rows, boxRows(subject, "statistics box", table + "/box", {14, 135, 552, 152}, 0.5, frame));
    rows.push_back(paintRow(subject, "statistics box: fill", table + "/box", {276, 130}, SHADOW));
    rows.push_back(paintRow(subject, "statistics box: one-point border", table + "/box", {0.5, 130}, RING));
    // The samples lie at half points so that they fall in the middle of a rule one point thick;
    // the floor gives the row the height at which the rule starts. x 60 is inside the first column
    // and clear of the column rules.
    for (const auto& [what, y] : {std::pair{"rule under the first header band", 20.5},
                                  {"rule above the second header band", 52.5},
                                  {"rule under the second header band", 72.5},
                                  {"rule where the grid ends", 107.5}})
        rows.push_back(number(subject, fmt::format("statistics box: {}, at {}", what, std::floor(y)), 1, 0,
                              "whether the grid draws across x 60 at that height", [=](Probe& probe) {
                                  return drawnAt(probe, table + "/grid", {60, y});
                              }));
    // The grid must leave the cells open. The point lies in the first value row, between the rules
    // at 20 and 52, and fails the row if the grid were filled instead of ruled.
    rows.push_back(number(subject, "statistics box: nothing drawn in a value cell", 0, 0,
                          "whether the grid draws at (60, 40)", [=](Probe& probe) {
                              return drawnAt(probe, table + "/grid", {60, 40});
                          }));
    rows.push_back(number(subject, "statistics box: nothing drawn below the grid", 0, 0,
                          "whether the grid draws at (60, 120)", [=](Probe& probe) {
                              return drawnAt(probe, table + "/grid", {60, 120});
                          }));
    // The rules stand at the multiples of 138 inside the box. Each is sampled in the upper and in
    // the lower value row, and the product is 1 when it is drawn in both, so a rule that stops
    // halfway fails.
    for (const double x : {138.5, 276.5, 414.5})
        rows.push_back(
            number(subject, fmt::format("statistics box: column rule at {}", std::floor(x)), 1, 0,
                   "whether the grid draws there at heights 40 and 90", [=](Probe& probe) {
                       return drawnAt(probe, table + "/grid", {x, 40}) * drawnAt(probe, table + "/grid", {x, 90});
                   }));

    // The order is that of the cells, four to a row from the upper left. ENGLISH and RUSSIAN are
    // read with the same index, so an entry moved here has to move in both of them as well.
    constexpr std::array KEYS{"PLAYTIME", "INFANTRY_KILLS", "VEHICLES_KILLS", "TANKS_KILLS",
                              "EMONEY",   "TARGETSAVE",     "AIRSTRIKES",     "DEATHS"};
    constexpr std::array ENGLISH{"TIME",          "KILLED",      "VEHICLE KILLS",  "TANKS DESTROYED",
                                 "REINF. POINTS", "SAVE TARGET", "STRIKES CALLED", "UNITS LOST"};
    constexpr std::array RUSSIAN{"ВРЕМЯ",      "ПЕХОТА", "МАШИНЫ",         "ТАНКИ",
                                 "ЗАРАБОТАНО", "ЖИЗНИ",  "ВЫЗВАНО УДАРОВ", "ПОТЕРИ"};
    for (std::size_t cell = 0; cell < KEYS.size(); ++cell) {
        // Turns the index into a place in the grid: cell 5 is in column 1 of the second row, so
        // its middle is 69 + 138 = 207 and its top 52. The value is expected 20 below the top of
        // its header, here at 72.
        const double middle = 69 + 138.0 * static_cast<double>(cell % 4);
        const double top = cell < 4 ? 0 : 52;
        const std::string head = fmt::format("{}/head{}", table, cell + 1);
        const std::string value = fmt::format("{}/{}", table, KEYS.at(cell));
        const std::string name = fmt::format("cell {}", cell + 1);
        rows.push_back(number(subject, name + ": header centre x", middle, 0.5, "the bounds of \"" + head + "\"",
                              [=](Probe& probe) { return probe.box(head).center().x; }));
        rows.push_back(number(subject, name + ": header top", top, 0.5, "the bounds of \"" + head + "\"",
                              [=](Probe& probe) { return probe.box(head).y; }));
        // Given a tolerance of 1 where the header has 0.5. Both boxes of the value are taken in
        // the space of the table, where the columns are reckoned.
        rows.push_back(number(subject, name + ": value centre x", middle, 1, "the bounds of \"" + value + "\"",
                              [=](Probe& probe) { return probe.box(value, table).center().x; }));
        rows.push_back(number(subject, name + ": value top", top + 20, 0.5, "the bounds of \"" + value + "\"",
                              [=](Probe& probe) { return probe.box(value, table).y; }));
        rows.push_back(text(subject, name + ": header", variant.russian() ? RUSSIAN.at(cell) : ENGLISH.at(cell),
                            "the text of \"" + head + "\"", [=](Probe& probe) { return probe.text(head); }));
        rows.push_back(color(subject, name + ": header in style form-gameover-name, colour", 0xFFB3B3B3, 0,
                             "the colour of \"" + head + "\"", [=](Probe& probe) {
                                 // The format holds a colour without opacity, while the row
                                 // compares one with it; the top byte is filled in as opaque. The
                                 // other rows on text colours do the same.
                                 return Argb{0xFF000000U | probe.get<display::TextField>(head).format().color};
                             }));
        rows.push_back(color(
            subject, name + ": value in style form-gameover-score, colour", 0xFFFFFFFF, 0,
            "the colour of the first field of \"" + value + "\"", [=](Probe& probe) {
                // The value is a container, so the colour comes from the first field inside. If it
                // held none, at(0) would throw instead of giving a colour that could pass.
                return Argb{0xFF000000U |
                            probe.get<display::Container>(value).findAll<display::TextField>().at(0)->format().color};
            }));
    }
    for (std::size_t cell = 1; cell <= KEYS.size(); ++cell)
        rows.push_back(number(subject, fmt::format("cell {}: header in style form-gameover-name, size", cell), 14, 0.3,
                              "the size of its letters as shown",
                              [=](Probe& probe) { return textSize(probe, fmt::format("{}/head{}", table, cell)); }));
    // One cell stands for the eight here. Its size is taken from the format, not from the letters
    // as shown, so it is compared without a tolerance.
    rows.push_back(
        number(subject, "values: style form-gameover-score, size", 22, 0, "the value's format", [=](Probe& probe) {
            return probe.get<display::Container>(table + "/INFANTRY_KILLS")
                .findAll<display::TextField>()
                .at(0)
                ->format()
                .size;
        }));

    // The figures, against what the test counted while the battle ran.
    const auto cell = [=](const char* key) {
        // Makes a reader for one cell. The key is a literal, so the pointer kept by the reader
        // stays valid after this function has returned.
        return [=](Probe& probe) { return joinedText(probe, table + "/" + key); };
    };
    // Takes a pointer to a member of Tally and gives back a function that reads that member when
    // called. Reading it here would fix the figure at 0, since the battle has not been played when
    // the rows are built.
    const auto counted = [tally](int Tally::*figure) { return [=] { return std::to_string((*tally).*figure); }; };
    // Each entry holds a function and not a string for the same reason: the text to expect exists
    // once the battle is over. The lives combine what the panel showed last with the fixed number
    // at the start, for example "4/5".
    for (const auto& [key, what, expected] :
         {std::tuple{"EMONEY", "reinforcement points: \"$\" and the kill bonuses seen",
                     std::function<std::string()>([tally] { return "$" + std::to_string(tally->money); })},
          {"TARGETSAVE", "lives: those the info panel showed last, \"/\" and the level's",
           [tally, startLives] { return fmt::format("{}/{}", tally->livesShown, startLives); }},
          {"INFANTRY_KILLS", "infantry killed: one a kill bonus seen, every attacker being a foot soldier",
           counted(&Tally::bonuses)},
          {"VEHICLES_KILLS", "vehicles killed: none came", [] { return std::string("0"); }},
          {"TANKS_KILLS", "tanks killed: none came", [] { return std::string("0"); }},
          {"AIRSTRIKES", "strikes called: none was", [] { return std::string("0"); }},
          {"DEATHS", "units lost: the labels seen dimming", counted(&Tally::unitsLost)}})
        rows.push_back(text(subject, fmt::format("{}: {}", key, what), "counted",
                            "\"counted\" when the cell's text is the figure that the test counted",
                            [=, read = cell(key)](Probe& probe) {
                                // The expected figure differs from run to run, so the row expects
                                // the fixed word "counted" instead. On a mismatch the answer names
                                // both, for example "7 against 8", so the report shows what was
                                // read and what was counted.
                                const std::string shown = read(probe);
                                const std::string figure = expected();
                                return shown == figure ? std::string("counted") : shown + " against " + figure;
                            }));
    // Compares the difference with 0 and allows one second, as the cell shows whole seconds while
    // the tally has fractions. A run of 83.4 s shown as "01:23" differs by 0.4.
    rows.push_back(number(subject,
                          survival ? "PLAYTIME: hours, minutes and seconds of the game time timed"
                                   : "PLAYTIME: minutes and seconds of the play timed on the wall clock",
                          0, 1, "the seconds that the time cell shows less those that the test timed",
                          [=, read = cell("PLAYTIME")](Probe& probe) {
                              return secondsOf(read(probe)) - (survival ? tally->gameSeconds() : tally->playSeconds());
                          }));
    // Checks the form apart from the value, which differs from run to run: "01:23" becomes "00:00"
    // and passes, while "1:23" becomes "0:00" and fails. The survival summary has a third part for
    // the hours.
    rows.push_back(text(subject, "PLAYTIME: two digits a part", survival ? "00:00:00" : "00:00",
                        "the time cell with every digit written as 0", [=, read = cell("PLAYTIME")](Probe& probe) {
                            std::string shown = read(probe);
                            std::ranges::replace_if(
                                shown, [](char c) { return std::isdigit(c) != 0; }, '0');
                            return shown;
                        }));

    // The buttons line up with the statistics box: the left one starts at 14, the right one at 566
    // - 160 = 406 and ends at 566, the box's right edge (14 + 552).
    add(rows, buttonRows(subject, "gamewin", "btnrestart", 14, 287 + BUTTON_HEIGHT / 2));
    add(rows, buttonRows(subject, "gamewin", "btncontinue", 566 - BUTTON_WIDTH, 287 + BUTTON_HEIGHT / 2));
    return rows;
}

// The holder is the container that the title lies in, which is not always the dialog itself: the
// win dialog keeps it in "content", the lose dialog holds it directly. Its place is measured from
// the dialog's frame in both cases.
std::vector<Row> titleRows(const std::string& subject, const std::string& dialog, const std::string& holder, double top,
                           const std::string& expected) {
    const std::string title = holder + "/title";
    const std::string frame = dialog + "/modalframe";
    std::vector<Row> rows;
    rows.push_back(number(subject, "title: top", top, 0.5, "the bounds of \"" + title + "\" in the frame's space",
                          [=](Probe& probe) { return probe.box(title, frame).y; }));
    // Half the width of the frame: 556 / 2 = 278 for the lose dialog and 580 / 2 = 290 for the
    // others that use these rows.
    rows.push_back(number(subject, "title: centre x", frame == "gamelose/modalframe" ? 278 : 290, 0.5,
                          "the bounds of \"" + title + "\" in the frame's space",
                          [=](Probe& probe) { return probe.box(title, frame).center().x; }));
    rows.push_back(number(subject, "title: style form-gameover-title, size", 36, 0, "the size of its letters as shown",
                          [=](Probe& probe) { return textSize(probe, title); }));
    rows.push_back(
        color(subject, "title: style form-gameover-title, colour", 0xFFFFFFFF, 0, "the title's format",
              [=](Probe& probe) { return Argb{0xFF000000U | probe.get<display::TextField>(title).format().color}; }));
    // An empty text leaves the row on the wording out and keeps those on place and style.
    if (!expected.empty())
        rows.push_back(text(subject, "title", expected, "the text of \"" + title + "\"",
                            [=](Probe& probe) { return probe.text(title); }));
    return rows;
}

/// Every medal of the row takes the difficulty's colour on every pixel, at 90 %.
std::vector<Row> medalLook(const std::string& subject, const std::string& difficulty, display::Rgb tint) {
    // Reads the first three children of the medal row by index, so it needs a dialog that gives
    // three medals and has finished bringing them in. The scenes that use it wait for
    // SETTLED_SECONDS first.
    std::vector<Row> rows;
    for (std::size_t index = 0; index < 3; ++index) {
        const auto medal = [index](Probe& probe) -> display::DisplayObject& {
            return probe.get<display::Container>("gamewin/content/medals").childAt(index);
        };
        // A medal without a tint answers with 0x123456, a colour that none of the three
        // difficulties expects, so a missing tint fails even at normal, where the expected tint is
        // white.
        rows.push_back(color(subject, fmt::format("medal {} at {}: tint", index + 1, difficulty), 0xFF000000U | tint, 0,
                             "the colour that replaces the medal's own",
                             [=](Probe& probe) { return Argb{0xFF000000U | medal(probe).tint().value_or(0x123456)}; }));
        rows.push_back(number(subject, fmt::format("medal {} at {}: opacity", index + 1, difficulty), 0.9, 0.001,
                              "the medal's opacity, its picture's included", [=](Probe& probe) {
                                  // Opacity may be set on the medal, on its picture or on both,
                                  // and what is seen is the product. The cast to a reference
                                  // throws if the medal is no container, rather than reading
                                  // something else.
                                  auto& shown = medal(probe);
                                  return shown.alpha() * dynamic_cast<display::Container&>(shown).childAt(0).alpha();
                              }));
    }
    return rows;
}

std::vector<Scene> winScenes(const Variant& variant, Point fill) {
    const std::string subject = "win dialog";
    // Shared between open, which fills it, and the rows, which read it later; both outlive this
    // function. Open empties it first, since the scene may be opened more than once and the counts
    // would otherwise add up.
    auto tally = std::make_shared<Tally>();
    Scene win{.name = "win dialog", .open = [tally](Probe& probe) {
                  *tally = {};
                  winSmallBattle(probe, NORMAL, tally.get());
                  probe.wait(SETTLED_SECONDS);
              }};
    win.followsSize = true;
    add(win.rows, modalRows(subject, "gamewin", fill, {580, 350}, true));
    // Compares two things in one row: the origins of the burst and the logo must be equal, and the
    // burst must have the higher child index, which means it is drawn later and thus on top.
    win.rows.push_back(number(subject, "light burst: at the frame's top centre, drawn over the logo", 1, 0,
                              "the place and drawing order of \"shining\" and \"logo\"", [=](Probe& probe) {
                                  auto& dialog = probe.get<display::Container>("gamewin");
                                  auto& shining = probe.get("gamewin/shining");
                                  auto& logo = probe.get("gamewin/logo");
                                  return shining.position() == logo.position() &&
                                                 dialog.childIndex(shining) > dialog.childIndex(logo)
                                             ? 1
                                             : 0;
                              }));
    add(win.rows, titleRows(subject, "gamewin", "gamewin/content", 35, variant.russian() ? "ПОБЕДА" : "VICTORY"));
    win.rows.push_back(
        text("pause and speed panel", "play symbol at game over: the last one kept", "pause",
             "the symbol of \"btnplay/symbol\", which showed pause while the battle played", [](Probe& probe) {
                 return probe.get<widgets::Pictogram>("btnplay/symbol").symbol() == widgets::Symbol::Pause
                            ? std::string("pause")
                            : std::string("another");
             }));
    // The small battle starts with 5 lives.
    add(win.rows, resultRows(subject, variant, tally, 5, false));

    const std::string frame = "gamewin/modalframe";
    // Measured on the stage and not in the frame, to tie the row to the middle of the screen. The
    // origin of the container counts, around which the medals below are placed at -70, 70 and 0.
    win.rows.push_back(number(subject, "medal row: centre x, the screen's middle", fill.x / 2, 0.01,
                              "the position of \"medals\" on the stage",
                              [](Probe& probe) { return probe.get("gamewin/content/medals").localToGlobal({}).x; }));
    win.rows.push_back(number(subject, "medal row: centre y, below the frame's top", 100, 0.01,
                              "the position of \"medals\" in the frame's space", [=](Probe& probe) {
                                  auto& medals = probe.get("gamewin/content/medals");
                                  return probe.get(frame).globalToLocal(medals.localToGlobal({})).y;
                              }));
    // In the order of the children, not from left to right: the first medal ends on the left, the
    // second on the right and the third in the middle. The rows of the entrance follow the same
    // order.
    const std::array finalX{-70.0, 70.0, 0.0};
    for (std::size_t index = 0; index < finalX.size(); ++index)
        win.rows.push_back(number(subject, fmt::format("medal {} of three: final x", index + 1), finalX.at(index), 0.01,
                                  "the position of each \"medal\" in the row", [=](Probe& probe) {
                                      return probe.get<display::Container>("gamewin/content/medals").childAt(index).x();
                                  }));
    win.rows.push_back(number(subject, "medal: picture scale", 0.55, 0.001, "the scale of the medal's picture",
                              [](Probe& probe) { return probe.get("gamewin/content/medals/medal/picture").scaleX(); }));
    add(win.rows, medalLook(subject, "normal: silver", 0xFFFFFF));
    // The halo is read from the first medal alone. It is taken afresh in each row, after the medal
    // exists.
    const auto halo = [](Probe& probe) {
        return probe.get<display::Container>("gamewin/content/medals").childAt(0).glow();
    };
    win.rows.push_back(color(subject, "medal: halo colour before the tint", 0xFFEEEEFF, 0, "the medal's glow",
                             [=](Probe& probe) { return Argb{0xFF000000U | halo(probe).color}; }));
    // The plus sign turns each lambda into a plain function pointer. Without it every entry would
    // have a type of its own, and the entries could not stand in one list.
    for (const auto& [what, expected, read] :
         {std::tuple{"halo blur", 10.0, +[](const display::Glow& glow) { return glow.blur; }},
          {"halo strength", 1.0, +[](const display::Glow& glow) { return glow.strength; }},
          {"halo passes", 2.0, +[](const display::Glow& glow) { return static_cast<double>(glow.quality); }},
          {"halo opacity", 1.0, +[](const display::Glow& glow) { return glow.alpha; }}})
        win.rows.push_back(number(subject, fmt::format("medal: {}", what), expected, 0, "the medal's glow",
                                  [=](Probe& probe) { return read(halo(probe)); }));

    // Three icons of 32 with gaps of 5, centred on the frame's middle (290), 248 below its top.
    for (int index = 0; index < 3; ++index)
        add(win.rows, boxRows(subject, fmt::format("achievement icon {} of three", index + 1),
                              fmt::format("gamewin/content/statistics/aIco{}", index),
                              {290 - 53 + 37.0 * index, 248, 32, 32}, 0.5, frame));
    // The third icon is the last to fly in, so its being opaque shows that the flights are over.
    win.rows.push_back(alphaRow(subject, "achievement icon after its flight", "gamewin/content/statistics/aIco2", 1));

    // Opens with three wins in a row, the last of which brings no achievement. It has no battle
    // figures to compare, so it needs no tally.
    Scene none{.name = "win dialog without achievements", .open = [](Probe& probe) {
                   winAgain(probe);
                   probe.wait(SETTLED_SECONDS);
               }};
    none.rows.push_back(number(subject, "no achievement won: no icon", 0, 0, "whether \"aIco0\" is shown",
                               [](Probe& probe) { return shown(probe, "gamewin/content/statistics/aIco0"); }));
    none.rows.push_back(number(subject, "no achievement won: nothing written below the grid", 0, 0,
                               "the text fields of the statistics box below its grid", [](Probe& probe) {
                                   // Counts text fields whose top is at 107 or lower within the
                                   // table, the height where the grid ends. The values of the
                                   // second row start at 52 + 20 = 72 and are not counted.
                                   int below = 0;
                                   auto& table = probe.get<display::Container>("gamewin/content/statistics");
                                   for (auto* field : table.findAll<display::TextField>())
                                       below += field->boundsIn(table).y >= 107 ? 1 : 0;
                                   return below;
                               }));

    // Puts copies into the list, so rows have to be added to a scene before this point. One added
    // to win further down would be lost.
    std::vector<Scene> scenes{win, none};
    // Normal difficulty is covered by the main win scene; these two play the same battle at the
    // others and read just the medals. The name of the tint serves both as part of the scene's
    // name and in its rows.
    for (const auto& [difficulty, tint, name] :
         {std::tuple{HARD, 0xFFFB91U, "hard: gold"}, {EASY, 0xEEC8A2U, "easy: bronze"}}) {
        Scene tinted{.name = fmt::format("win dialog at {}", name), .open = [difficulty](Probe& probe) {
                         winSmallBattle(probe, difficulty);
                         probe.wait(SETTLED_SECONDS);
                     }};
        add(tinted.rows, medalLook(subject, name, tint));
        scenes.push_back(tinted);
    }

    // The first icon, read on the frame it is put in and followed on its flight.
    auto setOff = std::make_shared<std::pair<Point, double>>();
    // The clock's time on the frame where the icon was first found. Together with setOff it is
    // written in open, because the icon has already moved on by the time a row could read it.
    auto putIn = std::make_shared<double>();
    const std::string firstIcon = "gamewin/content/statistics/aIco0";
    Scene flight{.name = "win dialog: an achievement icon flying in", .open = [=](Probe& probe) {
                     // On return the dialog has just come, and the icon is still to be put in. The
                     // search runs up to 3 s and stops on the first frame that has it; the place
                     // and opacity are taken at once, before another step moves it.
                     winSmallBattle(probe);
                     if (!probe.game.runUntil([&] { return probe.has(firstIcon); }, 3))
                         throw base::Error("No achievement icon came");
                     *putIn = probe.game.clock().now();
                     *setOff = {probe.box(firstIcon, frame).topLeft(), probe.alpha(firstIcon)};
                 }};
    // The frame is 580 wide; the icon 32.
    flight.rows.push_back(number(subject, "achievement icon: sets off 20 in from the frame's right", 580 - 20 - 32, 0.5,
                                 "its left edge in the frame's space, on the frame it is put in",
                                 [setOff](Probe&) { return setOff->first.x; }));
    // This row and its neighbours just hand back what open stored. They take no time from the
    // flight that the last row follows.
    flight.rows.push_back(number(subject, "achievement icon: sets off with its top at 248", 248, 0.5,
                                 "its top in the frame's space, on the frame it is put in",
                                 [setOff](Probe&) { return setOff->first.y; }));
    flight.rows.push_back(number(subject, "achievement icon: sets off at opacity 0.1", 0.1, 0.01,
                                 "its opacity on the frame it is put in", [setOff](Probe&) { return setOff->second; }));
    flight.rows.push_back(number(subject, "achievement icon: flies in 0.5 s", 0.5, 1.5 / 60,
                                 "from the frame it is put in until it stands opaque at its place", [=](Probe& probe) {
                                     // The icon is alone at this time, so its place is centred:
                                     // 290 - 16 = 274. It shifts to 237 when there are three. The
                                     // loop gives up after 90 steps, 1.5 s, so an icon that does
                                     // not arrive gives a time far outside the tolerance instead
                                     // of hanging.
                                     for (int frames = 0; frames < 90; ++frames) {
                                         if (probe.alpha(firstIcon) == 1 &&
                                             std::abs(probe.box(firstIcon, frame).x - (290 - 16)) < 0.5)
                                             break;
                                         probe.game.step();
                                     }
                                     return probe.game.clock().now() - *putIn;
                                 }));
    scenes.push_back(flight);

    // The entrance, read as it happens.
    const Timeline time;
    // Separate from the tally of the first scene, since each scene plays its own battle and its
    // rows must compare with the counts of that one.
    auto courseTally = std::make_shared<Tally>();
    // Marks the start right after the battle ends, on the frame on which the dialog is first seen.
    // Any wait put between the two would shift every moment read below.
    Scene course{.name = "win dialog coming in", .open = [time, courseTally](Probe& probe) {
                     *courseTally = {};
                     winSmallBattle(probe, NORMAL, courseTally.get());
                     time.mark(probe);
                 }};
    const std::string medals = "gamewin/content/medals";
    const auto medal = [medals](Probe& probe, std::size_t index) -> display::DisplayObject& {
        return probe.get<display::Container>(medals).childAt(index);
    };
    // Gives back a reader for one direction of an object's scale, so timed rows can be written in
    // a line. The path is copied into it and looked up when the row is read.
    const auto scale = [](const std::string& path, bool across) {
        return [=](Probe& probe) { return across ? probe.get(path).scaleX() : probe.get(path).scaleY(); };
    };
    const std::string kills = "gamewin/content/statistics/INFANTRY_KILLS";
    // Two rows at moment 0 need no wait between them, so both see the logo on the same frame. Each
    // is taken by value so that it can be moved into the timeline.
    for (Row row : {
             number(subject, "logo: grows from a width of 0", 0, 0.05, "its horizontal scale",
                    scale("gamewin/logo", true)),
             number(subject, "logo: grows from a height of 0.5", 0.5, 0.05, "its vertical scale",
                    scale("gamewin/logo", false)),
         })
        course.rows.push_back(time.at(0, std::move(row)));
    // From here the rows follow the clock from 0.1 to 2.7 s. A new one has to go in at its moment,
    // since a row cannot read a time that an earlier one has passed.
    course.rows.push_back(time.at(0.1, number(subject, "buttons: not yet, while the content fades in", 0, 0,
                                              "whether \"btncontinue\" is shown",
                                              [](Probe& probe) { return shown(probe, "gamewin/btncontinue"); })));
    // Strict limits on both sides: 0 would mean that the fade has not started and 1 that it is
    // over or was left out. The zoom below is tested in the same way, between 1 and 1.2.
    course.rows.push_back(
        time.at(0.1, number(subject, "content: fading in", 1, 0, "the opacity of \"content\"", [](Probe& probe) {
                    const double alpha = probe.alpha("gamewin/content");
                    return alpha > 0 && alpha < 1 ? 1 : 0;
                })));
    course.rows.push_back(
        time.at(0.1, number(subject, "frame: zooming in from 1.2", 1, 0, "the frame's scale", [](Probe& probe) {
                    const double zoom = probe.get("gamewin/modalframe").scaleX();
                    return zoom > 1 && zoom < 1.2 ? 1 : 0;
                })));
    course.rows.push_back(
        time.at(0.2, number(subject, "logo: grown in 0.15 s", 1, 0.001, "its scale", scale("gamewin/logo", false))));
    course.rows.push_back(time.at(0.25, number(subject, "buttons: once the content is in, after 0.2 s", 1, 0,
                                               "whether \"btncontinue\" is shown",
                                               [](Probe& probe) { return shown(probe, "gamewin/btncontinue"); })));
    course.rows.push_back(time.at(0.25, alphaRow(subject, "content after its fade of 0.2 s", "gamewin/content", 1)));
    course.rows.push_back(time.at(0.35, number(subject, "frame: zoomed in 0.3 s", 1, 0.001, "the frame's scale",
                                               scale("gamewin/modalframe", true))));
    course.rows.push_back(time.at(0.35, alphaRow(subject, "frame after its zoom", "gamewin/modalframe", FRAME_ALPHA)));
    // The product is 1 when the first icon is there and the second is not, so the row fails both
    // when the icons come late and when they come together.
    course.rows.push_back(time.at(0.55, number(subject, "achievements: the first icon flies in from 0.3 s", 1, 0,
                                               "whether \"aIco0\" is shown and \"aIco1\" is not", [](Probe& probe) {
                                                   return shown(probe, "gamewin/content/statistics/aIco0") *
                                                          (1 - shown(probe, "gamewin/content/statistics/aIco1"));
                                               })));
    course.rows.push_back(time.at(0.6, number(subject, "medal 1: not yet before 0.7 s", 0, 0.01, "its opacity",
                                              [=](Probe& probe) { return medal(probe, 0).alpha(); })));
    // Read after the growth has ended, at 0.7 + 0.35 = 1.05 s. Together with the row before, which
    // finds nothing at 0.6 s, it holds the entrance between two moments.
    course.rows.push_back(time.at(1.2, number(subject, "medal 1: grown by 1.05 s", 1, 0.001, "its scale",
                                              [=](Probe& probe) { return medal(probe, 0).scaleX(); })));
    course.rows.push_back(time.at(1.2, number(subject, "medal 1: at 90 % by 1.05 s", 0.9, 0.001, "its opacity",
                                              [=](Probe& probe) { return medal(probe, 0).alpha(); })));
    // The cell has to stand at 0 while the other parts come in. The last row of this scene reads
    // the same cell after the count, when it must equal the number of bonuses seen.
    course.rows.push_back(
        time.at(1.3, text(subject, "values: 0 for the first 1.5 s", "0", "the text of the INFANTRY_KILLS cell",
                          [=](Probe& probe) { return joinedText(probe, kills); })));
    course.rows.push_back(time.at(
        1.3, number(subject, "achievements: the third icon flies in from 1.3 s", 1, 0, "whether \"aIco2\" is shown",
                    [](Probe& probe) { return shown(probe, "gamewin/content/statistics/aIco2"); })));
    // The medals make room as they come: with two of them they stand at -35 and 35, and when the
    // third comes they move on to -70 and 70 while it takes the middle.
    course.rows.push_back(time.at(1.8, number(subject, "medal 1: slid to -35 by 1.75 s", -35, 0.01, "its x",
                                              [=](Probe& probe) { return medal(probe, 0).x(); })));
    course.rows.push_back(time.at(1.8, number(subject, "medal 2: slid to +35 by 1.75 s", 35, 0.01, "its x",
                                              [=](Probe& probe) { return medal(probe, 1).x(); })));
    course.rows.push_back(time.at(1.8, number(subject, "medal 3: not yet before 2.1 s", 0, 0.01, "its opacity",
                                              [=](Probe& probe) { return medal(probe, 2).alpha(); })));
    course.rows.push_back(time.at(2.6, number(subject, "medal 1: slid on to -70 by 2.45 s", -70, 0.01, "its x",
                                              [=](Probe& probe) { return medal(probe, 0).x(); })));
    course.rows.push_back(time.at(2.6, number(subject, "medal 3: grown at the centre by 2.45 s", 1, 0.001, "its scale",
                                              [=](Probe& probe) { return medal(probe, 2).scaleX(); })));
    // Compared with the counted bonuses and not with a fixed number, because how many attackers
    // were shot and how many got through is left to the battle.
    course.rows.push_back(
        time.at(2.7, number(subject, "values: counted up in about a second", 1, 0,
                            "the text of the INFANTRY_KILLS cell against the kill bonuses seen", [=](Probe& probe) {
                                return joinedText(probe, kills) == std::to_string(courseTally->bonuses) ? 1 : 0;
                            })));
    scenes.push_back(course);

    // The entrance once more, read on chosen frames where each stated duration and transition leaves its own figure.
    // The logo grows in 0.15 s (9 frames) by the sine in and out, the content fades in 0.2 s (12 frames) by the cube
    // out, and the frame fades in linearly while it zooms from 1.2 by the cube out, both in 0.3 s (18 frames).
    const Timeline frames;
    // Opened on its own, with no tally, so that the readings start from a fresh entrance. The
    // scene before has let the clock run far beyond these frames.
    Scene entrance{.name = "win dialog: its entrance frame by frame", .open = [frames](Probe& probe) {
                       winSmallBattle(probe);
                       frames.mark(probe);
                   }};
    // Turns a number of frames into the seconds that the timeline waits for, at sixty a second:
    // frame 4 is 0.067 s.
    const auto atFrame = [frames](int frame, Row row) { return frames.at(frame / 60.0, std::move(row)); };
    // Four of its nine frames in: (1 - cos(4/9 x pi)) / 2.
    entrance.rows.push_back(
        atFrame(4, number(subject, "logo: 0.413 of its growth four frames into its 0.15 s", 0.413, 0.01,
                          "its horizontal scale, which grows from 0", scale("gamewin/logo", true))));
    entrance.rows.push_back(
        atFrame(4, number(subject, "logo: grows to its height from 0.5", 0.5, 0.01,
                          "the vertical scale that its growth so far started from: (scaleY - scaleX) / (1 - scaleX)",
                          [](Probe& probe) {
                              // Both directions grow to 1 with the same progress p: scaleX = p and
                              // scaleY = s + (1 - s) x p. Solving for s gives the start height.
                              // With p = 0.413 and scaleY = 0.7065 it is 0.2935 / 0.587 = 0.5. It
                              // has to be read while the logo still grows, as at scaleX 1 the
                              // divisor is 0.
                              const double across = probe.get("gamewin/logo").scaleX();
                              return (probe.get("gamewin/logo").scaleY() - across) / (1 - across);
                          })));
    // Six of its twelve frames in: 1 - 0.5^3.
    entrance.rows.push_back(
        atFrame(6, number(subject, "content: at 0.875 halfway through its 0.2 s fade", 0.875, 0.01,
                          "the opacity of \"content\"", [](Probe& probe) { return probe.alpha("gamewin/content"); })));
    // Six of its eighteen frames in: the scale has come 1 - (2/3)^3 of the way from 1.2 to 1, the opacity a third of
    // the way to 0.95.
    entrance.rows.push_back(atFrame(6, number(subject, "frame: at scale 1.059 a third into its 0.3 s zoom from 1.2",
                                              1.0593, 0.002, "the frame's scale", scale("gamewin/modalframe", true))));
    entrance.rows.push_back(
        atFrame(6, number(subject, "frame: at opacity 0.317 a third into its 0.3 s linear fade", 0.3167, 0.01,
                          "the frame's opacity", [](Probe& probe) { return probe.alpha("gamewin/modalframe"); })));
    // Medal 1 grows from 0.7 s (frame 42) for 0.35 s (21 frames) by the cube out; eleven frames in: 1 - (10/21)^3.
    entrance.rows.push_back(
        atFrame(53, number(subject, "medal 1: at 0.892 of its size eleven frames into its growth", 0.892, 0.01,
                           "its scale", [=](Probe& probe) { return medal(probe, 0).scaleX(); })));
    scenes.push_back(entrance);

    return scenes;
}

// The two scenes differ in the order of their runs: one ends with a run that sets the record, the
// other with a run that falls short of it. Both go through a run without units, which is the
// shorter kind.
std::vector<Scene> summaryScenes(const Variant& variant, Point fill) {
    const std::string subject = "survival summary";
    auto tally = std::make_shared<Tally>();
    // In a slot without an earlier time, the first run sets the record however short it is, so
    // this one is left undefended.
    Scene record{.name = "survival summary after a new record", .open = [tally](Probe& probe) {
                     *tally = {};
                     probe.game.launch({.levelnumber = 0, .type = levels::Category::Challenge});
                     loseSurvival(probe, false, tally.get());
                     probe.wait(SETTLED_SECONDS);
                 }};
    record.followsSize = true;
    add(record.rows, modalRows(subject, "gamewin", fill, {580, 350}, true));
    record.rows.push_back(number(subject, "new record: light burst", 1, 0, "whether \"shining\" is shown",
                                 [](Probe& probe) { return shown(probe, "gamewin/shining"); }));
    add(record.rows,
        titleRows(subject, "gamewin", "gamewin/content", 35, variant.russian() ? "Новый рекорд" : "New Record Time"));
    // The first survival level starts with 20 lives.
    add(record.rows, resultRows(subject, variant, tally, 20, true));
    const std::string line = "gamewin/content/record";
    const std::string frame = "gamewin/modalframe";
    // The record line takes the place that the medals have in the win dialog. Its rows use the
    // same container, so just its own text is looked up by another path.
    record.rows.push_back(number(subject, "record line: top", 85, 0.5, "the bounds of \"record\" in the frame's space",
                                 [=](Probe& probe) { return probe.box(line, frame).y; }));
    record.rows.push_back(number(subject, "record line: centre x", 290, 0.5,
                                 "the bounds of \"record\" in the frame's space",
                                 [=](Probe& probe) { return probe.box(line, frame).center().x; }));
    record.rows.push_back(number(subject, "record line after a new record: style caption-extra-extra-large, size", 32,
                                 0, "the size of its letters as shown",
                                 [=](Probe& probe) { return textSize(probe, line); }));
    record.rows.push_back(
        color(subject, "record line: colour of its style", 0xFFFFFFFF, 0, "the record line's format",
              [=](Probe& probe) { return Argb{0xFF000000U | probe.get<display::TextField>(line).format().color}; }));
    // The same run is checked in two places, in this line and in the PLAYTIME cell, both against
    // the tally's game time and with one second allowed for the whole seconds shown.
    record.rows.push_back(
        number(subject, "record line: the new record, the hours, minutes and seconds timed", 0, 1,
               "the seconds that the record line shows less the game time of the run that the test timed",
               [=](Probe& probe) { return secondsOf(probe.text(line)) - tally->gameSeconds(); }));
    record.rows.push_back(text(subject, "record line: two digits each of hours, minutes and seconds", "00:00:00",
                               "the record line with every digit written as 0", [=](Probe& probe) {
                                   std::string shown = probe.text(line);
                                   std::ranges::replace_if(
                                       shown, [](char c) { return std::isdigit(c) != 0; }, '0');
                                   return shown;
                               }));
    record.rows.push_back(number(subject, "no medals", 0, 0, "whether \"medals\" is shown",
                                 [](Probe& probe) { return shown(probe, "gamewin/content/medals"); }));

    // A second run without a unit ends sooner than the first.
    auto first = std::make_shared<Tally>();
    // The defended run sets the record and fills the tally. The second run is called without one,
    // since counting it as well would add its frames to the time of the first, which the record
    // line has to show.
    Scene stood{.name = "survival summary when the record stands", .open = [first](Probe& probe) {
                    *first = {};
                    probe.game.launch({.levelnumber = 0, .type = levels::Category::Challenge});
                    loseSurvival(probe, true, first.get());
                    probe.wait(SETTLED_SECONDS);
                    probe.game.tap("btnrestart");
                    probe.game.await("btnplay");
                    loseSurvival(probe, false);
                    probe.wait(SETTLED_SECONDS);
                }};
    // Uses titleRows but not modalRows, since those would look for a logo, and the next row
    // expects that there is none.
    add(stood.rows, titleRows(subject, "gamewin", "gamewin/content", 35,
                              variant.russian() ? "Прежний рекорд не побит" : "Previous record stands"));
    stood.rows.push_back(number(subject, "record stands: no logo", 0, 0, "whether \"logo\" is shown",
                                [](Probe& probe) { return shown(probe, "gamewin/logo"); }));
    stood.rows.push_back(number(subject, "record stands: no light burst", 0, 0, "whether \"shining\" is shown",
                                [](Probe& probe) { return shown(probe, "gamewin/shining"); }));
    // Smaller than after a new record, 24 against 32, so the pair of rows shows that the line
    // changes its style with the outcome.
    stood.rows.push_back(number(subject, "record line when the record stands: style caption-extra-large, size", 24, 0,
                                "the size of its letters as shown",
                                [=](Probe& probe) { return textSize(probe, line); }));
    stood.rows.push_back(number(subject, "record line: the first run's time, which stands", 0, 1,
                                "the seconds that the record line shows less the game time of the first run that the "
                                "test timed",
                                [=](Probe& probe) { return secondsOf(probe.text(line)) - first->gameSeconds(); }));
    return {record, stood};
}

// The first scene reads the dialog coming in and at rest, the second uses the choice of
// difficulty, and the third follows the logo on chosen frames. Each loses a battle of its own.
std::vector<Scene> loseScenes(const Variant& variant, Point fill) {
    const std::string subject = "lose dialog";
    const Timeline time;
    // There is no wait after the mark, so the rows themselves have to bring the clock forward.
    Scene lose{.name = "lose dialog", .open = [time](Probe& probe) {
                   loseSmallBattle(probe);
                   time.mark(probe);
               }};
    lose.followsSize = true;
    const std::string frame = "gamelose/modalframe";
    // The logo grows from nothing and fades in over 0.5 s; the rest is there at once.
    lose.rows.push_back(time.at(0, number(subject, "logo: grows from nothing", 0, 0.05, "its scale",
                                          [](Probe& probe) { return probe.get("gamelose/logo").scaleX(); })));
    lose.rows.push_back(time.at(0, alphaRow(subject, "frame at once", frame, FRAME_ALPHA)));
    // The limits are wide, as this row just asks whether the logo is under way at the middle of
    // its time; the curve is checked by the last scene of this function.
    lose.rows.push_back(
        time.at(0.25, number(subject, "logo: halfway through its 0.5 s", 1, 0, "its scale", [](Probe& probe) {
                    const double grown = probe.get("gamelose/logo").scaleX();
                    return grown > 0.2 && grown < 0.8 ? 1 : 0;
                })));
    lose.rows.push_back(time.at(0.6, number(subject, "logo: grown by 0.5 s", 1, 0.001, "its scale",
                                            [](Probe& probe) { return probe.get("gamelose/logo").scaleX(); })));
    // Has to stay below the timed rows. By now the clock is past 0.6 s and the logo is at full
    // size, as modalRows expects; read earlier, it would find the logo small and faint.
    add(lose.rows, modalRows(subject, "gamelose", fill, {556, 362}, true));
    // The panel is centred like the frame: 40 + 476 / 2 = 278. Its bottom is at 35 + 252 = 287,
    // from which the place of the buttons is worked out.
    add(lose.rows, boxRows(subject, "inner panel", "gamelose/panel", {40, 35, 476, 252}, 0.5, frame));
    lose.rows.push_back(paintRow(subject, "inner panel: the shadow colour", "gamelose/panel", {238, 200}, SHADOW));
    // Filled and nothing more: no ring along its edges.
    for (const auto& [edge, local] : {std::pair{"left", Point{0.5, 126}},
                                      {"top", Point{238, 0.5}},
                                      {"right", Point{475.5, 126}},
                                      {"bottom", Point{238, 251.5}}})
        lose.rows.push_back(paintRow(subject, fmt::format("inner panel: the shadow colour at its {} edge", edge),
                                     "gamelose/panel", local, SHADOW));
    add(lose.rows, titleRows(subject, "gamelose", "gamelose", 50, variant.russian() ? "ПОРАЖЕНИЕ" : "DEFEAT"));
    lose.rows.push_back(number(subject, "difficulty choice: top", 100, 0.5, "the bounds of \"difficulty\"",
                               [=](Probe& probe) { return probe.box("gamelose/difficulty", frame).y; }));
    lose.rows.push_back(number(subject, "difficulty label: top", 105, 0.5, "the bounds of \"difficultyLabel\"",
                               [=](Probe& probe) { return probe.box("gamelose/difficultyLabel", frame).y; }));
    lose.rows.push_back(number(subject, "difficulty label: style form-label, size", 14, 0,
                               "the size of its letters as shown",
                               [](Probe& probe) { return textSize(probe, "gamelose/difficultyLabel"); }));
    // Both boxes are taken in the frame's space, so that the right edge of one can be subtracted
    // from the left edge of the other.
    lose.rows.push_back(number(subject, "difficulty label and choice: gap", 6, 0.5,
                               "from the label's right edge to the choice's left edge", [=](Probe& probe) {
                                   return probe.box("gamelose/difficulty", frame).x -
                                          probe.box("gamelose/difficultyLabel", frame).right();
                               }));
    // The width of the label depends on the language, so neither part has a fixed x. What is fixed
    // is the gap between them and the middle of the pair.
    lose.rows.push_back(number(subject, "difficulty label and choice: centred together on the frame", 278, 0.5,
                               "the middle between the label's left and the choice's right edge", [=](Probe& probe) {
                                   return (probe.box("gamelose/difficultyLabel", frame).x +
                                           probe.box("gamelose/difficulty", frame).right()) /
                                          2;
                               }));
    lose.rows.push_back(text(subject, "difficulty label", variant.russian() ? "СЛОЖНОСТЬ" : "DIFFICULTY",
                             "the text of \"difficultyLabel\"",
                             [](Probe& probe) { return probe.text("gamelose/difficultyLabel"); }));
    lose.rows.push_back(color(subject, "difficulty label: style form-label, colour", 0xFFFFFFFF, 0,
                              "the format of \"difficultyLabel\"", [](Probe& probe) {
                                  return Argb{0xFF000000U |
                                              probe.get<display::TextField>("gamelose/difficultyLabel").format().color};
                              }));
    lose.rows.push_back(text(subject, "difficulty choice: the last chosen, the easiest on a new slot",
                             variant.russian() ? "Новобранец" : "Recruit", "the text shown in the choice",
                             [](Probe& probe) { return joinedText(probe, "gamelose/difficulty/selected"); }));
    // Centred in the strip from the panel's bottom (287) to the frame's bottom (362).
    add(lose.rows, buttonRows(subject, "gamelose", "btnquit", 40, std::floor((287 + 362 - BUTTON_HEIGHT) / 2)));
    // The middle of the strip leaves (287 + 362 - 32) / 2 = 308.5, which is rounded down to 308.
    // The left button starts at 40 and the right one ends at 516, the two edges of the inner
    // panel.
    add(lose.rows,
        buttonRows(subject, "gamelose", "btnrestart", 516 - BUTTON_WIDTH, std::floor((287 + 362 - BUTTON_HEIGHT) / 2)));
    // The search goes through the whole dialog, so fields inside the buttons and the choice are
    // found too. Counting just those whose parent is the dialog leaves the title and the label.
    lose.rows.push_back(number(subject, "no text beyond the title and the difficulty", 2, 0,
                               "the text fields of the dialog outside its buttons and its choice", [](Probe& probe) {
                                   int fields = 0;
                                   for (auto* field :
                                        probe.get<display::Container>("gamelose").findAll<display::TextField>())
                                       fields += field->parent() == &probe.get("gamelose") ? 1 : 0;
                                   return fields;
                               }));

    // The choice of difficulty, opened, used and seen again in the next story briefing.
    Scene choice{.name = "lose dialog: a difficulty chosen", .open = [](Probe& probe) {
                     loseSmallBattle(probe);
                     probe.wait(1);
                     probe.game.click(probe.get("gamelose/difficulty/selected"));
                     probe.wait(0.5);
                 }};
    // Puts the options into one string with a bar between them, so a single row checks both their
    // wording and their order.
    const auto options = [](Probe& probe) {
        std::string joined;
        for (int option = 0; option < 3; ++option)
            joined += (option == 0 ? "" : "|") + joinedText(probe, fmt::format("gamelose/difficulty/opt{}", option));
        return joined;
    };
    choice.rows.push_back(text(subject, "difficulty choice: the options, easiest first",
                               variant.russian() ? "Новобранец|Бывалый|Ветеран" : "Recruit|Hardened|Veteran",
                               "the texts of the open list's cells, in order", options));
    // Clicks in its own measure, which closes the list. The row on the open list must therefore
    // come first.
    choice.rows.push_back(text(subject, "difficulty choice: the hardest chosen",
                               variant.russian() ? "Ветеран" : "Veteran",
                               "the text shown in the choice after a click on its third option", [](Probe& probe) {
                                   probe.game.click(probe.get("gamelose/difficulty/opt2"));
                                   probe.wait(0.5);
                                   return joinedText(probe, "gamelose/difficulty/selected");
                               }));
    // Leaves the dialog with Quit, so nothing of "gamelose" can be read after it. The choice in
    // the briefing is a different object, found under "difficulty/selected", and shows whether the
    // pick was kept.
    choice.rows.push_back(
        text(subject, "difficulty choice: kept for the next story briefing", variant.russian() ? "Ветеран" : "Veteran",
             "the text shown in the choice of the first level's briefing, after Quit", [](Probe& probe) {
                 probe.game.tap("btnquit");
                 probe.game.tap("lvlpreview1");
                 (void)probe.game.await("btnlaunch");
                 return joinedText(probe, "difficulty/selected");
             }));

    // The logo of every dialog grows in 0.5 s (30 frames) by the sine in and out, here read on two frames.
    const Timeline frames;
    // A new battle, because the growth can be read once for each time the dialog comes, and the
    // first scene reads it at other moments.
    Scene growing{.name = "lose dialog: its logo growing frame by frame", .open = [frames](Probe& probe) {
                      loseSmallBattle(probe);
                      frames.mark(probe);
                  }};
    // Eight frames in: (1 - cos(8/30 x pi)) / 2, where a linear growth would stand at 0.267.
    growing.rows.push_back(frames.at(
        8 / 60.0, number(subject, "logo: 0.165 of its size eight frames into its 0.5 s, eased by the sine", 0.165, 0.01,
                         "its scale", [](Probe& probe) { return probe.get("gamelose/logo").scaleX(); })));
    // Fifteen frames in, halfway: (1 - cos(pi / 2)) / 2.
    growing.rows.push_back(
        frames.at(15 / 60.0, number(subject, "logo: half its size halfway through its 0.5 s", 0.5, 0.01, "its scale",
                                    [](Probe& probe) { return probe.get("gamelose/logo").scaleX(); })));
    return {lose, choice, growing};
}

/// While a dialog is up, the battle beneath it stands still and takes no taps.
Scene underTheDialog() {
    // The menu has had 2 s to come in, so its own movement is over before the battle beneath is
    // watched.
    Scene scene{.name = "a battle under the pause menu", .open = [](Probe& probe) {
                    openPauseMenu(probe);
                    probe.wait(2);
                }};
    const std::string subject = "modal dialogs";
    // Compares two readings of the pulse without any tolerance: a marker that stands still gives
    // exactly 0. The last row repeats the test after the menu has gone, which shows that the
    // marker does pulse and that this 0 is no accident.
    scene.rows.push_back(number(subject, "the battlefield stands still: a force-wave marker's pulse", 0, 0,
                                "how much the scale of \"forceWave0\" changes over half a second", [](Probe& probe) {
                                    const double before = probe.game.get("forceWave0").scaleX();
                                    probe.wait(0.5);
                                    return std::abs(probe.game.get("forceWave0").scaleX() - before);
                                }));
    // Clicks at the place where the location is on the stage, whatever lies on top, as a finger
    // would. The dialog has to catch it; half a second later a ring menu would be open if it had
    // not.
    scene.rows.push_back(number(subject, "a tap on a location beneath opens no ring menu", 0, 0,
                                "1 when a ring menu is there after a tap on \"location0\"", [](Probe& probe) {
                                    probe.game.click(probe.game.get("location0").localToGlobal({}));
                                    probe.wait(0.5);
                                    return shown(probe, "locationMenu");
                                }));
    // Uses the centre of the button's bounds on the stage, for the same reason, and then asks the
    // battle itself for its state.
    scene.rows.push_back(number(subject, "a tap on the play button beneath starts nothing", 0, 0,
                                "1 when the battle plays after a tap where \"btnplay\" is", [](Probe& probe) {
                                    probe.game.click(probe.game.get("btnplay").stageBounds().center());
                                    probe.wait(0.5);
                                    return game::Game::getInstance()->state().get() == game::State::Play ? 1 : 0;
                                }));
    scene.rows.push_back(number("pause menu", "logo: a hand cursor", 1, 0,
                                "1 when \"settings/logo\" shows a hand cursor",
                                [](Probe& probe) { return probe.get("settings/logo").useHandCursor() ? 1 : 0; }));
    // On a new slot every switch stands on; an off switch is dimmed to 0.5 as a whole.
    for (int index = 0; index < 5; ++index)
        scene.rows.push_back(alphaRow("pause menu",
                                      fmt::format("switch row {}: on, as the settings of a new slot are", index),
                                      fmt::format("settings/switcher{}", index), 1));
    // Has to be the last row, as it closes the menu that the others need. A wait after the tap
    // lets the menu go before the first of the two readings.
    scene.rows.push_back(number(subject, "the pulse goes on once the menu has gone", 1, 0,
                                "1 when the scale of \"forceWave0\" changes over half a second after Resume",
                                [](Probe& probe) {
                                    probe.game.tap("btnresume");
                                    probe.wait(0.5);
                                    const double before = probe.game.get("forceWave0").scaleX();
                                    probe.wait(0.5);
                                    return probe.game.get("forceWave0").scaleX() != before ? 1 : 0;
                                }));
    return scene;
}

std::vector<Scene> pauseScenes(const Variant& variant, Point fill) {
    const std::string subject = "pause menu";
    // Open is set a few lines further down, once the timeline that it marks exists. It marks as
    // soon as the menu has been asked for, so the spin of the logo can be read from its start.
    Scene pause{.name = "pause menu"};
    pause.followsSize = true;
    const std::string frame = "settings/modalframe";
    const Timeline time;
    pause.open = [time](Probe& probe) {
        openPauseMenu(probe);
        time.mark(probe);
    };
    // Halfway through its 1.5 s the cubic ease-out has covered 1 - 0.5^3 of the 540 degrees. The spin starts on the
    // frame of the tap, one frame before the menu is seen.
    pause.rows.push_back(
        time.at(0.75 - 1.0 / 60, number(subject, "logo: 472.5 degrees halfway through its 1.5 s spin", 472.5, 1,
                                        "the rotation of \"logo\", a frame short of 0.75 s",
                                        [](Probe& probe) { return degrees(probe.get("settings/logo").rotation()); })));
    // One frame after the row above. It accepts any angle strictly between the start and the end,
    // so it fails if the logo jumps to its final angle.
    pause.rows.push_back(
        time.at(0.75, number(subject, "logo: turning as it grows", 1, 0, "the rotation of \"logo\"", [](Probe& probe) {
                    const double turned = degrees(probe.get("settings/logo").rotation());
                    return turned > 0 && turned < 540 ? 1 : 0;
                })));
    // Waits until 4 s after the start. This also serves the rows below, which expect the menu at
    // rest, so it must stay ahead of them. At 540 degrees the logo stands upside down, which the
    // roll-over rows build on.
    pause.rows.push_back(time.at(
        SETTLED_SECONDS, number(subject, "logo: turned 540 degrees in 1.5 s", 540, 0.5, "the rotation of \"logo\"",
                                [](Probe& probe) { return degrees(probe.get("settings/logo").rotation()); })));
    add(pause.rows, modalRows(subject, "settings", fill, {580, 350}, true));
    // 530 x 250 inside its border, 35 below the frame's top, centred across it.
    add(pause.rows, boxRows(subject, "inner panel", "settings/panel", {24, 35, 532, 252}, 0.5, frame));
    constexpr std::array ENGLISH{"Music", "Sound effects", "Radio chatters", "Dust", "Camera shake"};
    constexpr std::array RUSSIAN{"Музыка", "Звуки", "Радиопереговоры", "Пыль", "Тряска камеры"};
    for (std::size_t index = 0; index < ENGLISH.size(); ++index) {
        const double column = static_cast<double>(index / 3);
        const double line = static_cast<double>(index % 3);
        const std::string row = fmt::format("settings/row{}", index);
        const std::string name = fmt::format("switch row {}", index);
        add(pause.rows, boxRows(subject, name, row, {40 + 258 * column, 45 + 45 * line, 248, 37}, 0.5, frame));
        // Label and switch are measured within their own row, so their offsets are the same for
        // each of the five.
        add(pause.rows,
            boxRows(subject, name + ": label", fmt::format("settings/label{}", index), {10, 5, 160, 20}, 0.5, row));
        add(pause.rows,
            boxRows(subject, name + ": switch", fmt::format("settings/switcher{}", index), {188, 7, -1, -1}, 0.5, row));
        pause.rows.push_back(text(subject, name + ": label", variant.russian() ? RUSSIAN.at(index) : ENGLISH.at(index),
                                  "the text of the label",
                                  [=](Probe& probe) { return probe.text(fmt::format("settings/label{}", index)); }));
        pause.rows.push_back(
            color(subject, name + ": label in style form-settings-label, colour", 0xFFFFFFFF, 0,
                  "the format of the label", [=](Probe& probe) {
                      return Argb{0xFF000000U |
                                  probe.get<display::TextField>(fmt::format("settings/label{}", index)).format().color};
                  }));
    }
    for (std::size_t index = 0; index < ENGLISH.size(); ++index)
        pause.rows.push_back(
            number(subject, fmt::format("switch row {}: label in style form-settings-label, size", index), 16, 0.3,
                   "the size of its letters as shown",
                   [=](Probe& probe) { return textSize(probe, fmt::format("settings/label{}", index)); }));
    // On the panel's bottom (287) plus half a button's height; Restart in the middle of the room between the others.
    const double top = 287 + BUTTON_HEIGHT / 2;
    // The three buttons start at 24, 210 and 396 and are 160 wide, which leaves 26 between them.
    // The outer edges, 24 and 556, are those of the inner panel.
    add(pause.rows, buttonRows(subject, "settings", "btnresume", 24, top));
    add(pause.rows, buttonRows(subject, "settings", "btnrestart", 290 - BUTTON_WIDTH / 2, top));
    add(pause.rows, buttonRows(subject, "settings", "btnquit", 556 - BUTTON_WIDTH, top));

    // A roll-over spins it to +720 degrees when the pointer is right of its origin in its own, turned coordinates,
    // else to -720, in 2.8 s. After its entrance it stands at 180 degrees, so the screen's left is its own right.
    const auto rollOverFromTheLeft = [](Probe& probe) {
        // The first move puts the pointer well outside the logo, so that the second one counts as
        // rolling onto it. Without it, a pointer already resting on the logo would start no new
        // spin.
        const Point middle = probe.get("settings/logo").position();
        probe.game.moveTo(middle - Point{200, 0});
        probe.game.moveTo(middle - Point{20, 0});
        probe.wait(1.4);
        // Read halfway through the 2.8 s and again at 2.9 s. If both are the same, the logo was
        // not turning in between and the answer is 0, which matches neither of the expected
        // angles.
        const double halfway = degrees(probe.get("settings/logo").rotation());
        probe.wait(1.5);
        const double turned = degrees(probe.get("settings/logo").rotation());
        return halfway != turned ? turned : 0;
    };
    pause.rows.push_back(number(subject, "logo: the first roll-over from the screen's left spins it to +720 degrees",
                                720, 0.5, "its rotation 1.4 and 2.9 s after the roll-over", rollOverFromTheLeft));
    // The same measure with the opposite result, and it works just after the row above: 720
    // degrees are two full turns, so the logo stands upright again and the screen's left is its
    // own left.
    pause.rows.push_back(number(subject, "logo: the next from the same side, now its own left, spins it to -720", -720,
                                0.5, "its rotation 1.4 and 2.9 s after the roll-over", rollOverFromTheLeft));

    // Nothing waits after the click, because the reload screen goes away by itself after a short
    // time. The rows below have to read it while it is up.
    Scene reload{.name = "reload screen", .open = [](Probe& probe) {
                     openPauseMenu(probe);
                     probe.wait(1);
                     probe.game.click("btnrestart");
                 }};
    reload.followsSize = true;
    const std::string screen = "gamereload/modalframe";
    add(reload.rows, boxRows("reload screen", "shadow", "gamereload/shadow", {0, 0, fill.x, fill.y}, 0.5));
    // The functions to read are given as pointers to members, so one loop covers x and y. Here the
    // frame starts at the stage's corner, unlike those of the dialogs, which are centred.
    for (const auto& [what, expected, read] :
         {std::tuple{"frame: x", 0.0, &display::DisplayObject::x}, {"frame: y", 0.0, &display::DisplayObject::y}})
        reload.rows.push_back(number("reload screen", what, expected, 0.01, "the position of the frame",
                                     [=](Probe& probe) { return (probe.get(screen).*read)(); }));
    reload.rows.push_back(number("reload screen", "frame: covers the width", fill.x, 0.01, "the frame's logical width",
                                 [=](Probe& probe) { return probe.get(screen).width(); }));
    reload.rows.push_back(number("reload screen", "frame: covers the height", fill.y, 0.01,
                                 "the frame's logical height",
                                 [=](Probe& probe) { return probe.get(screen).height(); }));
    reload.rows.push_back(alphaRow("reload screen", "frame", screen, 1));
    reload.rows.push_back(number("reload screen", "spinner: scale", 1.5, 0.001, "the scale of \"loading\"",
                                 [](Probe& probe) { return probe.get("gamereload/loading").scaleX(); }));
    reload.rows.push_back(number("reload screen", "spinner: x, the screen's middle", fill.x / 2, 0.01,
                                 "the position of \"loading\"",
                                 [](Probe& probe) { return probe.get("gamereload/loading").x(); }));
    reload.rows.push_back(number("reload screen", "spinner: y, the screen's middle", fill.y / 2, 0.01,
                                 "the position of \"loading\"",
                                 [](Probe& probe) { return probe.get("gamereload/loading").y(); }));
    // The spinner of the reload screen stays long enough to be seen turning.
    const auto stepped = [](Probe& probe) {
        // Runs the game until the spinner's angle changes and gives the turn with the time that it
        // took. It stops after 30 frames, half a second, so a spinner that does not turn gives 0
        // degrees and a time far too long.
        const std::string spinner = "gamereload/loading";
        const double from = probe.get(spinner).rotation();
        const double since = probe.game.clock().now();
        for (int frames = 0; frames < 30 && probe.get(spinner).rotation() == from; ++frames)
            probe.game.step();
        // The remainder brings the difference to within half a turn, so a step across the full
        // circle keeps its sign: from 350 to 20 degrees it is 30 and not -330.
        return std::pair(degrees(std::remainder(probe.get(spinner).rotation() - from, 2 * std::numbers::pi)),
                         probe.game.clock().now() - since);
    };
    // The screen goes after a few steps, so one reading gives both values.
    auto turned = std::make_shared<double>();
    // The first call just finds the start of a step, as the reading may begin anywhere between
    // two; the second measures a whole one. The tolerance is one frame, because steps are seen on
    // frames: 70 ms shows up as four or five of them, 66.7 or 83.3 ms.
    reload.rows.push_back(number("loading spinner", "steps 70 ms apart", 0.07, 1.0 / 60,
                                 "the time from one step of \"gamereload/loading\" to the next", [=](Probe& probe) {
                                     (void)stepped(probe);
                                     const auto [turn, seconds] = stepped(probe);
                                     *turned = turn;
                                     return seconds;
                                 }));
    // Hands back what the row before stored and so must follow it.
    reload.rows.push_back(number("loading spinner", "a step: 30 degrees clockwise", 30, 0.01,
                                 "the turn of \"gamereload/loading\" at that step", [=](Probe&) { return *turned; }));
    // Waits up to 10 s for the screen to go, then one second more, and asks the new battle for its
    // state. Nothing that reads "gamereload" can come after it.
    reload.rows.push_back(number("reload screen", "the new battle, once the screen has gone, waits for play", 1, 0,
                                 "1 when the restarted battle is paused after the screen", [](Probe& probe) {
                                     if (!probe.game.runUntil([&] { return !probe.has("gamereload"); }, 10))
                                         throw base::Error("The reload screen stays");
                                     probe.wait(1);
                                     return game::Game::getInstance()->state().get() == game::State::Pause ? 1 : 0;
                                 }));
    return {pause, reload, underTheDialog()};
}

/// The arrow's tip, on the stage.
Point tipOf(Probe& probe, const std::string& arrow) {
    // The tip is the origin of the arrow's object, so it stays the same point however the clip
    // inside is turned.
    return probe.get(arrow).localToGlobal({});
}

/// Where the hint stands from the arrow's tip: beyond the end of its turned body.
std::vector<Row> hintRows(const std::string& subject, const std::string& arrow, double degreesTurned, Point fill) {
    // The arrow has two children: the clip that is turned, and the hint, which stays level. The
    // places of the hint are therefore worked out from the angle instead of being read in the
    // clip's space.
    const std::string hint = arrow + "/hint";
    const double angle = degreesTurned * std::numbers::pi / 180;
    std::vector<Row> rows;
    rows.push_back(number(subject, "arrow: turned", degreesTurned, 0.01, "the rotation of its clip",
                          [=](Probe& probe) { return degrees(probe.get(arrow + "/arrow").rotation()); }));
    rows.push_back(number(subject, "arrow: clip scale", 0.65, 0.001, "the scale of its clip",
                          [=](Probe& probe) { return probe.get(arrow + "/arrow").scaleX(); }));
    rows.push_back(number(subject, "hint: y beyond the body, -cos(r) x the clip's height, 20 further", 0, 0.01,
                          "the hint's centre less that place", [=](Probe& probe) {
                              // Says on which side the body lies. Unturned, the body goes up from
                              // the tip, so the hint is expected 20 above its end; at -180 degrees
                              // the sign changes and it is expected 20 below.
                              const double body = -std::cos(angle) * probe.get(arrow + "/arrow").height();
                              return probe.box(hint).center().y - (body > 0 ? body + 20 : body - 20);
                          }));
    rows.push_back(number(subject, "hint: x, sin(r) x (the upright clip's height + 20), kept 10 inside the screen", 0,
                          0.01, "the hint's centre less that place, unless moved inside", [=](Probe& probe) {
                              // The height of the clip depends on its rotation, so the clip is set
                              // upright for one reading and turned back at once, before a frame is
                              // drawn or another row reads its angle. At 0 degrees the sine is 0
                              // and the hint is centred on the tip.
                              auto& clip = probe.get(arrow + "/arrow");
                              const double rotation = clip.rotation();
                              clip.setRotation(0);
                              const double upright = clip.height();
                              clip.setRotation(rotation);
                              const Rect box = probe.stageBox(hint);
                              // A hint that touches the margin of 10 on either side has been
                              // pushed inside, and its x no longer follows from the angle. Such a
                              // hint passes here; the next row checks that it keeps the margin.
                              if (box.x <= 10.5 || box.right() >= fill.x - 10.5)
                                  return 0.0;
                              return probe.box(hint).center().x - std::sin(angle) * (upright + 20);
                          }));
    rows.push_back(number(subject, "hint: at least 10 inside the screen", 1, 0, "the hint's bounds on the stage",
                          [=](Probe& probe) {
                              const Rect box = probe.stageBox(hint);
                              return box.x >= 9.5 && box.right() <= fill.x - 9.5 ? 1 : 0;
                          }));
    rows.push_back(color(subject, "hint: black", 0xFF000000, 0, "the hint's format", [=](Probe& probe) {
        return Argb{0xFF000000U | probe.get<display::TextField>(hint).format().color};
    }));
    rows.push_back(number(subject, "hint: style tutorial-arrowhint, size", 15, 0, "the size of its letters as shown",
                          [=](Probe& probe) { return textSize(probe, hint); }));
    return rows;
}

/// The arrow over a location: from the menu layer L that the camera moves and zooms, and the location's point p.
std::vector<Row> deployRows(const std::string& subject, const std::string& screen, std::size_t location, bool fromBelow,
                            Point fill) {
    const std::string arrow = screen + "/helparrow";
    // Worked out at each reading and not once, because it depends on where the camera has moved
    // the layer by then. An index beyond the battle's locations makes at() throw.
    const auto expected = [=]() {
        const auto& layer = support::GameHarness::game().gpuMenuLayer();
        const Point p = view::View::transform3DToScreen(
            support::GameHarness::game().world().getLocations().at(location)->position());
        const double dx = std::trunc((p.x - layer.pivot().x) * layer.scaleX());
        // The offsets are cut to whole points before the layer's place is added. With a pivot of
        // 200, p.y 150 and a scale of 2, dy is trunc(50 x 2 x 1.19) = 119; for a layer at 300 the
        // arrow from above is expected at 300 - 119 - 40 / 2 = 161, the one from below at 201.
        const double dy = std::trunc((layer.pivot().y - p.y) * layer.scaleY() * 1.19);
        return Point{layer.x() + dx, layer.y() - dy + (fromBelow ? 40 : -40) / layer.scaleY()};
    };
    std::vector<Row> rows;
    rows.push_back(number(subject, "arrow: x, L.x + trunc((p.x - L.pivotX) x L.scaleX)", 0, 0.01,
                          "the arrow's tip less that place",
                          [=](Probe& probe) { return tipOf(probe, arrow).x - expected().x; }));
    rows.push_back(number(subject,
                          fmt::format("arrow: y, L.y - trunc((L.pivotY - p.y) x L.scaleY x 1.19) {} 40 / L.scaleY",
                                      fromBelow ? "+" : "-"),
                          0, 0.01, "the arrow's tip less that place",
                          [=](Probe& probe) { return tipOf(probe, arrow).y - expected().y; }));
    // An arrow from below points up, so its clip is turned by half a circle; one from above is not
    // turned.
    add(rows, hintRows(subject, arrow, fromBelow ? -180 : 0, fill));
    return rows;
}

/// The information screens: a shadow that blocks the battle, the clip and, where it points at the HUD, an arrow.
struct Page {
    // Also the name of the object on the stage and the one that followTutorialUntil waits for, so
    // it has to match the game's name exactly.
    std::string_view name;
    /// x and y as the screen places the clip, given W, H and the clip's w and h.
    std::function<Point(Point fill, Point clip)> place;
    // Empty for a screen without an arrow. The rows on the arrow are then left out, the number of
    // children expected is one less, and arrowDegrees is not read.
    std::optional<Point> arrow;
    double arrowDegrees = 0;
};

Scene pageScene(const Page& page, Point fill) {
    // Made a string here because the functions below keep it for longer than the page lasts. For
    // the same reason they hold a copy of the page.
    const std::string name(page.name);
    const std::string subject = "tutorial: " + name;
    Scene scene{.name = "tutorial " + name, .open = [name](Probe& probe) { followTutorialUntil(probe, name); }};
    scene.followsSize = true;
    add(scene.rows, boxRows(subject, "shadow", name + "/shadow", {0, 0, fill.x, fill.y}, 0.5));
    scene.rows.push_back(paintRow(subject, "shadow: colour", name + "/shadow", fill * 0.5, SHADOW));
    const std::string clip = name + "/clip";
    // The size of the clip is not known until it is on the screen, so the place is worked out when
    // the row is read, and the row expects a difference of 0.
    for (const bool across : {true, false})
        scene.rows.push_back(number(subject, across ? "clip: x" : "clip: y", 0, 0.01,
                                    "the clip's position less the place the screen gives it", [=](Probe& probe) {
                                        auto& object = probe.get(clip);
                                        const Point expected = page.place(fill, {object.width(), object.height()});
                                        return across ? object.x() - expected.x : object.y() - expected.y;
                                    }));
    if (page.arrow) {
        const std::string arrow = name + "/helparrow";
        scene.rows.push_back(number(subject, "arrow: tip x", page.arrow->x, 0.01, "the arrow's position",
                                    [=](Probe& probe) { return probe.get(arrow).x(); }));
        scene.rows.push_back(number(subject, "arrow: tip y", page.arrow->y, 0.01, "the arrow's position",
                                    [=](Probe& probe) { return probe.get(arrow).y(); }));
        scene.rows.push_back(number(subject, "arrow: turned", page.arrowDegrees, 0.01, "the rotation of its clip",
                                    [=](Probe& probe) { return degrees(probe.get(arrow + "/arrow").rotation()); }));
        scene.rows.push_back(number(subject, "arrow: clip scale", 0.65, 0.001, "the scale of its clip",
                                    [=](Probe& probe) { return probe.get(arrow + "/arrow").scaleX(); }));
    }
    // Waits inside its measure, so pieces that the animation adds during the first second are
    // searched as well. The rows after it see the clip a second further on.
    scene.rows.push_back(
        number(subject, "clip: every text key in braces replaced, also in pieces added later", 0, 0,
               "the text fields of the clip that still hold a \"{\", after 1 s of its animation", [=](Probe& probe) {
                   probe.wait(1);
                   double left = 0;
                   for (const auto* field : probe.get<display::Container>(clip).findAll<display::TextField>())
                       left += field->text().find('{') != std::string::npos ? 1 : 0;
                   return left;
               }));
    // Shadow and clip make 2, and an arrow makes 3. It catches pieces left behind by another
    // screen as well as an arrow where none belongs.
    scene.rows.push_back(number(subject, "nothing but the shadow, the clip and its arrow", page.arrow ? 3 : 2, 0,
                                "the screen's children",
                                [=](Probe& probe) { return probe.get<display::Container>(name).numChildren(); }));
    return scene;
}

/// The hint over an arrow, in the texts file's words.
Row hintTextRow(const Variant& variant, const std::string& subject, const std::string& arrow, std::string english,
                std::string russian) {
    // Picks one of the two wordings by the variant's language when the row is built; just the
    // reading of the hint waits for the game.
    const std::string hint = arrow + "/hint";
    return text(subject, "hint: text", variant.russian() ? std::move(russian) : std::move(english),
                fmt::format("the text of \"{}\"", hint), [=](Probe& probe) { return probe.text(hint); });
}

std::vector<Scene> tutorialScenes(const Variant& variant, Point fill) {
    // Three ways to place a clip, each given as a function of the stage's and the clip's size.
    // This one ignores both and puts the clip at a fixed point; the others need the clip's size,
    // for example 500 - 200 - 115 = 185 for the y of a clip 200 high on a stage 500 high.
    const auto corner = [](Point at) { return [at](Point, Point) { return at; }; };
    const auto centred = [](Point screen, Point clip) { return (screen - clip) * 0.5; };
    const auto aboveBottom = [](double x) {
        return [x](Point screen, Point clip) { return Point{x, screen.y - clip.y - 115}; };
    };
    std::vector<Scene> scenes;
    // The welcome screen has to stay first, since rows are added to scenes.front() further down.
    // Its clip is placed at half the stage without subtracting its size, because its origin is its
    // middle, which that later row checks.
    for (const Page& page :
         {Page{"TutorialWelcome", [](Point screen, Point) { return screen * 0.5; }},
          Page{"TutorialEarn", corner({40, 15}), Point{60, 25}, 135},
          Page{"TutorialGuards", corner({30, 30}), Point{55, 40}, 135}, Page{"TutorialRecon", centred},
          Page{"TutorialHealth", centred}, Page{"TutorialHelper1", aboveBottom(100), Point{56, fill.y - 75}, 45},
          Page{"TutorialHelper2", aboveBottom(166), Point{130, fill.y - 75}, 45}})
        scenes.push_back(pageScene(page, fill));

    // Both strikes stay locked until their lessons: the icon of a disabled button stands at 0.4.
    const auto strikeRow = [](const std::string& subject, const char* button, bool usable) {
        const std::string icon = fmt::format("panelHelpers/{}/icon", button);
        return number(subject, fmt::format("{}: {}", button, usable ? "usable" : "locked by the tutorial"),
                      usable ? 1 : 0.4, 0.001, fmt::format("the opacity of \"{}\"", icon),
                      [icon](Probe& probe) { return probe.get(icon).alpha(); });
    };
    // Works by the names of the scenes and takes the part after "tutorial " as the name of the
    // lesson, so the names made in pageScene have to keep that form. The other lessons get no rows
    // on the strikes.
    for (Scene& scene : scenes) {
        const std::string subject = "tutorial: " + scene.name.substr(std::string("tutorial ").size());
        // Two stages of unlocking: in TutorialHelper2 the first button is usable and the second
        // still locked, and in TutorialHelper1 both are. On the welcome screen both flags are
        // false, so both are expected to be locked.
        const bool artillery = scene.name == "tutorial TutorialHelper2" || scene.name == "tutorial TutorialHelper1";
        const bool air = scene.name == "tutorial TutorialHelper1";
        if (scene.name == "tutorial TutorialWelcome" || artillery) {
            scene.rows.push_back(strikeRow(subject, "buttonBomb", artillery));
            scene.rows.push_back(strikeRow(subject, "buttonHelicopter", air));
        }
    }

    // At its last frame a clip stops there, or, on the recon lesson, starts again from the first; read once the
    // clip has had time for its whole timeline and a second more.
    for (Scene& scene : scenes) {
        const std::string name = scene.name.substr(std::string("tutorial ").size());
        if (name == "TutorialWelcome")
            continue;
        const bool loops = name == "TutorialRecon";
        const std::string clip = name + "/clip";
        scene.rows.push_back(
            number("tutorial: " + name,
                   loops ? "clip: plays on from its first frame after its last" : "clip: stops at its last frame",
                   loops ? 1 : 0, 0, fmt::format("whether \"{}\" still plays after its timeline and 1 s", clip),
                   [clip](Probe& probe) {
                       // Waits for the time of the whole timeline and one second, even if part of
                       // it has already been played. A clip of 120 frames is at its end well
                       // before that, so whether it still plays then tells a loop from a stop.
                       const auto& movie = probe.get<display::MovieClip>(clip);
                       probe.wait(movie.totalFrames() / display::MovieClip::DEFAULT_FRAMES_PER_SECOND + 1);
                       return movie.playing() ? 1.0 : 0.0;
                   }));
        // Frames count from 0, so the last of 120 is 119 and the difference is 0 when the clip
        // stands there. It relies on the wait in the row before and must follow it.
        if (!loops)
            scene.rows.push_back(number("tutorial: " + name, "clip: standing at its last frame", 0, 0,
                                        "the frames between the clip's last and the one it shows",
                                        [clip](Probe& probe) {
                                            const auto& movie = probe.get<display::MovieClip>(clip);
                                            return static_cast<double>(movie.totalFrames() - 1 - movie.currentFrame());
                                        }));
    }

    const std::string welcome = "tutorial: TutorialWelcome";
    // Adds the two distances, so one number covers both directions. The pivot has to be the middle
    // of the clip's box for its placement at half the stage to centre it.
    scenes.front().rows.push_back(number(welcome, "clip: its origin is its middle", 0, 0.5,
                                         "the clip's pivot less the middle of its box", [](Probe& probe) {
                                             auto& clip = probe.get("TutorialWelcome/clip");
                                             const Point off = clip.pivot() - clip.localBounds().center();
                                             return std::abs(off.x) + std::abs(off.y);
                                         }));

    for (const auto& [screen, location, fromBelow, english, russian] :
         {std::tuple{"TutorialDeploy2", 1, false, "Deploy a rifleman here", "Поставьте сюда стрелка"},
          {"TutorialDeploy3", 2, false, "Deploy another rifleman here", "Поставьте сюда ещё одного стрелка"},
          {"TutorialDeploy1", 0, true, "Deploy a scout here", "Поставьте сюда разведчика"}}) {
        // The lesson's name gives the scene's name, the screen to wait for and the path of the
        // arrow, while the location is one less than the number in the name. Just TutorialDeploy1
        // has its arrow come from below.
        Scene deploy{.name = fmt::format("tutorial {}", screen),
                     .open = [screen = std::string(screen)](Probe& probe) { followTutorialUntil(probe, screen); }};
        deploy.followsSize = true;
        add(deploy.rows, deployRows(fmt::format("tutorial: {}", screen), screen, location, fromBelow, fill));
        deploy.rows.push_back(hintTextRow(variant, fmt::format("tutorial: {}", screen),
                                          std::string(screen) + "/helparrow", english, russian));
        scenes.push_back(deploy);
    }

    // The deploy arrow gives way to an open ring menu.
    Scene ring{.name = "tutorial TutorialDeploy2, a ring menu open", .open = [](Probe& probe) {
                   followTutorialUntil(probe, "TutorialDeploy2");
                   probe.game.tap("marker1");
                   probe.wait(0.5);
               }};
    ring.rows.push_back(number("tutorial: TutorialDeploy2", "arrow: hidden while a ring menu is open", 0, 0,
                               "whether \"TutorialDeploy2/helparrow\" is shown",
                               [](Probe& probe) { return probe.has("TutorialDeploy2/helparrow") ? 1.0 : 0.0; }));
    // Shows that the menu did open. Without it, the missing arrow of the row above could also mean
    // that the lesson had ended.
    ring.rows.push_back(number("tutorial: TutorialDeploy2", "the ring menu: open", 1, 0, "whether \"item100\" is shown",
                               [](Probe& probe) { return probe.has("item100") ? 1.0 : 0.0; }));
    scenes.push_back(ring);

    Scene play{.name = "tutorial TutorialPlay",
               .open = [](Probe& probe) { followTutorialUntil(probe, "TutorialPlay"); }};
    play.followsSize = true;
    const std::string subject = "tutorial: TutorialPlay";
    // Tied to the right edge of the stage, so the expected value moves with the window: 776 on a
    // stage 800 wide. The y below is fixed, as it is measured from the top.
    play.rows.push_back(number(subject, "arrow: tip x, W - 24", fill.x - 24, 0.01, "the arrow's tip on the stage",
                               [](Probe& probe) { return tipOf(probe, "TutorialPlay/helparrow").x; }));
    play.rows.push_back(number(subject, "arrow: tip y", 35, 0.01, "the arrow's tip on the stage",
                               [](Probe& probe) { return tipOf(probe, "TutorialPlay/helparrow").y; }));
    // At -135 degrees the hint goes below and to the left of the tip, away from the right edge.
    // hintRows allows for the case that it still has to be moved inside.
    add(play.rows, hintRows(subject, "TutorialPlay/helparrow", -135, fill));
    play.rows.push_back(hintTextRow(variant, subject, "TutorialPlay/helparrow", "Press to start the battle",
                                    "Нажмите, чтобы начать бой"));
    scenes.push_back(play);

    // Waits for a tooltip instead of a lesson, which followTutorialUntil reaches by going on with
    // the lessons and reinforcing until it is shown.
    Scene forceWave{.name = "tutorial force-wave explanation",
                    .open = [](Probe& probe) { followTutorialUntil(probe, "tooltipForceWave"); }};
    forceWave.followsSize = true;
    forceWave.rows.push_back(number("tutorial: force-wave explanation", "box: x", 150, 0.01, "the box's position",
                                    [](Probe& probe) { return probe.get("tooltipForceWave").x(); }));
    forceWave.rows.push_back(number("tutorial: force-wave explanation", "box: y", 50, 0.01, "the box's position",
                                    [](Probe& probe) { return probe.get("tooltipForceWave").y(); }));
    scenes.push_back(forceWave);
    return scenes;
}

} // namespace

std::vector<Scene> dialogScenes(const Variant& variant) {
    // Worked out once and handed to each builder, so every scene of a variant expects the same
    // stage. The scenes come back in the order of the list below, with the rows of each in the
    // order in which they were added.
    const Point fill = fillOf(variant);
    std::vector<Scene> scenes;
    for (auto&& part : {winScenes(variant, fill), summaryScenes(variant, fill), loseScenes(variant, fill),
                        pauseScenes(variant, fill), tutorialScenes(variant, fill)})
        std::ranges::move(part, std::back_inserter(scenes));
    return scenes;
}

} // namespace layout
