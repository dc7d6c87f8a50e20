/*
 * Builds the pictures of both widgets once; later calls only change what they show. The setters
 * for readiness and health store a rounded value, and redraw derives the look from the two
 * together: a waiting label is slightly faded and filled from the bottom, any other shows the
 * whole picture and an up-to-date health bar. The rank badge is handled apart from this and is
 * replaced when the rank changes.
 */
#include "game/locations/LocationLabel.h"

#include "data/GlobalConstants.h"
#include "game/HudLayout.h"
#include "media/pictures/TexturesAsset.h"

#include <array>

namespace game {
namespace {

constexpr display::Rect HEALTH_BAR{-14, 22, 29, 1.953125};
// One step for each unit of the bar's width, so 14 steps make a bar 14 wide.
constexpr int HEALTH_STEPS = 29;
constexpr int READY_STEPS = 30;
constexpr int SLICES = 20;
constexpr double WAITING_ALPHA = 0.85;

constexpr std::array RANK_REGIONS{"rank-corporal", "rank-lieutenant", "rank-captain", "rank-major", "rank-colonel"};
constexpr display::Point BADGE_POSITION{25, -15};
constexpr double BADGE_START_SCALE = 0.1;
constexpr double BADGE_SECONDS = 0.3;

// Rounds down to whole steps after clamping to 0..1. With 30 steps 0.99 gives 29/30, so the full
// value is reached only at 1, and a share below one step gives 0.
double quantize(double share, int steps) {
    return std::floor(std::clamp(share, 0.0, 1.0) * steps) / steps;
}

/// The bottom part of a picture, in its place within the whole.
display::Texture bottomSlice(const display::Texture& whole, double share) {
    const double height = std::floor(whole.height() * share);
    const double top = whole.height() - height;
    // For a picture 40 high and a share of 0.25, the region starts at 30 and is 10 high. The frame
    // keeps the full 40 and moves the slice down by 30, so the picture does not shift as it fills.
    return whole.region({0, top, whole.width(), height}, display::Rect{0, -top, whole.width(), whole.height()});
}

} // namespace

LocationLabelEmpty::LocationLabelEmpty(std::string name) : GameUIConrol(std::move(name)) {
    addCentered(*this, "label-empty", SCALE_THIRD).setName("label-empty");
}

LocationLabel::LocationLabel(std::string name) : GameUIConrol(std::move(name)), _body(add<display::Container>()) {
    _body.setName("body");
    display::Image& background = addCentered(_body, "label-background", SCALE_THIRD);
    background.setName("background");
    setHitArea(background.bounds());
    _inner = &addCentered(_body, "label-background-inner", SCALE_THIRD);
    _inner->setName("backgroundInner");
    // Kept whole, because redraw puts slices into _inner and must not cut the next slice out of
    // the last one.
    _innerTexture = _inner->texture();
    _icon = &_body.add<display::Image>();
    _icon->setName("icon");
    _icon->setScale(SCALE_THIRD);
    _healthBar = &addPicture(_body, "label-healthbar", 1);
    _healthBar->setName("healthBar");
    _healthBar->setPosition(HEALTH_BAR.topLeft());
    _healthBar->setHeight(HEALTH_BAR.height);
    redraw();
}

void LocationLabel::setType(int locationCode) {
    _icon->setTexture(media::uiTexture("L" + std::to_string(locationCode)));
    // The pivot depends on the size of the texture, so it is set again after each change.
    _icon->centerPivot();
}

void LocationLabel::setReady(double ready) {
    _ready = quantize(ready, READY_STEPS);
    redraw();
}

void LocationLabel::setRelativeHealth(double health) {
    _relativeHealth = quantize(health, HEALTH_STEPS);
    redraw();
}

void LocationLabel::redraw() {
    const bool waiting = _ready > 0 && _ready < 1;
    _body.setAlpha(waiting ? WAITING_ALPHA : 1);
    // One slice is added so that the fill is never empty: 1/30 shows 0.05, 0.5 shows 0.55, and the
    // last step, 29/30, shows 19/20 + 1/20, the whole picture.
    _inner->setTexture(waiting ? bottomSlice(_innerTexture, quantize(_ready, SLICES) + 1.0 / SLICES) : _innerTexture);
    // While waiting, the bar keeps its old width. A health value set meanwhile is stored and drawn
    // by the first redraw after the wait.
    if (!waiting)
        _healthBar->setScaleX(_relativeHealth * HEALTH_BAR.width / _healthBar->texture().width());
}

void LocationLabel::showAvaiableUpgrades(int rank) {
    // An unchanged rank returns early, so frequent updates do not restart the badge's growth.
    if (std::exchange(_rank, rank) == rank)
        return;
    if (_badge)
        _badge->removeFromParent();
    if (rank == 0)
        return;
    // Rank 1 takes the first region and rank 5 the last; at() throws for any other rank that gets
    // here.
    _badge =
        addCentered(_body, RANK_REGIONS.at(static_cast<std::size_t>(rank - 1)), BADGE_START_SCALE * data::SCALE_HD);
    _badge->setName("upgradeSign");
    _badge->setPosition(BADGE_POSITION);
    _badge->tween(BADGE_SECONDS).scale(data::SCALE_HD).ease(display::Ease::OutCubic);
}

} // namespace game
