/*
 * Turns the program's arguments into a `CommandLine` and fills in what they leave out. CLI11
 * collects the raw texts first; the window size, the settings file and the data folder are then
 * handled in turn, each with error messages of its own. Help and version leave early with just
 * `answer` set, before a file is read or a folder made.
 */
#include "app/CommandLine.h"

#include "base/Error.h"
#include "base/Files.h"
#include "data/AssetManager.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <charconv>
#include <cstdlib>

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr int MIN_WINDOW_SIDE = 200;
constexpr int MAX_WINDOW_SIDE = 8192;
constexpr std::size_t MAX_SETTINGS_SIZE = 64U << 10U;

/// 0 for anything but a whole number in range.
int sideOf(std::string_view digits) {
    int side = 0;
    const char* end = digits.data() + digits.size();
    // Comparing with `end` rejects trailing text, as in "800px". An empty text and a number too
    // large for an int pass this test, but `from_chars` leaves `side` at 0 for both, and the range
    // check refuses them.
    const bool isNumber = std::from_chars(digits.data(), end, side).ptr == end;
    return isNumber && side >= MIN_WINDOW_SIDE && side <= MAX_WINDOW_SIDE ? side : 0;
}

void setWindowSize(platform::WindowOptions& window, std::string_view size) {
    const std::size_t cross = size.find('x');
    window.width = sideOf(size.substr(0, cross));
    // Without an "x" the whole text was taken as the width, and the 0 here makes the check below
    // refuse it. In "1280x800x2" the second part is "800x2", which `sideOf` turns into 0.
    window.height = cross == std::string_view::npos ? 0 : sideOf(size.substr(cross + 1));
    window.fitToScreen = false;
    if (window.width == 0 || window.height == 0)
        throw base::Error("--window: expected WIDTHxHEIGHT, each from {} to {}, such as 1280x800", MIN_WINDOW_SIDE,
                          MAX_WINDOW_SIDE);
}

fs::path defaultStorageDirectory() {
    // A relative or empty XDG_DATA_HOME is passed over, and HOME is tried instead.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "roadhold";
    if (const char* home = std::getenv("HOME"); home && *home != '\0')
        return fs::path(home) / ".local/share/roadhold";
    throw DataFolderError("HOME is not set: name a folder for the saves with --data-dir");
}

fs::path prepareStorage(const std::optional<std::string>& asked) {
    std::error_code failure;
    fs::path folder = asked ? fs::absolute(*asked, failure) : defaultStorageDirectory();
    // A folder that already exists is no failure here, so later runs pass as the first did.
    fs::create_directories(folder, failure);
    if (failure && asked)
        throw DataFolderError("--data-dir: cannot use \"{}\": {}", folder.string(), failure.message());
    if (failure)
        throw DataFolderError("cannot use the data folder \"{}\": {}", folder.string(), failure.message());
    return folder;
}

data::DeploymentSettings readSettings(const std::string& file) {
    const auto bytes = base::readFile(file, MAX_SETTINGS_SIZE);
    if (!bytes)
        throw base::Error("--config: there is no file \"{}\"", file);
    return data::DeploymentSettings::parse(base::asText(*bytes), file);
}

} // namespace

CommandLine CommandLine::parse(int argc, const char* const* argv) {
    CommandLine line{.window = {.title = "Roadhold"}};
    // These stay empty when an option is absent, which is how the steps after parsing tell a
    // default from a given value.
    std::optional<std::string> windowSize, storage, settingsFile;

    CLI::App parser("Roadhold, a tower-defence game", "roadhold");
    parser.set_version_flag("--version", fmt::format("Roadhold {}", data::gameVersion()));
    parser.add_option("--window", windowSize, "Size of the window (default 1280x800)")->type_name("WxH");
    parser.add_flag("--fullscreen", line.window.fullscreen, "Fill the screen");
    parser.add_flag("--touch", line.application.touch, "Touch controls: one tap previews, a second confirms");
    parser.add_option("--data-dir", storage, "Folder for saves and caches")->type_name("DIR");
    parser.add_option("--config", settingsFile, "Deployment settings, as JSON")->type_name("FILE");
    try {
        // The help and version exceptions derive from `ParseError`, so their handlers must stand
        // before its own, or `--help` would end as an error.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {.answer = parser.help()};
    } catch (const CLI::CallForVersion& version) {
        return {.answer = fmt::format("{}\n", version.what())};
    } catch (const CLI::ParseError& error) {
        throw base::Error("{} (see --help)", error.what());
    }

    if (windowSize)
        setWindowSize(line.window, *windowSize);
    if (settingsFile)
        line.application.settings = readSettings(*settingsFile);
    // Comes after the window size and the settings file, so that a mistake in either leaves no new
    // folder behind.
    line.application.storageDirectory = prepareStorage(storage);
    line.application.packageDirectory = data::AssetManager::defaultPackageDirectory();
    return line;
}

} // namespace app
