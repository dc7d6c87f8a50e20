/*
 * Shows the battle's figures in two corner blocks and keeps them current. The constructor builds
 * the money block and either a wave counter or a clock, and that choice decides which text
 * pointers are set. `follow` then ties money, lives and waves to the world's signals, while the
 * clock is fed from outside through `updateTimer`. Money does not jump to a new sum but counts
 * towards it in a short tween.
 */
#include "game/hud/PanelInfo.h"

#include "base/Math.h"
#include "data/GlobalConstants.h"
#include "data/Text.h"
#include "game/HudLayout.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "world/World.h"

#include <fmt/core.h>

namespace game {
namespace {

using display::Container;
using display::Point;
using display::Rect;

constexpr double COUNT_SECONDS = 0.3;

constexpr std::string_view MONEY_BACKGROUND = "panelinfo-money";
constexpr std::string_view WAVE_BACKGROUND = "panelinfo-waves";

constexpr Rect MONEY_TEXT{27, 4, 50, 18};
constexpr Rect LIVES_TEXT{27, 24, 50, 18};
constexpr Point WAVE_ICON{23, 15};
constexpr Rect WAVE_TEXT{36, 6, 45, 18};
constexpr Point TIMER_SIZE{80, 30};
constexpr Rect TIMER_TEXT{10, 4, 62, 18};
/// The clock's rounded corners on the right and at the bottom lie off the screen.
constexpr double TIMER_OVERHANG = 5;

display::TextField& addFigure(Container& block, std::string name, std::string text, const Rect& box) {
    auto& figure = block.add<media::SmartTextField>(std::move(text), "panel-info").fitLineInto(box);
    figure.setName(std::move(name));
    return figure;
}

} // namespace

PanelInfo::PanelInfo(bool withTimer) {
    setName("infoPanel");
    addMoneyBlock();
    if (withTimer)
        addTimerBlock();
    else
        addWaveBlock();
}

void PanelInfo::addMoneyBlock() {
    auto& block = add<Container>();
    block.setName("moneyPanel");
    addPicture(block, MONEY_BACKGROUND, data::SCALE_HD).setName("background");
    // The text "0" matches the initial `_shownCache`, from which the first count starts.
    _money = &addFigure(block, "money", "0", MONEY_TEXT);
    _lives = &addFigure(block, "lives", "0", LIVES_TEXT);
    block.setScale(hudScale());
}

void PanelInfo::addWaveBlock() {
    auto& block = add<Container>();
    block.setName("wavePanel");
    display::Image& picture = addPicture(block, WAVE_BACKGROUND, data::SCALE_HD);
    picture.setName("background");
    const Rect background = picture.bounds();
    display::Image& icon = addCentered(block, "waves", data::SCALE_HD);
    icon.setName("icon");
    icon.setPosition(WAVE_ICON);
    _waves = &addFigure(block, "waveCount", "0/0", WAVE_TEXT);
    block.setScale(hudScale());
    // With the pivot on the background's bottom right corner, the scaled block grows up and to the
    // left and stays within the screen's corner.
    block.setPivot(background.right(), background.bottom());
    block.setPosition(screenRect().right(), screenRect().bottom());
}

void PanelInfo::addTimerBlock() {
    auto& block = add<Container>();
    block.setName("timerPanel");
    block.setTouchable(false);
    block.addChild(media::GraphicTools::getRoundedBackground(TIMER_SIZE.x, TIMER_SIZE.y)).setName("background");
    _timer = &addFigure(block, "timer", data::TimeFormat::format(0), TIMER_TEXT);
    // This block is not scaled, so its plain size is subtracted. With the overhang of 5, a part of
    // 75 x 25 remains on the screen.
    block.setPosition(Point{screenRect().right() + TIMER_OVERHANG, screenRect().bottom() + TIMER_OVERHANG} -
                      TIMER_SIZE);
}

// Must use the same picture and scales as `addMoneyBlock`, since the layout keeps other widgets
// clear of this area.
Point PanelInfo::moneyBlockSize() {
    return pictureSize(MONEY_BACKGROUND, data::SCALE_HD) * hudScale();
}

Point PanelInfo::waveBlockSize() {
    return pictureSize(WAVE_BACKGROUND, data::SCALE_HD) * hudScale();
}

void PanelInfo::follow(world::World& world) {
    // Shows the present value at once, then again on each change. The listeners keep a reference
    // to the world, so it must outlive them.
    const auto showOn = [this](base::Signal<>& changed, const auto& show) {
        show();
        listen(changed, show);
    };
    showOn(world.cacheChanged, [&] { countTo(world.cache()); });
    showOn(world.guardChanged, [&] { _lives->setText(std::to_string(world.guard())); });
    // With a clock, `_waves` is null, so the wave signal must not be followed.
    if (!_timer)
        showOn(world.waveChanged,
               [&] { _waves->setText(fmt::format("{}/{}", world.currentWaveNumber(), world.wavesCount())); });
}

// Going from 100 to 250, the rate is 150 / 0.3 = 500 a second, so at 0.15 seconds the text reads
// 250 - 75 = 175. Truncating the rate loses a fraction on small changes, which is why the last
// step shows `cache` itself.
void PanelInfo::countTo(int cache) {
    // A count still running is dropped, and the new one starts from the sum it had reached.
    removeTweens();
    // Counts at a whole rate, so that each step on the way is a whole sum, and lands on the new sum.
    const double rate = std::trunc((cache - _shownCache) / COUNT_SECONDS);
    tween(COUNT_SECONDS)
        .value(0, COUNT_SECONDS,
               [this, cache, rate](double seconds) {
                   showCache(seconds < COUNT_SECONDS ? cache - base::toInt(rate * (COUNT_SECONDS - seconds)) : cache);
               })
        .ease(display::Ease::Linear)
        .evenWhenStopped();
}

void PanelInfo::showCache(int cache) {
    _shownCache = cache;
    _money->setText(std::to_string(cache));
}

// Called on each frame, but the text is formatted again only when the whole second differs from
// the stored one.
void PanelInfo::updateTimer(int seconds) {
    if (_timer && std::exchange(_shownSeconds, seconds) != seconds)
        _timer->setText(data::TimeFormat::format(seconds));
}

} // namespace game
