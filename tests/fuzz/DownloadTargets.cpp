#include "app/startup/ArchiveCheck.h"
#include "base/Files.h"
#include "base/Log.h"
#include "data/AssetManager.h"
#include "fuzz/Targets.h"
#include "services/archive/AssetDownload.h"
#include "support/headless/TemporaryDirectory.h"

#include <algorithm>

namespace fuzz {
namespace {

/// Lower than the game's own limits, which are as safe but slow to reach.
constexpr services::ZipLimits LIMITS = {.entries = 64, .bytes = 1U << 20U};
constexpr std::string_view FOLDER = "assets";

/// The package of the source tree, whose copies serve in place of what is left out, and a folder to unpack into.
struct Place {
    support::TemporaryDirectory scratch;
    data::AssetManager assets{SOURCE_DIR, scratch.path() / "storage"};
    services::AssetDownload::FileCheck check = app::archiveCheck(tables());
};

Place& place() {
    static Place place;
    return place;
}

/// A failure that escapes the check refuses the download whole, the good files with the one that failed.
void checkEachFile(services::UnpackedArchive& files) {
    try {
        place().check(files);
    } catch (const base::Error& error) {
        throw std::logic_error(fmt::format("one file refuses the whole archive: {}", error.what()));
    }
}

/// Files one after another, each after a line "=== NAME": the content of an archive's files without the checksums
/// that would refuse nearly every mutation of it. False for other input.
bool readPlain(base::ByteView bytes, const std::function<void(const std::string&, base::ByteView)>& take) {
    constexpr std::string_view HEADER = "=== ";
    constexpr std::string_view NEXT = "\n=== ";
    std::string_view rest = base::asText(bytes);
    if (!rest.starts_with(HEADER))
        return false;
    for (std::size_t count = 0; !rest.empty() && count < LIMITS.entries; ++count) {
        rest.remove_prefix(HEADER.size());
        const std::size_t nameEnd = std::min(rest.find('\n'), rest.size());
        const std::string name(rest.substr(0, nameEnd));
        rest.remove_prefix(std::min(nameEnd + 1, rest.size()));
        const std::size_t contentEnd = std::min(rest.find(NEXT), rest.size());
        if (base::isContainedPath(name) && !name.ends_with('/'))
            take(name, base::asBytes(rest.substr(0, contentEnd)));
        rest.remove_prefix(std::min(contentEnd + 1, rest.size()));
    }
    return true;
}

} // namespace

bool download(base::ByteView bytes) {
    const std::filesystem::path folder = place().scratch.path() / "unpacked";
    std::filesystem::remove_all(folder);
    services::UnpackedArchive files(folder, place().assets);
    const auto add = [&](const std::string& name, base::ByteView content) {
        files.add(fmt::format("{}/{}", FOLDER, name), content);
    };
    const auto unpacked = unlessRefused([&] {
        if (!readPlain(bytes, add))
            services::readZip(bytes, add, LIMITS);
        return true;
    });
    if (!unpacked)
        return false;

    // Nearly every mutation leaves a file out, and says so.
    const base::log::Capture quiet([](base::log::Level, std::string_view) {});
    const std::vector<std::string> brought = files.keys();
    checkEachFile(files);
    const std::vector<std::string> kept = files.keys();
    require(std::ranges::includes(brought, kept), "only what the archive brought is kept");
    checkEachFile(files);
    require(files.keys() == kept, "what was kept passes the check again");
    return kept == brought;
}

} // namespace fuzz
