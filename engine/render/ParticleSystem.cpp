/*
 * Emits, moves and draws particles held in a fixed pool whose first _alive slots are the live
 * ones. Each Update starts a pending Play, then Simulate emits what the rate and the bursts call
 * for and Step moves everything and refreshes the bounds. Positions and velocities are kept in the
 * simulation space, and SpaceToWorld links that space to gravity, bounds and drawing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"

namespace engine {

namespace {
// Visual randomness has its own stream so particles never shift the game's seeded draws.
uint64_t NextSeed() {
    static uint64_t seed = 0x2545F4914F6CDD1Dull;
    // Adding an odd constant visits every 64-bit value before repeating, so systems start from
    // different seeds.
    seed += 0x9E3779B97F4A7C15ull;
    return seed;
}
}  // namespace

ParticleSystem::ParticleSystem(int maxParticles) : _pool(static_cast<size_t>(std::max(maxParticles, 0))), _rng(NextSeed()) {
    _wantsUpdate = true;
}

float ParticleSystem::Random01() {
    _rng ^= _rng << 13;
    _rng ^= _rng >> 7;
    _rng ^= _rng << 17;
    // The top 24 bits fit a float exactly, so the result reaches 0 but never 1.
    return static_cast<float>(_rng >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::SetMaxParticles(int count) {
    _pool.assign(static_cast<size_t>(std::max(count, 0)), Particle{});
    _alive = 0;
}

void ParticleSystem::Play() {
    if (_playing) return;
    _playing = true;
    _time = 0;
    _rateAccumulator = 0;
    // A burst must lie after `from` to fire, so starting below zero lets those at time 0 through.
    EmitScheduled(-1.f, 0.f);  // bursts at time 0
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

// Old data may stay in the slots, because EmitOne sets every field of the one it takes.
void ParticleSystem::Clear() { _alive = 0; }

void ParticleSystem::Emit(int count) {
    // This pool check is what keeps EmitOne, which has none itself, inside the pool.
    for (int i = 0; i < count && _alive < maxParticles(); ++i) EmitOne();
}

Affine ParticleSystem::SpaceToWorld() const {
    switch (simulationSpace) {
        case SimulationSpace::World: return Affine{};
        case SimulationSpace::Local: return transform().LocalToWorld();
        case SimulationSpace::Custom:
            // If the custom object is gone, the simulation space falls back to world space.
            if (GameObject* go = customSimulationSpace.get()) return go->transform().LocalToWorld();
            return Affine{};
    }
    return Affine{};
}

void ParticleSystem::EmitOne() {
    float dirDeg = direction;
    Vec2 offset{};
    switch (shape) {
        case EmitShape::Point: break;
        case EmitShape::Circle: {
            // The square root spreads points evenly over the area: a roll of 0.25 lands at half
            // the radius, and the disc within that holds a quarter of the area.
            float a = Random01() * 2.f * Mathf::PI, r = radius * std::sqrt(Random01());
            offset = {std::cos(a) * r, std::sin(a) * r};
            if (radial) dirDeg = a * Mathf::Rad2Deg;
            break;
        }
        case EmitShape::Box: offset = {(Random01() - 0.5f) * boxSize.x, (Random01() - 0.5f) * boxSize.y}; break;
        case EmitShape::Cone: {
            // With direction 90 and angle 25 the result lies between 65 and 115 degrees; a roll of
            // 0.9 gives 110.
            dirDeg = direction + (Random01() * 2.f - 1.f) * angle;
            // Cone particles start on a line across the direction, up to `radius` to either side.
            float side = (Random01() * 2.f - 1.f) * radius, perp = (direction + 90.f) * Mathf::Deg2Rad;
            offset = {std::cos(perp) * side, std::sin(perp) * side};
            break;
        }
    }
    float dr = dirDeg * Mathf::Deg2Rad;
    Vec2 dirLocal{std::cos(dr), std::sin(dr)};
    // From the emitter's local space into the simulation space.
    const Affine& local = transform().LocalToWorld();
    // Applied once at birth, so in World or Custom space particles already out do not move along
    // with the emitter.
    Affine toSpace = simulationSpace == SimulationSpace::Local ? Affine{} : SpaceToWorld().Inverse() * local;
    Particle& p = _pool[_alive++];
    p.position = toSpace.Apply(offset);
    // Normalized after the transform, so the emitter's scale does not alter the speed.
    p.velocity = toSpace.ApplyVector(dirLocal).Normalized() * Pick(startSpeed);
    p.color = Color::Lerp(startColorMin, startColorMax, Random01());
    p.size = Pick(startSize);
    p.rotation = Pick(startRotation);
    p.angularVelocity = Pick(angularVelocity);
    // Draw divides the age by this, so it must stay above zero.
    p.lifetime = std::max(Pick(startLifetime), 1e-3f);
    p.age = 0;
}

// Bursts whose moments fall in (from, to] of the current cycle.
void ParticleSystem::EmitScheduled(float from, float to) {
    for (const Burst& b : bursts) {
        // Stands for repeating without end; the duration test below breaks out first. With time 0,
        // interval 0.3 and duration 1, the burst fires at 0, 0.3, 0.6 and 0.9.
        int cycles = b.cycles <= 0 ? 1 << 20 : b.cycles;
        for (int k = 0; k < cycles; ++k) {
            float at = b.time + static_cast<float>(k) * std::max(b.interval, 1e-3f);
            if (at > duration || at > to) break;
            // Excluding `from` but including `to` keeps a moment shared by two consecutive steps
            // from firing twice.
            if (at > from) Emit(b.count);
        }
    }
}

void ParticleSystem::Update() {
    // Deferred to the first frame so the settings made right after creating the system count.
    if (_playPending && playOnAwake) Play();
    _playPending = false;
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (_playing) {
        float before = _time;
        _time += dt;
        _rateAccumulator += rateOverTime * dt;
        // The fraction is carried over: at 10 per second and dt 0.25, the first step emits 2 and
        // keeps 0.5, and the next emits 3.
        int n = static_cast<int>(_rateAccumulator);
        _rateAccumulator -= static_cast<float>(n);
        Emit(n);
        EmitScheduled(before, std::min(_time, duration));
        if (_time >= duration) {
            if (looping) {
                // Keeps the overshoot: with duration 1, a time of 1.05 becomes 0.05, and bursts in
                // that first stretch of the new cycle fire in this same step.
                _time -= duration;
                EmitScheduled(-1.f, _time);
            } else {
                _playing = false;
            }
        }
    }
    // Runs even when not playing, so particles already out live to their end.
    Step(dt);
}

void ParticleSystem::Step(float dt) {
    Affine toSpace = SpaceToWorld().Inverse();
    // Gravity is given in world units, so its vector is turned into the simulation space.
    Vec2 g = toSpace.ApplyVector(gravity) * dt;
    // Clamped at zero so that strong drag or a long step stops a particle instead of reversing it.
    float keep = std::max(0.f, 1.f - drag * dt);
    Affine toWorld = SpaceToWorld();
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0, pad = 0;
    for (int i = 0; i < _alive;) {
        Particle& p = _pool[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap, and i stays put so that one is processed too.
            // This does not keep the particles in order.
            p = _pool[--_alive];
            continue;
        }
        p.velocity = (p.velocity + g) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        Vec2 w = toWorld.Apply(p.position);
        // i is still 0 until a particle survives, so the first survivor starts the box.
        if (i == 0) x0 = x1 = w.x, y0 = y1 = w.y;
        x0 = std::min(x0, w.x);
        x1 = std::max(x1, w.x);
        y0 = std::min(y0, w.y);
        y1 = std::max(y1, w.y);
        pad = std::max(pad, p.size);
        ++i;
    }
    if (_alive == 0) {
        Vec2 at = transform().position();
        _bounds = {at.x, at.y, 0, 0};
    } else {
        pad += streakLength * startSpeed.max;
        _bounds = {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
    }
}

Rect ParticleSystem::bounds() const { return _bounds; }

void ParticleSystem::Draw(Canvas& canvas) {
    if (_alive == 0) return;
    canvas.SetTint(canvas.tint() * EffectiveTint());
    canvas.PushTransform(SpaceToWorld());
    for (int i = 0; i < _alive; ++i) {
        const Particle& p = _pool[i];
        float t = p.age / p.lifetime;
        float size = p.size * sizeOverLifetime.Evaluate(t);
        Color c = p.color * colorOverLifetime.Evaluate(t);
        if (c.a <= 0.004f || size <= 0) continue;
        switch (look) {
            case ParticleLook::Circle: canvas.FillCircle(p.position, size * 0.5f, c); break;
            case ParticleLook::Square: {
                Rect r{p.position.x - size * 0.5f, p.position.y - size * 0.5f, size, size};
                if (p.rotation == 0) {
                    Vec2 q[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
                    canvas.FillConvex(q, c);
                } else {
                    // Corners are laid out around the origin so the square turns about its own
                    // centre.
                    canvas.PushTransform(Affine::TRS(p.position, p.rotation, {1, 1}));
                    Vec2 h{size * 0.5f, size * 0.5f};
                    Vec2 q[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
                    canvas.FillConvex(q, c);
                    canvas.PopTransform();
                }
                break;
            }
            case ParticleLook::Streak:
                // The tail reaches back along the velocity: speed 2 with streakLength 0.05 gives
                // 0.1.
                canvas.DrawLine(p.position - p.velocity * streakLength, p.position, size, c);
                break;
        }
    }
    canvas.PopTransform();
}

}  // namespace engine
