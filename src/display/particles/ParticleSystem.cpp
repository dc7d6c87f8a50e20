/*
 * Simulates and draws particles that moving emitters leave behind. Each step moves the living
 * particles, lets the emitters at work add new ones, drops the expired and then reports whether
 * anything is left. System and emitter point at each other, and each clears the other's pointer
 * when it goes. Sizes, rotation and colour are not stored per step but worked out from a
 * particle's age while drawing.
 */
#include "display/particles/ParticleSystem.h"

#include "base/Random.h"
#include "display/render/Painter.h"

#include <algorithm>

namespace display {
namespace {

double vary(double value, double variance) {
    // A value of 10 with a variance of 3 gives 7 to 13.
    return value + variance * base::cosmeticRandom().nextBetween(-1, 1);
}

} // namespace

void ParticleEmitter::stop() {
    _emitting = false;
    // Without this, an emitter restarted elsewhere would strew its first particles along the way
    // from where it stopped.
    _lastPosition.reset();
}

void ParticleEmitter::leaveSystem() {
    if (_system)
        _system->removeEmitter(*this);
}

ParticleSystem::ParticleSystem(Texture texture, const ParticleConfig& config)
    : _texture(std::move(texture)), _config(config) {
    setTouchable(false);
}

ParticleSystem::~ParticleSystem() {
    // Emitters may live on, and their destructors would otherwise call into a system that is gone.
    for (ParticleEmitter* emitter : _emitters)
        emitter->_system = nullptr;
}

void ParticleSystem::addEmitter(ParticleEmitter& emitter) {
    // This also takes the emitter out of this very system, so that it is never listed twice and
    // emits at its plain rate.
    emitter.leaveSystem();
    emitter._system = this;
    emitter._lastPosition.reset();
    _emitters.push_back(&emitter);
}

void ParticleSystem::removeEmitter(ParticleEmitter& emitter) {
    if (std::erase(_emitters, &emitter) > 0)
        emitter._system = nullptr;
}

void ParticleSystem::advanceTime(double seconds) {
    if (seconds > 0) {
        const bool hadParticles = !_particles.empty();
        // Only the older particles move here; emitFrom moves each new one by the part of the step
        // that it has lived.
        for (Particle& particle : _particles)
            move(particle, seconds);
        const double share = emissionShare();
        for (ParticleEmitter* emitter : _emitters)
            if (emitter->_emitting)
                emitFrom(*emitter, seconds, share);
        // Runs after the births too, so that each particle left has an age below its lifespan. The
        // division in draw relies on that.
        std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
        // The death of the last particle changes the picture as well, hence the look at the list
        // before the step.
        if (hadParticles || !_particles.empty())
            invalidate();
    }
    if (finished())
        complete.emit();
}

void ParticleSystem::clear() {
    if (!_particles.empty())
        invalidate();
    _particles.clear();
}

bool ParticleSystem::finished() const {
    return _particles.empty() && std::ranges::none_of(_emitters, &ParticleEmitter::emitting);
}

double ParticleSystem::emissionShare() const {
    const auto atWork = static_cast<double>(std::ranges::count_if(_emitters, &ParticleEmitter::emitting));
    // With a limit of 4 and 10 emitters at work, each gets 0.4 of its rate, which adds up to 4
    // full ones.
    return _config.maxEmitterShares > 0 && atWork > _config.maxEmitterShares ? _config.maxEmitterShares / atWork : 1;
}

void ParticleSystem::emitFrom(ParticleEmitter& emitter, double seconds, double share) {
    if (!(_config.lifespan > 0))
        return;
    // For 100 particles, a lifespan of 2 and a step of 0.05 seconds this is 2.5. With 0.25 owed
    // from before, 2.75 are due: two are born, 0.7 and 0.3 of the step ago, and 0.75 stays owed.
    const double births = _config.maxNumParticles / _config.lifespan * seconds * share;
    const Point backward = emitter._lastPosition.value_or(emitter._position) - emitter._position;
    emitter._lastPosition = emitter._position;
    emitter._owed += births;
    while (emitter._owed >= 1) {
        // Each particle is born at its own moment of the step, where the emitter was then.
        emitter._owed -= 1;
        // Below 1, because less than one particle was owed before the births were added. With no
        // births the loop is not entered, so this never divides by zero.
        const double shareAgo = emitter._owed / births;
        Particle particle = newParticle(emitter._position + backward * shareAgo);
        move(particle, shareAgo * seconds);
        _particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::newParticle(Point origin) const {
    const double angle = vary(_config.emitAngle, _config.emitAngleVariance);
    // A varied lifespan may come out at zero or less; such a particle is removed in the step that
    // made it. Sizes are held at zero or above, as a negative scale would turn the picture round.
    return {.position = {vary(origin.x, _config.emitterXVariance), vary(origin.y, _config.emitterYVariance)},
            .velocity = Point{std::cos(angle), std::sin(angle)} * vary(_config.speed, _config.speedVariance),
            .age = 0,
            .lifespan = vary(_config.lifespan, _config.lifespanVariance),
            .startSize = std::max(vary(_config.startSize, _config.startSizeVariance), 0.0),
            .endSize = std::max(vary(_config.endSize, _config.endSizeVariance), 0.0),
            .startRotation = vary(_config.startRotation, _config.startRotationVariance),
            .endRotation = vary(_config.endRotation, _config.endRotationVariance)};
}

void ParticleSystem::move(Particle& particle, double seconds) const {
    particle.age += seconds;
    // The position uses the velocity after this change, so the path depends slightly on the length
    // of the steps.
    particle.velocity = particle.velocity + Point{_config.gravityX, _config.gravityY} * seconds;
    particle.position = particle.position + particle.velocity * seconds;
}

Rect ParticleSystem::contentBounds() const {
    Rect all;
    for (const Particle& particle : _particles) {
        // A full size to each side, not half of one, leaves room for rotation: the corners of a
        // square picture reach 0.71 sizes from its centre.
        const double reach = std::max(particle.startSize, particle.endSize);
        all = all.united(Rect{particle.position.x, particle.position.y}.inflated(reach, reach));
    }
    return all;
}

void ParticleSystem::draw(Painter& painter, const DrawState& state) {
    if (!_texture)
        return;
    // Puts the picture's centre at the origin, so that rotation and scaling turn and grow it about
    // the particle's position.
    const Matrix centered = Matrix::translation(-_texture.width() / 2, -_texture.height() / 2);
    const ParticleColor& first = _config.startColor;
    const ParticleColor& last = _config.endColor;
    for (const Particle& particle : _particles) {
        const auto now = [life = particle.age / particle.lifespan](double start, double end) {
            return start + (end - start) * life;
        };
        const double scale = now(particle.startSize, particle.endSize) / _texture.width();
        const double rotation = now(particle.startRotation, particle.endRotation);
        const Matrix turned = rotation == 0 ? centered : centered.then(Matrix::rotation(rotation));
        DrawState placed = state.within(turned.then({scale, 0, 0, scale, particle.position.x, particle.position.y}));

        // The colours are premultiplied, so a fade to all zeros thins the picture without darkening it.
        const double alpha = now(first.alpha, last.alpha);
        if (alpha <= 0)
            continue;
        // Divided by alpha here because ColorTransform::pack multiplies by the opacity again. With
        // the default colours, a quarter of the life gives 0.75 for all four, so the factors are 1
        // and the opacity is 0.75.
        placed.color.multiply(now(first.red, last.red) / alpha, now(first.green, last.green) / alpha,
                              now(first.blue, last.blue) / alpha, alpha);
        painter.drawTexture(_texture, placed, Sampling::Soft);
    }
}

} // namespace display
