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
constexpr double SYMBOL_SIZE = 24;

constexpr int NORMAL_SPEED = 1;
constexpr int FAST_SPEED = 3;
constexpr double NORMAL_SPEED_ALPHA = 0.4;

Pictogram& addSymbol(display::Container& button, Symbol symbol) {
    auto& face = button.add<Pictogram>(symbol, SYMBOL_SIZE);
    face.setPosition(-SYMBOL_SIZE / 2, -SYMBOL_SIZE / 2);
    return face;
}

} // namespace

PanelManageGame::PanelManageGame(BattleState& state) {
    setName("panelManageGame");
    const double panelWidth = addChild(media::picture(BACKGROUND)).width();
    addConfigButton();
    addSpeedButton();
    addPlayButton(state);

    setScale(buttonPanelScale());
    setPivot(panelWidth, 0);
    setX(data::fillWidth());
    setCacheAsBitmap(true);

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
    face.centerPivot();

    const auto update = [&] { face.setAlpha(settings.gameSpeed() == NORMAL_SPEED ? NORMAL_SPEED_ALPHA : 1); };
    update();
    listen(settings.speedChanged, update);
    button.onClick([&] { settings.setGameSpeed(settings.gameSpeed() == NORMAL_SPEED ? FAST_SPEED : NORMAL_SPEED); });
}

void PanelManageGame::addPlayButton(BattleState& state) {
    display::Container& button = addButton("btnplay", PLAY_X);
    Pictogram& face = addSymbol(button, Symbol::Play);
    listen(state.changed, [&face](State now) {
        if (now != State::GameOver)
            face.setSymbol(now == State::Play ? Symbol::Pause : Symbol::Play);
    });
    button.onClick([this] { playClick.emit(); });
}

} // namespace game
