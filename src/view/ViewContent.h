#pragma once

#include <set>
#include <string>

namespace data {
class Tables;
}

namespace view {

/// Everything that the battlefield may ask for by name, apart from the pictures of the maps. The content checks hold
/// the package against it.
struct ViewContent {
    /// Of the two animation atlases.
    std::set<std::string> animations;
    /// Of the battlefield atlas.
    std::set<std::string> regions;
    std::set<std::string> sounds;
    std::set<std::string> radioLines;
};

/// Throws `base::Error` when a row names an explosion, a particle class or a layer that does not exist.
[[nodiscard]] ViewContent collectContent(const data::Tables& tables);

} // namespace view
