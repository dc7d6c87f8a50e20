/*
 * Reads device properties from the text of a build file with one "key=value" pair on each line.
 * `getBuildFile()` supplies the text, the constructor splits it into lines, and `readLine()` files
 * the values it recognises under their `Property`. Properties that were not found stay empty, and
 * the methods that use them fall back to an empty text or 0.
 */
#include "services/analytics/DeviceInfo.h"

#include "base/Error.h"
#include "base/Files.h"

#include <sys/utsname.h>

#include <algorithm>
#include <charconv>

namespace services {
namespace {

constexpr std::size_t MAX_BUILD_FILE_SIZE = 1U << 20U;

/// In the order of `Property`.
constexpr std::array KEYS = {
    "net.bt.name",          "ro.build.version.release", "ro.build.display.id", "ro.build.version.sdk",
    "ro.build.description", "ro.product.model",         "ro.product.brand",    "ro.product.name",
    "ro.product.version",   "ro.product.board",         "ro.product.cpu.abi",  "ro.product.manufacturer",
    "ro.opengles.version",  "ro.sf.lcd_density",        "dalvik.vm.heapsize",
};

/// What stands between the first "=" and the next.
std::optional<std::string> valueOf(std::string_view line) {
    // "ro.product.model=PC" gives "PC", "a=b=c" gives "b", and a line without "=" gives nothing.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    line.remove_prefix(equals + 1);
    return std::string(line.substr(0, line.find('=')));
}

} // namespace

std::string operatingSystem() {
    utsname names{};
    return uname(&names) == 0 ? fmt::format("{} {}", names.sysname, names.release) : "Unknown";
}

// The values are copied out of `buildFile`, so the text need not outlive the constructor.
DeviceInfo::DeviceInfo(std::string_view buildFile) {
    while (!buildFile.empty()) {
        const std::string_view line = buildFile.substr(0, buildFile.find('\n'));
        // The extra 1 skips the line break. The last line may have none, and the minimum then
        // keeps the step within the text.
        buildFile.remove_prefix(std::min(line.size() + 1, buildFile.size()));
        readLine(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    }
}

void DeviceInfo::readLine(std::string_view line) {
    // A "#" anywhere in the line rules it out, not only one at its start.
    if (line.find('#') != std::string_view::npos)
        return;
    for (std::size_t property = 0; property < KEYS.size(); ++property)
        if (line.find(KEYS[property]) != std::string_view::npos)
            _values.at(property) = valueOf(line);
}

std::string DeviceInfo::getBuildFile(const std::filesystem::path& path) {
    try {
        if (const auto bytes = base::readFile(path, MAX_BUILD_FILE_SIZE))
            return std::string(base::asText(*bytes));
        // When there is no file to read, a text in the same format takes its place, so the parser
        // needs no special case for a desktop system.
        return fmt::format("net.bt.name={}\nro.product.model=PC", operatingSystem());
    } catch (const base::Error&) {
        // A read error gives an empty text, which leaves all properties unset.
        return {};
    }
}

// Name "Android" and version "9" give "Android ver. 9". Without a version the name stands alone,
// as with the replacement text from `getBuildFile()`.
std::string DeviceInfo::os() const {
    const std::string version = value(Property::OsVersion).value_or("");
    return value(Property::OsName).value_or("") + (version.empty() ? "" : " ver. " + version);
}

int DeviceInfo::sdkVersion() const {
    const std::string text = value(Property::OsSdkVersion).value_or("");
    int version = 0;
    // Reads the leading digits, so "28" gives 28. With no digits or a number too large for an int,
    // `version` keeps its 0.
    std::from_chars(text.data(), text.data() + text.size(), version);
    return version;
}

} // namespace services
