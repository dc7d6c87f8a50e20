/*
 * Uploads and downloads save slots through User against a loopback server, with a sign-in that
 * always names the same player. A slot travels as a zlib-compressed AMF3 record under a key made
 * from the player, the salt and the slot number. The helpers start a transfer, poll until it is
 * answered and return the outcome, so the tests read as plain steps.
 */
#include "ServicesFixture.h"
#include "base/Amf3.h"
#include "base/Compression.h"
#include "base/Digest.h"
#include "services/User.h"
#include "services/cloud/CloudCopy.h"
#include "services/cloud/ConfiguredSignIn.h"
#include "support/headless/ProgressServices.h"

namespace services {
namespace {

class CloudTest : public ServicesFixture {
protected:
    CloudTest() {
        useServer("store");
        config.cloudSalt = "pepper123";
    }

    // The user already exists when this runs, so the addresses are read for each transfer and a
    // test may change them in between.
    void useServer(const std::string& folder) {
        config.cloudUrlPost = server.url("/" + folder + "/");
        config.cloudUrlGet = config.cloudUrlPost + "vorn2/";
    }

    // The order matters: getID starts a sign-in only once allowAuth is set, and poll then delivers
    // its answer.
    void signIn() {
        user.allowAuth = true;
        user.getID();
        facebook.poll();
    }

    bool upload(int slot) {
        std::optional<bool> result;
        // The connection is held until settle returns, so that the answer can still reach the
        // callback.
        const base::Connection waiting = user.uploadProgress(slot, [&](bool stored) { result = stored; });
        settle();
        // Throws if no answer came, so silence is not taken for a failed upload.
        return result.value();
    }

    std::optional<progress::SlotData> download(int slot) {
        // Collects the answers instead of keeping the last, to show that exactly one comes. An
        // empty one stands for a failed download.
        std::vector<std::optional<progress::SlotData>> answers;
        const base::Connection waiting =
            user.downloadProgress(slot, [&](const auto& copy) { answers.push_back(copy); });
        settle();
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    // The digest is that of "player7pepper123", the id followed by the salt, and the final 2 is
    // the slot.
    const std::string objectOfSlot2 = "vorn2/" + base::md5("player7pepper123") + "2";
    // Optional, so that a test can replace all progress with that of a fresh device while the
    // player stays signed in.
    std::optional<support::ProgressServices> device{std::in_place};
    ConfiguredSignIn facebook{"player7"};
    User user{facebook, http};
};

TEST_F(CloudTest, ASlotTravelsToAnotherDevice) {
    signIn();
    device->save.getslotInfo(2).maps[0].addWin(3, data::DIFFICULTY_HARD);
    const progress::SlotData original = device->save.getslotInfo(2);
    ASSERT_TRUE(upload(2));

    // Discards the old progress, so the slot compared below can only have come from the server.
    device.emplace();
    EXPECT_TRUE(download(2) == original);
    EXPECT_FALSE(download(1)) << "never uploaded";

    const httplib::Request post = server.requests().front();
    EXPECT_EQ(post.get_file_value("key").content, objectOfSlot2);
    EXPECT_EQ(post.get_file_value("file").content_type, "application/octet-stream");
    for (const httplib::Request& request : server.requests())
        EXPECT_EQ(request.get_header_value("Cache-Control"), "no-cache");
}

TEST_F(CloudTest, NothingIsSentBeforeThePlayerIsKnown) {
    EXPECT_EQ(user.getID(), "");
    EXPECT_FALSE(upload(0));
    user.allowAuth = true;
    // Allowing the sign-in is not enough: until facebook is polled the id is a placeholder, and
    // transfers fail without a request.
    EXPECT_EQ(user.getID(), WAITING_UID);
    EXPECT_FALSE(upload(0));
    EXPECT_FALSE(download(0));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CloudTest, AFaultyServerFailsBothTransfers) {
    signIn();
    for (const char* fault : support::LoopbackServer::FAULTS) {
        useServer(fault);
        EXPECT_FALSE(download(0)) << fault;
        EXPECT_FALSE(upload(0)) << fault;
    }
}

TEST_F(CloudTest, OnlyASlotRecordIsAccepted) {
    signIn();
    const auto zlib = [](base::ByteView bytes) { return base::compress(bytes, base::Compression::Zlib); };
    // Each copy gets one layer further than the one before: not compressed, not AMF3, not a
    // record, not a slot. The last is 16 MiB of zeros, small until it is unpacked.
    const std::pair<const char*, base::Bytes> copies[] = {
        {"garbage", {1, 2, 3}},
        {"not AMF3", zlib(base::asBytes("<html>"))},
        {"no record", zlib(base::amf3::encode(42))},
        {"another record", zlib(base::amf3::encode(base::Object{{{"stars", 3}}}))},
        {"bomb", zlib(base::Bytes(16U << 20U))},
    };
    for (const auto& [name, bytes] : copies) {
        server.put(objectOfSlot2, std::string(base::asText(bytes)));
        EXPECT_FALSE(download(2)) << name;
    }
}

TEST_F(CloudTest, OnlyHttpIsSpoken) {
    // Starts as true, so the test also fails if the callback never runs.
    bool answered = true;
    const base::Connection waiting =
        http.send({.url = "file://" SOURCE_DIR "/packages.txt"}).finished.connect([&](const HttpAnswer& answer) {
            answered = !!answer;
        });
    settle();
    EXPECT_FALSE(answered);
}

} // namespace
} // namespace services
