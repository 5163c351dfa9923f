// Cost of posing a crowd of rigs each frame: state update, apply, world transforms and draw geometry.
// Also counts heap allocations per frame through a global operator new; a steady scene should make none.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGeometry.h"
#include "engine/anim/SkeletonLoader.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

// Replaces the global operator for the whole program, so allocations made inside the engine and
// the standard library count as well.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure, so at least one byte is asked
    // for.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the scalar form, which does the counting, so an array allocation counts once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// The forms above take their memory from malloc, so each delete form must end in free.
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {
using namespace engine;
using namespace engine::anim;

// A 15-bone figure: a spine of four, a head, two three-bone arms and two two-bone legs, one capsule or
// ellipse per bone, and a run loop keying every bone plus an attack with events and slot timelines.
std::string BenchRig() {
    struct B { const char* name; const char* parent; float x, rot; };
    const B bones[] = {{"root", "", 0, 0},        {"hip", "root", 0.9f, 90},    {"spine", "hip", 0.2f, 0},
                       {"chest", "spine", 0.2f, 0}, {"neck", "chest", 0.2f, 0},  {"head", "neck", 0.1f, 0},
                       {"armL", "chest", 0.15f, 180}, {"foreL", "armL", 0.3f, 15}, {"handL", "foreL", 0.28f, 0},
                       {"armR", "chest", 0.15f, 190}, {"foreR", "armR", 0.3f, 15}, {"handR", "foreR", 0.28f, 0},
                       {"legL", "hip", 0, 180},      {"shinL", "legL", 0.45f, 0},  {"legR", "hip", 0, 185}};
    std::string b, s, run;
    for (const B& bone : bones) {
        // The root has an empty parent and leaves that key out. Doubled braces are fmt's escape
        // for a literal brace.
        b += fmt::format(R"({}{{ "name": "{}"{}, "x": {}, "rotation": {}, "length": 0.3 }})", b.empty() ? "" : ",",
                         bone.name, *bone.parent ? fmt::format(R"(, "parent": "{}")", bone.parent) : "", bone.x, bone.rot);
        // Ellipses go to head, handL and handR; the other bones get capsules.
        bool round = std::string(bone.name) == "head" || std::string(bone.name).rfind("hand", 0) == 0;
        s += fmt::format(R"({}{{ "name": "{}", "bone": "{}", "attachment": "a", "attachments": {{ "a": {} }} }})",
                         s.empty() ? "" : ",", bone.name, bone.name,
                         round ? R"({ "type": "ellipse", "width": 0.3, "height": 0.28, "color": "#E8C39E" })"
                               : R"({ "type": "capsule", "x": 0.15, "length": 0.34, "width": 0.14, "color": "#1F4E79" })");
        // First and last keys are equal, so the 0.6 s loop closes without a jump.
        run += fmt::format(R"({}"{}": {{ "rotate": [ {{ "time": 0, "angle": -20, "curve": "easeInOut" }},
            {{ "time": 0.3, "angle": 20, "curve": "easeInOut" }}, {{ "time": 0.6, "angle": -20 }} ],
            "scale": [ {{ "time": 0, "x": 1, "y": 1 }}, {{ "time": 0.3, "x": 1.05, "y": 0.95 }}, {{ "time": 0.6, "x": 1, "y": 1 }} ] }})",
                           run.empty() ? "" : ",", bone.name);
    }
    return fmt::format(R"({{ "name": "bench", "defaultMix": 0.1, "bones": [{}], "slots": [{}],
      "events": {{ "eventAttack": {{}}, "footstep": {{}} }},
      "animations": {{
        "Run": {{ "bones": {{ {} }}, "events": [ {{ "time": 0, "name": "footstep" }}, {{ "time": 0.3, "name": "footstep" }} ] }},
        "attack": {{ "duration": 0.4,
          "bones": {{ "armR": {{ "rotate": [ {{ "time": 0, "angle": 0 }}, {{ "time": 0.1, "angle": 120 }}, {{ "time": 0.4, "angle": 0 }} ],
                                 "translate": [ {{ "time": 0, "x": 0, "y": 0, "curve": "stepped" }}, {{ "time": 0.2, "x": 0.05, "y": 0 }} ] }} }},
          "slots": {{ "handR": {{ "color": [ {{ "time": 0, "color": "#FFFFFF" }}, {{ "time": 0.2, "color": "#FFD0D0" }} ] }} }},
          "events": [ {{ "time": 0.15, "name": "eventAttack" }} ] }} }} }})",
                       b, s, run);
}

