#include "game/core/LoadingScene.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/SceneIndex.h"

namespace game {

void LoadingScene::LoadScene(int nextScene) {
    loadingScene = nextScene;
    engine::SceneManager::LoadScene(SceneIndex::Loading);
}

void LoadingScene::Start() { StartCoroutine(LoadNextScene()); }

engine::Routine LoadingScene::LoadNextScene() {
    loadingAsync = engine::SceneManager::LoadSceneAsync(loadingScene);
    loadingAsync->allowSceneActivation = false;
    float countdown = kMaxWaitSeconds;
    while (loadingAsync->progress() < kReadyProgress && countdown > 0) {
        countdown -= engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    loadingAsync->allowSceneActivation = true;
    co_await loadingAsync;
}

}  // namespace game
