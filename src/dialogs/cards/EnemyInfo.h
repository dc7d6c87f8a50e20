#pragma once

#include "display/scene/Container.h"

#include <string>

namespace dialogs {

/// The card of one kind of enemy: its turntable, its figures and what is special about it.
class EnemyInfo : public display::Container {
public:
    static constexpr double WIDTH = 400;
    static constexpr double HEIGHT = 285;

    /// Throws `base::Error` for a code that the units table does not have.
    explicit EnemyInfo(std::string unitCode);

    [[nodiscard]] const std::string& unitCode() const { return _unitCode; }

private:
    void addPhoto();
    void addCaption();

    std::string _unitCode;
};

} // namespace dialogs
