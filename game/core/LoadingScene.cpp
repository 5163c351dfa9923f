/*
 * LoadScene stores the target in a static field, which outlives the scene change, and switches to
 * the loading scene. There Start runs a coroutine that loads the target with its activation held
 * back, then releases it.
 */
#include "game/core/LoadingScene.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/SceneIndex.h"

namespace game {

void LoadingScene::LoadScene(int nextScene) {
    loadingScene = RegisteredOrMenu(nextScene);
    engine::SceneManager::LoadScene(SceneIndex::Loading);
}

int LoadingScene::RegisteredOrMenu(int buildIndex) {
    if (engine::SceneManager::IsRegistered(buildIndex)) return buildIndex;
    engine::Log::Error("Scene {} is not registered: going to the main menu instead", buildIndex);
    return SceneIndex::MainMenu;
}

void LoadingScene::Start() { StartCoroutine(LoadNextScene()); }

engine::Routine LoadingScene::LoadNextScene() {
    loadingAsync = engine::SceneManager::LoadSceneAsync(loadingScene);
    loadingAsync->allowSceneActivation = false;
    float countdown = kMaxWaitSeconds;
    // The countdown bounds the wait: at 0.125 s a frame it ends after four frames, however far the
    // load has come.
    while (loadingAsync->progress() < kReadyProgress && countdown > 0) {
        countdown -= engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    // After a timeout the load may still be unfinished; the last await covers the rest.
    loadingAsync->allowSceneActivation = true;
    co_await loadingAsync;
}

}  // namespace game
