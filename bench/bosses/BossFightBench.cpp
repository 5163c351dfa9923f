// One frame of the busiest boss fight: Lilith (put at the end of the first stage with --boss) at under a fifth of
// her health, so every barrage is her biggest (9 orbs in volleys of 1 to 3), kept barraging frame after frame
// (a new barrage as soon as one is over), over the hero running shielded beneath it with the in-game display
// and her bar; simulated only, and simulated and drawn into an offscreen 1280x720 target (the software
// renderer). Reports the median and 99th percentile frame time, the heap allocations of each frame after a
// warm-up, and the mean number of orbs in play.
#include <benchmark/benchmark.h>

#include <vector>

#include "FrameSampler.h"
#include "PlayedRun.h"
#include "engine/core/World.h"
#include "game/core/MessageManager.h"
#include "game/enemies/BossLilith.h"
#include "game/enemies/BossLilithSkill1.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStatusEffect.h"

namespace {

constexpr int kMeasuredFrames = 1800;
constexpr int kWarmUpFrames = 1800;  // half a minute: the orb pool grows to the most orbs in flight at once
constexpr int kBattleFrames = 60 * 10;

// Orbs in play (taken from their pool and not yet back), counted into a kept list between frames.
size_t OrbsInPlay() {
    static std::vector<GameScripts::BossLilithSkill1*> orbs;
    orbs.clear();
    engine::World::Get().FindObjectsOfType(orbs);
    return orbs.size();
}

// Keeps her in her barrage; her plan would otherwise pause and throw a single bolt now and then.
void KeepBarraging(GameScripts::BossLilith& lilith) {
    if (lilith.fsm.currentState != lilith.stateRangeAttack1.get()) lilith.fsm.ChangeState(lilith.stateRangeAttack1.get());
}

void BM_LilithBiggestBarrageFrame(benchmark::State& state, bool draw) {
    bench::PlayedRun run({.draw = draw, .flags = {"--hero", "3", "--boss", "Lilith"}});
    if (!run.ReachQuietStage()) return state.SkipWithError(run.error().c_str());
    CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange,
                                             GameScripts::GameState::AwakeBoss);
    if (!run.RunUntil(GameScripts::GameState::StartBossBattle, kBattleFrames))
        return state.SkipWithError("Lilith's battle did not start");
    auto* lilith = engine::World::Get().FindObjectOfType<GameScripts::BossLilith>();
    if (!lilith || !lilith->health->TakenDamage(lilith->health->currentHealth() - 1))
        return state.SkipWithError("no Lilith to wound");
    bench::PlayedRun::hero()->GetComponent<GameScripts::PlayerStatusEffect>()->ApplyEffect(
        GameScripts::PlayerEffectType::ProtectBySkill);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        KeepBarraging(*lilith);
        run.Frame();
    }
    bench::FrameSampler sampler(static_cast<size_t>(state.max_iterations));
    double orbs = 0;
    for (auto _ : state) {
        KeepBarraging(*lilith);
        orbs += static_cast<double>(OrbsInPlay());
        state.SetIterationTime(sampler.Measure([&] { run.Frame(); }));
    }
    sampler.Report(state);
    state.counters["barrage"] = lilith->numberProjectileRangeAttackType1;
    state.counters["orbs"] = orbs / static_cast<double>(state.iterations());
}

#define FIVEFOLD_FRAMES(frames) ->UseManualTime()->Iterations(frames)->Unit(benchmark::kMillisecond)
BENCHMARK_CAPTURE(BM_LilithBiggestBarrageFrame, simulated, false) FIVEFOLD_FRAMES(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_LilithBiggestBarrageFrame, drawn, true) FIVEFOLD_FRAMES(kMeasuredFrames);

}  // namespace

BENCHMARK_MAIN();
