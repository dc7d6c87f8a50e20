#pragma once

#include "dialogs/FormModal.h"

#include <vector>

namespace dialogs {

/// Introduces the units that are new in a level: first as a row of portraits, and from the first tap on as a column
/// beside the card of the chosen one. It removes itself on OK.
class FormTowerPresentation : public FormModal {
public:
    /// At least one location item code.
    explicit FormTowerPresentation(std::vector<int> towers);

private:
    void addPortrait(std::size_t index);
    void choose(std::size_t index);
    void openFirstCard(std::size_t index);
    void reshapeFrame(const display::Rect& target);
    void swapCard(std::size_t index);

    std::vector<int> _towers;
    std::vector<DisplayObject*> _portraits;
    std::size_t _current = 0;
    DisplayObject* _header = nullptr;
    DisplayObject* _ok = nullptr;
    display::Ref<DisplayObject> _hint;
    display::Point _cardPlace;
    /// Null until the first tap.
    DisplayObject* _card = nullptr;
    /// Null until the first card has arrived.
    DisplayObject* _highlight = nullptr;
};

} // namespace dialogs
