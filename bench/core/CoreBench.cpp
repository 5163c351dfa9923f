/*
 * Times four engine basics: a world frame full of updating components, a pool spawn and despawn
 * pair, a broadcast to ten listeners, and a steady scene that mixes them. The last two also read
 * the process-wide allocation count before and after their loops and divide the difference by the
 * iterations. The benchmarks build their objects in the one shared World and reset it at the end,
 * because the library may run a function several times while it settles on an iteration count.
 * Those that add listeners clear the message bus first.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/core/GameState.h"
#include "game/core/MessageManager.h"
#include "game/core/PoolObjectManager.h"

using CustomPool::PoolKey;
using CustomPool::PoolName;
using engine::GameObject;

namespace {

constexpr float kDt = 1 / 60.f;

class Spinner : public engine::Component {
public:
    float angle = 0;
    void Update() override { angle += 1.f; }
};

class Listener : public engine::Component {
public:
    int heard = 0;
    void OnState(GameScripts::GameState) { ++heard; }
};

// A busy steady scene: updating components, a waiting routine, bus traffic and pool cycling every frame.
class Steady : public engine::Component {
public:
    // Must be set before the first frame, since Update uses it without a check.
    CustomPool::PoolObjectManager* pool = nullptr;
    int ticks = 0;
    void Start() override { StartCoroutine(Tick()); }
    void Update() override {
        // The copy goes back within the same update, so this component never holds more than one.
        GameObject* copy = pool->Spawn(PoolKey::Efx_ItemCollect, {1, 2}, {1, 1}, true);
        pool->Despawn(PoolKey::Efx_ItemCollect, copy);
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange,
                                                 GameScripts::GameState::GameStart);
    }
    // Waits on a timer and then on the next frame in each round, so both kinds of wait stay in
    // use. At 1/60 s a frame, 0.1 s is about six frames.
    engine::Routine Tick() {
        for (;;) {
            ++ticks;
            co_await engine::WaitForSeconds{0.1f};
            co_await engine::NextFrame{};
        }
    }
};

CustomPool::PoolObjectManager* MakeEfxPool() {
    CustomPool::ObjectPooling pooling;
    pooling.poolKey = PoolKey::Efx_ItemCollect;
    pooling.preloadAmount = 4;
    pooling.m_template = engine::Template(
        "Bench/Efx", std::make_shared<const engine::Template::Builder>([](engine::Transform* parent) {
            GameObject* go = GameObject::Create("efx", parent);
            go->AddComponent<Spinner>();
            return go;
        }));
    return GameObject::Create("pools")->AddComponent<CustomPool::PoolObjectManager>(
        PoolName::PoolEfx, std::vector<CustomPool::ObjectPooling>{pooling});
}

void BM_Frame10kUpdates(benchmark::State& state) {
    for (int i = 0; i < 10000; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
    // One untimed frame first, so work done only once for the new components stays out of the
    // timing.
    engine::World::Get().Frame(kDt);
    for (auto _ : state) engine::World::Get().Frame(kDt);
    // 10000 updates an iteration, so the reported rate is components updated per second rather
    // than frames.
    state.SetItemsProcessed(state.iterations() * 10000);
    engine::World::Get().Reset();
}
BENCHMARK(BM_Frame10kUpdates)->Unit(benchmark::kMicrosecond);

void BM_PoolSpawnDespawn(benchmark::State& state) {
    auto* pool = MakeEfxPool();
    for (auto _ : state) {
        GameObject* copy = pool->Spawn(PoolKey::Efx_ItemCollect, {1, 2}, {1, 1}, true);
        pool->Despawn(PoolKey::Efx_ItemCollect, copy);
        benchmark::DoNotOptimize(copy);
    }
    engine::World::Get().Reset();
}
BENCHMARK(BM_PoolSpawnDespawn);

void BM_Broadcast10Listeners(benchmark::State& state) {
    using namespace CustomMessage;
    for (int i = 0; i < 10; ++i) {
        auto* l = GameObject::Create("listener")->AddComponent<Listener>();
        MessageManager::AddListener(MessageName::GameStateChange, Callback<GameScripts::GameState>(l, &Listener::OnState));
    }
    // Read after the listeners are added, so adding them does not count towards the broadcasts.
    uint64_t before = AllocationCount();
    for (auto _ : state) MessageManager::Broadcast(MessageName::GameStateChange, GameScripts::GameState::PlayerDie);
    state.counters["allocs_per_broadcast"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    // The callbacks hold pointers to the listeners, so the bus is emptied while the listeners
    // still exist.
    MessageManager::Cleanup();
    engine::World::Get().Reset();
}
BENCHMARK(BM_Broadcast10Listeners);

void BM_SteadySceneAllocations(benchmark::State& state) {
    using namespace CustomMessage;
    uint64_t setup = AllocationCount();
    for (int i = 0; i < 1000; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
    auto* l = GameObject::Create("listener")->AddComponent<Listener>();
    MessageManager::AddListener(MessageName::GameStateChange, Callback<GameScripts::GameState>(l, &Listener::OnState));
    auto* steady = GameObject::Create("steady")->AddComponent<Steady>();
    steady->pool = MakeEfxPool();
    for (int i = 0; i < 30; ++i) engine::World::Get().Frame(kDt);  // warm up: pools filled, vectors grown
    uint64_t before = AllocationCount();
    // The difference also takes in the 30 warm-up frames, not just the creation of the objects.
    state.counters["allocs_in_setup"] = static_cast<double>(before - setup);  // shows the counter counts
    for (auto _ : state) engine::World::Get().Frame(kDt);
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    MessageManager::Cleanup();
    engine::World::Get().Reset();
}
BENCHMARK(BM_SteadySceneAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
