#pragma once

#include "base/Service.h"
#include "progress/Achievements.h"
#include "progress/BattleEvents.h"
#include "progress/InitialGamestate.h"
#include "progress/LevelStatistics.h"
#include "progress/SlotData.h"

namespace progress {

class Save;

/// The player's progress during a run: which slot is in use, the statistics of the level being played, and the
/// rules by which a battle's events change both. What reads or changes the slot in use throws while there is none.
class GameState : public base::Service<GameState> {
public:
    static constexpr int NO_SLOT = -1;

    GameState(Save& save, const data::Tables& tables);

    // Slots
    void useSlot(int slot);
    [[nodiscard]] bool readyToMapSelect() const { return _usedsaveSlot != NO_SLOT; }
    [[nodiscard]] const SlotData& getInfo() const { return slot(); }
    [[nodiscard]] const SlotData& getSlotInfo(int slot) const;
    void SlotClear(int slot);
    /// The slot is no longer a new game.
    void store() { slot().newgame = false; }

    // Story progress
    [[nodiscard]] int getStars() const { return slot().stars; }
    [[nodiscard]] int gettotalStars() const { return slot().totalstars; }
    /// By index from 0; an empty record where there is no such level.
    [[nodiscard]] MapRecord getMapStory(int index) const;
    /// By level number from 1.
    [[nodiscard]] int getLevelStars(int number) const { return getMapStory(number - 1).best(); }
    [[nodiscard]] bool isMapAvaiableToPlay(int index) const { return index == 0 || getMapStory(index - 1).isWon(); }
    [[nodiscard]] int getNextUncompleteLevel() const { return slot().nextUncompleteLevel(); }
    [[nodiscard]] int AllLevelsFinishedUpTo() const { return slot().AllLevelsFinishedUpTo(); }
    /// The difficulty last chosen, from 0.
    [[nodiscard]] int lastDifficulty() const;
    void setLastDifficulty(int index);

    // The level being played
    /// Starts the statistics of a level afresh.
    void setDefault(const initialGamestate& request);
    [[nodiscard]] const LevelStatistics& getState() const { return _statistics; }
    [[nodiscard]] LevelStatistics& getState() { return _statistics; }
    [[nodiscard]] const std::string& getMode() const { return _statistics.mode; }
    [[nodiscard]] bool isDebugrun() const { return _statistics.testlevel; }
    /// From 1.
    [[nodiscard]] int getLastPlayedMap() const { return _statistics.currentMap + 1; }
    [[nodiscard]] std::string difficultyToString() const;
    [[nodiscard]] std::string difficultyToString(data::Locale locale) const;

    void RegisterEvent(event::ForceWave);
    void RegisterEvent(event::Build);
    void RegisterEvent(event::Sale);
    void RegisterEvent(event::Strike);
    void RegisterEvent(event::DefenderDead);
    void RegisterEvent(event::Detection);
    void RegisterEvent(event::PlaySecond);
    void RegisterEvent(event::Heal heal);
    void RegisterEvent(event::Money money);
    void RegisterEvent(event::NewUnit unit);
    void RegisterEvent(const Kills& kills);
    /// A survival run, won or lost, books no story progress; its summary stores the record.
    void RegisterEvent(const event::GameOver& end);

    /// Notes these enemies as met, and flushes.
    void setSpawned(const UnitCodes& codes);

    // Survival records, in seconds
    [[nodiscard]] int getChallenge(std::string_view mode) const;
    [[nodiscard]] AddonTimeInfo getAddonTimeInfo() const;
    /// Stores the record of the mode being played, if there is one, and flushes.
    void UpdateRecord(int seconds);

    // Global skills
    [[nodiscard]] const SkillTree& getTree() const { return slot().skillTree; }
    /// None while no slot is in use.
    [[nodiscard]] data::BoughtSkills boughtSkills() const;
    /// The value of a bought skill, else 0.
    [[nodiscard]] double getSkill(data::Skill skill, int net) const { return boughtSkills().value(skill, net); }
    /// Takes over the tree and the stars that are left, and flushes.
    void applySkills(const SkillTree& tree, int stars);

    // The pages of paged screens, by display name
    /// The page of this visit to the menus, else the stored one, else -1.
    [[nodiscard]] int getScreenState(std::string_view screen) const;
    void setScreenState(const std::string& screen, int page) { _screenStates[screen] = page; }
    void storeScreenState(const std::string& screen, int page);

private:
    [[nodiscard]] SlotData& slot() const;
    void book(AchievementGroup group, double amount = 1);
    void bookAndFlush(AchievementGroup group);
    void bookStoryWin();

    Save& _save;
    const data::Tables& _tables;
    Achievements _achievements;
    int _usedsaveSlot = NO_SLOT;
    LevelStatistics _statistics;
    /// What a recon detector wins is announced, but not listed at the end of the level.
    bool _listsAchievements = true;
    std::map<std::string, int, std::less<>> _screenStates;
    base::Connection _achieved;
};

} // namespace progress
