/*
 * Draws the markers that lie on the ground. Strike zones pulse by themselves but are timed by
 * their owner's calls to `countDown`, while discs animate through callbacks of their own. In a
 * disc the container holds the place and the squeeze and the inner image holds the turn, so the
 * picture spins within a fixed ellipse.
 */
#include "view/markers/Markers.h"

#include "data/GlobalConstants.h"
#include "display/Stage.h"
#include "media/pictures/TexturesAsset.h"
#include "platform/Scheduler.h"
#include "progress/Settings.h"
#include "view/Projection.h"

namespace view {
namespace {

constexpr double DISC_SQUEEZE = std::numbers::sqrt3 / 2;

constexpr double WARNING_SECONDS = 8;
constexpr double WARNING_FADE_PER_FRAME = 0.98;
constexpr double WARNING_LAST_ALPHA = 0.05;

constexpr double CIRCLE_GROW_SECONDS = 0.15;
/// The radius at which a circle's speed is its turn in radians a frame.
constexpr double CIRCLE_REFERENCE_RADIUS = 20;
constexpr double CIRCLE_MIN_RADIUS = 0.01;

} // namespace

StrikeZone::StrikeZone() : SpriteSheetClip(ANIMATION) {
    everyFrame([this] {
        // A hidden zone skips its pulse but keeps this callback for its next use.
        if (visible())
            pulse();
    });
}

void StrikeZone::restart(const world::Point3D& point, double showSeconds, double phase) {
    setPosition(Projection::toMap(point));
    // A start in the past puts the pulse `phase` seconds into its run.
    setStartTime(platform::Scheduler::getInstance().now() - phase);
    _secondsLeft = showSeconds;
    pulse();
}

bool StrikeZone::countDown() {
    _secondsLeft -= 1.0 / display::Stage::FRAME_RATE;
    return _secondsLeft < 0;
}

void StrikeZone::pulse() {
    goTo(0, platform::Scheduler::getInstance().now());
}

GroundDisc::GroundDisc(std::string_view region, const world::Point3D& centre)
    : _image(add<display::Image>(media::gameTexture(region))) {
    _image.centerPivot();
    setScaleY(DISC_SQUEEZE);
    setPosition(Projection::toMap(centre));
}

BasePoint::BasePoint(const world::Point3D& centre, std::function<double()> battleTime) : GroundDisc(REGION, centre) {
    _image.setScale(data::SCALE_HD);
    // The callback holds `battleTime` and calls it in each frame, so whatever that refers to must
    // live as long as the marker.
    everyFrame([this, battleTime = std::move(battleTime)] { animate(battleTime()); });
}

void BasePoint::animate(double elapsed) {
    _image.setRotation(elapsed * base::TWO_PI / progress::Settings::getInstance().gameSpeed());
    // The fade compounds by frame: 0.98 to the power 149 is the first below 0.05, so the marker
    // goes about 149 frames after the warning ends.
    if (elapsed > WARNING_SECONDS)
        setAlpha(alpha() * WARNING_FADE_PER_FRAME);
    if (alpha() < WARNING_LAST_ALPHA)
        removeFromParent();
}

Circle3D::Circle3D(const world::Point3D& centre, double radius, double speed) : GroundDisc(REGION, centre) {
    // The picture's width becomes the circle's diameter in map pixels.
    _image.setScale(2 * radius * Projection::scale() / _image.texture().width());
    // Doubling the radius halves the turn: at speed 0.02, radius 20 turns about 0.02 a frame and
    // radius 40 about 0.01. The small addend keeps the division finite at radius 0.
    const double turn = speed * CIRCLE_REFERENCE_RADIUS / (radius + CIRCLE_MIN_RADIUS);
    if (radius > 0)
        everyFrame([this, turn] { _image.setRotation(_image.rotation() + turn); });
}

void Circle3D::growIn() {
    setScale(0);
    // The height has to end at the squeeze, not at 1, or the circle would stand upright.
    tween(CIRCLE_GROW_SECONDS).scaleX(1).scaleY(DISC_SQUEEZE).ease(display::Ease::OutCubic);
}

} // namespace view
