/*
 * Reads the still picture of a level's map from its JSON into plain structs. readMap goes through
 * ground, roads, buildings and decorations and keeps the order of the file, while the helpers
 * apply the defaults and pass the allowed ranges to the reader.
 */
#include "levels/MapDescription.h"

#include "data/JsonReader.h"

namespace levels {

namespace {

constexpr int MAP_WIDTH = 2276;
constexpr int MAP_HEIGHT = 1536;
constexpr int MAX_MAP_PIXELS = 8192;
constexpr int MAX_REPEATS = 64;
constexpr int MAX_CELL = 1000;

// Only an absent key falls back to the usual size; a given one has to lie between 1 and 8192.
int readSize(const data::JsonReader& level, std::string_view key, int usual) {
    const auto size = level.find(key);
    return size ? size->integerIn(1, MAX_MAP_PIXELS) : usual;
}

MapPicture readPicture(const data::JsonReader& entry) {
    return {entry["name"].text(), entry["x"].number(), entry["y"].number()};
}

RoadNetwork readRoadNetwork(const data::JsonReader& roads) {
    RoadNetwork network{.rotation = roads["rotation"].number(),
                        .offsetX = roads["offsetX"].number(),
                        .offsetY = roads["offsetY"].number(),
                        .stepX = roads["stepX"].number(),
                        .stepY = roads["stepY"].number()};
    // The fallback is the struct's own default, so "road" is spelled in one place.
    network.name = roads.textOr("name", network.name);
    for (const data::JsonReader& cell : roads.itemsOrNone("elements"))
        network.elements.push_back(
            {cell["x"].integerIn(-MAX_CELL, MAX_CELL), cell["y"].integerIn(-MAX_CELL, MAX_CELL)});
    return network;
}

} // namespace

MapDescription readMap(const data::JsonReader& level) {
    MapDescription map{.width = readSize(level, "width", MAP_WIDTH), .height = readSize(level, "height", MAP_HEIGHT)};
    for (const data::JsonReader& layer : level.itemsOrNone("ground"))
        map.ground.push_back({layer["name"].text(), layer["scaleDivider"].integerIn(1, MAX_REPEATS)});
    if (const auto roads = level.find("roads"))
        map.roads = readRoadNetwork(*roads);
    for (const data::JsonReader& building : level.itemsOrNone("buildings"))
        map.buildings.push_back(readPicture(building));
    // Null entries in the list are skipped. A decoration without a "layer" counts as layer 1 and
    // so stands above the ground units.
    for (const data::JsonReader& decoration : level.itemsOrNone("decorations"))
        if (!decoration.isNull())
            map.decorations.push_back({readPicture(decoration), decoration.numberOr("layer", 1) == 0});
    return map;
}

} // namespace levels
