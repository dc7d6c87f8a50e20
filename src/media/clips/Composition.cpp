/*
 * Reads a JSON description into a tree of groups, pieces and tracks, and builds movie clips from
 * that tree as often as asked. The reading functions recurse through readGroup and reject bad
 * input with an error at the offending entry, so building can rely on ordered, non-empty keys.
 * Builder then visits each piece's content, adds the resulting object to its container and ties
 * its moving tracks to the nearest clip that has frames of its own.
 */
#include "media/clips/Composition.h"

#include "base/Math.h"
#include "data/JsonReader.h"
#include "display/Stage.h"
#include "display/scene/Shape.h"
#include "media/text/SmartTextField.h"

#include <algorithm>

namespace media {
namespace {

using data::JsonReader;
using display::DisplayObject;
using display::Ease;
using display::MovieClip;
using Group = Composition::Group;
using Key = Composition::Key;
using Piece = Composition::Piece;
using Track = Composition::Track;

constexpr int MAX_FRAMES = 100'000;

// Does nothing for a piece that is not a flip book. Frames past the end wrap around: frame 10 of a
// book of 8 shows frame 2.
void showFrame(DisplayObject& piece, double frame) {
    if (auto* flipBook = dynamic_cast<MovieClip*>(&piece))
        flipBook->gotoAndStop(base::toInt(frame) % flipBook->totalFrames());
}

constexpr data::Word<decltype(Track::set)> PROPERTIES[] = {
    {"x", [](DisplayObject& piece, double x) { piece.setX(x); }},
    {"y", [](DisplayObject& piece, double y) { piece.setY(y); }},
    {"scale", [](DisplayObject& piece, double scale) { piece.setScale(scale); }},
    {"scaleX", [](DisplayObject& piece, double scale) { piece.setScaleX(scale); }},
    {"rotation", [](DisplayObject& piece, double degrees) { piece.setRotation(base::toRadians(degrees)); }},
    {"alpha", [](DisplayObject& piece, double alpha) { piece.setAlpha(alpha); }},
    {"frame", showFrame},
};

// "jump" stands for no easing at all, which valueAt takes as holding the earlier value until the
// key's own frame.
constexpr data::Word<std::optional<Ease>> EASES[] = {
    {"linear", Ease::Linear},   {"in", Ease::InCubic},   {"out", Ease::OutCubic},
    {"inOut", Ease::InOutSine}, {"back", Ease::OutBack}, {"jump", std::nullopt},
};

// Reading

std::vector<Key> readKeys(const JsonReader& list) {
    std::vector<Key> keys;
    for (const JsonReader& key : list.items()) {
        const std::vector<JsonReader> fields = key.items();
        if (fields.size() != 2 && fields.size() != 3)
            key.expected("a frame, a value and perhaps an easing");
        // Equal frames are allowed. valueAt relies on this order for its binary search.
        if (!keys.empty() && fields[0].number() < keys.back().frame)
            key.fail("the keys must be in the order of their frames");
        keys.push_back(
            {fields[0].number(), fields[1].number(), fields.size() == 3 ? fields[2].choice(EASES) : Ease::Linear});
    }
    if (keys.empty())
        list.expected("at least one key");
    return keys;
}

std::vector<Track> readTracks(const JsonReader& piece) {
    const std::optional<JsonReader> moving = piece.find("keys");
    std::vector<Track> tracks;
    // Tracks are applied in the order of the table, so a piece with both "scale" and "scaleX" gets
    // its own horizontal scale last. Where a property has keys, its constant value is ignored.
    for (const auto& [name, set] : PROPERTIES) {
        if (moving && moving->has(name))
            tracks.push_back({set, readKeys((*moving)[name])});
        else if (piece.has(name))
            tracks.push_back({set, {Key{0, piece[name].number(), {}}}});
    }
    return tracks;
}

display::Point readSize(const JsonReader& piece) {
    return {piece["width"].number(), piece["height"].number()};
}

std::optional<display::Rgb> readColor(const JsonReader& piece) {
    constexpr std::size_t LENGTH = std::string_view("#RRGGBB").size();
    const std::optional<JsonReader> color = piece.find("color");
    if (!color)
        return std::nullopt;
    const std::string text = color->text();
    // The whole text is checked first, because std::stoul would throw on a bad first digit and
    // silently stop at a later one.
    if (text.size() != LENGTH || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        color->expected("a colour such as \"#ffb63d\"");
    return static_cast<display::Rgb>(std::stoul(text.substr(1), nullptr, 16));
}

Group readGroup(const JsonReader& entry);

// The first matching field decides: an entry with both "symbol" and "text" is a symbol. What
// matches nothing is a box and must have a width and a height.
decltype(Piece::content) readContent(const JsonReader& entry) {
    if (entry.has("symbol"))
        return Composition::Symbol{entry["symbol"].text()};
    if (entry.has("text"))
        return Composition::Text{entry["text"].text(), entry["style"].text(), readSize(entry), readColor(entry)};
    if (entry.has("pieces"))
        return readGroup(entry);
    return Composition::Box{readSize(entry), {readColor(entry).value_or(display::BLACK), entry.numberOr("opacity", 1)}};
}

Group readGroup(const JsonReader& entry) {
    Group group;
    for (const JsonReader& piece : entry["pieces"].items())
        group.pieces.push_back({piece.textOr("name", ""), readContent(piece), readTracks(piece)});
    if (const auto frameCount = entry.find("frameCount"))
        group.frameCount = frameCount->integerIn(1, MAX_FRAMES);
    // A width alone makes a window, and readSize then demands the height too.
    if (entry.has("width"))
        group.window = readSize(entry);
    return group;
}

// Building

/// Makes the display objects for the pieces of one timeline.
struct Builder {
    const Composition::SymbolSource& symbols;
    // The clip whose frames drive the tracks of these pieces, also of those inside groups without
    // frames.
    MovieClip& timeline;

    std::unique_ptr<DisplayObject> operator()(const Composition::Symbol& symbol) const { return symbols(symbol.name); }

    std::unique_ptr<DisplayObject> operator()(const Composition::Text& text) const {
        auto field = std::make_unique<SmartTextField>(text.text, text.style);
        field->fitInto({0, 0, text.size.x, text.size.y}, display::VerticalAlign::Center);
        if (text.color)
            field->setTextColor(*text.color);
        return field;
    }

    std::unique_ptr<DisplayObject> operator()(const Composition::Box& box) const {
        return std::make_unique<display::Shape>(display::Rect{0, 0, box.size.x, box.size.y}, box.color);
    }

    std::unique_ptr<DisplayObject> operator()(const Group& group) const {
        // A group with frames gets a clip and a timeline of its own; one without is a plain
        // container, filled by this same builder so that its pieces keep following the outer
        // timeline.
        if (group.frameCount)
            return buildClip(group, symbols);
        auto container = std::make_unique<display::Container>();
        fill(*container, group);
        return container;
    }

    static std::unique_ptr<MovieClip> buildClip(const Group& group, const Composition::SymbolSource& symbols) {
        // Only the outermost group can come here without a frame count, and then it is a still
        // clip of one frame.
        auto clip = std::make_unique<MovieClip>(group.frameCount.value_or(1), display::Stage::FRAME_RATE);
        Builder{symbols, *clip}.fill(*clip, group);
        return clip;
    }

    void fill(display::Container& container, const Group& group) const {
        if (group.window)
            container.setScrollRect(display::Rect{0, 0, group.window->x, group.window->y});
        for (const Piece& piece : group.pieces) {
            DisplayObject& object = container.addChild(std::visit(*this, piece.content));
            object.setName(piece.name);
            for (const Track& track : piece.tracks)
                animate(object, track);
        }
    }

    void animate(DisplayObject& object, const Track& track) const {
        // Set at once, so that the object looks right before its timeline shows another frame.
        track.set(object, track.valueAt(0));
        // The listener holds a copy of the track, so the clip goes on moving after the Composition
        // is gone.
        if (track.keys.size() > 1)
            object.listen(timeline.frameShown,
                          [&object, track](int frame) { track.set(object, track.valueAt(frame)); });
    }
};

} // namespace

double Composition::Track::valueAt(double frame) const {
    // Finds the first key after the frame. With keys 0 at frame 0 and 100 at frame 10, linear,
    // frame 4 lies 0.4 of the way along and gives 40. Of two keys on one frame, the later one
    // counts from that frame on.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    // Before the first key its value already holds. This needs at least one key, which readKeys
    // ensures.
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || !next->ease)
        return last.value;
    // The next key lies strictly after the frame and the last one at or before it, so the divisor
    // is above zero.
    return std::lerp(last.value, next->value,
                     display::eased(*next->ease, (frame - last.frame) / (next->frame - last.frame)));
}

// The whole tree is read here, so a faulty description fails now and not in build.
Composition::Composition(const JsonReader& description) : _root(readGroup(description)) {}

std::unique_ptr<MovieClip> Composition::build(const SymbolSource& symbols) const {
    return Builder::buildClip(_root, symbols);
}

} // namespace media
