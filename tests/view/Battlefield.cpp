/*
 * Sets up a world with its view for tests and moves both on in steps of one frame's length. A
 * frame prepares the view, steps the world and then the view as often as the speed says, renders
 * once and lets the display take its own step.
 */
#include "view/Battlefield.h"

#include "world/Factory.h"
#include "world/paths/Path.h"

namespace view {
namespace {

constexpr double FRAME_SECONDS = 1.0 / display::Stage::FRAME_RATE;

} // namespace

Battlefield::Battlefield(const support::MediaOptions& options)
    : MediaFixture(options), world({.tables = resources.tables(), .skills = {}, .knownEnemies = {}, .clock = {}}),
      output(gpuTree().add<display::Container>()), menuLayer(gpuTree().add<display::Container>()) {
    animations.init();
    // The view is made after the last atlas is in.
    while (animations.loadNext()) {
    }
    view.emplace(world, output, menuLayer);
    // A wave that never comes keeps the battle from being won.
    world::Wave wave(base::INFINITE);
    wave.add({.unit = &resources.tables().getUnitInfo("TerroristRebel"), .path = {}, .count = 1, .spawnPaths = {}});
    world.addWave(std::move(wave));
    world.setDefaultGuard(1000);
}

// The speed multiplies the time played: two frames at speed 3 take the world six steps on, but
// render twice.
void Battlefield::play(int frames, int speed) {
    for (int frame = 0; frame < frames; ++frame) {
        view->prepare();
        for (int count = 0; count < speed; ++count) {
            world.iteration(speed, FRAME_SECONDS);
            view->iteration(FRAME_SECONDS);
        }
        view->render();
        step();
    }
}

void Battlefield::playSeconds(double seconds) {
    // Rounded, because a quotient just short of a whole number would lose a frame if it were cut.
    play(static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}

// Asks before it plays, so a condition that already holds costs no frame. The condition is called
// once more after the loop, so it must bear being asked twice.
bool Battlefield::playUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (double left = limitSeconds; left > 0 && !condition(); left -= FRAME_SECONDS)
        play();
    return condition();
}

std::shared_ptr<world::Unit> Battlefield::spawn(std::string_view code, const world::Point3D& at,
                                                const std::optional<world::Point3D>& destination) {
    auto unit = world::Factory::CreateUnit(world, resources.tables().getUnitInfo(code), at);
    if (destination)
        unit->setPath(std::make_shared<world::Path>(world::Path(at).addSegment(world::Line{*destination})));
    world.addUnit(unit);
    return unit;
}

int Battlefield::countShown(std::string_view animation) const {
    // Compared by address: an image counts if it shows the very object that this cache holds.
    const AnimationInfo* wanted = &animations.require(animation);
    return static_cast<int>(std::ranges::count_if(view->layers().findAll<GameImage>(), [&](const GameImage* image) {
        return &image->animation() == wanted && isShown(*image);
    }));
}

} // namespace view
