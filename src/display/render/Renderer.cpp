#include "display/render/Renderer.h"

#include "platform/Clock.h"

namespace display {

RenderStats Renderer::render(const WindowLayout& layout, std::initializer_list<DisplayObject*> roots) {
    if (!_resources || !_resources->gpu.alive()) {
        _resources.reset();
        _resources = std::make_unique<Resources>();
    }
    auto& [gpu, glyphs, painter] = *_resources;
    gpu.stats() = {};
    glyphs.beginFrame();

    const platform::SystemClock stopwatch;
    const PixelBox window{0, 0, static_cast<int>(layout.windowSize.x), static_cast<int>(layout.windowSize.y)};
    const PixelBox stage = window.cutTo(layout.viewport);
    const Matrix toPixels{layout.pixelScale, 0, 0, layout.pixelScale, layout.viewport.x, layout.viewport.y};
    painter.list().begin(layout.windowSize, stage);
    for (DisplayObject* root : roots)
        painter.drawObject(*root, {toPixels, {}, stage});
    gpu.stats().batchingSeconds = stopwatch.now();

    gpu.drawToWindow(layout.windowSize);
    if (stage != window)
        gpu.clear({BLACK});
    if (!painter.list().covered())
        gpu.clear({layout.background}, stage);
    painter.list().submit(gpu);
    return gpu.stats();
}

} // namespace display
