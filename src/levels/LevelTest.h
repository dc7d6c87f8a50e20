#pragma once

#include "levels/Level.h"

namespace levels {

/// A level that is handed in as text, for trying it out. Its file may also give the "skills", the "difficulty" and
/// "upgrades" that are bought as money comes in. Its roads are never cached.
class LevelTest final : public Level {
public:
    /// Throws data::DataError.
    [[nodiscard]] static std::unique_ptr<LevelTest> parse(std::string_view json, std::string fileName,
                                                          const data::Tables& tables);

    LevelTest(const LevelDescription& description, const data::JsonReader& file, const data::Tables& tables);

    void adjust(world::BattleContext& context) const override;
    void preset(world::World& world, Orders& orders) const override;

private:
    struct Upgrade {
        int location;
        int item;
    };

    void readUpgrade(const data::JsonReader& entry, const data::Tables& tables);

    std::optional<data::BoughtSkills> _skills;
    std::optional<int> _difficulty;
    std::vector<Upgrade> _upgrades;
};

} // namespace levels
