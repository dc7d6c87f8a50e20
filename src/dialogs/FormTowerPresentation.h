#pragma once

#include "dialogs/FormModal.h"

#include <vector>

namespace dialogs {

/// Introduces the units that are new in a level: first as a row of pictures, and from the first tap on as a column
/// beside the card of the chosen one, which later taps swap. It removes itself on OK.
class FormTowerPresentation : public FormModal {
public:
    /// At least one location item code.
    explicit FormTowerPresentation(std::vector<int> towers);

private:
    void addPicture(std::size_t index, const display::Rect& cell);
    void openFirstCard(std::size_t index);
    void settleFirstCard();
    void swapCard(std::size_t index);

    std::vector<int> _towers;
    std::vector<DisplayObject*> _pictures;
    std::size_t _current = 0;
    DisplayObject* _header = nullptr;
    DisplayObject* _ok = nullptr;
    /// Null until the first tap.
    DisplayObject* _card = nullptr;
    display::Ref<DisplayObject> _highlight;
    double _cardRestY = 0;
    /// From the first tap until the first card has arrived.
    bool _opening = false;
};

} // namespace dialogs
