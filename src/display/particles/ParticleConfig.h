#pragma once

namespace display {

/// Components from 0 to 1, which multiply the particle's picture.
struct ParticleColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
};

/// How the particles of a system are born, move and fade. Each value is drawn evenly from its setting plus or minus
/// its variance. Times are seconds, angles radians, and a size is the particle's width.
struct ParticleConfig {
    /// How many particles one emitter keeps alive: it emits this many in each `lifespan`.
    double maxNumParticles = 0;
    /// With more emitters at work than this, they share as many particles as this many would have. 0 is no limit.
    int maxEmitterShares = 0;
    double lifespan = 1;
    double lifespanVariance = 0;
    double emitterXVariance = 0;
    double emitterYVariance = 0;
    double startSize = 1;
    double startSizeVariance = 0;
    double endSize = 1;
    double endSizeVariance = 0;
    double emitAngle = 0;
    double emitAngleVariance = 0;
    double startRotation = 0;
    double startRotationVariance = 0;
    double endRotation = 0;
    double endRotationVariance = 0;
    double speed = 0;
    double speedVariance = 0;
    double gravityX = 0;
    double gravityY = 0;
    ParticleColor startColor{1, 1, 1, 1};
    ParticleColor endColor{};
};

} // namespace display
