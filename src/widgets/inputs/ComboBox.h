#pragma once

#include "display/scene/Container.h"
#include "media/text/SmartTextField.h"

#include <string>
#include <vector>

namespace widgets {

/// A drop-down list. Its cells are named "selected", "opt0", "opt1" and so on; the list opens downwards, and only a
/// tap on the box or on an option closes it.
class ComboBox : public display::Container {
public:
    static constexpr double CELL_HEIGHT = 33;

    struct Option {
        std::string caption;
        int value = 0;
    };

    /// An index that the list does not have selects the first option.
    explicit ComboBox(std::vector<Option> options, int selectedIndex = 0);

    /// 0 without any option.
    [[nodiscard]] int value() const { return _value; }
    [[nodiscard]] bool opened() const { return static_cast<bool>(_list); }

    /// The player chose an option, possibly the same again. It carries the value.
    base::Signal<int> changed;

private:
    void addSelectedCell();
    void addOptionCell(std::size_t index);
    void toggleList();
    void select(std::size_t index);

    std::vector<Option> _options;
    double _cellWidth;
    int _value = 0;
    media::SmartTextField* _caption = nullptr;
    display::Ref<display::Container> _list;
};

} // namespace widgets
