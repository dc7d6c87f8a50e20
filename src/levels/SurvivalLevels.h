#pragma once

#include "levels/Level.h"

/// The survival levels take their map from the level file but generate their waves: an hour of them, at a rate that
/// keeps rising. Their constructors throw data::DataError when the file lacks a lane that the waves use.
namespace levels {

/// Infantry and vehicles down one broad road.
class LevelViper final : public Level {
public:
    static constexpr std::string_view MODE = "Viper";

    LevelViper(LevelDescription description, LevelPaths paths, const data::Tables& tables);
};

/// A dense stream of infantry from four sides, against locations that all start with a unit.
class LevelMagnet final : public Level {
public:
    static constexpr std::string_view MODE = "Magnet";

    LevelMagnet(LevelDescription description, LevelPaths paths, const data::Tables& tables);

    void preset(world::World& world, Orders& orders) const override;
};

} // namespace levels
