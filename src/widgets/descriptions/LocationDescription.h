#pragma once

#include "data/tables/LocationInfo.h"
#include "widgets/descriptions/UnitDescription.h"

#include <optional>
#include <vector>

namespace widgets {

struct DescriptionRow {
    /// A text key.
    std::string_view title;
    std::string value;
};

struct Description {
    std::string unitname;
    std::vector<DescriptionRow> rows;
    /// About the weapon.
    std::string description;
};

/// Describes the unit that a deploy-location item places, with the skills of the item's line applied.
class LocationDescription : public UnitDescription {
public:
    /// Throws `base::Error` for an unknown item code.
    explicit LocationDescription(int locationCode);

    /// "I" to "IV".
    [[nodiscard]] std::string_view upgradeLevel() const;
    [[nodiscard]] std::string getSpawntime() const;
    /// What tooltips and cards show. Nothing for a recon unit, which has a table of its own.
    [[nodiscard]] std::optional<Description> describe() const;

private:
    explicit LocationDescription(const data::LocationInfo& location);

    const data::LocationInfo& _location;
};

} // namespace widgets
