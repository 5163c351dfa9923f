// Physics step cost for a runner's scene of 300 bodies, and heap allocations per step once it runs steadily
// (the target is none). Box2D's own allocations are counted as well.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/PhysicsLayers.h"

using namespace engine;
namespace Layer = game::Layer;  // the run's layers, so the matrix is the one a stage has

namespace {

constexpr float kDt = 0.02f;
// The hero is sent back here, short of the end of the ground: the last edge starts at 190 and
// reaches 200.05.
constexpr float kTrackEnd = 195;

// Counts contacts so delivery runs through a real receiver.
class ContactCounter : public Component {
public:
    int enters = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }
    void OnCollisionEnter2D(const Collision2D&) override { ++enters; }
    void OnCollisionExit2D(const Collision2D&) override { ++exits; }
};

// Creates an object with one collider of type C. With a parent, `at` is an offset from it, as for
// the hero's magnet and attack area; without one it is a world position.
template <typename C>
C* Make(const std::string& name, Vec2 at, int layer, bool trigger, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = layer;
    if (parent) go->transform().SetLocalPosition(at);
    else go->transform().SetPosition(at);
    auto* c = go->AddComponent<C>();
    c->SetIsTrigger(trigger);
    return c;
}

BoxCollider2D* MakeBox(const std::string& name, Vec2 at, Vec2 size, int layer, bool trigger) {
    auto* box = Make<BoxCollider2D>(name, at, layer, trigger);
    box->SetSize(size);
    return box;
}

// 20 ground edges, 200 platforms, 60 coins (20 of them bobbing kinematic ones), 16 traps, a hero with a
// magnet and an attack area, and three enemies.
class RunnerScene {
public:
    RunnerScene() {
        World::Get().Reset();
        Physics2D::ResetLayerCollisions();
        // The hero's box passes through the traps and enemies, which share the Enemy layer, so
        // nothing there stops his laps. His magnet and attack area are on layers of their own,
        // which this call leaves alone.
        Physics2D::IgnoreLayerCollision(Layer::Player, Layer::Enemy);
        for (int i = 0; i < 20; ++i) {
            auto* edge =
                Make<EdgeCollider2D>("ground", {static_cast<float>(i) * 10, 0}, Layer::Ground, false);
            // Each edge runs 0.05 past the start of the next, for example to 10.05 where the
            // second begins at 10, so the ground has no gap at the joints.
            edge->SetPoints({{0, 0}, {2.5f, 0}, {5, 0}, {7.5f, 0}, {10.05f, 0}});
        }
        // One platform per unit of track, 0.9 wide, so 0.1 stays open between neighbours in x.
        // Heights cycle through 3, 4.5 and 6.
        for (int i = 0; i < 200; ++i)
            MakeBox("platform", {static_cast<float>(i) + 0.5f, 3.f + static_cast<float>(i % 3) * 1.5f},
                    {0.9f, 0.3f}, Layer::Platform, false);
        // Spaced 3.2 apart from x = 5 to 193.8, so the whole row lies within the hero's lap.
        for (int i = 0; i < 60; ++i) {
            auto* coin = Make<CircleCollider2D>(
                "coin", {5.f + static_cast<float>(i) * 3.2f, i % 3 == 0 ? 1.4f : 0.8f}, Layer::Item, true);
            coin->SetRadius(0.25f);
            coin->gameObject()->AddComponent<ContactCounter>();
            // Indices 0, 3, 6 up to 57 give the 20 bobbing coins, set higher at 1.4. The other 40
            // get no rigidbody.
            if (i % 3 == 0) {
                auto* body = coin->gameObject()->AddComponent<Rigidbody2D>();
                body->SetBodyType(RigidbodyType2D::Kinematic);
                _bobbers.push_back(body);
            }
        }
        for (int i = 0; i < 16; ++i)
            MakeBox("trap", {12.f + static_cast<float>(i) * 12, 0.25f}, {0.6f, 0.5f}, Layer::Enemy, true);
        // Enemies stand at x = 50, 100 and 150, and BM_RunnerQueries aims its reach boxes by these
        // positions. At 1.6 tall and centred on 0.8, their feet start at ground level.
        for (int i = 1; i <= 3; ++i) {
            auto* enemy =
                MakeBox("enemy", {static_cast<float>(i) * 50, 0.8f}, {0.8f, 1.6f}, Layer::Enemy, false);
            enemy->gameObject()->AddComponent<Rigidbody2D>()->SetFixedRotation(true);
        }
        BuildHero();
        // Has to follow BuildHero, as Step uses the hero. Running it in the constructor keeps the
        // warm-up out of the benchmarks' counts, which start once the scene exists.
        for (int i = 0; i < 2500; ++i) Step();  // two laps: every pair and buffer has been met
    }
    ~RunnerScene() { World::Get().Reset(); }

