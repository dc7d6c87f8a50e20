/*
 * Starts the asset download against archives made on the spot and compares the files that end up
 * outside the package folder. The package holds an external.json with the address; after an
 * installation, storage holds one too, and that record decides whether the next start downloads
 * again. Each archive is put on the loopback server first, then startWith runs a whole start:
 * request, unpacking, check and installation. Broken or oversized archives must leave nothing,
 * while single unsuitable entries are left out on their own.
 */
#include "services/archive/AssetDownload.h"

#include "ServicesFixture.h"
#include "base/Files.h"
#include "data/AssetManager.h"
#include "data/JsonReader.h"
#include "support/headless/TemporaryDirectory.h"

#include <sys/stat.h>
#include <zip.h>

namespace services {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Entry {
    std::string name;
    std::string content;
    // The file type bits of a Unix mode. For S_IFLNK the content is the target of the link.
    mode_t kind = S_IFREG;
};

class AssetDownloadTest : public ServicesFixture {
protected:
    std::string zip(const std::vector<Entry>& entries) {
        const fs::path file = root.path() / "made.zip";
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, content, kind] : entries) {
            // The 0 leaves the buffer with the caller, and libzip reads it only in zip_close, so
            // the entries must live until then.
            zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
            const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, name.c_str(), source, 0));
            // The upper 16 bits of the attributes hold the Unix mode: a regular file gets 0100000
            // | 0644 = 0100644, shifted left by 16.
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (kind | 0644U) << 16U);
        }
        zip_close(archive);
        std::string bytes(base::asText(*base::readFile(file)));
        // The archive is made inside root, where startWith would otherwise list it.
        fs::remove(file);
        return bytes;
    }

    /// Starts the game with a package that names this address, and gives every file outside the package afterwards.
    std::vector<std::string> startWith(const std::string& path) {
        base::writeFileAtomically(assets.packagePath("assets/external.json"),
                                  base::asBytes(R"({"url": ")" + server.url(path) + R"("})"));
        // Small limits, 8 entries and 1000 bytes unpacked, let short archives exceed them.
        const AssetDownload download(assets, http, check, {.entries = 8, .bytes = 1000});
        settle();
        // An answered request does not yet mean installed files, so this also waits until the
        // download reports that it is done.
        while (!download.synced())
            std::this_thread::yield();

        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root.path()))
            if (const std::string name = fs::relative(entry, root.path()); !entry.is_directory())
                if (!name.starts_with("package/"))
                    files.push_back(name);
        return files;
    }

    support::TemporaryDirectory root;
    data::AssetManager assets{root.path() / "package", root.path() / "storage"};
    /// Takes JSON that parses, and anything else.
    AssetDownload::FileCheck check = [](UnpackedArchive& files) {
        for (const std::string& key : files.keys())
            if (key.ends_with(".json"))
                files.keepIf(key, [&key](base::ByteView content) {
                    static_cast<void>(data::JsonReader::parse(base::asText(content), key));
                });
    };
};

TEST_F(AssetDownloadTest, InstallsOnceAndAgainWhenOutOfDate) {
    server.put("1.zip", zip({{"sound/", "", S_IFDIR}, {"sound/a.mp3", "one"}}));
    server.put("2.zip", zip({{"b.png", "two"}}));
    assets.copyTo("gamesave", base::asBytes("precious"));

    EXPECT_THAT(startWith("/store/1.zip"),
                UnorderedElementsAre("storage/gamesave", "storage/assets/sound/a.mp3", "storage/assets/external.json"));
    startWith("/store/1.zip");
    // The second start finds the same address on record and sends nothing.
    EXPECT_EQ(server.requests().size(), 1U);

    // An unreadable record counts as none, so the same archive is fetched again.
    assets.copyTo("assets/external.json", base::asBytes("{damaged"));
    startWith("/store/1.zip");
    EXPECT_EQ(server.requests().size(), 2U);
    // The new archive replaces the old one: a.mp3 is gone, while the saved game beside the assets
    // folder stays.
    EXPECT_THAT(startWith("/store/2.zip"),
                UnorderedElementsAre("storage/gamesave", "storage/assets/b.png", "storage/assets/external.json"));
}

TEST_F(AssetDownloadTest, LeavesOutWhatTheGameCouldNotLoad) {
    server.put("mixed.zip", zip({{"levels/good.json", "{}"}, {"levels/bad.json", "{\"levels\": ["}, {"b.png", "x"}}));
    EXPECT_THAT(startWith("/store/mixed.zip"),
                UnorderedElementsAre("storage/assets/levels/good.json", "storage/assets/b.png",
                                     "storage/assets/external.json"));
}

// The names would resolve to storage/gamesave, root/escaped and root/absolute, all below root, so
// the listing would show them. Those entries and the link are skipped, and the ordinary file is
// still installed.
TEST_F(AssetDownloadTest, NoEntryLeavesItsFolder) {
    server.put("hostile.zip", zip({{"../gamesave", "x"},
                                   {"a/../../../escaped", "x"},
                                   {root.path() / "absolute", "x"},
                                   {"link", "..", S_IFLNK},
                                   {"good", "x"}}));
    EXPECT_THAT(startWith("/store/hostile.zip"),
                UnorderedElementsAre("storage/assets/good", "storage/assets/external.json"));
}

TEST_F(AssetDownloadTest, AFailureLeavesNoFiles) {
    const std::string good = zip({{"a", "first"}, {"b", "second"}});
    std::string flipped = good;
    // Turns the s into an r, so the content no longer matches its checksum. This relies on so
    // short a text being stored uncompressed, or find would not see it.
    flipped[flipped.find("second")] ^= 1;
    server.put("garbage", "not an archive");
    server.put("empty", "");
    // A zip archive keeps its directory at the end, which this half lacks.
    server.put("short", good.substr(0, good.size() / 2));
    server.put("flipped", flipped);
    // 100,000 equal characters pack into a small download but unpack to far more than 1000 bytes.
    server.put("bomb", zip({{"a", "first"}, {"b", std::string(100'000, '0')}}));
    // Each of these is within the limit of 1000 bytes; together they are not.
    server.put("bombs", zip({{"a", std::string(600, '0')}, {"b", std::string(600, '0')}}));

    // All rounds share one root, so a file left by one archive would show in the later rounds as
    // well.
    for (const std::string name : {"garbage", "empty", "short", "flipped", "bomb", "bombs"})
        EXPECT_THAT(startWith("/store/" + name), IsEmpty()) << name;
    for (const std::string fault : support::LoopbackServer::FAULTS)
        EXPECT_THAT(startWith("/" + fault + "/a.zip"), IsEmpty()) << fault;
}

TEST_F(AssetDownloadTest, CountsKilobytesOf1024BytesAndRoundsHalvesUpward) {
    base::writeFileAtomically(assets.packagePath("assets/external.json"),
                              base::asBytes(R"({"url": ")" + server.url("/stall/1535-of-102912") + R"("})"));
    const AssetDownload download(assets, http);
    // About 0.0149. The loop below waits for exactly this value, so it has to come from the same
    // division.
    const double halfway = 1535.0 / 102912;
    // The transfer stalls and never completes, so settle cannot be used here; the wait ends at the
    // expected progress or after five seconds.
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         download.progress() != halfway && std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(std::chrono::milliseconds(1)))
        http.poll();
    // 1535 bytes are 1.499 KB, and 102912 bytes 100.5 KB.
    EXPECT_EQ(download.status(), "Downloading resources: 1 KB / 101 KB");
}

} // namespace
} // namespace services
