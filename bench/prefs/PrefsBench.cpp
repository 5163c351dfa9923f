// Cost of committing progress: the quest save (many keys, one flush), a single-key setter, and
// opening a store at start-up. The store lives on the real file system, so each commit includes
// the journal's fsyncs.
#include <benchmark/benchmark.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/PlayerPrefManager.h"
#include "tests/engine/prefs/TempDir.h"

using namespace GameScripts;

namespace {

constexpr int kSubQuests = 5;
constexpr int kProps = 2;  // 20 quests x 5 sub-quests x 2 values = 200 keys

void WriteQuestKeys(int value) {
    for (int q = 0; q < kQuestNameCount; ++q)
        for (int s = 0; s < kSubQuests; ++s)
            for (int p = 0; p < kProps; ++p) PlayerPrefManager::SetSubQuestProp(static_cast<QuestName>(q), s, p, value);
}

void BM_QuestSaveOf200Keys(benchmark::State& state) {
    testing_support::TempDir dir;
    engine::PlayerPrefs::Open(dir.Path());
    int value = 0;
    for (auto _ : state) {
        WriteQuestKeys(++value);
        PlayerPrefManager::Save();
    }
    state.SetItemsProcessed(state.iterations() * kQuestNameCount * kSubQuests * kProps);
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_QuestSaveOf200Keys)->Unit(benchmark::kMillisecond);

void BM_SingleKeySetter(benchmark::State& state) {
    testing_support::TempDir dir;
    engine::PlayerPrefs::Open(dir.Path());
    int coin = 0;
    for (auto _ : state) PlayerPrefManager::SetCoin(++coin);
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_SingleKeySetter)->Unit(benchmark::kMillisecond);

// Start-up: open, check integrity and load a store holding `range(0)` keys.
void BM_OpenStore(benchmark::State& state) {
    testing_support::TempDir dir;
    {
        engine::PrefsStore store;
        store.OpenFolder(dir.Path());
        for (int64_t i = 0; i < state.range(0); ++i) store.SetInt("key" + std::to_string(i), static_cast<int32_t>(i));
        store.Flush();
    }
    for (auto _ : state) {
        engine::PrefsStore store;
        benchmark::DoNotOptimize(store.OpenFolder(dir.Path()));
    }
}
BENCHMARK(BM_OpenStore)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
