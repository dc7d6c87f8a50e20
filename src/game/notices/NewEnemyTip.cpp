#include "game/notices/NewEnemyTip.h"

#include "display/scene/Shape.h"
#include "game/HudLayout.h"
#include "media/Library.h"

namespace game {
namespace {

using display::Ease;
using display::Pointer;

constexpr double RADIUS = 25;
constexpr display::Color FILL{0x0E101A, 0.9};
constexpr double SHOW_SECONDS = 0.3;
constexpr double VIEW_SECONDS = 60;
constexpr double HIDE_SECONDS = 1;

constexpr display::Point BOX_POSITION{4, 50};
constexpr double FIRST_TIP_Y = 29;
constexpr double TIP_PITCH = 54;
constexpr double ARRIVAL_PITCH = 58;
constexpr double RESTACK_SECONDS = 0.3;

} // namespace

NewEnemyTip::NewEnemyTip(const std::string& unitCode, const BattleState& state)
    : _state(state), _viewSeconds(VIEW_SECONDS) {
    setName("tip" + unitCode);
    const auto disc = display::Path::circle({}, RADIUS);
    auto& background = add<display::Shape>();
    background.setName("disc");
    background.fill(disc, FILL).fill(disc, display::Paint::pattern(media::Library::getInstance().getTexture("bg2x2")));
    addChild(media::pictureIn("EI_" + unitCode, display::Rect{}.inflated(RADIUS, RADIUS))).setName("icon");

    setUseHandCursor(true);
    // The press is the tip's alone: the map beneath starts no drag from it. Only a press and release on the tip open
    // its card, so a drag of the map that ends over the tip opens nothing.
    on(Pointer::Down, [](display::PointerEvent& event) { event.stopImmediatePropagation(); });
    onClick([this] {
        if (!std::exchange(_opened, true))
            clicked.emit();
    });
    _counting = enterFrame().connect([this](double seconds) { countDown(seconds); });

    setScale(0);
    tween(SHOW_SECONDS).scale(1).ease(Ease::OutBack);
}

void NewEnemyTip::countDown(double seconds) {
    if (_state.get() == State::Play)
        _viewSeconds -= seconds;
    const bool cardClosed = _opened && !_state.isBlocked();
    if (_viewSeconds > 0 && !cardClosed)
        return;
    _counting.disconnect();
    tween(HIDE_SECONDS).alpha(0).ease(Ease::Linear).onComplete([this] { needRemove.emit(); });
}

TipBox::TipBox(const BattleState& state) : _state(state) {
    setName("tipbox");
    setPosition(BOX_POSITION.x, BOX_POSITION.y * hudScale());
    // Each tip is three textures, and all of them stand still for most of their time.
    setCacheAsBitmap(true);
}

void TipBox::show(const std::string& unitCode) {
    if (numChildren() == MAX_TIPS)
        removeChild(childAt(0));
    const double y = (static_cast<double>(numChildren()) + 0.5) * ARRIVAL_PITCH;
    auto& tip = add<NewEnemyTip>(unitCode, _state);
    tip.setPosition(RADIUS, y);
    listen(tip.clicked, [this, unitCode] { tipClicked.emit(unitCode); });
    listen(tip.needRemove, [this, &tip] {
        removeChild(tip);
        restack();
    });
    restack();
}

void TipBox::restack() {
    for (std::size_t i = 0; i < numChildren(); ++i)
        childAt(i).tween(RESTACK_SECONDS).y(FIRST_TIP_Y + TIP_PITCH * static_cast<double>(i)).ease(Ease::OutCubic);
}

} // namespace game