// Skeleton and state share one read-only SkeletonData; the batch stays with its rig from frame to
// frame.
struct Actor {
    Skeleton skeleton;
    AnimationState state;
    DrawBatch batch;
    explicit Actor(const std::shared_ptr<const SkeletonData>& data) : skeleton(data), state(data) {}
};

// Poses the same crowd over and over. The lambda runFrame serves both warm-up and measurement, so
// the two do the same work and the frame number carries on between them.
void BM_PoseCrowd(benchmark::State& st) {
    auto data = SkeletonLoader::Parse(BenchRig(), "bench.json").data;
    if (!data) {
        st.SkipWithError("bench rig failed to load");
        return;
    }
    const int count = static_cast<int>(st.range(0));
    std::vector<std::unique_ptr<Actor>> actors;
    SkeletonGeometry geometry;
    int heard = 0;
    for (int i = 0; i < count; ++i) {
        Actor& a = *actors.emplace_back(std::make_unique<Actor>(data));
        a.state.AddEventListener([&heard](TrackEntry&, const Event&) { ++heard; });
        // Speeds run from 1.00 for rig 0 to 1.49 for rig 49, so the rigs drift out of step instead
        // of sharing one pose.
        a.state.SetAnimation(0, "Run", true)->timeScale = 1.f + 0.01f * static_cast<float>(i);
    }
    long frame = 0;
    auto runFrame = [&] {
        for (size_t i = 0; i < actors.size(); ++i) {
            Actor& a = *actors[i];
            // Adding i staggers the attacks: on frame 0 rigs 0 and 45 start one, on frame 1 rig 44
            // does, and a given rig repeats after 45 frames, or 0.75 s.
            if ((frame + static_cast<long>(i)) % 45 == 0) {  // an attack on track 1 now and then, cleared after
                a.state.SetAnimation(1, "attack", false);
                a.state.AddEmptyAnimation(1, 0.1f, 0);
            }
            // A fixed step keeps the animation the same whatever the machine's speed.
            a.state.Update(1.f / 60.f);
            // Run keys no translation, so without this reset armR could keep the offset the attack
            // gave it.
            a.skeleton.SetToSetupPose();
            a.state.Apply(a.skeleton);
            // Rigs stand 0.3 apart. This runs after Apply so that the new pose reaches the
            // geometry in the same frame.
            a.skeleton.UpdateWorldTransform(Affine::TRS({static_cast<float>(i) * 0.3f, 0}, 0, {1, 1}));
            geometry.Build(a.skeleton, a.batch);
        }
        ++frame;
    };
    // Taken after the rigs are built, so warmupAllocs covers just the 240 warm-up frames.
    long long start = g_allocations.load();
    for (int i = 0; i < 240; ++i) runFrame();  // warm up: pools and buffers reach their size
    long long before = g_allocations.load();
    long frames = 0;
    for (auto _ : st) {
        runFrame();
        ++frames;
    }
    // Read before the counters below are filled, as filling them allocates too.
    long long allocations = g_allocations.load() - before;
    size_t triangles = 0;
    // Three indices make a triangle; the sum is over all rigs, as the last frame left them.
    for (const auto& a : actors) triangles += a->batch.indices.size() / 3;
    st.counters["warmupAllocs"] = static_cast<double>(before - start);  // shows the counter is live
    st.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    st.counters["rigs"] = count;
    st.counters["triangles"] = static_cast<double>(triangles);
    // heard has been counting since warm-up began, so those 240 frames go into the divisor; the
    // number must match the warm-up loop.
    st.counters["events/frame"] = benchmark::Counter(static_cast<double>(heard) / static_cast<double>(frames + 240));
}
BENCHMARK(BM_PoseCrowd)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
