#pragma once

#include "display/scene/Container.h"
#include "screens/framework/ButtonBar.h"

#include <memory>
#include <string_view>

namespace screens {

/// Forward brings the next screen in from the right, backward from the left.
enum class SlideDirection { Forward, Backward };

/// The base of every full menu screen: a glass panel with a logo above it and a bar of buttons below, which slides
/// sideways to make way for the next screen. Children are placed from the panel's top left corner.
///
/// All screens stand in one container that spans the fill area. One that is sliding out takes no input.
class BasicScreen : public display::Container {
public:
    static constexpr double BORDERUPPER = 60;
    static constexpr double BORDERBOTTOM = 65;
    static constexpr double BORDERLEFTRIGHT = 25;
    static constexpr double SLIDE_SECONDS = 0.3;

    /// The size of the panel.
    [[nodiscard]] static double visibleWidth();
    [[nodiscard]] static double visibleHeight();
    /// The y that centres a button in the strip under the panel.
    [[nodiscard]] static double getButtonAlignY(double buttonHeight);

protected:
    /// `logo` is a picture of the library, or empty.
    BasicScreen(std::string name, std::string_view logo);

    /// The screen has come to rest for the first time. By now its buttons are on their way up.
    virtual void onArrived() {}
    virtual void addButtons(ButtonBar& bar) = 0;
    /// The screen has slid out of sight.
    virtual void onSlidOut() { removeFromParent(); }

    /// Raises the buttons. Sliding in does it; a screen that appears in place calls it itself.
    void arrive();
    void slideTo(std::unique_ptr<BasicScreen> next, SlideDirection direction);
    void slideOut(SlideDirection direction);
    static void playScrollSound();

    /// Null until the screen has arrived.
    [[nodiscard]] ButtonBar* buttons() const { return _buttons.get(); }

    void onRemovedFromStage() override;

private:
    void addlogo(std::string_view logo);

    display::Ref<ButtonBar> _buttons;
};

} // namespace screens
