#pragma once

#include "dialogs/Colors.h"
#include "display/scene/Container.h"
#include "game/BattleState.h"

#include <string_view>

namespace dialogs {

/// The base of every dialog: a framed panel over a shadow that takes all input. Add it to the vector tree, on top.
///
/// A running battle is held from the dialog's construction until it leaves the stage, and the GPU tree stands still
/// while any dialog is shown. Dialogs may therefore overlap and close in any order.
class FormModal : public display::Container {
public:
    static constexpr display::Point DEFAULT_SIZE{580, 350};

    /// Where the frame stands now, in stage points.
    [[nodiscard]] display::Rect frame() const;

protected:
    static constexpr double FRAME_ALPHA = 0.95;

    /// A picture of the library that grows out of the middle of the frame's top edge.
    struct Logo {
        std::string_view code{};
        double seconds = 0.5;
        display::Point initialScale{};
        bool shining = false;
    };

    struct Look {
        display::Point size = DEFAULT_SIZE;
        Logo logo{};
        display::Color shadowColor = DEFAULT_SHADOW_COLOR;
        /// The popup track replaces the music while the dialog is shown.
        bool accompanyMusic = false;
        bool holdsBattle = true;
    };

    explicit FormModal(const Look& look);

    void onAddedToStage() override;
    void onRemovedFromStage() override;

    /// The middle of the screen, on whole points.
    [[nodiscard]] static display::Rect centred(display::Point size);

    /// Its size is a box, not a scale.
    [[nodiscard]] Container& modalframe() const { return *_modalframe; }
    /// Null for a dialog without one.
    [[nodiscard]] DisplayObject* logo() const { return _logo; }

    /// Adds a heading named "header", centred at the top of the frame.
    DisplayObject& addHeader(std::string_view key);
    /// The glint is made for the frame's present size, so a dialog that reshapes its frame needs a new one.
    void addFlare();
    void removeFlare();

private:
    void addLogo(const Logo& logo);

    game::BattleHold _hold;
    bool _accompanyMusic;
    bool _shown = false;
    Container* _modalframe = nullptr;
    DisplayObject* _logo = nullptr;
    display::Ref<DisplayObject> _flare;
};

} // namespace dialogs
