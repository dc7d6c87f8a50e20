/*
 * Builds the strike panel and keeps its two buttons in step with the battle. A click goes to the
 * shared StrikeAiming, which decides whether to aim; the click itself does not change the button's
 * look. That comes back through signals of the strike, the aiming and the battle state, each of
 * which redraws the button from current values.
 */
#include "game/strikes/PanelHelpers.h"

#include "data/GlobalConstants.h"
#include "game/HudLayout.h"
#include "game/strikes/ButtonHelper.h"
#include "game/strikes/StrikeAiming.h"

namespace game {
namespace {

using levels::StrikeVariant;
using world::StrikeKind;

constexpr std::string_view BACKGROUND = "panel-helpers";
constexpr display::Point AIR_BUTTON{5, 5};
constexpr display::Point ARTILLERY_BUTTON{70, 5};

// With no default label, a compiler can warn of a variant added without a case; the return after
// the switch also serves as the fallback.
std::string_view iconOf(StrikeVariant variant) {
    switch (variant) {
    case StrikeVariant::MissileRun: return "button-helper-missile";
    case StrikeVariant::Howitzer: return "button-helper-howitzer";
    case StrikeVariant::RocketSalvo: return "button-helper-mrl";
    case StrikeVariant::RocketRun: break;
    }
    return "button-helper-rockets";
}

} // namespace

PanelHelpers::PanelHelpers(const Battle& battle, StrikeAiming& aiming) : _battle(battle), _aiming(aiming) {
    setName("panelHelpers");
    display::Image& background = addPicture(*this, BACKGROUND, data::SCALE_HD);
    background.setName("background");
    // With the pivot at the picture's bottom left, scaling leaves that corner on the bottom edge
    // of the screen.
    setPivot(0, background.height());
    setScale(hudScale());
    setY(screenRect().bottom());
    addButton(StrikeKind::Air, "buttonHelicopter", AIR_BUTTON);
    addButton(StrikeKind::Artillery, "buttonBomb", ARTILLERY_BUTTON);
    on(display::Pointer::Down, [this] { _battle.semaphore.stopDrag(); });
}

display::Point PanelHelpers::size() {
    return pictureSize(BACKGROUND, data::SCALE_HD) * hudScale();
}

void PanelHelpers::addButton(StrikeKind kind, std::string name, display::Point position) {
    auto& button = add<ButtonHelper>(std::move(name), iconOf(_battle.orders.variantOf(kind)));
    button.setPosition(position);
    listen(button.click, [this, kind] { _aiming.toggle(kind); });

    world::SupportStrike& strike = _battle.world.strike(kind);
    const auto update = [this, kind, &button, &strike] {
        button.show({.ready = strike.ready(),
                     .spawnReady = strike.spawnReady(),
                     .active = _battle.orders.canStrike(kind),
                     .aiming = _aiming.aimed() == kind});
    };
    // The signals below cover later changes; the first look is drawn here.
    update();
    listen(strike.statusChanged, update);
    listen(strike.readyChanged, update);
    listen(strike.spawnReadyChanged, update);
    listen(_aiming.changed, update);
    listen(_battle.state.changed, update);
}

} // namespace game
