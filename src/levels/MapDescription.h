#pragma once

#include <optional>
#include <string>
#include <vector>

namespace data {
class JsonReader;
}

namespace levels {

struct GroundLayer {
    std::string name;
    int scaleDivider = 1; ///< how often the texture repeats over the map's height; at least 1
};

struct RoadCell {
    int x = 0;
    int y = 0;

    auto operator<=>(const RoadCell&) const = default;
};

/// The drawn roads: cells of a grid that is turned about the map's origin.
struct RoadNetwork {
    double rotation = 0; ///< degrees, clockwise on screen
    double offsetX = 0;
    double offsetY = 0;
    double stepX = 0;
    double stepY = 0;
    std::string name = "road"; ///< the prefix of the pieces' textures
    std::vector<RoadCell> elements;
};

struct MapPicture {
    std::string name;
    double x = 0;
    double y = 0;
};

struct Decoration : MapPicture {
    bool onGround = false; ///< "layer" 0; all others stand above the ground units
};

/// What a level file says about the still picture of its map, in map pixels and in the order of the file.
struct MapDescription {
    int width = 0;
    int height = 0;
    std::vector<GroundLayer> ground;
    std::optional<RoadNetwork> roads;
    std::vector<MapPicture> buildings;
    std::vector<Decoration> decorations;
};

[[nodiscard]] MapDescription readMap(const data::JsonReader& level);

} // namespace levels
