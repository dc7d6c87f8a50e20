/*
 * Runs the stated scenes against a live game and compares each reading with its row's expected
 * value. The test parameter is one mix of window size, locale and pointer; the test body gathers
 * the scenes for it, skips those that do not apply, and gives each remaining one a new game, opens
 * it and reads its rows in order. A scene that cannot be opened loses its own rows and a reading
 * that throws loses only itself, so one run can report many mismatches.
 */
#include "play/layout/LayoutTable.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

namespace layout {
namespace {

std::vector<Scene> everyScene(const Variant& variant) {
    std::vector<Scene> scenes;
    for (const auto& part :
         {startupScenes, widgetScenes, cardScenes, battleScenes, hudScenes, dialogScenes, mapScenes, menuScenes})
        std::ranges::move(part(variant), std::back_inserter(scenes));
    return scenes;
}

/// ROADHOLD_LAYOUT_SCENES, when set, keeps only the scenes whose names hold it: for working on a few of them.
bool chosen(const Scene& scene) {
    const char* only = std::getenv("ROADHOLD_LAYOUT_SCENES");
    return !only || scene.name.find(only) != std::string::npos;
}

std::string show(const Value& value) {
    return std::visit(
        [](const auto& each) -> std::string {
            using T = std::decay_t<decltype(each)>;
            // Six significant digits: 0.1234567 prints as 0.123457, so a narrow miss can show the
            // same number on both sides.
            if constexpr (std::is_same_v<T, double>)
                return fmt::format("{:g}", each);
            else if constexpr (std::is_same_v<T, Argb>)
                return fmt::format("0x{:08X}", each.value);
            else
                return fmt::format("\"{}\"", each);
        },
        value);
}

bool within(const Value& expected, const Value& measured, double tolerance) {
    // Values of different kinds never match; this also keeps the std::get calls below from
    // throwing.
    if (expected.index() != measured.index())
        return false;
    // The small slack absorbs binary rounding: 1.1 - 1.0 comes out slightly above 0.1 and would
    // otherwise miss a tolerance of 0.1.
    if (const auto* number = std::get_if<double>(&expected))
        return std::abs(*number - std::get<double>(measured)) <= tolerance + 1e-9;
    if (const auto* argb = std::get_if<Argb>(&expected)) {
        // With a tolerance of 3, 0xFF102030 matches 0xFF132030, where red differs by 3, but not
        // 0xFF142030. The casts to int let a difference go negative instead of wrapping round.
        for (const int shift : {24, 16, 8, 0}) {
            const int difference = static_cast<int>(argb->value >> shift & 0xFF) -
                                   static_cast<int>(std::get<Argb>(measured).value >> shift & 0xFF);
            if (std::abs(difference) > tolerance)
                return false;
        }
        return true;
    }
    return expected == measured;
}

/// Counts what the whole table held, for the record that the run prints.
struct Tally {
    int rows = 0;
    int readings = 0;
};

// One total for the process, so the line printed after each variant is a running sum.
Tally& tally() {
    static Tally total;
    return total;
}

class LayoutTableTest : public testing::TestWithParam<Variant> {};

TEST_P(LayoutTableTest, EveryStatedValueHolds) {
    const Variant& variant = GetParam();
    const bool smallest = variant.pixelWidth == 800;
    for (Scene& scene : everyScene(variant)) {
        const bool pointerFits =
            scene.input == Scene::Input::Both || (scene.input == Scene::Input::Touch) == variant.touch;
        // A scene with a window of its own is skipped at 1280x800 even if it follows the size,
        // since its picture would not change.
        if (((!scene.followsSize || scene.window) && !smallest) || !pointerFits || !chosen(scene))
            continue;
        SCOPED_TRACE("scene " + scene.name);
        // The probe keeps a reference to this copy, so it must outlive the probe.
        Variant shown = variant;
        if (scene.window)
            std::tie(shown.pixelWidth, shown.pixelHeight) = *scene.window;
        support::GameHarness game(
            {.pixelWidth = shown.pixelWidth, .pixelHeight = shown.pixelHeight, .touch = shown.touch});
        game.options.systemLanguage = data::localeCode(variant.locale);
        game.start();
        // Every scene begins with the start-up's work done, whatever the machine's load.
        game.settle();
        Probe probe(game, shown);
        try {
            scene.open(probe);
        } catch (const std::exception& error) {
            ADD_FAILURE() << scene.name << ": could not be reached: " << error.what();
            continue;
        }
        for (const Row& row : scene.rows) {
            // Counted before measuring, so readings that throw are included.
            ++tally().readings;
            Value measured;
            try {
                measured = row.measure(probe);
            } catch (const std::exception& error) {
                ADD_FAILURE() << row.subject << " | " << row.object << ": " << row.how << " failed: " << error.what();
                continue;
            }
            EXPECT_TRUE(within(row.expected, measured, row.tolerance))
                << row.subject << " | " << row.object << " | expected " << show(row.expected) << " ± " << row.tolerance
                << " | measured " << show(measured) << " | " << row.how;
        }
        if (smallest && variant.locale == data::Locale::English)
            tally().rows += static_cast<int>(scene.rows.size());
    }
    std::cout << fmt::format("[ layout ] {} rows so far, {} readings\n", tally().rows, tally().readings);
}

std::string nameOf(const Variant& variant) {
    // GoogleTest needs unique names made of letters, digits and underscores; the suffix tells the
    // touch variant from its mouse twin.
    return fmt::format("{}x{}_{}{}", variant.pixelWidth, variant.pixelHeight, data::localeCode(variant.locale),
                       variant.touch ? "_touch" : "");
}

std::vector<Variant> variants() {
    std::vector<Variant> all;
    for (const bool touch : {false, true})
        for (const auto& [width, height] : {std::pair{800, 500}, {1280, 800}})
            for (const data::Locale locale : data::AVAILABLE_LOCALES)
                all.push_back({width, height, locale, touch});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Interface, LayoutTableTest, testing::ValuesIn(variants()),
                         [](const auto& variant) { return nameOf(variant.param); });

} // namespace

// Outside the unnamed namespace, so that it defines the function declared in the header, which
// GoogleTest finds through Variant's namespace.
void PrintTo(const Variant& variant, std::ostream* out) {
    *out << nameOf(variant);
}
} // namespace layout
