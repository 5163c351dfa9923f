/*
 * Checks that running tweens, and starting simple ones once the pool is warm, takes no heap
 * memory. The global operator new is replaced to count its calls, and AllocationsIn compares the
 * count before and after a piece of work. Setup that may allocate has to come before the measured
 * call.
 */
#include <atomic>
#include <cstdlib>
#include <new>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"

// Counts every allocation in this test program, so a test can check a stretch of code makes none.
namespace {
std::atomic<long> g_allocations{0};
}

// The replaced operators pair with malloc and free by design; inlined at -O2, GCC takes that for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    // A new of size zero must still give a non-null pointer, while malloc(0) may return null.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

using namespace engine;
using tween_test::TweenTest;

namespace {

void Frames(int n) {
    Time::deltaTime = Time::unscaledDeltaTime = 1.f / 60.f;
    for (int i = 0; i < n; ++i) TweenManager::Get().Update();
}

// A lambda is turned into the std::function before the first reading, so that conversion is not
// counted.
long AllocationsIn(const std::function<void()>& work) {
    long before = g_allocations.load();
    work();
    return g_allocations.load() - before;
}

TEST_F(TweenTest, RunningTweensAllocatesNothing) {
    Tween::Init(256);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 40; ++i) objects.push_back(GameObject::Create("o"));
    const Vec2 points[] = {{1, 1}, {2, 0}, {3, 1}};
    for (GameObject* go : objects) {
        Tween::MoveX(go->transform(), 5, 0.5f).SetLoops(4, LoopType::Yoyo).OnComplete([] {});
        Tween::ShakePosition(go->transform(), 2, {0.3f, 0.3f}, 15);
        Tween::Path(go->transform(), points, 1, PathType::CatmullRom);
        Tween::Sequence()
            .Append(Tween::ScaleX(go->transform(), 2, 0.25f))
            .AppendInterval(0.25f)
            .AppendCallback([] {})
            .SetLoops(3);
    }
    Frames(1);  // paths are laid out when they start
    // 150 frames are 2.5 seconds, longer than the move's 4 loops of 0.5 seconds, so looping,
    // callbacks and finishing fall within the measurement.
    EXPECT_EQ(AllocationsIn([] { Frames(150); }), 0);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, StartingSimpleTweensFromAWarmPoolAllocatesNothing) {
    Tween::Init(64);
    GameObject* go = GameObject::Create("o");
    float alpha = 1;
    auto round = [&] {
        Tween::LocalMove(go->transform(), {1, 2}, 0.25f).SetEase(Ease::OutBack);
        Tween::Scale(go->transform(), 2.f, 0.25f).SetDelay(0.1f);
        Tween::Fade(
            go, [&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.25f);
        // 30 frames are 0.5 seconds, past the longest of the three tweens at 0.1 + 0.25, so each
        // round ends before the next begins.
        Frames(30);
    };
    round();
    EXPECT_EQ(AllocationsIn([&] {
                  for (int i = 0; i < 10; ++i) round();
              }),
              0);
}

}  // namespace
