#pragma once

#include "display/scene/Container.h"
#include "screens/slots/ButtonUDRemote.h"

namespace screens {

/// One save slot in the panel: its frame, with the cloud button left of the panel and the clear button right of it.
/// Clearing asks first, in the frame's place.
class SlotRow : public display::Container {
public:
    static constexpr display::Color SQUARE_COLOR{0x0B1018, 0.8};

    SlotRow(int slot, double panelWidth);

    /// Shows the slot as it is now.
    void rebuild();
    /// Says that a cloud transfer has failed. The faded button stays where it is and can be tried again.
    void shake();

    base::Signal<> chosen;
    base::Signal<ButtonUDRemote&> cloudPressed;

private:
    Container& addFrame(const std::string& name, display::Color fill);
    void addCloudButton(ButtonUDRemote::Mode mode);
    void addClearButton();
    void confirmClearing();
    [[nodiscard]] std::string numbered(const std::string& name) const { return name + std::to_string(_slot); }
    [[nodiscard]] double frameX() const;

    int _slot;
    double _panelWidth;
    display::Ref<Container> _frame;
};

} // namespace screens
