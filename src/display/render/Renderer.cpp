/*
 * Draws display objects in two phases: the painter fills its list from the trees, then the window
 * is bound, cleared where needed and given the list. Both public calls reduce to one draw over
 * objects paired with their matrices.
 */
#include "display/render/Renderer.h"

#include "platform/Clock.h"

#include <array>

namespace display {

RenderStats Renderer::render(const WindowLayout& layout, std::initializer_list<DisplayObject*> roots) {
    std::vector<Placed> placed;
    for (DisplayObject* root : roots)
        placed.push_back({root, {}});
    return draw(layout, placed);
}

RenderStats Renderer::renderAlone(const WindowLayout& layout, DisplayObject& object, const Matrix& toStage) {
    const std::array placed{Placed{&object, toStage}};
    return draw(layout, placed);
}

RenderStats Renderer::draw(const WindowLayout& layout, std::span<const Placed> objects) {
    if (!_resources || !_resources->gpu.alive()) {
        // Frees the old set first, so that two never exist at once.
        _resources.reset();
        _resources = std::make_unique<Resources>();
    }
    auto& [gpu, glyphs, painter] = *_resources;
    gpu.stats() = {};
    glyphs.beginFrame();

    const platform::SystemClock stopwatch;
    const PixelBox window{0, 0, static_cast<int>(layout.windowSize.x), static_cast<int>(layout.windowSize.y)};
    const PixelBox stage = window.cutTo(layout.viewport);
    // At a pixel scale of 2 and a viewport starting at 100, stage x 10 lands on pixel 120.
    const Matrix toPixels{layout.pixelScale, 0, 0, layout.pixelScale, layout.viewport.x, layout.viewport.y};
    painter.list().begin(layout.windowSize, stage);
    for (const auto& [object, toStage] : objects)
        painter.drawObject(*object, {toStage.then(toPixels), {}, stage});
    gpu.stats().batchingSeconds = stopwatch.now();

    gpu.drawToWindow(layout.windowSize);
    if (stage != window)
        gpu.clear({BLACK});
    // Only a complete list can answer this, so the clearing waits until the trees are walked.
    if (!painter.list().covered())
        gpu.clear({layout.background}, stage);
    painter.list().submit(gpu);
    return gpu.stats();
}

} // namespace display
