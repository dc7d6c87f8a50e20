#pragma once

#include "display/render/Gpu.h"
#include "display/render/Painter.h"
#include "display/text/GlyphCache.h"

#include <span>

namespace display {

/// Where and how large the stage appears in the window.
struct WindowLayout {
    Point windowSize;
    Rect viewport;
    double pixelScale = 1;
    Rgb background = BLACK;
};

/// Draws display trees into the window. What it holds on the GPU is made on first use, and again after a lost context.
class Renderer {
public:
    RenderStats render(const WindowLayout& layout, std::initializer_list<DisplayObject*> roots);
    /// Draws one object and its children alone, placed by `toStage` from the space of its parent to the stage's.
    RenderStats renderAlone(const WindowLayout& layout, DisplayObject& object, const Matrix& toStage);

private:
    struct Placed {
        DisplayObject* object;
        Matrix toStage;
    };

    RenderStats draw(const WindowLayout& layout, std::span<const Placed> objects);

    struct Resources {
        Gpu gpu;
        GlyphCache glyphs;
        Painter painter{gpu, glyphs};
    };

    std::unique_ptr<Resources> _resources;
};

} // namespace display
