#pragma once

#include "display/particles/ParticleConfig.h"
#include "display/scene/DisplayObject.h"
#include "display/texture/Texture.h"

#include <vector>

namespace display {

class ParticleSystem;

/// A moving source of particles, owned by whatever trails them. It feeds one system at a time, and either may be
/// destroyed first.
class ParticleEmitter {
public:
    ParticleEmitter() = default;
    ~ParticleEmitter() { leaveSystem(); }
    ParticleEmitter(const ParticleEmitter&) = delete;
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;

    void start() { _emitting = true; }
    void stop();
    [[nodiscard]] bool emitting() const { return _emitting; }
    /// In the system's coordinates. Particles are spread along the way from the last position, so that a fast trail
    /// has no gaps.
    void setPosition(Point position) { _position = position; }
    [[nodiscard]] Point position() const { return _position; }
    void leaveSystem();

private:
    friend class ParticleSystem;

    ParticleSystem* _system = nullptr;
    Point _position;
    std::optional<Point> _lastPosition;
    /// The fraction of a particle left over from the last step.
    double _owed = 0;
    bool _emitting = false;
};

/// The particles of any number of emitters, as one display object. It moves only when `advanceTime` is called.
class ParticleSystem : public DisplayObject {
public:
    ParticleSystem(Texture texture, const ParticleConfig& config);
    ~ParticleSystem() override;

    void addEmitter(ParticleEmitter& emitter);
    void removeEmitter(ParticleEmitter& emitter);
    void advanceTime(double seconds);
    /// Drops the living particles.
    void clear();

    [[nodiscard]] std::size_t numParticles() const { return _particles.size(); }
    /// True while no particle lives and no emitter emits.
    [[nodiscard]] bool finished() const;

    /// Sent at the end of each `advanceTime` that leaves the system finished.
    base::Signal<> complete;

protected:
    [[nodiscard]] Rect contentBounds() const override;
    void draw(Painter& painter, const DrawState& state) override;

private:
    struct Particle {
        Point position;
        Point velocity;
        double age;
        double lifespan;
        double startSize;
        double endSize;
        double startRotation;
        double endRotation;
    };

    void emitFrom(ParticleEmitter& emitter, double seconds, double share);
    /// The part of its full rate that each emitter gets.
    [[nodiscard]] double emissionShare() const;
    [[nodiscard]] Particle newParticle(Point origin) const;
    void move(Particle& particle, double seconds) const;

    Texture _texture;
    ParticleConfig _config;
    std::vector<ParticleEmitter*> _emitters;
    std::vector<Particle> _particles;
};

} // namespace display
