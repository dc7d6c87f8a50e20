#pragma once

#include "base/Service.h"
#include "display/render/RenderStats.h"
#include "display/scene/Tree.h"
#include "display/text/Fonts.h"
#include "display/tween/Tweener.h"
#include "platform/InputEvent.h"

#include <utility>

namespace display {

class GradientTextures;
class InputRouter;
class Renderer;

/// The screen: the GPU tree (the battlefield) beneath the vector tree (menus and dialogs), both in stage units. The
/// stage is fitted into the window with bars. The pointer goes to the vector tree first and then, unless a listener
/// stopped the event, to the GPU tree.
class Stage : public base::Service<Stage> {
public:
    static constexpr int FRAME_RATE = 60;

    /// Takes the size of the window in pixels, which is also the stage's size until `setSize`.
    Stage(int pixelWidth, int pixelHeight);
    ~Stage();

    [[nodiscard]] Tree& gpuTree() { return _gpuTree; }
    [[nodiscard]] Tree& vectorTree() { return _vectorTree; }
    [[nodiscard]] Tweener& tweener() { return _tweener; }
    [[nodiscard]] GradientTextures& gradients() { return *_gradients; }

    /// Sets how many units the picture spans.
    void setSize(double width, double height);
    [[nodiscard]] double width() const { return _size.x; }
    [[nodiscard]] double height() const { return _size.y; }
    /// Pixels of the window per unit.
    [[nodiscard]] double pixelScale() const;
    [[nodiscard]] Point toPixels(Point position) const;
    void setColor(Rgb color);

    /// Where the pointer was last seen, in stage units.
    [[nodiscard]] Point pointerPosition() const;
    [[nodiscard]] bool wantsHandCursor() const;

    /// Sent once for each press of a key; holding it does not repeat.
    base::Signal<platform::Key> keyDown;

    // For the main loop

    void resizeWindow(int pixelWidth, int pixelHeight);
    void handle(const platform::PointerInput& input);
    void handle(const platform::ZoomInput& input);
    /// One tick: tweens, then the frames of the GPU tree and of the vector tree.
    void advance(double seconds);
    [[nodiscard]] bool needsRender() const;
    void requestRender() { _renderRequested = true; }
    /// Has the next tick follow as soon as this one is shown, rather than at its time: for work cut into ticks, such as
    /// the start-up, whose pieces only wait for their turn.
    void hurry() { _hurried = true; }
    /// Whether `hurry` was asked for since the last call.
    [[nodiscard]] bool takeHurry() { return std::exchange(_hurried, false); }
    void render();
    /// Draws the stage and reads the window's pixels back.
    [[nodiscard]] platform::Bitmap capture();
    /// Draws one object alone where it stands, over a plain colour, and reads the window's pixels back. The next
    /// drawing shows the whole stage again.
    [[nodiscard]] platform::Bitmap captureAlone(DisplayObject& object, Rgb background);
    [[nodiscard]] const RenderStats& renderStats() const { return _renderStats; }
    /// Removes everything from both trees and destroys it at once.
    void clear();
    /// Keeps a removed object until `destroyRemoved`, since its code may still be running.
    void destroyLater(std::unique_ptr<DisplayObject> object);
    void destroyRemoved();

private:
    /// The part of the window that shows the stage, in pixels.
    [[nodiscard]] Rect viewport() const;
    [[nodiscard]] Point fromPixels(double x, double y) const;

    Point _windowSize;
    Point _size;
    Rgb _color = BLACK;
    bool _renderRequested = true;
    bool _hurried = false;
    RenderStats _renderStats;
    Fonts _fonts;
    Tweener _tweener;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<GradientTextures> _gradients;
    std::vector<std::unique_ptr<DisplayObject>> _removed;
    Tree _gpuTree;
    Tree _vectorTree;
    std::unique_ptr<InputRouter> _input;
};

} // namespace display
