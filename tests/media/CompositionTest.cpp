/*
 * Builds clips from JSON through `parse` and `Composition::build`, then checks where the pieces
 * stand on chosen frames. A second test feeds in faulty pieces and expects a `DataError` that
 * names both the file and the piece.
 */
#include "media/clips/Composition.h"

#include "data/JsonReader.h"
#include "support/media/MediaFixture.h"

#include <gmock/gmock.h>

namespace media {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Composition parse(std::string_view json) {
    return Composition(data::JsonReader::parse(json, "clip.json"));
}

TEST(CompositionTest, PiecesFollowTheirKeysOnTheNearestTimeline) {
    support::MediaFixture fixture({.atlases = false});
    const Composition composition = parse(R"({"frameCount": 40, "pieces": [
        {"name": "book", "symbol": "book", "y": 7, "keys": {
            "x": [[10, 0], [20, 100], [30, 5, "jump"]], "frame": [[0, 0], [40, 40]]}},
        {"frameCount": 10, "pieces": [{"name": "inner", "width": 4, "height": 4, "keys": {"x": [[0, 0], [10, 10]]}}]}
    ]})");
    auto& clip = fixture.vectorTree().addChild(
        composition.build([](const std::string&) { return std::make_unique<display::MovieClip>(4); }));
    const auto& book = fixture.get<display::MovieClip>("book");

    // Between two keys the value runs evenly, so frame 15 lies halfway from 0 to 100. The "jump"
    // key holds the 100 through frame 29 and changes at 30. The "frame" key counts on past the
    // four frames of the book, which wraps: 39 gives 3.
    for (const auto& [frame, x] : {std::pair{5, 0}, {15, 50}, {29, 100}, {30, 5}, {39, 5}}) {
        clip.gotoAndStop(frame);
        EXPECT_EQ(book.position(), (display::Point{static_cast<double>(x), 7})) << frame;
        EXPECT_EQ(book.currentFrame(), frame % 4);
    }
    // The outer clip was stopped by `gotoAndStop`, yet thirteen steps take the ten-frame group
    // once round and on to about frame 3.
    fixture.step(13);
    EXPECT_NEAR(fixture.get("inner").x(), 3, 1) << "a group with frames of its own loops while its parent stands";
}

TEST(CompositionTest, AFaultIsNamedWithItsPlace) {
    for (const std::string_view piece : {
             R"({"symbol": "a", "keys": {"x": []}})",
             R"({"symbol": "a", "keys": {"x": [[5, 0], [4, 1]]}})",
             R"({"symbol": "a", "keys": {"x": [[5, 0, "wobble"]]}})",
             R"({"width": 1, "height": 1, "color": "#12345g"})",
             R"({"name": "nothing"})",
         })
        EXPECT_THAT([&] { parse(R"({"pieces": [)" + std::string(piece) + "]}"); },
                    ThrowsMessage<data::DataError>(HasSubstr("clip.json: pieces[0]")));
}

} // namespace
} // namespace media
