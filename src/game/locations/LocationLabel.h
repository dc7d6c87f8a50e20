#pragma once

#include "display/scene/Image.h"
#include "game/input/GameUIConrol.h"

namespace game {

/// The marker of a deploy location on which nothing stands.
class LocationLabelEmpty : public GameUIConrol {
public:
    explicit LocationLabelEmpty(std::string name);
};

/// The label of a deployed unit: its icon, its health, the wait for its replacement, and a badge with the highest rank
/// that the money in hand could buy.
class LocationLabel : public GameUIConrol {
public:
    explicit LocationLabel(std::string name);

    void setType(int locationCode);
    /// Between 0 and 1 the unit is lost, and the label fills from the bottom as its replacement nears.
    void setReady(double ready);
    void setRelativeHealth(double health);
    /// From 1 to 5; 0 shows no badge.
    void showAvaiableUpgrades(int rank);

private:
    void redraw();

    display::Container& _body;
    display::Texture _innerTexture;
    display::Image* _inner = nullptr;
    display::Image* _icon = nullptr;
    display::Image* _healthBar = nullptr;
    display::Ref<display::Image> _badge;
    double _ready = 0;
    double _relativeHealth = 0;
    int _rank = 0;
};

} // namespace game
