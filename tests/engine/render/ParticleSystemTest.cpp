/*
 * Drives particle systems through emission, ageing and movement, and checks counts and positions.
 * The pool test steps the whole world; the others turn off playOnAwake and call Simulate() with
 * chosen time steps, so births and deaths fall at known moments. Emit() adds particles directly,
 * without Play(), while bursts and the rate need the system to be playing.
 */
#include "AllocCounter.h"
#include "RenderFixture.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

class ParticleSystemTest : public test::RenderFixture {
protected:
    ParticleSystem* MakeSystem(int max) {
        GameObject* go = GameObject::Create("Sparks");
        // The argument is the pool size, the upper limit on live particles.
        return go->AddComponent<ParticleSystem>(max);
    }
};

TEST_F(ParticleSystemTest, PoolNeverExceedsItsSizeAndSteadyFramesAllocateNothing) {
    MakeCamera();
    AttachTarget(320, 180);
    ParticleSystem* ps = MakeSystem(50);
    ps->rateOverTime = 1000;
    // The test lasts about one second, so no particle dies and the pool stays full once filled.
    ps->startLifetime = {2, 3};
    // The burst of 200 at time 0 exceeds the pool of 50 on its own, and the rate adds about 17
    // more per frame.
    ps->bursts.push_back({0.f, 200, 0, 0.1f});
    ps->blendMode = BlendMode::Additive;
    int most = 0;
    Frames(3);
    size_t before = test::AllocationCount();
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        most = std::max(most, ps->particleCount());
    }
    EXPECT_EQ(test::AllocationCount() - before, 0u);
    EXPECT_EQ(most, 50);
    ps->Emit(500);
    EXPECT_EQ(ps->particleCount(), 50);
}

TEST_F(ParticleSystemTest, BurstsRateAndLifetime) {
    ParticleSystem* ps = MakeSystem(100);
    ps->playOnAwake = false;
    ps->rateOverTime = 0;
    ps->startLifetime = {0.5f, 0.5f};
    ps->duration = 1;
    ps->looping = false;
    ps->bursts = {{0.f, 10}, {0.5f, 5}};
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 10);  // the burst at time 0 goes out at once
    ps->Simulate(0.3f);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Simulate(0.3f);  // t = 0.6: the first ten died at 0.5, five new
    EXPECT_EQ(ps->particleCount(), 5);
    // The clock reaches 1.1 s, past the duration of 1.
    ps->Simulate(0.5f);  // past the end: not looping, stops
    EXPECT_FALSE(ps->isPlaying());
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    // Needs both no playing and no live particles; the five from the second burst were gone after
    // 0.5 s.
    EXPECT_FALSE(ps->IsAlive());

    ps->rateOverTime = 20;
    ps->bursts.clear();
    ps->looping = true;
    ps->startLifetime = {10, 10};
    ps->Play();
    // Each tick is worth 20 / 60, a third of a particle, so the fraction has to be carried over
    // between ticks or none would ever be emitted.
    for (int i = 0; i < 60; ++i) ps->Simulate(1.f / 60.f);
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    ps->Stop();
    ps->Simulate(0.5f);
    EXPECT_NEAR(ps->particleCount(), 20, 1);  // stopping keeps the live ones
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, GravitySpeedAndSimulationSpaces) {
    ParticleSystem* ps = MakeSystem(10);
    ps->playOnAwake = false;
    ps->shape = EmitShape::Point;
    // Direction 0 points along +x, which leaves the y axis to gravity alone.
    ps->direction = 0;
    ps->startSpeed = {2, 2};
    ps->gravity = {0, -10};
    ps->simulationSpace = SimulationSpace::World;
    ps->transform().SetPosition({5, 5});
    ps->Emit(1);
    ps->Simulate(0.5f);
    const auto& p = ps->particle(0);
    EXPECT_NEAR(p.position.x, 6, 1e-4f);        // 5 + 2 * 0.5
    // Velocity is updated first: -10 * 0.5 = -5, then -5 * 0.5 = -2.5. Moving before updating it
    // would leave y at 5.
    EXPECT_NEAR(p.position.y, 5 - 2.5f, 1e-4f);  // semi-implicit step of one 0.5 s tick
    ps->transform().SetPosition({100, 0});  // world space: emitted particles stay behind
    ps->Simulate(0.01f);
    // About 6.02 if it stays behind; following the emitter would put it beyond 100.
    EXPECT_LT(ps->particle(0).position.x, 7);

    ParticleSystem* local = MakeSystem(10);
    local->playOnAwake = false;
    local->shape = EmitShape::Point;
    local->startSpeed = {0, 0};
    local->simulationSpace = SimulationSpace::Local;
    local->Emit(1);
    local->transform().SetPosition({-20, 3});  // local space: particles ride along
    local->Simulate(0.01f);
    // With no starting speed the particle sits on the emitter, so the centre of the bounds gives
    // its world x.
    EXPECT_NEAR(local->bounds().x + local->bounds().w * 0.5f, -20, 1e-3f);

    GameObject* rig = GameObject::Create("CameraRig");
    ParticleSystem* custom = MakeSystem(10);
    custom->playOnAwake = false;
    custom->shape = EmitShape::Point;
    custom->startSpeed = {0, 0};
    custom->simulationSpace = SimulationSpace::Custom;
    custom->customSimulationSpace = rig;
    custom->transform().SetPosition({2, 0});
    custom->Emit(1);
    // The particle was born 2 units from the rig, which was then at the origin, so it ends at 10 +
    // 2 = 12 wherever the emitter goes.
    rig->transform().SetPosition({10, 0});  // follows the rig, not the emitter
    custom->transform().SetPosition({-50, 0});
    custom->Simulate(0.01f);
    EXPECT_NEAR(custom->bounds().x + custom->bounds().w * 0.5f, 12, 1e-3f);
}

}  // namespace
}  // namespace engine
