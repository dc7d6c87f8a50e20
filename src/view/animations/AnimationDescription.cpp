/*
 * Converts atlas descriptions between JSON, the AMF3 cache form and the structs. Both readers go
 * through the same templates, `readAtlas`, `readAnimation` and `readDirection`, so a cached tree
 * must meet the same rules as the JSON. `CachedNode` makes this possible by offering the
 * operations that the templates call. The encoder builds the tree that those templates expect, so
 * a key changed on one side must change on the other.
 */
#include "view/animations/AnimationDescription.h"

#include "base/Amf3.h"
#include "base/Error.h"
#include "base/Math.h"
#include "data/JsonReader.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace view {
namespace {

constexpr int LAST_DEGREE = 359;

// Pairs each key with its field. Reading and writing both loop over this table, so a field added
// here is handled in both directions.
constexpr std::pair<std::string_view, int FrameDescription::*> FRAME_KEYS[] = {
    {"x", &FrameDescription::x},           {"y", &FrameDescription::y},           {"width", &FrameDescription::width},
    {"height", &FrameDescription::height}, {"pivotX", &FrameDescription::pivotX}, {"pivotY", &FrameDescription::pivotY},
};

/// Gives the cached tree the reading operations of the JSON, so that one function reads both.
class CachedNode {
public:
    // Keeps a pointer into the tree and owns nothing, so the root value must outlive the nodes
    // made from it.
    explicit CachedNode(const base::Value& value) : _value(&value) {}

    [[nodiscard]] CachedNode operator[](std::string_view key) const { return CachedNode((*_value)[key]); }
    [[nodiscard]] double number() const { return _value->number(); }
    [[nodiscard]] int integer() const { return base::toInt(number()); }
    // The message names neither file nor key. That is enough here, since `decodeAtlasDescription`
    // turns the error into an empty result.
    [[noreturn]] static void expected(std::string_view what) { throw base::Error("expected {}", what); }

    [[nodiscard]] std::vector<CachedNode> items() const {
        const auto& values = _value->as<base::Array>();
        return {values.begin(), values.end()};
    }

    [[nodiscard]] std::vector<std::pair<std::string, CachedNode>> members() const {
        std::vector<std::pair<std::string, CachedNode>> members;
        for (const base::Member& member : _value->as<base::Object>().members)
            members.emplace_back(member.name, member.value);
        return members;
    }

private:
    const base::Value* _value;
};

template <typename Node>
DirectionDescription readDirection(const Node& node, int previousDegrees) {
    DirectionDescription direction{node["rotation"].integer(), {}};
    // The first direction is compared with -1, so 0 is allowed. Rotations 0, 90, 90 fail at the
    // third, because equal degrees are refused as well.
    if (direction.rotationDegrees <= previousDegrees || direction.rotationDegrees > LAST_DEGREE)
        node["rotation"].expected("a direction from 0 to 359, above the one before it");
    for (const Node& item : node["frames"].items()) {
        FrameDescription& frame = direction.frames.emplace_back();
        for (const auto& [key, field] : FRAME_KEYS)
            frame.*field = item[key].integer();
    }
    // `AnimationInfo::frames` promises a span that is never empty, and callers take its first
    // element unchecked.
    if (direction.frames.empty())
        node["frames"].expected("at least one frame");
    return direction;
}

template <typename Node>
AnimationDescription readAnimation(std::string name, const Node& node) {
    AnimationDescription animation{std::move(name), node["fps"].integer(), node["scale"].number(), {}};
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    // `GameImage` divides by the scale.
    if (!(animation.scale > 0))
        node["scale"].expected("a positive number");
    for (const Node& state : node["states"].items()) {
        const int previous = animation.directions.empty() ? -1 : animation.directions.back().rotationDegrees;
        animation.directions.push_back(readDirection(state, previous));
    }
    // `AnimationInfo` maps each degree to some direction, so it needs at least one to point at.
    if (animation.directions.empty())
        node["states"].expected("at least one direction");
    return animation;
}

template <typename Node>
AtlasDescription readAtlas(const Node& root) {
    AtlasDescription atlas;
    for (const auto& [name, node] : root.members())
        atlas.push_back(readAnimation(name, node));
    return atlas;
}

// The two overloads mirror `readDirection` and `readAnimation`: "rotation" and "frames" for a
// direction, "fps", "scale" and "states" for an animation.
base::Value toValue(const DirectionDescription& direction) {
    base::Array frames;
    for (const FrameDescription& frame : direction.frames) {
        base::Object object;
        for (const auto& [key, field] : FRAME_KEYS)
            object.set(key, frame.*field);
        frames.emplace_back(std::move(object));
    }
    base::Object state;
    state.set("rotation", direction.rotationDegrees);
    state.set("frames", std::move(frames));
    return state;
}

// The name is not part of this object. `encodeAtlasDescription` stores it as the key in the root,
// where `members` finds it again.
base::Value toValue(const AnimationDescription& animation) {
    base::Array states;
    for (const DirectionDescription& direction : animation.directions)
        states.push_back(toValue(direction));
    base::Object object;
    object.set("fps", animation.fps);
    object.set("scale", animation.scale);
    object.set("states", std::move(states));
    return object;
}

} // namespace

AtlasDescription parseAtlasDescription(std::string_view json, const std::string& fileName) {
    return readAtlas(data::JsonReader::parse(json, fileName));
}

base::Bytes encodeAtlasDescription(const AtlasDescription& atlas) {
    base::Object root;
    for (const AnimationDescription& animation : atlas)
        root.set(animation.name, toValue(animation));
    return base::amf3::encode(std::move(root));
}

// Bytes that are not AMF3 and trees that break a rule end the same way, with an empty result, upon
// which `loadAtlasDescription` parses the JSON instead.
std::optional<AtlasDescription> decodeAtlasDescription(base::ByteView bytes) {
    try {
        // `root` has to live until `readAtlas` returns, because the nodes point into it. The
        // result holds copies.
        const base::Value root = base::amf3::decode(bytes);
        return readAtlas(CachedNode(root));
    } catch (const base::Error&) {
        return std::nullopt;
    }
}

} // namespace view
