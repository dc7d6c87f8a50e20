/*
 * Builds the scenes that check the start-up, title, save-slot and level-map screens. A scene pairs
 * a function that drives the game into a state with rows that measure it there, and helpers append
 * the same footer, menu and picture rows to several scenes. Some values exist only while a scene
 * opens; its open function leaves them in shared state that its rows read afterwards, so such a
 * scene must be opened before it is measured. Expected values are in stage units unless a row says
 * pixels.
 */
#include "data/ScreenGeometry.h"
#include "display/scene/Image.h"
#include "display/text/TextField.h"
#include "media/audio/MusicManager.h"
#include "play/layout/LayoutTable.h"
#include "support/game/PackageCopy.h"
#include "widgets/decorations/ProgressBar.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <memory>

namespace layout {
namespace {

// The design stage is 8:5, like both windows of the table, so the fill area is 800 x 500 in each.
constexpr double FILL_WIDTH = 800;
constexpr double FILL_HEIGHT = 500;
// Boxes of the title and the menus are measured in this container's space, which keeps their
// expected values the same for every window size.
constexpr const char* MENU = "mainMenuContainer";

const std::string BACKDROP = "title screen";
const std::string START_UP = "start-up screen";
const std::string FLOW = "title menu";

/// Ours; the rows are made before the game's texts are read.
std::string copyright(data::Locale locale) {
    // Any locale but Russian gets the English line.
    return locale == data::Locale::Russian ? "© 2026 Команда Roadhold" : "© 2026 The Roadhold team";
}

/// The styles of the start-up and the title: "copyright", "version", "progress-status" and "form-title".
const TextStyle SMALL_PLAY{.size = 12, .rgb = 0xFFFFFF, .font = "Play"};
const TextStyle LARGE_PLAY{.size = 22, .rgb = 0xFFFFFF, .font = "Play"};

// Gives the alignment as a word, so that a text row can compare it. "other" equals none of the
// expected words, so an unlisted alignment fails its row.
std::string alignmentOf(const display::TextFormat& format) {
    switch (format.align) {
    case display::Align::Left: return "left";
    case display::Align::Center: return "center";
    case display::Align::Right: return "right";
    default: return "other";
    }
}

/// The music that is asked for: 1 for the title's, 2 for the menus'.
Row musicRow(const std::string& subject, double expected) {
    // The music manager is a single instance reached without the probe, so the row reads the mode
    // that is current when it is measured.
    return number(subject, "music", expected, 0, "the music mode asked for: 1 the title's, 2 the menus'",
                  [](Probe&) { return static_cast<double>(media::MusicManager::getInstance().state()); });
}

/// 1 when a start-up progress bar is shown.
Row progressBarRow(const std::string& subject, double expected) {
    return number(subject, "progress bar shown", expected, 0, "1 when a progress bar is shown",
                  [](Probe& probe) { return probe.game.shows("progressBar") ? 1.0 : 0.0; });
}

/// The status line of the start-up bar, its only text.
display::TextField& statusLine(Probe& probe) {
    // Looks at the bar's direct children only and returns the first text field. The reference
    // belongs to the bar, so it must not be kept past a rebuild of the screen.
    auto& bar = probe.get<widgets::ProgressBar>("progressBar");
    for (const auto& child : bar.children())
        if (auto* text = dynamic_cast<display::TextField*>(child.get()))
            return *text;
    throw base::Error("The progress bar has no status line");
}

/// Device pixels per stage unit.
double pixelScale() {
    return data::ScreenGeometry::getInstance().scale;
}

/// The size of the status line's letters, in pixels.
double statusLetterSize(Probe& probe) {
    // The drawn width over the field's own width is the scale from the field to the stage. A size
    // of 22 in a field 400 wide, drawn 200 units wide at 2 pixels per unit, gives 22 * 0.5 * 2 =
    // 22 pixels. The field's width must not be zero.
    display::TextField& line = statusLine(probe);
    return line.format().size * line.stageBounds().width / line.width() * pixelScale();
}

// Checks which part of the picture is drawn, at what scale, and where the result lands on the
// stage. The three agree: the shown part times the scale is the box expected at the end.
void addTitlePicture(Scene& scene, const Variant& variant) {
    // The low-definition picture is the design stage itself; any other is full-aspect, drawn for 16:9 in width and
    // 4:3 in height, and cut to the screen's shape.
    const bool lowDefinition = variant.pixelWidth <= 800 && !variant.touch;
    // At 0.390625 units per pixel, 1280 pixels of the picture make the 500 units of the stage's
    // height.
    const double pictureScale = lowDefinition ? 1 : 0.390625;
    // The cut is centred, so half of what is left over lies on either side: (2276 - 2048.4) / 2 =
    // 113.8 pixels at the left and (1536 - 1280) / 2 = 128 at the top.
    const display::Rect shown = lowDefinition ? display::Rect{0, 0, 800, 500}
                                              : display::Rect{(2276 - 2048.4) / 2, (1536 - 1280) / 2.0, 2048.4, 1280};
    const std::string picture = "title/splashBitmap";
    // The ratio of the widths covers the scaling on the stage. The texture's own scale is
    // multiplied in because the row counts pixels of the picture, not units of the texture.
    const auto pixelsPerUnit = [](Probe& probe, std::string_view path) {
        auto& image = probe.get<display::Image>(path);
        return image.texture().scale() * image.bounds().width / image.stageBounds().width;
    };
    scene.rows.push_back(number(BACKDROP, "title picture: scale", pictureScale, 1e-6,
                                "stage units per pixel of its picture",
                                [=](Probe& probe) { return 1 / pixelsPerUnit(probe, picture); }));
    // The pointer to a member picks the side, so one lambda makes all four rows, both from the
    // expected rectangle and from the measured one.
    const auto part = [&](const char* side, double expected, double display::Rect::*member) {
        scene.rows.push_back(
            number(BACKDROP, fmt::format("title picture: shown part, {}", side), expected, 0.5,
                   "the part of its picture that is drawn, its window or else the whole, in the picture's pixels",
                   [=](Probe& probe) {
                       auto& image = probe.get<display::Image>(picture);
                       const display::Rect whole{0, 0, image.texture().width(), image.texture().height()};
                       // An image without a scroll rectangle is drawn whole, so the full texture
                       // stands for its window. The factor turns texture units into the picture's
                       // pixels, in which `shown` is given.
                       return image.scrollRect().value_or(whole).*member * image.texture().scale();
                   }));
    };
    part("x", shown.x, &display::Rect::x);
    part("y", shown.y, &display::Rect::y);
    part("width", shown.width, &display::Rect::width);
    part("height", shown.height, &display::Rect::height);
    // For the cut picture the width comes to 2048.4 * 0.390625 = 800.16, a little over the stage
    // but within the tolerance of 0.5.
    add(scene.rows, boxRows(BACKDROP, "title picture", picture, {0, 0, shown.width * pictureScale, 500}, 0.5, MENU));
}

void addFooter(Scene& scene, const std::string& subject, const std::string& copyrightText) {
    scene.rows.push_back(number(subject, "sound panel: x", FILL_WIDTH - 100, 0.01, "its position in the title's space",
                                [](Probe& probe) { return probe.get("title/sound").x(); }));
    scene.rows.push_back(number(subject, "sound panel: y", 0, 0.01, "its position in the title's space",
                                [](Probe& probe) { return probe.get("title/sound").y(); }));

    scene.rows.push_back(text(subject, "footer: text", copyrightText, "its text",
                              [](Probe& probe) { return probe.text("title/copyright"); }));
    // The middle is compared and not the left edge, because the width of the line changes with its
    // language. The version below is held by its right edge for the same reason: its expected
    // place does not depend on how wide the text is.
    scene.rows.push_back(number(subject, "footer: centre", FILL_WIDTH / 2, 0.5, "the middle of its bounds",
                                [](Probe& probe) { return probe.box("title/copyright", MENU).center().x; }));
    scene.rows.push_back(number(subject, "footer: bottom edge", FILL_HEIGHT - 20, 0.5, "the bottom of its bounds",
                                [](Probe& probe) { return probe.box("title/copyright", MENU).bottom(); }));

    scene.rows.push_back(
        text(subject, "version: text", "v1.1.1", "its text", [](Probe& probe) { return probe.text("title/version"); }));
    scene.rows.push_back(number(subject, "version: right edge", FILL_WIDTH - 20, 0.5, "the right of its bounds",
                                [](Probe& probe) { return probe.box("title/version", MENU).right(); }));
    scene.rows.push_back(number(subject, "version: bottom edge", FILL_HEIGHT - 20, 0.5, "the bottom of its bounds",
                                [](Probe& probe) { return probe.box("title/version", MENU).bottom(); }));

    // Both lines share one style and differ in alignment alone. `path` is made anew in each round
    // and copied into the rows, which outlive the loop.
    for (const auto& [name, alignment] : {std::pair{"copyright", "center"}, {"version", "right"}}) {
        const std::string path = fmt::format("title/{}", name);
        add(scene.rows, styleRows(subject, name, path, SMALL_PLAY));
        scene.rows.push_back(text(subject, fmt::format("{}: alignment", name), alignment, "its format's alignment",
                                  [=](Probe& probe) { return alignmentOf(probe.format(path)); }));
    }
}

// Every place here follows from the button's top at 500 - 225 = 275, so a change of that offset
// moves the expected flags along with the button.
void addMenu(Scene& scene) {
    // The start button is 250 x 50; each flag's picture is 114 x 72, shown 24 high.
    constexpr double buttonY = FILL_HEIGHT - 225;
    constexpr double flagWidth = 24.0 * 114 / 72;
    // Each flag is 38 wide, so both with the gap of 22 span 98. The first starts at (800 - 98) / 2
    // = 351 and the second at 351 + 38 + 22 = 411, which puts the pair's middle at 400.
    constexpr double firstFlag = (FILL_WIDTH - (2 * flagWidth + 22)) / 2;
    add(scene.rows,
        boxRows(FLOW, "start button", "titleMenu/startbtn", {(FILL_WIDTH - 250) / 2, buttonY, 250, 50}, 0.5, MENU));
    // The flags start 20 below the button: 275 + 50 + 20 = 345.
    add(scene.rows, boxRows(FLOW, "English flag", "Flag_EN", {firstFlag, buttonY + 50 + 20, flagWidth, 24}, 0.5, MENU));
    for (const char* flag : {"Flag_EN", "Flag_RU"})
        scene.rows.push_back(number(FLOW, fmt::format("{}: hand cursor", flag), 1, 0,
                                    "1 when the window asks for the hand cursor with the mouse over it",
                                    [=](Probe& probe) {
                                        // The wish for a hand cursor depends on what lies under
                                        // the mouse, so the mouse must be moved onto the flag
                                        // before the stage is asked.
                                        probe.game.moveTo(probe.get(flag).stageBounds().center());
                                        const bool hand = probe.game.stage().wantsHandCursor();
                                        // The answer is already kept in `hand`. The mouse goes
                                        // back to the corner so that the flag does not stay
                                        // hovered while later rows are measured.
                                        probe.game.moveTo({0, 0});
                                        return hand ? 1.0 : 0.0;
                                    }));
    add(scene.rows, boxRows(FLOW, "Russian flag", "Flag_RU",
                            {firstFlag + flagWidth + 22, buttonY + 50 + 20, flagWidth, 24}, 0.5, MENU));
}

/// The start-up screen, rebuilt for a frame by a change of language, in device pixels.
Scene changedLanguage(const Variant& variant) {
    // It has to be the language that is not the variant's own, since a tap on the saved language's
    // flag rebuilds nothing.
    const data::Locale other = variant.russian() ? data::Locale::English : data::Locale::Russian;
    // Opening ends with the click and waits for nothing, so that the rows meet the start-up screen
    // before the title takes its place. titlesAgain makes the same click and goes on to the title.
    Scene scene{
        .name = "start-up screen, after a change of language",
        .open = [other](Probe& probe) { probe.game.click(probe.get(fmt::format("Flag_{}", data::localeCode(other)))); },
        .followsSize = true,
        .input = Scene::Input::Both};
    // The bar is laid out from the window's size in pixels, so its expected values come from the
    // variant. A window of 1280 x 800 puts it at (320, 650) with a width of 640.
    const double width = variant.pixelWidth;
    const double height = variant.pixelHeight;
    scene.rows.push_back(
        number(START_UP, "progress bar: x", width / 4, 0.5, "its origin on the stage, in pixels",
               [](Probe& probe) { return probe.get("progressBar").localToGlobal({}).x * pixelScale(); }));
    scene.rows.push_back(
        number(START_UP, "progress bar: y", height - 150, 0.5, "its origin on the stage, in pixels",
               [](Probe& probe) { return probe.get("progressBar").localToGlobal({}).y * pixelScale(); }));
    scene.rows.push_back(number(START_UP, "progress bar: full width", width / 2, 0.5,
                                "the width of its status line, which spans the bar, in pixels",
                                [](Probe& probe) { return statusLine(probe).stageBounds().width * pixelScale(); }));
    // atlasSteps expects the same 0.05 as the first step of a start-up.
    scene.rows.push_back(number(START_UP, "progress bar: progress", 0.05, 1e-9, "its progress", [](Probe& probe) {
        return probe.get<widgets::ProgressBar>("progressBar").progress();
    }));
    // The bar's own space is in pixels.
    const double filled = width / 2 * 0.05;
    // This row and the next two enclose the fill's height: it is painted at 1 and at 3.5 and clear
    // at 5. The last needs only a result of 0, which Probe::paint gives where nothing is drawn.
    scene.rows.push_back(paintRow(START_UP, "progress bar: fill", "progressBar", {1, 1}, 0xFFFFFFFF));
    scene.rows.push_back(paintRow(START_UP, "progress bar: fill, last row", "progressBar", {1, 3.5}, 0xFFFFFFFF));
    scene.rows.push_back(paintRow(START_UP, "progress bar: below its height", "progressBar", {1, 5}, 0));
    // This row and the next enclose the fill's right end from both sides. In a window 1280 wide,
    // `filled` is 640 * 0.05 = 32, so the point at 31 is white and the one at 33 is clear.
    scene.rows.push_back(
        paintRow(START_UP, "progress bar: filled part's end", "progressBar", {filled - 1, 2}, 0xFFFFFFFF));
    scene.rows.push_back(paintRow(START_UP, "progress bar: beyond the progress", "progressBar", {filled + 1, 2}, 0));
    scene.rows.push_back(text(START_UP, "status: text", "Loading...", "the text of the status line",
                              [](Probe& probe) { return statusLine(probe).text(); }));
    // The text starts 14 pixels below the bar's origin, clear of the painted rows checked above.
    // In a window 800 high that is 664.
    scene.rows.push_back(number(START_UP, "status: top", height - 150 + 4 + 10, 0.5,
                                "the top of the status line on the stage, in pixels",
                                [](Probe& probe) { return statusLine(probe).stageBounds().y * pixelScale(); }));
    // The expected size holds for every window, because statusLetterSize multiplies the stage's
    // scale back in.
    scene.rows.push_back(number(START_UP, "status: letter size", 22, 0.01,
                                "its format's size, in pixels (the screens of the table are not small)",
                                statusLetterSize));
    // A format's colour carries no opacity of its own here, so FF is added to match the opaque
    // value expected.
    scene.rows.push_back(color(START_UP, "status: colour", 0xFFFFFFFF, 0, "its format's colour, opaque",
                               [](Probe& probe) { return Argb{0xFF000000U | statusLine(probe).format().color}; }));
    scene.rows.push_back(text(START_UP, "status: font", "Play", "its format's family",
                              [](Probe& probe) { return statusLine(probe).format().font; }));
    scene.rows.push_back(number(START_UP, "status: bold", 0, 0, "1 when its format is bold",
                                [](Probe& probe) { return statusLine(probe).format().bold ? 1.0 : 0.0; }));
    // The tap has switched the language by now, so the footer speaks the other one. The scenes
    // that show the first start-up expect English instead.
    addFooter(scene, START_UP, copyright(other));
    return scene;
}

/// The start-up screen of a phone, rebuilt for a frame by a change of language. The off-screen window reports 96 dots
/// to the inch, so 480 x 300 pixels make a screen of 5.9 inches, a small one.
Scene smallScreen(const Variant& variant) {
    const data::Locale other = variant.russian() ? data::Locale::English : data::Locale::Russian;
    // The scene brings its own window, so nothing but the variant's locale plays a part in it.
    Scene scene{
        .name = "start-up screen on a small screen, after a change of language",
        .open = [other](Probe& probe) { probe.game.click(probe.get(fmt::format("Flag_{}", data::localeCode(other)))); },
        .window = std::pair{480, 300}};
    // "progress-status" is 22 high; a small screen writes it at 0.66 of that.
    scene.rows.push_back(number(START_UP, "status on a small screen: letter size", 22 * 0.66, 0.01,
                                "its format's size, in pixels", statusLetterSize));
    return scene;
}

/// A start-up that fails: the package's animation atlas is damaged.
Scene failedStartUp(const Variant& variant) {
    // The copy is made only when the scene opens and must last after that function returns,
    // because the game is pointed at its directory. A std::function may be copied, and the shared
    // pointer makes all its copies hold the same package. Opening again replaces the package with
    // a fresh one.
    auto package = std::make_shared<std::optional<support::PackageCopy>>();
    Scene scene{.name = "start-up screen, failed",
                .open =
                    [package](Probe& probe) {
                        package->emplace();
                        (*package)->write("assets/atlas1.bands", "not a picture");
                        (*package)->write("assets/atlas1-ld.bands", "not a picture");
                        // The damage has to be done and the directory set before start() reads the
                        // package. Both the plain atlas and the "-ld" one are spoilt, so the
                        // start-up fails whichever of the two it loads.
                        probe.game.options.packageDirectory = (*package)->path();
                        probe.game.start();
                        // That error is what this scene shows; it is this scene's alone.
                        const auto names = [](const std::vector<std::string>& lines) {
                            // A part of the line is enough: "atlas1" is found in the names of both
                            // damaged files, whatever the rest of the message says.
                            return std::ranges::any_of(lines, [](const std::string& line) {
                                return line.find("atlas1") != std::string::npos;
                            });
                        };
                        // All three signs are required: the application reports failure, and both
                        // an uncaught error and the log name the atlas. A start-up that failed for
                        // some other reason would otherwise be measured as if it were this one.
                        if (!probe.game.application().hasFailedToStart() || !names(probe.game.uncaughtErrors) ||
                            !names(probe.game.logged()))
                            throw base::Error("The start-up did not fail on the damaged atlas");
                        // Clearing has to follow the check, which reads these very lists.
                        probe.game.uncaughtErrors.clear();
                        probe.game.clearLog();
                    },
                .followsSize = true};
    const std::string failure = "startUpFailure";
    // Stage boxes times the device scale give pixels, so the notice can be compared in the unit
    // its rows are written in.
    const auto inPixels = [](Probe& probe, std::string_view path) {
        const display::Rect box = probe.stageBox(path);
        const double scale = pixelScale();
        return display::Rect{box.x * scale, box.y * scale, box.width * scale, box.height * scale};
    };
    // The search goes from the text fields up to their parent's name. When none fits it returns an
    // empty text, which fails the comparison without throwing.
    scene.rows.push_back(text(START_UP, "failure: text", "Could not initialize GPU. Please try reload the application",
                              "the text of its only text field", [](Probe& probe) {
                                  for (auto* found : probe.game.findAll<display::TextField>())
                                      if (found->parent() && found->parent()->name() == "startUpFailure")
                                          return found->text();
                                  return std::string();
                              }));
    // The notice is expected at fixed pixels, with its middle at 400 and its top at 300 in every
    // window, so unlike the progress bar it takes nothing from the variant.
    scene.rows.push_back(number(START_UP, "failure: centre", 400, 0.5, "the middle of its bounds, in pixels",
                                [=](Probe& probe) { return inPixels(probe, failure).center().x; }));
    scene.rows.push_back(number(START_UP, "failure: top", 300, 0.5, "the top of its bounds, in pixels",
                                [=](Probe& probe) { return inPixels(probe, failure).y; }));
    // This is the notice's own opacity; that of its parents is not multiplied in.
    scene.rows.push_back(alphaRow(START_UP, "failure", failure, 0.7));
    // A notice without a text field gives 0, far outside the tolerance, so the row fails by its
    // value. The scale is found as in statusLetterSize.
    scene.rows.push_back(
        number(START_UP, "failure: letter size", 22, 0.01, "its format's size, in pixels", [](Probe& probe) {
            auto& notice = probe.get<display::Container>("startUpFailure");
            for (const auto& child : notice.children())
                if (auto* line = dynamic_cast<display::TextField*>(child.get()))
                    return line->format().size * line->stageBounds().width / line->width() * pixelScale();
            return 0.0;
        }));
    // The return type must be written out: without it the lambda would deduce a TextField by value
    // and try to copy the field. Unlike the letter size above, a missing field throws here,
    // because there is no reference to return.
    const auto failureLine = [](Probe& probe) -> display::TextField& {
        for (const auto& child : probe.get<display::Container>("startUpFailure").children())
            if (auto* line = dynamic_cast<display::TextField*>(child.get()))
                return *line;
        throw base::Error("The failure notice has no text");
    };
    scene.rows.push_back(color(START_UP, "failure: letter colour", 0xFFFFFFFF, 0, "its format's colour, opaque",
                               [=](Probe& probe) { return Argb{0xFF000000U | failureLine(probe).format().color}; }));
    scene.rows.push_back(text(START_UP, "failure: font", "Play", "its format's family",
                              [=](Probe& probe) { return failureLine(probe).format().font; }));
    scene.rows.push_back(text(START_UP, "failure: alignment", "center", "its format's alignment",
                              [=](Probe& probe) { return alignmentOf(failureLine(probe).format()); }));
    // The failure leaves the bar on the screen, where a finished start-up expects 0. The start
    // button must not have appeared either, as the next row checks.
    scene.rows.push_back(progressBarRow(START_UP, 1));
    scene.rows.push_back(number(START_UP, "failure: start button shown", 0, 0, "1 when the start button is shown",
                                [](Probe& probe) { return probe.game.shows("startbtn") ? 1.0 : 0.0; }));
    // Black at the notice's opacity of 0.7 has an alpha of 0.7 * 255 = 178.5, rounded to 179,
    // which is 0xB3. The tolerance leaves room for rounding in the two captures that paint
    // compares.
    scene.rows.push_back(color(START_UP, "failure: ground", 0xB3000000, 3,
                               "its paint alone, just inside the corner of its bounds", [=](Probe& probe) {
                                   const display::Rect box = probe.box(failure);
                                   return probe.paint(failure, {box.x + 1, box.y + 1});
                               }));
    // atlasSteps expects "Loading assets/atlas1" right after this status, so a bar that still
    // shows this one never got past the damaged atlas.
    scene.rows.push_back(text(START_UP, "progress bar: last status", "Loading resources",
                              "the text of the status line, which stays",
                              [](Probe& probe) { return statusLine(probe).text(); }));
    // Over the title as the first start-up builds it, in the default language.
    addTitlePicture(scene, variant);
    addFooter(scene, START_UP, copyright(data::Locale::English));
    return scene;
}

/// A new start-up, its progress bar read on every frame: the animation atlases load one a frame, each with its status.
Scene atlasSteps() {
    using Shown = std::vector<std::pair<double, std::string>>;
    // The open function fills this list and the rows read it, so both hold it through the same
    // pointer. Its order is the order in which the frames showed the entries.
    auto shown = std::make_shared<Shown>();
    Scene scene{.name = "start-up screen, loading the animation atlases", .open = [shown](Probe& probe) {
                    shown->clear();
                    // The listener has to be connected before start(), or the first states of the
                    // bar would be missed. The list is cleared even earlier, so that a second
                    // opening does not add to the first.
                    const base::Connection frames = probe.game.runtime().betweenFrames.connect([&probe, shown] {
                        if (const auto* bar = probe.game.find<widgets::ProgressBar>("progressBar"))
                            if (shown->empty() || shown->back() != std::pair(bar->progress(), bar->status()))
                                shown->emplace_back(bar->progress(), bar->status());
                    });
                    probe.game.start();
                }};
    // Returns the entry that follows the first one with this status: after("Loading resources")
    // gives 0.712 with "Loading assets/atlas1". A status that is missing or comes last throws,
    // since nothing follows it. The reference points into the list and holds until the scene is
    // opened again.
    const auto after = [shown](std::string_view status) -> const std::pair<double, std::string>& {
        const auto found = std::ranges::find(*shown, status, &Shown::value_type::second);
        if (found == shown->end() || found + 1 == shown->end())
            throw base::Error("Start-up never showed \"{}\" and went on", status);
        return *(found + 1);
    };
    scene.rows.push_back(text(START_UP, "status after \"Loading resources\"", "Loading assets/atlas1",
                              "the status line on the frame after it showed \"Loading resources\"",
                              [after](Probe&) { return after("Loading resources").second; }));
    // Each atlas adds the same step: 0.64 + 0.072 = 0.712 here, and 0.712 + 0.072 = 0.784 for the
    // next.
    scene.rows.push_back(number(START_UP, "progress bar: progress with \"Loading assets/atlas1\"", 0.712, 1e-9,
                                "its progress on the frame it showed that status",
                                [after](Probe&) { return after("Loading resources").first; }));
    scene.rows.push_back(text(START_UP, "status after \"Loading assets/atlas1\"", "Loading assets/atlas2",
                              "the status line on the next frame that changed the bar",
                              [after](Probe&) { return after("Loading assets/atlas1").second; }));
    scene.rows.push_back(number(START_UP, "progress bar: progress with \"Loading assets/atlas2\"", 0.784, 1e-9,
                                "its progress on the frame it showed that status",
                                [after](Probe&) { return after("Loading assets/atlas1").first; }));
    // The first profile works on every machine that the table runs on.
    scene.rows.push_back(text(START_UP, "progress and status, in turn",
                              "0.05 Loading... | 0.05 Initialize GPU (baselineExtended) | 0.33 Initialize GPU | "
                              "0.33 Initializing animation | 0.33 Initializing sounds and effects | "
                              "0.56 Initializing sounds and effects | 0.64 Loading resources | "
                              "0.712 Loading assets/atlas1 | 0.784 Loading assets/atlas2",
                              "each change of the bar, on the frame that showed it", [shown](Probe&) {
                                  // The format {:g} keeps six significant digits and drops
                                  // trailing zeros, so tiny errors of floating-point sums do not
                                  // show and 0.05 is written just so. Two entries may share a
                                  // status when the progress differs, as at 0.33 and 0.56.
                                  std::vector<std::string> steps;
                                  for (const auto& [progress, status] : *shown)
                                      steps.push_back(fmt::format("{:g} {}", progress, status));
                                  return fmt::format("{}", fmt::join(steps, " | "));
                              }));
    return scene;
}

/// The title screen as it is built again. Its footer speaks `footer`.
Scene titleAgain(std::string name, std::function<void(Probe&)> open, data::Locale footer) {
    // Callers differ in the route to the title and in the footer's language; what the title must
    // look like is the same for all of them.
    Scene scene{.name = std::move(name), .open = std::move(open), .followsSize = true};
    // Only the picture's presence is checked here. Its scale and its cut are measured in the
    // scenes that call addTitlePicture.
    scene.rows.push_back(number(BACKDROP, "title picture shown", 1, 0, "1 when it is shown",
                                [](Probe& probe) { return probe.has("title/splashBitmap") ? 1.0 : 0.0; }));
    addFooter(scene, BACKDROP, copyright(footer));
    addMenu(scene);
    // With the title back, the bar must be gone and the title's music must be the one asked for,
    // even when the route led through the level map, which asks for the menus'.
    scene.rows.push_back(progressBarRow(FLOW, 0));
    scene.rows.push_back(musicRow(FLOW, 1));
    return scene;
}

// Four of the scenes reach the title by different routes, and a fifth keeps it through a resize.
// Between them they check that nothing is lost, doubled or left behind on the way.
std::vector<Scene> titlesAgain(const Variant& variant) {
    const data::Locale other = variant.russian() ? data::Locale::English : data::Locale::Russian;
    const std::string otherFlag = fmt::format("Flag_{}", data::localeCode(other));
    const std::string ownFlag = fmt::format("Flag_{}", data::localeCode(variant.locale));
    // The count is shared because the open function writes it and a row reads it later. It stays
    // at -1 until the scene has been opened, which no row would accept.
    auto framesToTitle = std::make_shared<int>(-1);

    Scene changed = titleAgain(
        "title screen, after a change of language",
        [otherFlag, framesToTitle](Probe& probe) {
            probe.game.click(probe.get(otherFlag));
            *framesToTitle = 0;
            // Each test that does not find the button adds one to the count, and the comma makes
            // its result false; once the button shows, || skips the addition. A single failed test
            // before the button appears therefore leaves the expected 1.
            probe.waitUntil([&] { return probe.game.shows("startbtn") || (++*framesToTitle, false); },
                            "the start button");
        },
        other);
    changed.input = Scene::Input::Both;
    changed.rows.push_back(number(FLOW, "frames from the flag's tap to the title", 1, 0,
                                  "the frames that pass after the one that took the tap, until the start button shows",
                                  [framesToTitle](Probe&) { return static_cast<double>(*framesToTitle); }));

    // The first start-up screen speaks the default language, and a tap on the flag of the saved one changes nothing.
    Scene same = titleAgain(
        "title screen, the saved language's flag tapped",
        [ownFlag](Probe& probe) {
            probe.game.click(probe.get(ownFlag));
            // This tap should change nothing, so there is no event to wait for; a wait for the
            // start button would end at once. The pause gives an unwanted rebuild time to show
            // itself.
            probe.wait(0.5);
        },
        data::Locale::English);

    Scene closed = titleAgain(
        "title screen, the save-slot panel closed without a slot",
        [](Probe& probe) {
            // Each step has to wait for the one before: the Close button can be found only once
            // the panel is there, and the title's rows hold only once the start button is back.
            probe.game.tap("startbtn");
            probe.game.await("saveselect");
            probe.game.click(probe.get("saveselect/Close"));
            probe.game.await("startbtn");
        },
        data::Locale::English);
    // A panel that is merely hidden gives 0 as well, because has looks for what is shown.
    closed.rows.push_back(number(FLOW, "save-slot panel shown", 0, 0, "1 when it is shown",
                                 [](Probe& probe) { return probe.has("saveselect") ? 1.0 : 0.0; }));

    // Built again from scratch, in the saved language.
    Scene back = titleAgain(
        "title screen, back from the level map",
        [](Probe& probe) {
            // Opening the map first makes the way back build the title anew; the wait at the end
            // keeps the rows from being measured before it is there.
            probe.game.openMap();
            probe.game.tap("btnBack");
            probe.game.await("startbtn");
        },
        variant.locale);
    back.rows.push_back(
        number(FLOW, "menu container: what the map left", 0, 0,
               "how many of the menu background, star counter and level map are there", [](Probe& probe) {
                   // Each find that is not null counts as 1, so a failing row tells how many of
                   // the three were left, from 1 to 3.
                   return static_cast<double>(probe.game.find("screensBG") != nullptr) +
                          (probe.game.find("stars") != nullptr) + (probe.game.find("gameselector") != nullptr);
               }));
    // The level map has a sound panel of its own. The count runs over the whole game, so one left
    // behind beside the title's gives 2, which rows that look up a single panel by its path would
    // not show.
    back.rows.push_back(
        number(FLOW, "sound panels", 1, 0, "how many objects named \"sound\" there are", [](Probe& probe) {
            return static_cast<double>(
                std::ranges::count_if(probe.game.findAll<display::DisplayObject>(),
                                      [](const auto* object) { return object->name() == "sound"; }));
        }));
    // A resize rebuilds nothing: the title keeps its place in the menus' space.
    Scene resized{.name = "title screen, the window resized",
                  .open =
                      [](Probe& probe) {
                          // The new window is 5:4, unlike the 8:5 of the design stage, yet the
                          // rows below expect unchanged values, because they are measured in the
                          // title's and the menus' own spaces.
                          probe.game.send(platform::WindowResize{1000, 800});
                      },
                  .followsSize = true};
    addFooter(resized, BACKDROP, copyright(data::Locale::English));
    addMenu(resized);
    // The braces copy the scenes. The copies of `changed` still share one frame count, because its
    // functions hold it by pointer.
    return {changed, same, closed, back, resized};
}

// The panel is placed by its middle and its lower edge: x is (800 - 248) / 2 = 276, and its bottom
// lies at 460, 40 above the stage's.
Scene saveSlots() {
    Scene scene{.name = "save slots", .open = [](Probe& probe) { probe.game.tap("startbtn"); }, .followsSize = true};
    // Its background picture, "savebg", is 248 x 240.
    scene.rows.push_back(number(FLOW, "save-slot panel: x", (FILL_WIDTH - 248) / 2, 0.5,
                                "its position in the menus' space, which centres its background",
                                [](Probe& probe) { return probe.get("saveselect").x(); }));
    scene.rows.push_back(number(FLOW, "save-slot panel: bottom edge", FILL_HEIGHT - 40, 0.5,
                                "its position and its height, in the menus' space", [](Probe& probe) {
                                    display::DisplayObject& panel = probe.get("saveselect");
                                    return panel.y() + panel.height();
                                }));
    // The three answers are added up, so any number from 1 to 3 tells how many still show behind
    // the panel. That they come back is checked where the panel is closed.
    scene.rows.push_back(
        number(FLOW, "start button and flags shown", 0, 0, "how many of them are shown", [](Probe& probe) {
            return static_cast<double>(probe.game.shows("startbtn") + probe.game.shows("Flag_EN") +
                                       probe.game.shows("Flag_RU"));
        }));
    return scene;
}

// Checks what surrounds the levels and not the levels themselves: background, star counter, sound
// panel and music.
Scene levelMap() {
    Scene scene{
        .name = "level map, its frame", .open = [](Probe& probe) { probe.game.openMap(); }, .followsSize = true};
    add(scene.rows, boxRows(FLOW, "menu background", "screensBG", {0, 0, FILL_WIDTH, FILL_HEIGHT}, 0.5, MENU));
    scene.rows.push_back(number(FLOW, "star counter: x", 0, 0.01, "its position in the menus' space",
                                [](Probe& probe) { return probe.get("stars").x(); }));
    scene.rows.push_back(number(FLOW, "star counter: y", 0, 0.01, "its position in the menus' space",
                                [](Probe& probe) { return probe.get("stars").y(); }));
    // The title has a "sound" too, so the path starts at the menu container. The right edge is
    // compared, which holds whatever the panel's width is.
    scene.rows.push_back(number(FLOW, "sound panel: right edge", FILL_WIDTH, 0.01,
                                "its position and its width, in the menus' space", [](Probe& probe) {
                                    display::DisplayObject& panel = probe.get(std::string(MENU) + "/sound");
                                    return panel.x() + panel.width();
                                }));
    scene.rows.push_back(number(FLOW, "sound panel: y", 0, 0.01, "its position in the menus' space",
                                [](Probe& probe) { return probe.get(std::string(MENU) + "/sound").y(); }));
    // The name is sought without "title/" in front, so a picture kept anywhere in the game would
    // be found; a hidden one counts as gone.
    scene.rows.push_back(number(FLOW, "title picture shown", 0, 0, "1 when it is shown",
                                [](Probe& probe) { return probe.has("splashBitmap") ? 1.0 : 0.0; }));
    // The box rows above read a single object of this name, so a second background lying on the
    // first would go unnoticed without this count.
    scene.rows.push_back(
        number(FLOW, "menu backgrounds", 1, 0, "how many objects named \"screensBG\" there are", [](Probe& probe) {
            return static_cast<double>(
                std::ranges::count_if(probe.game.findAll<display::DisplayObject>(),
                                      [](const auto* object) { return object->name() == "screensBG"; }));
        }));
    scene.rows.push_back(musicRow(FLOW, 2));
    return scene;
}

} // namespace

// Gathers the scenes for one variant. The plain title comes first and the titles reached again
// come last.
std::vector<Scene> startupScenes(const Variant& variant) {
    // Opening does nothing, so the rows measure the title just as the probe finds it.
    Scene title{.name = "title screen", .open = [](Probe&) {}, .followsSize = true, .input = Scene::Input::Both};
    addTitlePicture(title, variant);
    // Built before the save's language is taken up, whatever that is.
    addFooter(title, BACKDROP, copyright(data::Locale::English));
    addMenu(title);
    title.rows.push_back(progressBarRow(FLOW, 0));
    title.rows.push_back(musicRow(FLOW, 1));
    title.rows.push_back(number(BACKDROP, "menu container beneath the battle's", 1, 0,
                                "1 when \"mainMenuContainer\" comes before \"mainDisplaylistContainer\" in the tree",
                                [](Probe& probe) {
                                    // The lower index is drawn first and so lies beneath. When
                                    // either container has no index the result is 0 and the row
                                    // fails; a name that is not found at all throws in get.
                                    display::Tree& tree = probe.game.vectorTree();
                                    const auto menu = tree.childIndex(probe.get(MENU));
                                    const auto battle = tree.childIndex(probe.get("mainDisplaylistContainer"));
                                    return menu && battle && *menu < *battle ? 1.0 : 0.0;
                                }));
    // The scenes are copied into the list. Those that keep a package or a record of frames hold it
    // through shared pointers, so their copies work on the same state.
    std::vector<Scene> scenes{
        title,     changedLanguage(variant), smallScreen(variant), failedStartUp(variant), atlasSteps(), saveSlots(),
        levelMap()};
    std::ranges::move(titlesAgain(variant), std::back_inserter(scenes));
    return scenes;
}

} // namespace layout
