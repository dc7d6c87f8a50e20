/*
 * Connects a world's signals to the graphics and sounds of one battle. Signals add and remove
 * units and shots as they happen, while render brings what exists up to date once a frame. The
 * layers hang in a container that can end first, so the signal listeners and the destructor check
 * that they still exist.
 */
#include "view/View.h"

#include "data/ScreenGeometry.h"
#include "levels/LevelDescription.h"
#include "view/animations/AnimationCache.h"
#include "view/effects/BonusLabel.h"
#include "view/map/Tile.h"
#include "view/projectiles/ProjectileViews.h"
#include "view/units/UnitViews.h"
#include "world/World.h"

namespace view {
namespace {

display::Point fillArea() {
    return {static_cast<double>(data::fillWidth()), static_cast<double>(data::fillHeight())};
}

bool isSmallScreen() {
    return data::ScreenGeometry::getInstance().screenSize == data::ScreenSize::Small;
}

} // namespace

// The units and projectiles hold on to the effects by reference, so the effects must be declared
// first: they are built before the others and destroyed after them.
struct View::Parts {
    explicit Parts(Layers& layers) : effects(layers) {}

    Effects effects;
    UnitViews units{effects};
    ProjectileViews projectiles{effects};
};

// The parts are built from the layers and the listeners use the parts, so connecting comes last.
// Units added to the world before this point are not drawn, since nothing here asks for those
// already present.
View::View(world::World& world, display::Container& gpuOutput, display::Container& gpuMenuLayer)
    : _world(world), _layers(gpuOutput.add<Layers>()), _camera(gpuOutput, gpuMenuLayer, fillArea(), isSmallScreen()),
      _markers((*_layers)[Layer::BackgroundDynamic]), _parts(std::make_unique<Parts>(*_layers)) {
    follow(world.unitAdd, [this](world::Unit& unit) { _parts->units.add(unit); });
    follow(world.unitDeath, [this](const world::Unit& unit) { showKill(unit); });
    follow(world.unitRemove, [this](const world::Unit& unit) { _parts->units.remove(unit); });
    follow(world.projectileCreate, [this](const world::Projectile& shot) { _parts->projectiles.add(shot); });
    follow(world.projectileRemove, [this](const world::Projectile& shot) { _parts->projectiles.remove(shot); });
    follow(world.detect, [this](const world::Detection& mark) {
        _parts->effects.addScoutWave(Projection::toMap(mark.scoutpos), Projection::toMap(mark.enemypos));
    });
}

// When the layers are already gone there is nothing left to detach, and the units are not asked to
// release anything.
View::~View() {
    if (_layers) {
        _parts->units.releaseAll();
        _layers->removeFromParent();
    }
}

// Wraps a listener so that it runs only while the layers exist. The connection is kept in the
// view, and the subject type comes from the signal, so references arrive as references.
template <typename Subject, typename Listener>
void View::follow(base::Signal<Subject>& signal, Listener listener) {
    // A world that ends after the containers still reports its last units.
    _connections += signal.connect([this, listener](Subject subject) {
        if (_layers)
            listener(subject);
    });
}

void View::setupView(const levels::LevelDescription& level) {
    // The menus load these in the background; a battle that begins sooner waits for the rest.
    AnimationCache::getInstance().loadAll();
    // Every setting other than B uses the atlas of A.
    const media::Atlas setting = level.setting == levels::Setting::B ? media::Atlas::SettingB : media::Atlas::SettingA;
    // Must come before the map is drawn, which takes its pictures from this setting.
    media::TexturesAsset::getInstance().loadSetting(setting);

    Tile tile = drawMap(level.map, setting);
    auto& ground = (*_layers)[Layer::Background].addChild(std::move(tile.backgroundImage));
    // Cracks are stamped into the ground picture itself, so they add no children to the layer.
    ground.listen(_parts->effects.cracks().laid, [&ground](const display::Image& crack) { stamp(ground, crack); });
    (*_layers)[Layer::Environment].addChild(std::move(tile.environmentImage));

    // The markers read the effects' clock through the view, not the world's, so they move on when
    // render advances the effects.
    for (const world::Point3D& zone : level.warningZones)
        (*_layers)[Layer::BackgroundDynamic].add<BasePoint>(zone, [this] { return _parts->effects.elapsed(); });
}

void View::prepare() {
    _parts->effects.prepare();
}

// The effects get the world's total time, not a step, so a render without a world step in between
// passes the same time again.
void View::render() {
    // This just stores the offset; the camera applies it when it next places its layers.
    _camera.setShake(_parts->effects.tremor().nextOffset());
    _parts->units.update();
    _parts->projectiles.update();
    _parts->effects.advanceTo(_world.elapsed());
    _markers.countDown();
}

// Without a speaker the pivot maps to half the application's width, which gives a pan of 0.
void View::playBroadcast(std::string_view code, const std::optional<world::Point3D>& speaker,
                         media::BroadcastMode mode) {
    // The pivot is seen in the very middle.
    playRadio(code, speaker.value_or(Projection::PIVOT), mode);
}

void View::showKill(const world::Unit& victim) {
    // A defender, or an attacker without a bonus, gets neither the label nor the laying down
    // below.
    if (victim.side() != world::Side::Attacker || victim.bonus() == 0)
        return;
    (*_layers)[Layer::Labels].add<BonusLabel>(_world.killMoney(victim), Projection::toMap(victim.position()));
    _parts->units.layDown(victim);
}

} // namespace view
