/*
 * Feeds bytes to the readers of values, saved games, cloud copies, archives and animation atlases,
 * and then checks promises about what was read. A refusal makes a target return false. A broken
 * promise throws std::logic_error, which unlessRefused does not catch, so it ends the run even
 * from inside a reader's callback. Several targets also write the value back and read it again.
 */
#include "base/Amf3.h"
#include "base/Compression.h"
#include "base/Digest.h"
#include "data/GlobalConstants.h"
#include "fuzz/Targets.h"
#include "progress/LocalStore.h"
#include "services/archive/ZipReader.h"
#include "services/cloud/CloudCopy.h"
#include "view/animations/AnimationDescription.h"

namespace fuzz {
namespace {

using progress::LocalStore;

/// Lower than the game's own limits, which are as safe but slow to reach.
constexpr std::size_t MAX_DECODED_SIZE = 1U << 20U;
constexpr std::size_t STORY_LEVELS = 16;

progress::SlotFormat slotFormat() {
    return {tables(), STORY_LEVELS};
}

void useSlot(const progress::SlotData& slot) {
    // With 16 levels the result may be 17, one past the last.
    require(slot.nextUncompleteLevel() <= static_cast<int>(STORY_LEVELS) + 1, "the next level exists");
    require(slot.AllLevelsFinishedUpTo() <= data::DIFFICULTY_HARD, "the difficulty exists");
    // The slot takes the whole way of a save: written to a value, packed into a file's bytes,
    // unpacked and read again.
    const base::Value saved = LocalStore::unpack(LocalStore::pack(slotFormat().write(slot)));
    require(slotFormat().read(saved) == slot, "a slot that was read survives being saved");
}

bool readStore(base::ByteView file) {
    const auto stored = unlessRefused([&] { return LocalStore::unpack(file); });
    // Reading the slot is not wrapped, so once the file is unpacked, any content of slot0 has to
    // be read without an exception.
    if (stored)
        useSlot(slotFormat().read((*stored)["slot0"]));
    return stored.has_value();
}

// Puts the mark and the MD5 of the content in front, so that mutated content gets past the
// checksum.
base::Bytes withChecksum(base::ByteView content) {
    base::ByteWriter file;
    file.writeBytes(base::asBytes("ROADHOLD" + base::md5(content)));
    file.writeBytes(content);
    return file.take();
}

// The decoder reports a refusal by an empty result. It is called without unlessRefused, so an
// exception from it counts as a failure.
bool readCloudCopy(base::ByteView copy) {
    const auto slot = services::CloudCopy::decode(copy, slotFormat());
    if (slot)
        useSlot(*slot);
    return slot.has_value();
}

void useArchiveEntry(const std::string& name, base::ByteView content) {
    const std::filesystem::path folder = "/folder/";
    // Normalizing resolves the dots first: "a/../b" becomes /folder/b and passes, while "../b"
    // becomes /b and fails. An absolute name replaces the folder altogether and fails too.
    require((folder / name).lexically_normal().native().starts_with(folder.native()), "an entry stays in its folder");
    require(content.size() <= MAX_DECODED_SIZE, "an entry keeps to the limit");
}

} // namespace

bool amf3(base::ByteView bytes) {
    const auto value = unlessRefused([&] { return base::amf3::decode(bytes, {.bytes = MAX_DECODED_SIZE}); });
    if (!value)
        return false;
    // As bytes, since a value that holds NaN does not equal itself.
    const base::Bytes encoded = base::amf3::encode(*value);
    // The second decoding is not wrapped either: the reader may not refuse what the writer made.
    require(base::amf3::encode(base::amf3::decode(encoded)) == encoded, "a value that was read survives being written");
    return true;
}

bool store(base::ByteView bytes) {
    // The wrapped form is tried only when the bytes are refused as a whole file.
    return readStore(bytes) || readStore(withChecksum(bytes));
}

bool cloud(base::ByteView bytes) {
    return readCloudCopy(bytes) || readCloudCopy(base::compress(bytes, base::Compression::Zlib));
}

bool archive(base::ByteView bytes) {
    const auto read = [&] {
        services::readZip(bytes, useArchiveEntry, {.bytes = MAX_DECODED_SIZE});
        return true;
    };
    return unlessRefused(read).has_value();
}

bool animations(base::ByteView bytes) {
    auto atlas = view::decodeAtlasDescription(bytes);
    // Bytes that are no binary cache get a second chance as JSON text.
    if (!atlas)
        atlas = unlessRefused([&] { return view::parseAtlasDescription(base::asText(bytes), "atlas.json"); });
    if (!atlas)
        return false;
    for (const view::AnimationDescription& animation : *atlas) {
        require(animation.scale > 0 && !animation.directions.empty(), "an animation can be shown");
        for (const view::DirectionDescription& direction : animation.directions)
            require(!direction.frames.empty(), "a direction has frames");
    }
    require(view::decodeAtlasDescription(view::encodeAtlasDescription(*atlas)).has_value(), "its cache can be read");
    return true;
}

} // namespace fuzz
