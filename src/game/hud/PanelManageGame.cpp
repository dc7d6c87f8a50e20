/*
 * Builds the button panel in the top right corner from a background and three buttons with fixed
 * centres. Settings and play share a symbol face and only emit a signal when clicked, while speed
 * writes to the settings. The faces change in answer to the settings' and the battle state's
 * signals, not to the click itself, so they also follow changes made elsewhere.
 */
#include "game/hud/PanelManageGame.h"

#include "data/ScreenGeometry.h"
#include "game/HudLayout.h"
#include "media/Library.h"
#include "progress/Settings.h"
#include "widgets/buttons/Pictogram.h"

namespace game {
namespace {

using display::Pointer;
using widgets::Pictogram;
using widgets::Symbol;

constexpr std::string_view BACKGROUND = "panel_manage_game";
constexpr display::Point BUTTON_SIZE{38, 36};
constexpr double CONFIG_X = 28;
constexpr double SPEED_X = 65;
constexpr double PLAY_X = 103;
constexpr double BUTTON_Y = 17;
/// A symbol stands in a 32 x 20 box, as a glyph of size 22 would.
constexpr double SYMBOL_SIZE = 22;
constexpr display::Rect SYMBOL_BOX{-16, -10, 32, 20};
/// Settings and play are drawn larger than the speed picture.
constexpr double SYMBOL_BUTTON_SCALE = 1.25;

constexpr int NORMAL_SPEED = 1;
constexpr int FAST_SPEED = 3;
constexpr double NORMAL_SPEED_ALPHA = 0.4;

Pictogram& addSymbol(display::Container& button, Symbol symbol) {
    auto& box = button.add<display::Container>();
    box.setName("face");
    box.setPosition(SYMBOL_BOX.topLeft());
    auto& face = box.add<Pictogram>(symbol, SYMBOL_SIZE);
    face.setName("symbol");
    // The symbol is centred in its box: 5 from the left, and -1 from the top, as it is 2 taller
    // than the box.
    face.setPosition((SYMBOL_BOX.width - SYMBOL_SIZE) / 2, (SYMBOL_BOX.height - SYMBOL_SIZE) / 2);
    button.setScale(SYMBOL_BUTTON_SCALE);
    const display::Point hit = BUTTON_SIZE * (1 / SYMBOL_BUTTON_SCALE);
    button.setHitArea(display::Rect{-hit.x / 2, -hit.y / 2, hit.x, hit.y});
    return face;
}

} // namespace

PanelManageGame::PanelManageGame(BattleState& state) {
    setName("panelManageGame");
    auto& background = addChild(media::picture(BACKGROUND));
    background.setName("background");
    const double panelWidth = background.width();
    addConfigButton();
    addSpeedButton();
    addPlayButton(state);

    setScale(buttonPanelScale());
    // The pivot is in the panel's own unscaled units, so the background's right edge meets the
    // screen's edge at any scale.
    setPivot(panelWidth, 0);
    setX(data::fillWidth());
    setCacheAsBitmap(true);

    // Pointer events on the panel end here, so the containers above it do not take them as presses
    // of their own.
    for (const Pointer type : {Pointer::Down, Pointer::Up, Pointer::Click})
        on(type, [](display::PointerEvent& event) { event.stopPropagation(); });
}

display::Point PanelManageGame::size() {
    const display::Texture background = media::Library::getInstance().getTexture(BACKGROUND);
    return display::Point{background.width(), background.height()} * buttonPanelScale();
}

display::Container& PanelManageGame::addButton(std::string name, double centerX) {
    auto& button = add<display::Container>();
    button.setName(std::move(name));
    button.setPosition(centerX, BUTTON_Y);
    button.setHitArea(display::Rect{-BUTTON_SIZE.x / 2, -BUTTON_SIZE.y / 2, BUTTON_SIZE.x, BUTTON_SIZE.y});
    button.setUseHandCursor(true);
    return button;
}

void PanelManageGame::addConfigButton() {
    display::Container& button = addButton("btnconfig", CONFIG_X);
    addSymbol(button, Symbol::Settings);
    button.onClick([this] { settingsClick.emit(); });
}

void PanelManageGame::addSpeedButton() {
    auto& settings = progress::Settings::getInstance();
    display::Container& button = addButton("btnspeed", SPEED_X);
    auto& face = button.addChild(media::picture("speed"));
    face.setName("face");
    face.centerPivot();

    // The captured locals are references to the picture and the settings, so the listeners stay
    // valid after this method returns.
    const auto update = [&] { face.setAlpha(settings.gameSpeed() == NORMAL_SPEED ? NORMAL_SPEED_ALPHA : 1); };
    update();
    listen(settings.speedChanged, update);
    // Any speed other than normal counts as fast, so the next click leads back to normal. The face
    // is redrawn through `speedChanged`.
    button.onClick([&] { settings.setGameSpeed(settings.gameSpeed() == NORMAL_SPEED ? FAST_SPEED : NORMAL_SPEED); });
}

void PanelManageGame::addPlayButton(BattleState& state) {
    display::Container& button = addButton("btnplay", PLAY_X);
    Pictogram& face = addSymbol(button, Symbol::Play);
    // The symbol shows what a click would do, so it is Pause during play. It starts as Play
    // without reading the state, and game over leaves it as it was.
    listen(state.changed, [&face](State now) {
        if (now != State::GameOver)
            face.setSymbol(now == State::Play ? Symbol::Pause : Symbol::Play);
    });
    button.onClick([this] { playClick.emit(); });
}

} // namespace game