    // One fixed step: the transform moves first, then velocities are set, then physics runs on the
    // result. The hero advances 9 * 0.02 = 0.18 units a step, so a lap from 5 to 195 takes about
    // 1056 steps.
    void Step() {
        Transform& t = _hero->transform();
        t.Translate({9 * kDt, 0});  // the running model moves the transform on top of physics
        if (t.position().x > kTrackEnd) t.SetPosition({5, 1});
        // Every 50 steps, one simulated second, the hero is thrown upward, so ground contacts keep
        // ending and beginning.
        if (++_steps % 50 == 0) _heroBody->SetVelocity({0, 7});
        // Coins turn round every 25 steps. At step 25 the quotient is 1, so they sink at 0.5 for
        // half a second, from 1.4 to 1.15; at step 50 it is 2 and they rise again.
        if (_steps % 25 == 0)
            for (Rigidbody2D* b : _bobbers) b->SetVelocity({0, (_steps / 25) % 2 == 0 ? 0.5f : -0.5f});
        PhysicsSystem::Get().Step(kDt);
    }

    Rigidbody2D* hero() const { return _heroBody; }
    // Enters and exits are summed, so one contact that begins and ends adds two.
    int heroContacts() const { return _counter->enters + _counter->exits; }

private:
    // The hero starts with his feet at 0.2 and drops onto the ground. The magnet and attack area
    // are children without a rigidbody of their own, so they travel with his transform.
    void BuildHero() {
        auto* body = MakeBox("hero", {5, 1}, {0.8f, 1.6f}, Layer::Player, false);
        _hero = body->gameObject();
        _heroBody = _hero->AddComponent<Rigidbody2D>();
        _heroBody->SetFixedRotation(true);
        _counter = _hero->AddComponent<ContactCounter>();
        Make<CircleCollider2D>("magnet", {0, 0}, Layer::Magnet, true, &_hero->transform())->SetRadius(2);
        auto* attack = Make<BoxCollider2D>("attack", {1, 0}, Layer::PlayerAttack, true, &_hero->transform());
        attack->SetSize({1.2f, 1});
    }

    GameObject* _hero = nullptr;
    Rigidbody2D* _heroBody = nullptr;
    ContactCounter* _counter = nullptr;
    std::vector<Rigidbody2D*> _bobbers;
    int _steps = 0;
};

// The scene is built and warmed up before the first reading, so the differences cover only the
// steps of the timed loop.
void BM_RunnerStep(benchmark::State& state) {
    RunnerScene scene;
    uint64_t before = AllocationCount();
    int contactsBefore = scene.heroContacts();
    for (auto _ : state) scene.Step();
    uint64_t allocations = AllocationCount() - before;  // read before the counters below allocate
    auto steps = static_cast<double>(state.iterations());
    state.counters["allocs/step"] = static_cast<double>(allocations) / steps;
    state.counters["heroContacts/step"] = static_cast<double>(scene.heroContacts() - contactsBefore) / steps;
    state.counters["colliders"] = static_cast<double>(PhysicsSystem::Get().colliderCount());
    state.counters["bodies"] = static_cast<double>(PhysicsSystem::Get().world().GetBodyCount());
}
BENCHMARK(BM_RunnerStep)->Unit(benchmark::kMicrosecond);

// The queries a frame of the run makes: the hero's ground probe, three melee reach boxes, a ranged ray and a
// ten-entry explosion search.
void BM_RunnerQueries(benchmark::State& state) {
    RunnerScene scene;
    // A fixed array on the stack receives the hits, so the search needs no list of its own and
    // returns at most ten.
    std::array<Collider2D*, 10> found{};
    LayerMask ground = LayerMask::Of(Layer::Ground).value | LayerMask::Of(Layer::Platform).value;
    LayerMask hero = LayerMask::Of(Layer::Player);
    // The flag is global: it is set after the scene's warm-up, and the last line turns it on again
    // for benchmarks that run later. The scene is not stepped in the loop, so each iteration asks
    // the same questions of a world at rest.
    Physics2D::autoSyncTransforms = state.range(0) != 0;
    uint64_t before = AllocationCount();
    for (auto _ : state) {
        // Half the hero's height of 1.6 below his centre, which puts the probe at his feet.
        Vec2 feet = scene.hero()->position() - Vec2{0, 0.8f};
        benchmark::DoNotOptimize(Physics2D::BoxCast(feet, {0.1f, 0.1f}, 0, {0, -1}, 0.15f, ground));
        // Boxes two units wide centred at 49, 99 and 149, one unit to the left of where each enemy
        // was placed, looking for the hero only.
        for (int i = 1; i <= 3; ++i)
            benchmark::DoNotOptimize(
                Physics2D::OverlapBox({static_cast<float>(i) * 50 - 1, 0.8f}, {2, 1.6f}, 0, hero));
        benchmark::DoNotOptimize(Physics2D::Raycast({120, 1}, {-1, 0}, 20, hero));
        benchmark::DoNotOptimize(Physics2D::OverlapCircleNonAlloc(feet, 3, found, LayerMask::All));
    }
    uint64_t allocations = AllocationCount() - before;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Physics2D::autoSyncTransforms = true;
}
BENCHMARK(BM_RunnerQueries)->Unit(benchmark::kMicrosecond)->ArgName("autoSync")->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
