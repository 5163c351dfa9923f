#pragma once
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace GameScripts {
class CollectiblesItem;
class PlatformController;
}  // namespace GameScripts

namespace bench {

// A stretch of the first stage kept equally busy frame after frame, with the stage's own objects: its
// platforms placed one after another ahead of the hero as the level flow places them, coin groups from the
// item pool, enemies copied from their templates, enemy arrows from the enemy pool flying at the hero, and
// the hero's actions kept going. Between frames, Keep puts back ahead what has left play (collected, culled,
// killed), tops the skills' mana up and heals the hero, so he runs on and every measured frame carries the
// same load. Needs a PlayedRun at its quiet stage.
class BusyScene {
public:
    struct Load {
        int platforms = 0;
        int coins = 0;        // at least this many coins in play, the platforms' own included
        int enemies = 0;      // on the ground ahead; a downed one rises again ahead after a second
        int shots = 0;        // enemy arrows in flight
        bool skills = false;  // skill 1 kept going, skill 2 used again as soon as it ends, base attacks whenever ready
        bool jumps = false;   // a jump and a double jump every second, through the touch input
        int hero = 3;         // who plays (PlayerName): Kenshin unless a kit's own fight is measured
    };
    // What is in play as a frame starts.
    struct Counts {
        int platforms = 0, coins = 0, enemies = 0, enemiesStanding = 0, shots = 0;
        bool skill1Out = false, skill2Out = false;
    };

    // The mean load of the frames it was told of, reported as counters of the benchmark.
    class Tally {
    public:
        void Add(const Counts& c);
        void Report(benchmark::State& state) const;

    private:
        Counts _sum;
        int _frames = 0, _skill1Out = 0, _skill2Out = 0;
    };

    explicit BusyScene(const Load& load);

    // Between frames: the top-ups, then what the next frame starts with.
    Counts Keep();

private:
    struct Enemy {
        engine::Handle<engine::GameObject> go;
        int downFrames = 0;
    };
    struct View {
        float left, right, halfWidth;
    };
    static View CurrentView();
    void StartPlatforms(const View& view);
    void StartEnemies(const View& view);
    void KeepPlatforms(Counts& counts);
    void KeepCoins(Counts& counts, float fromX, float toX);
    void KeepEnemies(Counts& counts);
    void KeepShots(Counts& counts);
    void KeepHero(Counts& counts);
    void Tap();
    void Place(GameScripts::PlatformController& platform, float x);
    void PlaceEnemy(Enemy& enemy, float x);
    int CountCoins();
    float Between(float a, float b);

    Load _load;
    // The benchmark's own placements draw from their own fixed sequence and leave the game's untouched.
    std::minstd_rand _placement{1234567};
    float _groundY = 0, _platformY = 0;
    engine::Vec2 _itemHeights{};
    float _nextPlatformX = 0;
    int _frame = 0;
    bool _fingerDown = false;
    std::vector<engine::Handle<GameScripts::PlatformController>> _platforms;
    std::vector<Enemy> _enemies;
    std::vector<engine::Handle<engine::GameObject>> _shots;
    std::vector<GameScripts::CollectiblesItem*> _items;  // scratch
};

}  // namespace bench
