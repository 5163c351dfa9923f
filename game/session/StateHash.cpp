/*
 * Folds the state of a run into one 64-bit number by feeding values in a fixed order to a running
 * hash. Compute starts a new hash on each call and only reads the world. The last game state
 * cannot be read on demand, so the constructor subscribes to its broadcasts, and a state sent
 * before this object exists goes unseen. Adding, dropping or reordering a value changes the
 * results, so hashes compare only between runs of the same code.
 */
#include "game/session/StateHash.h"

#include <bit>
#include <cstdio>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/MessageManager.h"
#include "game/enemies/BaseEnemy.h"
#include "game/enemies/ProjectileSpeed.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/run/GameController.h"

namespace game {

namespace {

using CustomMessage::MessageManager;
using CustomMessage::MessageName;

// FNV-1a, 64 bits.
class Fnv {
public:
    void Bytes(uint64_t v) {
        // Takes the eight bytes lowest first by shifting, so the machine's byte order plays no
        // part. The multiplication wraps modulo 2^64, as unsigned arithmetic does.
        for (int i = 0; i < 8; ++i) _h = (_h ^ ((v >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
    }
    void Add(uint64_t v) { Bytes(v); }
    // Sign-extended first: -1 goes in as eight 0xFF bytes.
    void Add(int v) { Bytes(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    void Add(bool v) { Bytes(v ? 1 : 0); }
    // The bits tell apart values that compare equal: 0.0f and -0.0f hash differently.
    void Add(float v) { Bytes(std::bit_cast<uint32_t>(v)); }
    void Add(double v) { Bytes(std::bit_cast<uint64_t>(v)); }
    void Add(engine::Vec2 v) { Add(v.x), Add(v.y); }
    uint64_t value() const { return _h; }

private:
    uint64_t _h = 0xCBF29CE484222325ull;
};

void AddRun(Fnv& h, const GameScripts::GameController& run) {
    h.Add(run.metterRun), h.Add(run.GetTotalScore()), h.Add(run.coinCount), h.Add(run.combo());
    h.Add(run.comboCount), h.Add(run.unitKillCount), h.Add(run.trapKillCount), h.Add(run.bossKillCount);
    h.Add(run.rebornCount), h.Add(run.gameSpeed), h.Add(run.level), h.Add(run.isPlayerDie());
}

void AddHero(Fnv& h, const GameScripts::PlayerController& pc) {
    h.Add(pc.transform().position());
    if (const engine::Rigidbody2D* body = pc.m_Body.get()) h.Add(body->velocity());
    h.Add(static_cast<int>(pc.currentState())), h.Add(pc.currentSpeed), h.Add(pc.isOnGround);
    h.Add(pc.gameObject()->activeInHierarchy());
    if (const auto* health = pc.GetComponent<GameScripts::PlayerHealth>())
        h.Add(health->currentHealth()), h.Add(health->isDeath());
}

// The hash depends on the order in which the world lists the objects, not just on which ones
// exist.
void AddEnemies(Fnv& h) {
    std::vector<GameScripts::BaseEnemy*> enemies;
    engine::World::Get().FindObjectsOfType(enemies);
    // The count goes in even when it is 0, which marks where the enemies end and the shots begin.
    h.Add(static_cast<uint64_t>(enemies.size()));
    for (const auto* e : enemies) {
        h.Add(e->transform().position());
        h.Add(e->health ? e->health->currentHealth() : 0);
    }
    std::vector<GameScripts::ProjectileSpeed*> shots;
    engine::World::Get().FindObjectsOfType(shots);
    h.Add(static_cast<uint64_t>(shots.size()));
    for (const auto* s : shots) h.Add(s->transform().position());
}

}  // namespace

StateHash::StateHash() {
    _onGameStateChange = MessageManager::Subscribe(
        MessageName::GameStateChange,
        CustomMessage::Callback<GameScripts::GameState>(this, &StateHash::OnGameStateChange));
}

uint64_t StateHash::Compute(uint64_t frame) const {
    Fnv h;
    h.Add(frame), h.Add(engine::Random::state()), h.Add(engine::Time::time), h.Add(engine::Time::timeScale);
    engine::Scene* scene = engine::World::Get().activeScene();
    h.Add(scene ? scene->buildIndex() : -1), h.Add(_lastState);
    if (const auto* run = GameScripts::GameController::instance.get()) {
        AddRun(h, *run);
        if (const auto* pc = GameScripts::PlayerController::OfRun()) AddHero(h, *pc);
    }
    AddEnemies(h);
    return h.value();
}

std::string StateHash::Hex(uint64_t hash) {
    // Sixteen digits, padded with zeros, and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace game
