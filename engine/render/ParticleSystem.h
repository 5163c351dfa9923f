#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/RenderCurves.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class SimulationSpace { Local, World, Custom };
enum class EmitShape { Point, Circle, Box, Cone };
enum class ParticleLook { Circle, Square, Streak };

// A float picked uniformly from [min, max] for each particle.
struct FloatRange {
    float min = 1, max = 1;
};

// Small shapes emitted, moved and faded. Every particle lives in a pool of maxParticles made up
// front, so emitting and simulating never allocate; past the pool's size new particles are dropped.
class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 10;
        int cycles = 1;        // 0 repeats every `interval` for the rest of the cycle
        float interval = 0.1f;
    };
    struct Particle {
        Vec2 position, velocity;  // in the simulation space
        Color color;
        float size, rotation, angularVelocity, lifetime, age;
    };

    explicit ParticleSystem(int maxParticles = 200);

    // ---- main ----
    float duration = 1;
    bool looping = true;
    bool playOnAwake = true;  // plays from the first frame after each enabling
    bool useUnscaledTime = false;
    FloatRange startLifetime{1, 1}, startSpeed{2, 2}, startSize{0.1f, 0.1f}, startRotation{0, 0},
        angularVelocity{0, 0};
    Color startColorMin = Color::White(), startColorMax = Color::White();  // each particle picks between
    Vec2 gravity{0, 0};  // world units per second squared
    float drag = 0;      // fraction of speed lost per second
    SimulationSpace simulationSpace = SimulationSpace::Local;
    Handle<GameObject> customSimulationSpace;  // for SimulationSpace::Custom

    // ---- emission ----
    float rateOverTime = 10;  // particles per second while playing
    std::vector<Burst> bursts;

    // ---- shape (in the object's space; direction 90 is up) ----
    EmitShape shape = EmitShape::Cone;
    float radius = 0.1f;   // Circle, Cone
    Vec2 boxSize{1, 1};    // Box
    float angle = 25;      // Cone: half-angle in degrees
    float direction = 90;  // Cone, Box, Point: emission direction in degrees
    bool radial = false;   // Circle: away from the centre (else along `direction`)

    // ---- over lifetime (normalised age 0..1) ----
    FloatCurve sizeOverLifetime;       // multiplies the start size
    ColorGradient colorOverLifetime;   // multiplies the start colour (alpha fades here)

    // ---- look ----
    ParticleLook look = ParticleLook::Circle;
    float streakLength = 0.05f;  // Streak: seconds of travel shown

    void Play();
    void Stop(bool clear = false);  // stops emitting; live particles finish unless cleared
    void Clear();
    // Emits at once, playing or not (at most up to the pool's size).
    void Emit(int count);
    bool isPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || _alive > 0; }
    int particleCount() const { return _alive; }
    int maxParticles() const { return static_cast<int>(_pool.size()); }
    void SetMaxParticles(int count);  // resizes the pool (clears it): a set-up step
    const Particle& particle(int i) const { return _pool[i]; }
    float time() const { return _time; }

    // Advances by dt seconds (Update does this with the frame's time).
    void Simulate(float dt);

    Rect bounds() const override;
    void Draw(Canvas& canvas) override;
    void Update() override;

private:
    void OnRendererEnable() override { _playPending = playOnAwake; }
    float Random01();
    float Pick(FloatRange r) { return r.min + (r.max - r.min) * Random01(); }
    Affine SpaceToWorld() const;
    void EmitOne();
    void EmitScheduled(float from, float to);
    void Step(float dt);

    std::vector<Particle> _pool;
    int _alive = 0;
    bool _playing = false, _playPending = false;
    float _time = 0, _rateAccumulator = 0;
    uint64_t _rng;
    Rect _bounds{};
};

}  // namespace engine
