#pragma once

#include "display/scene/Effects.h"

namespace display {

class Gpu;
class RenderTarget;

/// How far a glow spreads beyond its object, in the object's units; 0 when it cannot be seen.
[[nodiscard]] double glowReach(const Glow& glow);

/// Blurs the silhouette of a picture, which has `scale` pixels to the unit, and lays it beneath that picture.
void addGlow(Gpu& gpu, RenderTarget& picture, const Glow& glow, double scale);

} // namespace display
