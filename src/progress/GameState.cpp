/*
 * Connects battles and menus to the save slot in use. Each battle event updates the level's
 * statistics, the achievement counters or both, and some events also flush the save. A test run
 * keeps its statistics but books no achievements. A level begins with setDefault and ends with the
 * GameOver event, which books a story win and flushes the counters gathered on the way. Slot data
 * is reached through slot(), so a slot has to be chosen with useSlot first.
 */
#include "progress/GameState.h"

#include "base/Math.h"
#include "data/GlobalVars.h"
#include "data/Resources.h"
#include "progress/Save.h"

#include <algorithm>

namespace progress {

GameState::GameState(Save& save, const data::Tables& tables) : _save(save), _tables(tables) {
    // Runs for each tier won and fills the list of the level being played, except while a recon
    // detection is being booked.
    _achieved = _achievements.achieved.connect([this](int code) {
        if (_listsAchievements)
            _statistics.achievements.push_back(code);
    });
}

SlotData& GameState::slot() const {
    return _save.getslotInfo(_usedsaveSlot);
}

void GameState::useSlot(int slot) {
    // The record is fetched before the slot number changes, so if the lookup throws, the former
    // slot stays in use.
    _achievements.loadFromData(slot == NO_SLOT ? nullptr : &_save.getslotInfo(slot).achievements);
    _usedsaveSlot = slot;
    // These pages belong to the visit with the former slot and would otherwise hide the new slot's
    // stored ones.
    _screenStates.clear();
}

const SlotData& GameState::getSlotInfo(int slot) const {
    return _save.getslotInfo(slot);
}

void GameState::SlotClear(int slot) {
    _save.reset(slot);
}

MapRecord GameState::getMapStory(int index) const {
    const auto& maps = slot().maps;
    return index >= 0 && index < std::ssize(maps) ? maps[static_cast<std::size_t>(index)] : MapRecord();
}

int GameState::lastDifficulty() const {
    // Indexes count from 0 while the difficulty constants are one higher, hence the - 1 here and
    // in the clamp of the setter.
    return readyToMapSelect() ? slot().playdifficulty : data::DIFFICULTY_NORMAL - 1;
}

void GameState::setLastDifficulty(int index) {
    slot().playdifficulty = std::clamp(index, 0, data::DIFFICULTY_HARD - 1);
}

void GameState::setDefault(const initialGamestate& request) {
    // Assigning a whole new object also resets the fields that are not named here, such as kills,
    // stars, LevelCode and the list of achievements. What has to survive a launch must be set
    // after this call.
    _statistics = {
        .testlevel = request.testlevel,
        .currentMap = request.levelnumber,
        .difficulty = request.difficulty,
        .isaddon = request.type == initialGamestate::Type::Challenge,
        .mode = request.mode,
        .totaltime = request.testlevel ? 0 : base::toInt(_achievements.getValue(AchievementGroup::TotalTime)),
    };
}

std::string GameState::difficultyToString() const {
    return difficultyToString(data::GlobalVars::getInstance().locale);
}

std::string GameState::difficultyToString(data::Locale locale) const {
    switch (_statistics.difficulty) {
    case data::DIFFICULTY_EASY: return data::Resources::getText("EASY", locale);
    case data::DIFFICULTY_NORMAL: return data::Resources::getText("NORMAL", locale);
    case data::DIFFICULTY_HARD: return data::Resources::getText("HARD", locale);
    default: return "Unknown";
    }
}

void GameState::RegisterEvent(event::ForceWave) {
    bookAndFlush(AchievementGroup::ForceWave);
}

void GameState::RegisterEvent(event::Build) {
    bookAndFlush(AchievementGroup::Build);
}

void GameState::RegisterEvent(event::Sale) {
    bookAndFlush(AchievementGroup::Sale);
}

void GameState::RegisterEvent(event::Strike) {
    ++_statistics.airStrikes;
    bookAndFlush(AchievementGroup::Strike);
}

void GameState::RegisterEvent(event::DefenderDead) {
    ++_statistics.deaths;
}

void GameState::RegisterEvent(event::Detection) {
    // Down only for this one booking, so that achievements won by other events are still listed.
    _listsAchievements = false;
    book(AchievementGroup::Recon);
    _listsAchievements = true;
}

void GameState::RegisterEvent(event::PlaySecond) {
    // Both times advance together with the TotalTime counter, from which setDefault took the
    // starting value of totaltime. Nothing is flushed here; a later flush takes the seconds along.
    ++_statistics.timeplay;
    ++_statistics.totaltime;
    book(AchievementGroup::TotalTime);
}

void GameState::RegisterEvent(event::Heal heal) {
    book(AchievementGroup::Heal, heal.health);
}

void GameState::RegisterEvent(event::Money money) {
    _statistics.money += money.amount;
    book(AchievementGroup::Money, money.amount);
}

void GameState::RegisterEvent(event::NewUnit unit) {
    if (slot().spawnedunits.emplace(unit.code).second)
        _save.apply();
}

void GameState::RegisterEvent(const Kills& kills) {
    // The statistics count in a test run too; only the achievements are left out.
    _statistics.infantrykills += kills.infantrykills;
    _statistics.vehiclekills += kills.vehiclekills;
    _statistics.tankkills += kills.tankkills;
    if (!isDebugrun())
        _achievements.kill(kills);
}

void GameState::RegisterEvent(const event::GameOver& end) {
    _statistics.stars = end.stars;
    _statistics.elapsed = end.elapsed;
    _statistics.guard = end.guard;
    _statistics.defaultguard = end.defaultguard;
    // The statistics above are set even for a test run, so its result can still be read.
    if (isDebugrun())
        return;
    if (end.stars > 0 && !_statistics.isaddon)
        bookStoryWin();
    // A defeat and a survival run flush as well, since kills, money, healing and play time were so
    // far only counted in memory.
    _save.apply();
}

void GameState::book(AchievementGroup group, double amount) {
    if (!isDebugrun())
        _achievements.Register(group, amount);
}

void GameState::bookAndFlush(AchievementGroup group) {
    book(group);
    if (!isDebugrun())
        _save.apply();
}

void GameState::bookStoryWin() {
    SlotData& data = slot();
    const auto level = static_cast<std::size_t>(_statistics.currentMap);
    // Throws for a level outside the slot's maps, before anything has been changed.
    MapRecord& map = data.maps.at(level);
    // Has to be read before addWin, or the gain below would come out as 0.
    const int bestBefore = map.best();
    map.addWin(_statistics.stars, _statistics.difficulty);
    data.difficulty[level] = std::max(data.difficulty[level], _statistics.difficulty);

    // Only the improvement counts: a best that rises from 1 to 3 adds 2 stars, and a replay that
    // does not raise it adds none.
    _statistics.addedStars = map.best() - bestBefore;
    data.stars += _statistics.addedStars;
    data.totalstars += _statistics.addedStars;
    book(AchievementGroup::Stars, _statistics.addedStars);
    // Has to follow the update of this level's difficulty above, which may be what completes the
    // set.
    _achievements.RegisterFinish(data.AllLevelsFinishedUpTo());
}

void GameState::setSpawned(const UnitCodes& codes) {
    slot().spawnedunits.insert(codes.begin(), codes.end());
    _save.apply();
}

int GameState::getChallenge(std::string_view mode) const {
    const auto record = slot().challenges.find(mode);
    return record == slot().challenges.end() ? 0 : record->second;
}

// Needs the elapsed time that GameOver sets, and has to be called before UpdateRecord replaces the
// record compared with here. With no record yet, a time above 0 is a new one.
AddonTimeInfo GameState::getAddonTimeInfo() const {
    const int record = getChallenge(getMode());
    return {_statistics.elapsed, record, _statistics.elapsed > record, getLastPlayedMap()};
}

void GameState::UpdateRecord(int seconds) {
    if (getMode().empty())
        return;
    // Overwrites without comparing, so the caller decides whether the time is a record.
    slot().challenges[getMode()] = seconds;
    _save.apply();
}

data::BoughtSkills GameState::boughtSkills() const {
    return readyToMapSelect() ? getTree().values(_tables) : data::BoughtSkills();
}

void GameState::applySkills(const SkillTree& tree, int stars) {
    slot().skillTree = tree;
    // The caller has already taken off the price; totalstars is not touched by spending.
    slot().stars = stars;
    _save.apply();
}

int GameState::getScreenState(std::string_view screen) const {
    if (const auto visit = _screenStates.find(screen); visit != _screenStates.end())
        return visit->second;
    const auto stored = slot().screens.find(screen);
    return stored == slot().screens.end() ? -1 : stored->second;
}

// Writes only to the slot, so a page set for this visit still takes precedence in getScreenState.
void GameState::storeScreenState(const std::string& screen, int page) {
    slot().screens[screen] = page;
    _save.apply();
}

} // namespace progress
