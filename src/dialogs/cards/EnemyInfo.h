#pragma once

#include "base/Connection.h"
#include "display/scene/Container.h"
#include "display/scene/MovieClip.h"

#include <string>

namespace dialogs {

/// The card of one kind of enemy: its turntable, its figures and what is special about it. Until the card is first
/// shown it is only its outline, which its owner places it by; then it fills itself once.
class EnemyInfo : public display::Container {
public:
    static constexpr double WIDTH = 400;
    static constexpr double HEIGHT = 285;

    /// Throws `base::Error` for a code that the units table does not have.
    explicit EnemyInfo(std::string unitCode);

    [[nodiscard]] const std::string& unitCode() const { return _unitCode; }

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void addPhoto();

    std::string _unitCode;
    bool _built = false;
    display::MovieClip* _photo = nullptr;
    base::Connection _photoFrames;
};

} // namespace dialogs
