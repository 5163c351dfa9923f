/*
 * Times TweenManager::Update under three loads: many endless moves, a mix of tween kinds, and one
 * short tween started and finished in each iteration. No world frame runs here, so every benchmark
 * writes the frame delta into Time itself and then calls the manager directly. Each one builds its
 * objects first, drops old tweens, starts its own and clears them when it is done.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"

using namespace engine;

namespace {

// The vector holds plain pointers and frees nothing. The world reset keeps objects of an earlier
// benchmark out of this one.
std::vector<GameObject*> MakeObjects(int n) {
    World::Get().Reset();
    std::vector<GameObject*> objects;
    for (int i = 0; i < n; ++i) objects.push_back(GameObject::Create("o"));
    return objects;
}

// One tween pass over n running, never-ending transform moves.
void BM_UpdateMoves(benchmark::State& state) {
    auto objects = MakeObjects(static_cast<int>(state.range(0)));
    Tween::Reset();
    for (GameObject* go : objects) Tween::Move(go->transform(), {5, 5}, 1).SetLoops(-1, LoopType::Yoyo);
    Time::deltaTime = Time::unscaledDeltaTime = 1.f / 60.f;
    for (auto _ : state) TweenManager::Get().Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Endless loops do not finish by themselves, so they must be cleared here.
    Tween::Reset();
}
BENCHMARK(BM_UpdateMoves)->Arg(100)->Arg(1000);

// A mix like a busy menu and run: moves, shakes, Catmull-Rom paths, sequences.
void BM_UpdateMixed(benchmark::State& state) {
    auto objects = MakeObjects(250);
    Tween::Reset();
    const Vec2 points[] = {{1, 1}, {2, 0}, {3, 1}};
    for (GameObject* go : objects) {
        Tween::LocalMoveX(go->transform(), 3, 1).SetLoops(-1, LoopType::Yoyo);
        Tween::ShakePosition(go->transform(), 1000, {0.25f, 0.25f}, 15);
        Tween::Path(go->transform(), points, 1000, PathType::CatmullRom);
        Tween::Sequence().Append(Tween::ScaleX(go->transform(), 2, 0.5f)).AppendInterval(0.5f).SetLoops(-1);
    }
    Time::deltaTime = Time::unscaledDeltaTime = 1.f / 60.f;
    for (auto _ : state) TweenManager::Get().Update();
    // 250 objects with four tweens each: move, shake, path and sequence. The ScaleX inside the
    // sequence is not counted on its own.
    state.SetItemsProcessed(state.iterations() * 1000);
    Tween::Reset();
}
BENCHMARK(BM_UpdateMixed);

// Starting and finishing a tween through the warm pool.
void BM_StartAndFinish(benchmark::State& state) {
    auto objects = MakeObjects(1);
    Tween::Reset();
    Tween::Init(64);
    Transform& t = objects[0]->transform();
    // A step of 1 outlasts the 0.5 tween, so a single update takes it from start to finish.
    Time::deltaTime = Time::unscaledDeltaTime = 1.f;
    for (auto _ : state) {
        Tween::MoveX(t, 1, 0.5f).SetEase(Ease::OutBack);
        TweenManager::Get().Update();
    }
    Tween::Reset();
}
BENCHMARK(BM_StartAndFinish);

}  // namespace

BENCHMARK_MAIN();
