#pragma once
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// The loading screen's component: loads `loadingScene` in the background and lets it appear once it is
// 90 % loaded or half a second has passed, whichever comes first.
class LoadingScene : public engine::Component {
public:
    static inline int loadingScene = 0;
    std::shared_ptr<engine::AsyncOperation> loadingAsync;

    // Remembers `nextScene` and replaces the current scene with the loading scene.
    static void LoadScene(int nextScene);
    // `buildIndex` when a scene is registered there; otherwise a log line and the main menu, so a portal or
    // loader pointing at a scene nobody built never leaves the player on a loading screen.
    static int RegisteredOrMenu(int buildIndex);

    LoadingScene() { _wantsUpdate = false; }
    void Start() override;

private:
    static constexpr float kMaxWaitSeconds = 0.5f;
    static constexpr float kReadyProgress = 0.9f;
    engine::Routine LoadNextScene();
};

}  // namespace game
