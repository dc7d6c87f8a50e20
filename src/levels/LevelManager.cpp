/*
 * Builds the catalogue of story and survival levels on construction, then answers questions by a
 * level's number in its list. For each list, the package's copy fixes which levels come first and
 * in what order; the copy in use is checked against it, and each level's texts are taken from its
 * data.json. Levels themselves are not held: getLevel reads the file again, obtains the paths and
 * picks the class to build. Texts are held for all available locales, while the current locale and
 * resolution are looked up at each call.
 */
#include "levels/LevelManager.h"

#include "base/Error.h"
#include "base/Files.h"
#include "data/AssetManager.h"
#include "data/GlobalVars.h"
#include "data/JsonReader.h"
#include "data/Resources.h"
#include "levels/Level0.h"
#include "levels/LevelDescription.h"
#include "levels/SettingReader.h"
#include "levels/SurvivalLevels.h"

#include <algorithm>
#include <set>

namespace levels {

namespace {

using Texts = std::map<data::Locale, std::string>;
using SurvivalMaker = std::unique_ptr<Level> (*)(LevelDescription, LevelPaths, const data::Tables&);

// Gives the survival classes one common signature, so that their makers fit into one table of
// function pointers.
template <typename Survival>
std::unique_ptr<Level> make(LevelDescription description, LevelPaths paths, const data::Tables& tables) {
    return std::make_unique<Survival>(std::move(description), std::move(paths), tables);
}

// Serves both as the list of words that "challenge" may hold and as the way from such a word to
// its class. A new survival mode needs a row here, or readChallenge refuses it.
constexpr data::Word<SurvivalMaker> CHALLENGES[] = {{LevelViper::MODE, make<LevelViper>},
                                                    {LevelMagnet::MODE, make<LevelMagnet>}};

/// An id becomes a folder of the package and of private storage.
std::string readId(const data::JsonReader& value) {
    // An id of "." would stand for the list's own folder, and one with a slash for a folder
    // further down.
    std::string id = value.text();
    if (id.empty() || id == "." || id.find_first_of("/\\") != std::string::npos || !base::isContainedPath(id))
        value.expected("the name of a folder beside the list");
    return id;
}

// The choice is made only for its check, and the maker it finds is dropped. The entry keeps the
// word, which getMode returns and getLevel looks up again.
std::string readChallenge(const data::JsonReader& value) {
    static_cast<void>(value.choice(CHALLENGES));
    return value.text();
}

/// All that the list needs of a level's file, which is mostly its waves and paths.
constexpr std::array<std::string_view, 1> TEXT_MEMBERS = {"texts"};

// A locale without this text is left out of the map, and that absence is what makes localised turn
// to the fallback.
Texts readTexts(const data::JsonReader& level, std::string_view key) {
    Texts texts;
    if (const auto all = level.find("texts"))
        for (const data::Locale locale : data::AVAILABLE_LOCALES)
            if (const auto own = all->find(data::localeCode(locale)); own && own->flagOr(key, false))
                texts[locale] = (*own)[key].text();
    return texts;
}

std::string localised(const Texts& texts, std::string_view fallbackKey) {
    const auto text = texts.find(data::GlobalVars::getInstance().locale);
    return text == texts.end() ? data::Resources::getText(fallbackKey) : text->second;
}

} // namespace

// readList already uses the assets and the tables, so those members must stay declared ahead of
// the two lists. Both are held by reference and must outlive the manager.
LevelManager::LevelManager(const data::AssetManager& assets, const data::Tables& tables, PathCache pathCache)
    : _assets(assets), _tables(tables), _pathCache(pathCache), _story(readList(Category::Levels)),
      _challenges(readList(Category::Challenge)) {}

// Parsing happens inside the callback, so that a stored copy that is not valid JSON fails there
// and gives way to the package's.
data::JsonReader LevelManager::readJson(const std::string& key) const {
    return _assets.read(key,
                        [&key](base::ByteView bytes) { return data::JsonReader::parse(base::asText(bytes), key); });
}

// The "challenge" of a story entry is not looked at, and its mode stays empty.
std::vector<LevelManager::Entry> LevelManager::readEntries(const data::JsonReader& list, Category category) {
    std::vector<Entry> entries;
    for (const data::JsonReader& item : list["levels"].items()) {
        Entry& entry = entries.emplace_back(Entry{.id = readId(item["id"])});
        if (category == Category::Challenge)
            entry.challenge = readChallenge(item["challenge"]);
    }
    return entries;
}

// With a, b, c in the package, the list a, b, c, d passes. The list a, b is too short, a, c, b
// fails at place 1, and a, b, c, a names a level twice. The size is checked first because the loop
// after it indexes entries by the package's places.
void LevelManager::requireProgressKept(const std::vector<Entry>& entries, const std::vector<Entry>& packaged,
                                       std::string_view key) {
    if (entries.size() < packaged.size())
        throw base::Error("{}: the game is made for {} levels, and the list holds {}", key, packaged.size(),
                          entries.size());
    for (std::size_t place = 0; place < packaged.size(); ++place)
        if (entries[place].id != packaged[place].id)
            throw base::Error("{}: levels[{}] is \"{}\", where the progress of \"{}\" is kept", key, place,
                              entries[place].id, packaged[place].id);
    std::set<std::string_view> named;
    for (const Entry& entry : entries)
        if (!named.insert(entry.id).second)
            throw base::Error("{}: the level \"{}\" is named twice", key, entry.id);
}

std::vector<LevelManager::Entry> LevelManager::readList(Category category) const {
    const std::string folder = resolvePath(category);
    const std::string key = folder + LIST_FILE;
    // Read straight from the package, since _assets.read may hand over a stored copy and the
    // comparison needs the package's own. If the package has no such list, packaged is empty and
    // each listed level counts as added.
    const auto packagedList = base::readFile(_assets.packagePath(key));
    const std::vector<Entry> packaged =
        packagedList ? readEntries(data::JsonReader::parse(base::asText(*packagedList), key), category)
                     : std::vector<Entry>{};
    // A stored list that names a level which cannot be read, or that would move progress, gives way to the package's.
    return _assets.read(key, [&](base::ByteView bytes) {
        // The levels' files are read inside this callback as well, so one that fails for good
        // rejects the whole copy of the list, not just its own entry.
        std::vector<Entry> entries = readEntries(data::JsonReader::parse(base::asText(bytes), key), category);
        requireProgressKept(entries, packaged, key);
        for (std::size_t place = 0; place < entries.size(); ++place) {
            Entry& entry = entries[place];
            const std::string levelKey = folder + entry.id + "/data.json";
            // A level that the package lacks has no copy to be played in its place, so the map offers it only if it
            // reads as a level. The package's levels are read in full when played, where a stored copy that fails
            // gives way to the package's.
            const bool added = place >= packaged.size();
            const data::JsonReader level = _assets.read(levelKey, [&](base::ByteView level) {
                if (!added)
                    return data::JsonReader::parse(base::asText(level), levelKey, TEXT_MEMBERS);
                data::JsonReader whole = data::JsonReader::parse(base::asText(level), levelKey);
                // Run only for the errors it throws; getLevel builds the description anew when the
                // level is played.
                static_cast<void>(readLevel(whole, _tables));
                return whole;
            });
            entry.names = readTexts(level, "name");
            entry.descriptions = readTexts(level, "desc");
        }
        return entries;
    });
}

const std::vector<LevelManager::Entry>& LevelManager::getLevelPool(Category category) const {
    return category == Category::Challenge ? _challenges : _story;
}

// The result ends in a slash, and callers append a file name or an id directly to it.
std::string LevelManager::resolvePath(Category category) {
    return category == Category::Challenge ? "assets/levels-addon/" : "assets/levels/";
}

// Null for a negative number or one past the end: a list of 10 has the numbers 0 to 9. The public
// methods that take a number rely on this for their range check.
const LevelManager::Entry* LevelManager::findEntry(int number, Category category) const {
    const auto& pool = getLevelPool(category);
    return number >= 0 && number < std::ssize(pool) ? &pool[number] : nullptr;
}

std::optional<int> LevelManager::getNumByID(std::string_view id, Category category) const {
    const auto& pool = getLevelPool(category);
    const auto entry = std::ranges::find(pool, id, &Entry::id);
    return entry == pool.end() ? std::nullopt : std::optional(static_cast<int>(entry - pool.begin()));
}

// Two cases differ here: an unknown number gives an empty string, while a level without a text in
// the current locale gives the fallback text.
std::string LevelManager::getMissionName(int number, Category category) const {
    const Entry* const entry = findEntry(number, category);
    return entry ? localised(entry->names, "NAMELESS") : "";
}

std::string LevelManager::getMissionDesc(int number, Category category) const {
    const Entry* const entry = findEntry(number, category);
    return entry ? localised(entry->descriptions, "DESCLESS") : "";
}

std::string LevelManager::getMode(int challengeNumber) const {
    const Entry* const entry = findEntry(challengeNumber, Category::Challenge);
    return entry ? entry->challenge : "";
}

// Checks no more than the JSON and the setting, so it can answer for a level that getLevel then
// refuses.
std::optional<Setting> LevelManager::peekSetting(int number, Category category) const {
    const Entry* const entry = findEntry(number, category);
    if (!entry)
        return std::nullopt;
    try {
        return readSetting(readJson(resolvePath(category) + entry->id + "/data.json"));
    } catch (const base::Error&) {
        return std::nullopt;
    }
}

std::optional<Preview> LevelManager::getPreview(int number, Category category) const {
    return previewOf(number, category, "preview.jpg", "preview2.jpg");
}

std::optional<Preview> LevelManager::getPreviewLarge(int number, Category category) const {
    return previewOf(number, category, "preview2.jpg", "preview4.jpg");
}

// Both public previews come through here and differ only in their pair of files: preview2.jpg is
// the small picture in high resolution and the large one in standard. The key is put together
// without checking that the picture exists.
std::optional<Preview> LevelManager::previewOf(int number, Category category, std::string_view standardFile,
                                               std::string_view highFile) const {
    const Entry* const entry = findEntry(number, category);
    if (!entry)
        return std::nullopt;
    const bool high = data::GlobalVars::getInstance().resolution == data::Resolution::High;
    return Preview{fmt::format("{}{}/{}", resolvePath(category), entry->id, high ? highFile : standardFile),
                   high ? data::SCALE_HD : data::SCALE_SD};
}

std::unique_ptr<Level> LevelManager::getLevel(int number, Category category) const {
    const Entry* const entry = findEntry(number, category);
    if (!entry)
        throw base::Error("{}{}: levels: there is no level {}", resolvePath(category), LIST_FILE, number);
    const std::string folder = resolvePath(category) + entry->id;
    const std::string key = folder + "/data.json";
    // readLevel runs inside the callback, so a stored file that parses but breaks a level rule
    // also gives way to the package's.
    LevelDescription description = _assets.read(key, [&](base::ByteView bytes) {
        return readLevel(data::JsonReader::parse(base::asText(bytes), key), _tables);
    });
    // Must come before the description is moved into the level below. With the cache off, nothing
    // is loaded or stored.
    LevelPaths paths = _pathCache == PathCache::On ? LevelPaths::loadOrBake(description, _assets, folder)
                                                   : LevelPaths::bake(description);

    std::unique_ptr<Level> level;
    if (category == Category::Challenge) {
        // The search cannot miss, because readChallenge let only words of this table into the
        // list.
        const auto* const kind = std::ranges::find(CHALLENGES, entry->challenge, &data::Word<SurvivalMaker>::first);
        level = kind->second(std::move(description), std::move(paths), _tables);
    } else if (number == 0) {
        // Only the first story level gets the tutorial's rules; number 0 of the survival list is
        // handled in the branch above.
        level = std::make_unique<Level0>(std::move(description), std::move(paths));
    } else {
        level = std::make_unique<Level>(std::move(description), std::move(paths));
    }
    level->LEVELCODE = entry->id;
    return level;
}

} // namespace levels
