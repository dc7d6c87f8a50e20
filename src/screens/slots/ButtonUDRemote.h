#pragma once

#include "display/scene/Container.h"

namespace screens {

/// A save slot's cloud button, named "uplbtn" or "dlbtn" and the slot's number.
class ButtonUDRemote : public display::Container {
public:
    static constexpr double SIZE = 50;

    enum class Mode { Upload, Download };

    ButtonUDRemote(Mode mode, int slot);

    [[nodiscard]] Mode mode() const { return _mode; }
    [[nodiscard]] int slot() const { return _slot; }

    /// A spinner takes the arrow's place.
    void start();
    void stop();

private:
    Mode _mode;
    int _slot;
    DisplayObject* _arrow = nullptr;
    display::Ref<DisplayObject> _spinner;
};

} // namespace screens
