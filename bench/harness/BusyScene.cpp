/*
 * Keeps a chosen load of platforms, coins, enemies and arrows around the running hero, so that
 * measured frames stay equally busy. The constructor lays out the first scene from the level, hero
 * and camera it finds, so the stage must already be running. After that, Keep is called once
 * before each frame: it replaces what was used up or left behind, presses the hero's controls and
 * returns what is in play. Tally adds up those counts and reports their means. Random placements
 * all draw from one generator, so an added or reordered draw shifts the ones after it.
 */
#include "BusyScene.h"

#include <algorithm>
#include <random>
#include <string>

#include "PlayedRun.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/PoolKey.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/core/ResetValueObject.h"
#include "game/enemies/EnemyHealth.h"
#include "game/player/CollectiblesItem.h"
#include "game/player/InputController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/run/LevelManager.h"
#include "game/run/PlatformController.h"
#include "game/skills/SkillSystem.h"

namespace bench {

using CustomPool::PoolKey;
using CustomPool::PoolName;

namespace {

constexpr float kPlatformGap = 3.f;     // between platforms, as the first stage's waves space them
constexpr float kChestHeight = 0.9f;    // where arrows fly at the hero
constexpr int kDownFrames = 60;         // a downed enemy lies this long before it rises again ahead
constexpr float kCloneRenewal = 0.25f;  // seconds of the clone's time left when its skill is used again
constexpr const char* kEnemyKinds[] = {"Enemy_Blazer", "Enemy_Chopper", "Enemy_Antbow", "Enemy_Bony",
                                       "Enemy_Flocker"};
// Groups are looked up by name, CoinGroup1 to CoinGroup9.
constexpr int kCoinGroups = 9;
constexpr int kJumpPeriod = 60;       // frames from one jump to the next
// Must leave at least one frame after the jump, because the finger has to lift before it can tap
// again.
constexpr int kDoubleJumpAfter = 20;  // frames from a jump to its double jump
constexpr int kTapFinger = 3;
constexpr engine::Vec2 kTapAt{640, 360};  // the middle of the screen, away from every control

CustomPool::PoolObjectManager* Pool(PoolName name) {
    return CustomPool::PoolManager::GetPool(name);
}

}  // namespace

// The heights are read first because the placing below uses them: the platform height for the row,
// the hero's own height as the ground for enemies, and the item range for coins.
BusyScene::BusyScene(const Load& load) : _load(load) {
    if (auto* level = engine::World::Get().FindObjectOfType<GameScripts::LevelManager>()) {
        _platformY = level->postYSpawnPlatform;
        _itemHeights = level->rangePosYSpawnItem;
    }
    if (auto* hero = PlayedRun::hero()) _groundY = hero->transform().position().y;
    View view = CurrentView();
    StartPlatforms(view);
    StartEnemies(view);
    // The slots start empty and the first Keep fills them.
    _shots.resize(static_cast<size_t>(load.shots));
    _items.reserve(1024);
    Counts counts;
    // The first coins may lie anywhere from the left edge to one full view beyond the right edge.
    // Later ones appear only beyond the right edge, out of sight.
    KeepCoins(counts, view.left, view.right + 2 * view.halfWidth);
}

void BusyScene::StartPlatforms(const View& view) {
    std::vector<GameScripts::PlatformController*> all;
    engine::World::Get().FindObjectsOfType(all, true);
    // Spread over the authored list, so every layout of the stage takes its turn.
    auto wanted = static_cast<size_t>(_load.platforms);
    // Picks evenly spaced entries: 5 wanted out of 12 takes indices 0, 2, 4, 7 and 9.
    for (size_t i = 0; i < wanted && !all.empty(); ++i) _platforms.emplace_back(all[i * all.size() / wanted]);
    // The first row starts at the left edge of the view; later ones join its far end.
    _nextPlatformX = view.left;
    for (auto& handle : _platforms) Place(*handle, _nextPlatformX);
}

void BusyScene::StartEnemies(const View& view) {
    for (int i = 0; i < _load.enemies; ++i) {
        // Kinds are dealt in turn, so 12 enemies give three each of the first two kinds and two
        // each of the others. A kind that fails to load is skipped, leaving fewer enemies than
        // asked for.
        engine::Template t =
            engine::Resources::Load(std::string("Enemies/") + kEnemyKinds[i % std::size(kEnemyKinds)]);
        if (!t) continue;
        Enemy e{t.Instantiate(), 0};
        // From just ahead of the hero to half a view beyond the right edge.
        float along = 0.6f + 2.f * static_cast<float>(i) / static_cast<float>(_load.enemies);
        // Here 1 is the middle of the view and 2 its right edge; with 12 enemies the factor runs
        // from 0.6 to about 2.43.
        PlaceEnemy(e, view.left + view.halfWidth * along);
        _enemies.push_back(e);
    }
}

// Without a camera this falls back to a view from -10 to 10.
BusyScene::View BusyScene::CurrentView() {
    engine::Camera* cam = PlayedRun::camera();
    float x = cam ? cam->transform().position().x : 0.f, half = cam ? cam->halfWidth() : 10.f;
    return {x - half, x + half, half};
}

float BusyScene::Between(float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(_placement);
}

// The counts describe the scene just before the frame runs, after the top-ups. The frame number
// goes up last, so the first call taps as frame 0.
BusyScene::Counts BusyScene::Keep() {
    Counts counts;
    View view = CurrentView();
    KeepPlatforms(counts);
    KeepCoins(counts, view.right, view.right + 2 * view.halfWidth);
    KeepEnemies(counts);
    KeepShots(counts);
    KeepHero(counts);
    Tap();
    ++_frame;
    return counts;
}

void BusyScene::KeepPlatforms(Counts& counts) {
    View view = CurrentView();
    for (auto& handle : _platforms) {
        GameScripts::PlatformController* p = handle.get();
        if (!p) continue;
        // Placed again as the level flow places them: at the end of the row, never inside the view.
        if (!p->isActivePlatform()) Place(*p, std::max(_nextPlatformX, view.right));
        // Asked again after placing, so a platform counts only if it really is active now.
        counts.platforms += p->isActivePlatform();
    }
}

// Also moves the end of the row: a platform 10 wide placed at 20 puts the next one at 33.
void BusyScene::Place(GameScripts::PlatformController& platform, float x) {
    platform.Spawn({x, _platformY});
    _nextPlatformX = x + platform.platformSizeX() + kPlatformGap;
}

// Refills one kept list, so the repeated counts reuse its memory. Other collectibles are found too
// but not counted.
int BusyScene::CountCoins() {
    _items.clear();
    engine::World::Get().FindObjectsOfType(_items);
    return static_cast<int>(std::count_if(_items.begin(), _items.end(), [](auto* item) {
        return item->itemType == GameScripts::CollectiblesItemType::CoinItem;
    }));
}

void BusyScene::KeepCoins(Counts& counts, float fromX, float toX) {
    counts.coins = CountCoins();
    auto* pool = Pool(PoolName::PoolItem);
    if (!pool || _load.coins == 0) return;
    // Coins are counted afresh after each spawn, as a group brings a number not known here, and
    // the total may end above the load. The limit of 64 tries ends the loop even if spawning adds
    // nothing; a name without a key uses up a try as well.
    for (int tries = 0; counts.coins < _load.coins && tries < 64; ++tries) {
        int group = std::uniform_int_distribution<int>(1, kCoinGroups)(_placement);
        auto key = CustomPool::PoolKeyFromString("CoinGroup" + std::to_string(group));
        if (!key) continue;
        pool->Spawn(*key, {Between(fromX, toX), Between(_itemHeights.x, _itemHeights.y)}, true);
        counts.coins = CountCoins();
    }
}

// Switches the enemy off, resets every resettable part and moves it before switching it on again,
// so it never becomes active with its old state or at its old place.
void BusyScene::PlaceEnemy(Enemy& enemy, float x) {
    engine::GameObject* go = enemy.go.get();
    if (!go) return;
    go->SetActive(false);
    std::vector<game::ResetValueObject*> resets;
    go->GetComponentsInChildren(resets, true);
    for (auto* r : resets) r->ResetValue();
    go->transform().SetPosition({x, _groundY});
    go->SetActive(true);
    enemy.downFrames = 0;
}

void BusyScene::KeepEnemies(Counts& counts) {
    View view = CurrentView();
    for (Enemy& e : _enemies) {
        engine::GameObject* go = e.go.get();
        if (!go) continue;
        auto* health = go->GetComponent<GameScripts::EnemyHealth>();
        bool down = health && health->isDead();
        // Counts frames down in a row and returns to 0 as soon as the enemy stands. Passing 60
        // means the 61st such frame places it ahead again.
        e.downFrames = down ? e.downFrames + 1 : 0;
        bool behind = go->transform().position().x < view.left - 1;
        if (behind || e.downFrames > kDownFrames) PlaceEnemy(e, view.right + Between(0.5f, view.halfWidth));
        ++counts.enemies;
        // Health is read again because the enemy may just have been placed anew. One without a
        // health component counts as standing.
        counts.enemiesStanding += !(health && health->isDead());
    }
}

void BusyScene::KeepShots(Counts& counts) {
    auto* pool = Pool(PoolName::PoolEnemy);
    auto* hero = PlayedRun::hero();
    if (!pool || !hero) return;
    View view = CurrentView();
    engine::Vec2 at = hero->transform().position();
    for (auto& shot : _shots) {
        // A slot is refilled when it is empty or its arrow is no longer active.
        if (!shot || !shot->activeInHierarchy()) {
            // The upper bound is at least 4, so the range never turns upside down. With the hero
            // at 0, the right edge at 10 and a half width of 10, arrows start 3 to 15 units ahead.
            float ahead = Between(3.f, std::max(4.f, view.right + view.halfWidth * 0.5f - at.x));
            shot = pool->Spawn(PoolKey::AntbowArrow,
                               {at.x + ahead, at.y + kChestHeight + Between(-0.2f, 0.5f)}, true);
        }
        counts.shots += shot && shot->activeInHierarchy();
    }
}

// A finger down for one frame, as a player's tap reaches the game.
void BusyScene::Tap() {
    // The call after a touch only lifts the finger and starts no new tap.
    if (_fingerDown) {
        engine::Input::InjectTouchEnd(kTapFinger, kTapAt);
        _fingerDown = false;
        return;
    }
    // In each 60 frames the finger goes down at 0 and 20 and lifts at 1 and 21.
    int phase = _frame % kJumpPeriod;
    if (!_load.jumps || (phase != 0 && phase != kDoubleJumpAfter)) return;
    engine::Input::InjectTouchBegin(kTapFinger, kTapAt);
    _fingerDown = true;
}

void BusyScene::KeepHero(Counts& counts) {
    auto* hero = PlayedRun::hero();
    if (!hero) return;
    // Healed by the full amount whenever anything is missing, so damage does not build up from
    // frame to frame.
    if (auto* health = hero->GetComponent<GameScripts::PlayerHealth>();
        health && health->currentHealth() < static_cast<float>(health->originHealth()))
        health->Healing(health->originHealth(), true);
    auto* skills = hero->GetComponent<GameScripts::SkillSystem>();
    if (!_load.skills || !skills || !skills->skillData) return;
    const auto& data = *skills->skillData;
    // The larger shortfall of the two skills, or 0 when both can be paid for: lacking 5 and 12
    // gives 12.
    float need = std::max(
        {data.skill1.manaCost - skills->skill1Mana(), data.skill2.manaCost - skills->skill2Mana(), 0.f});
    if (need > 0) skills->RestoreMana(need);
    // The first skill is pressed again shortly before it runs out, to leave no gap, while the
    // second waits until its time is over.
    if (skills->skill1Duration() < kCloneRenewal) GameScripts::InputController::OnClickBt1();
    if (skills->skill2Duration() <= 0) GameScripts::InputController::OnClickBt2();
    if (skills->IsCanUseBaseAttack()) GameScripts::InputController::OnClickBt0();
    // Read after the presses, so a skill that starts at once counts for this frame.
    counts.skill1Out = skills->skill1Duration() > 0;
    counts.skill2Out = skills->skill2Duration() > 0;
}

void BusyScene::Tally::Add(const Counts& c) {
    _sum.platforms += c.platforms;
    _sum.coins += c.coins;
    _sum.enemies += c.enemies;
    _sum.enemiesStanding += c.enemiesStanding;
    _sum.shots += c.shots;
    // Each flag adds 0 or 1, so these sums are numbers of frames with the skill out.
    _skill1Out += c.skill1Out;
    _skill2Out += c.skill2Out;
    ++_frames;
}

void BusyScene::Tally::Report(benchmark::State& state) const {
    // Without frames there is no mean to take, and dividing by zero is avoided.
    if (_frames == 0) return;
    auto mean = [&](int sum) { return static_cast<double>(sum) / _frames; };
    state.counters["platforms"] = mean(_sum.platforms);
    state.counters["coins"] = mean(_sum.coins);
    if (_sum.enemies > 0) {
        state.counters["enemies"] = mean(_sum.enemies);
        state.counters["enemies_standing"] = mean(_sum.enemiesStanding);
    }
    if (_sum.shots > 0) state.counters["shots"] = mean(_sum.shots);
    if (_skill1Out + _skill2Out > 0) {
        // The mean of a 0 or 1 flag is a share of frames: out in 900 of 1800 gives 50.
        state.counters["skill1_out_pct"] = 100 * mean(_skill1Out);
        state.counters["skill2_out_pct"] = 100 * mean(_skill2Out);
    }
}

}  // namespace bench
