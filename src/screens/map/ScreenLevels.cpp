/*
 * Builds the map as pages of tiles in one scroll layer, with the survival page after the story
 * pages, and opens the other screens from it. Tiles report clicks through `chosen`, and
 * `navigateToScreen` slides in the screen that belongs to them. A launch releases the previews;
 * `slideBack` restores them and ends in `returnScreen`. Results enter through `Update`, which
 * refreshes the played tile and the star counters, and after a win opens the next level or the
 * survival page.
 */
#include "screens/map/ScreenLevels.h"

#include "levels/LevelManager.h"
#include "progress/GameState.h"
#include "screens/achievements/ScreenAchievements.h"
#include "screens/briefing/ScreenLevelInfo.h"
#include "screens/framework/TouchScrollLayer.h"
#include "screens/help/ScreenEncyclopedia.h"
#include "screens/map/AddonForm.h"
#include "screens/map/LevelPreview.h"
#include "screens/map/PanelLevel.h"
#include "screens/map/PanelStar.h"
#include "screens/skills/ScreenSkills.h"
#include "services/Analytics.h"
#include "widgets/buttons/Buttons.h"

namespace screens {
namespace {

using progress::GameState;

constexpr int COLUMNS = 4;
constexpr int ROWS = 2;
constexpr int TILES_PER_PAGE = COLUMNS * ROWS;
/// Taken from each vertical gap, which leaves room for the page pills.
constexpr double GAP_TRIM = 5;
constexpr double NEXT_PAGE_DELAY_SECONDS = 2;
constexpr double SURVIVAL_PAGE_DELAY_SECONDS = 2.2;

// Rounds up: 8 levels give 15 / 8 = 1 page, 9 give 16 / 8 = 2.
int storyPages(int levelCount) {
    return (levelCount + TILES_PER_PAGE - 1) / TILES_PER_PAGE;
}

// `index` counts from 0, row by row and then page by page. Index 13 gives page 13 / 8 = 1, row 13
// / 4 % 2 = 1 and column 13 % 4 = 1.
display::Point tilePosition(int index) {
    constexpr double SIZE = PanelLevel::SIZE;
    const double pageWidth = BasicScreen::visibleWidth();
    const double gapX = (pageWidth - COLUMNS * SIZE) / (COLUMNS + 1);
    // Two rows have three gaps. The upper two lose 5 units each, so the one at the bottom ends up
    // 10 wider than an even share.
    const double gapY = (BasicScreen::visibleHeight() - ROWS * SIZE) / (ROWS + 1) - GAP_TRIM;
    const int page = index / TILES_PER_PAGE;
    const int row = index / COLUMNS % ROWS;
    return {page * pageWidth + std::trunc(gapX + index % COLUMNS * (SIZE + gapX)),
            std::trunc(gapY + row * (SIZE + gapY))};
}

} // namespace

// The new screen receives this map as its first argument, followed by copies of `args`.
template <class Screen, class... Args>
void ScreenLevels::navigateToScreen(Args... args) {
    slideTo(std::make_unique<Screen>(*this, args...), SlideDirection::Forward);
}

ScreenLevels::ScreenLevels() : BasicScreen("gameselector", "screen_logo_levels") {
    auto& state = GameState::getInstance();
    const int levelCount = levels::LevelManager::getInstance().levelsCount();
    const int survivalPage = storyPages(levelCount);
    // Levels count from 1 and pages from 0: level 8 is on page 7 / 8 = 0, level 9 on page 8 / 8 =
    // 1.
    const int nextLevelPage = (state.getNextUncompleteLevel() - 1) / TILES_PER_PAGE;

    // Pages count from 0, so the number of story pages is also the index of the survival page, and
    // the layer has one page more than that.
    _navLayer = &add<TouchScrollLayer>(*this, survivalPage + 1, visibleWidth(), nextLevelPage, PageMemory::Slot);
    addLevelPanels(levelCount);
    addSurvivalPage(survivalPage);
    // The map is out of sight from the briefing on, and the battle needs the room.
    listen(launchClick, [this](const progress::initialGamestate&) { releasePreviews(); });

    state.store();
    services::Analytics::getInstance().TrackView("Levels");
}

void ScreenLevels::returnScreen() {
    setPosition(BORDERLEFTRIGHT, BORDERUPPER);
    setVisible(true);
    setTouchable(true);
    refreshUpgradesButton();
    // There is no bar until the map has arrived on the stage for the first time.
    if (ButtonBar* bar = buttons()) {
        bar->rise();
        bar->setTouchable(true);
    }
}

void ScreenLevels::slideBack(std::function<void()> arrived) {
    // Started before the slide, so that workers can decode while the map moves. Previews that were
    // not released ignore the call.
    restorePreviews();
    setVisible(true);
    tween(SLIDE_SECONDS).x(BORDERLEFTRIGHT).onComplete([this, arrived = std::move(arrived)] {
        returnScreen();
        if (arrived)
            arrived();
    });
}

void ScreenLevels::Update(int map, int stars) {
    // `at` throws for a number outside the tiles.
    PanelLevel& played = *_tiles.at(static_cast<std::size_t>(map - 1));
    const bool firstWin = stars > 0 && !played.done();
    // A worse replay takes nothing away: a tile with 3 stars stays at 3 after a result of 2.
    if (played.stars() < stars)
        played.setStars(stars);
    if (firstWin)
        played.setDone(true);
    // Done even when the count is unchanged, since the same stars may have been won at another
    // difficulty.
    played.colorateStars();
    // The counter is a sibling of the map and not its child, so it is looked up by type in the
    // parent, which the map must have by now.
    for (const auto& sibling : parent()->children())
        if (auto* counter = dynamic_cast<PanelStar*>(sibling.get()))
            counter->Update(GameState::getInstance().gettotalStars());
    refreshUpgradesButton();
    if (stars > 0)
        openWhatFollows(map);
}

void ScreenLevels::Update(const progress::AddonTimeInfo& time) {
    _addon->update(time);
}

void ScreenLevels::onAddedToStage() {
    // The bar exists after the first arrival, so coming on the stage again does not repeat it.
    if (!buttons())
        arrive();
}

void ScreenLevels::addButtons(ButtonBar& bar) {
    bar.addLeft<widgets::ButtonBack>().onClick([this] { leave(); });
    bar.addRight<widgets::ButtonHelp>().onClick([this] { navigateToScreen<ScreenEncyclopedia>(); });
    bar.addRight<widgets::ButtonAchievements>().onClick([this] { navigateToScreen<ScreenAchievements>(); });
    _upgrades = bar.addRight<widgets::ButtonUpgrades>();
    _upgrades->onClick([this] { navigateToScreen<ScreenSkills>(); });
    refreshUpgradesButton();
}

void ScreenLevels::addLevelPanels(int levelCount) {
    for (int number = 1; number <= levelCount; ++number) {
        auto& tile = _navLayer->add<PanelLevel>(number);
        tile.setPosition(tilePosition(number - 1));
        // Set before the map is on the stage, so open tiles appear at once without a fade.
        tile.setLocked(!GameState::getInstance().isMapAvaiableToPlay(number - 1));
        listen(tile.chosen, [this, number] { navigateToScreen<ScreenLevelInfo>(number); });
        _tiles.push_back(&tile);
    }
}

void ScreenLevels::addSurvivalPage(int page) {
    _addon = &_navLayer->add<AddonForm>();
    _addon->setPosition(page * visibleWidth() + (visibleWidth() - AddonForm::WIDTH) / 2,
                        (visibleHeight() - AddonForm::HEIGHT) / 2);
    listen(_addon->chosen, [this](int number) { navigateToScreen<ScreenAddonLevelInfo>(number); });
}

void ScreenLevels::openWhatFollows(int map) {
    // `map` counts from 1, so it equals the number of tiles for the last level, which has no next
    // tile. `storyPages(map)` is then the survival page.
    if (map == std::ssize(_tiles)) {
        after(SURVIVAL_PAGE_DELAY_SECONDS, [this, map] {
            _navLayer->setCurrentState(storyPages(map));
            _addon->unlock();
        });
        return;
    }
    // Used as an index from 0, the played level's number is the tile after it.
    PanelLevel& next = *_tiles.at(static_cast<std::size_t>(map));
    // Winning an old level again must not move the player to another page.
    if (!next.locked())
        return;
    next.setLocked(false);
    // After level 8, 8 % 8 is 0 and the layer moves to page 1, where level 9 stands.
    if (map % TILES_PER_PAGE == 0)
        after(NEXT_PAGE_DELAY_SECONDS, [this, map] { _navLayer->setCurrentState(map / TILES_PER_PAGE); });
}

void ScreenLevels::releasePreviews() const {
    for (LevelPreview* preview : findAll<LevelPreview>())
        preview->release();
}

void ScreenLevels::restorePreviews() const {
    for (LevelPreview* preview : findAll<LevelPreview>())
        preview->restore();
}

void ScreenLevels::refreshUpgradesButton() const {
    // Null until `addButtons` has run.
    if (_upgrades)
        _upgrades->UpdateSkillsCount(GameState::getInstance().getStars());
}

void ScreenLevels::leave() {
    // The slot is given up first, so listeners of `noScreen` already find none in use.
    GameState::getInstance().useSlot(GameState::NO_SLOT);
    noScreen.emit();
}

} // namespace screens
