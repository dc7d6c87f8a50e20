#pragma once

#include "base/Service.h"
#include "data/GlobalConstants.h"
#include "levels/Category.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data {
class AssetManager;
class JsonReader;
class Tables;
} // namespace data

namespace levels {

class Level;
enum class Setting;

/// A picture of a level's map: its asset key, and its scale in stage points for each pixel.
struct Preview {
    std::string key;
    double scale = 1;
};

/// The catalogue of playable levels. It reads both lists and the levels' texts once, and in full each level that a
/// stored list adds to the package's; a level itself is read anew for each battle. Level numbers count from 0.
class LevelManager : public base::Service<LevelManager> {
public:
    enum class PathCache { On, Off };

    struct Entry {
        std::string id;
        std::string challenge; ///< the mode of a survival level
        std::map<data::Locale, std::string> names;
        std::map<data::Locale, std::string> descriptions;
    };

    /// The list of levels in each folder.
    static constexpr const char* LIST_FILE = "leveldescriptor.json";

    /// Throws base::Error for a missing or malformed list or level file. A stored one that fails gives way to the
    /// package's.
    LevelManager(const data::AssetManager& assets, const data::Tables& tables, PathCache pathCache = PathCache::On);

    [[nodiscard]] int levelsCount() const { return static_cast<int>(getLevelPool(Category::Levels).size()); }
    [[nodiscard]] int additionalCount() const { return static_cast<int>(getLevelPool(Category::Challenge).size()); }
    [[nodiscard]] const std::vector<Entry>& getLevelPool(Category category) const;
    [[nodiscard]] static std::string resolvePath(Category category = Category::Levels);
    /// The entries of a list, without their texts. Throws base::Error for a list that cannot be played.
    [[nodiscard]] static std::vector<Entry> readEntries(const data::JsonReader& list, Category category);
    /// Progress is kept by a level's place in its list, so another copy of a list keeps the package's levels at their
    /// places, and may only add levels after them, none of them twice. Throws base::Error, naming the list, when it
    /// does not.
    static void requireProgressKept(const std::vector<Entry>& entries, const std::vector<Entry>& packaged,
                                    std::string_view key);
    [[nodiscard]] std::optional<int> getNumByID(std::string_view id, Category category = Category::Levels) const;

    /// In the current locale; empty for a number that the list lacks.
    [[nodiscard]] std::string getMissionName(int number, Category category = Category::Levels) const;
    [[nodiscard]] std::string getMissionDesc(int number, Category category = Category::Levels) const;
    /// The mode under which a survival level's record is kept.
    [[nodiscard]] std::string getMode(int challengeNumber) const;

    /// A hint for loading ahead. None for a level that cannot be read: `getLevel` reports that.
    [[nodiscard]] std::optional<Setting> peekSetting(int number, Category category = Category::Levels) const;

    /// For the current resolution; none for a number that the list lacks.
    [[nodiscard]] std::optional<Preview> getPreview(int number, Category category = Category::Levels) const;
    [[nodiscard]] std::optional<Preview> getPreviewLarge(int number, Category category = Category::Levels) const;

    /// Throws base::Error, naming file and key, for a level that cannot be played.
    [[nodiscard]] std::unique_ptr<Level> getLevel(int number, Category category = Category::Levels) const;

private:
    [[nodiscard]] std::vector<Entry> readList(Category category) const;
    [[nodiscard]] data::JsonReader readJson(const std::string& key) const;
    [[nodiscard]] const Entry* findEntry(int number, Category category) const;
    [[nodiscard]] std::optional<Preview> previewOf(int number, Category category, std::string_view standardFile,
                                                   std::string_view highFile) const;

    const data::AssetManager& _assets;
    const data::Tables& _tables;
    PathCache _pathCache;
    std::vector<Entry> _story;
    std::vector<Entry> _challenges;
};

} // namespace levels
