/*
 * Takes a JSON snapshot of the game as it stands and keeps nothing between calls. Build looks up
 * the live objects, passes those it finds to the small helpers, and adds the panels, balances and
 * stored keys, which need no run. The helpers take references, so the null checks belong in Build.
 */
#include "game/session/ScenarioDump.h"

#include <iterator>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStatusEffect.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/GameController.h"
#include "game/run/LevelManager.h"
#include "game/ui/menu/UIPanel.h"

namespace game {

namespace {

nlohmann::json Run(const GameScripts::GameController& gc) {
    return {{"unitKillCount", gc.unitKillCount}, {"trapKillCount", gc.trapKillCount},
            {"bossKillCount", gc.bossKillCount}, {"comboCount", gc.comboCount},
            {"combo", gc.combo()},               {"comboScore", gc.comboScore()},
            {"coinCount", gc.coinCount},         {"savedCoin", gc.savedCoin},
            {"metterRun", gc.metterRun},         {"rebornCount", gc.rebornCount},
            {"totalScore", gc.GetTotalScore()},  {"gameSpeed", gc.gameSpeed},
            {"level", gc.level},                 {"isStartLevel", gc.isStartLevel}};
}

// In these braces a pair that starts with a string becomes a key and its value, while the
// position's two numbers become an array, such as [3.5, 1.0].
nlohmann::json Hero(const GameScripts::PlayerController& pc) {
    auto p = pc.transform().position();
    nlohmann::json j = {{"state", static_cast<int>(pc.currentState())},
                        {"position", {p.x, p.y}},
                        {"currentSpeed", pc.currentSpeed},
                        {"active", pc.gameObject()->activeInHierarchy()}};
    if (auto* h = pc.GetComponent<GameScripts::PlayerHealth>())
        j["health"] = {{"current", h->currentHealth()}, {"origin", h->originHealth()}, {"isDeath", h->isDeath()}};
    if (auto* e = pc.GetComponent<GameScripts::PlayerStatusEffect>())
        j["effects"] = {{"magnet", e->magnetTimeLeft()},
                        {"shield", e->shieldTimeLeft()},
                        {"skillProtection", e->skillProtectionCount()},
                        {"isProtected", e->isProtected()}};
    return j;
}

nlohmann::json LevelFlow(const GameScripts::LevelManager& level) {
    using State = GameScripts::LevelManager::LevelState;
    // Indexed by the enumerator's value, so the order must follow LevelState: value 3 gives
    // "BossBattle".
    static constexpr const char* kNames[] = {"None", "LevelRun", "WaitSpawnBoss", "BossBattle",
                                             "WaitSpawnLevelPortal", "TutorialMode"};
    const auto state = static_cast<size_t>(level.currentState());
    // Six names require TutorialMode to be 5. This checks the count and not the order, so
    // reordered enumerators need the names moved by hand.
    static_assert(std::size(kNames) == static_cast<size_t>(State::TutorialMode) + 1);
    return {{"state", state < std::size(kNames) ? kNames[state] : "?"},
            {"waveIndex", level.waveSettingIndex()},
            {"isLevelActive", level.isLevelActive()}};
}

}  // namespace

nlohmann::json ScenarioDump::StoredKeys() {
    // Starting from an object makes an empty store come out as {} and not as null.
    nlohmann::json keys = nlohmann::json::object();
    // The visitor is generic, so a stored value keeps its own type in the JSON and a number is not
    // turned into text.
    for (auto& [key, value] : engine::PlayerPrefs::Store().values())
        std::visit([&, k = key](auto& v) { keys[k] = v; }, value);
    return keys;
}

nlohmann::json ScenarioDump::Build() {
    nlohmann::json j;
    if (auto* gc = GameScripts::GameController::instance.get()) {
        j["run"] = Run(*gc);
        // The hero is looked up only under a run controller, so a dump without "run" has no "hero"
        // either, though it may still have "levelFlow".
        if (auto* pc = GameScripts::PlayerController::OfRun()) j["hero"] = Hero(*pc);
    }
    if (auto* level = engine::World::Get().FindObjectOfType<GameScripts::LevelManager>())
        j["levelFlow"] = LevelFlow(*level);
    j["panels"] = GameScripts::UIPanel::ShowingNames();
    j["balances"] = {{"coins", GameScripts::PlayerPrefManager::GetCoin()},
                     {"gems", GameScripts::PlayerPrefManager::GetGem()},
                     {"souls", GameScripts::PlayerPrefManager::numberSoul()}};
    j["stored"] = StoredKeys();
    return j;
}

}  // namespace game
