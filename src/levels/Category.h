#pragma once

namespace levels {

/// The two lists of levels: the story and the survival challenges.
enum class Category { Levels, Challenge };

} // namespace levels
