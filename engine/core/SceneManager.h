#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

// Scenes registered by build index. Exactly one gameplay scene is loaded at a time: a load replaces it.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(int buildIndex, std::string name, Builder builder);
    static bool IsRegistered(int buildIndex);
    // Replaces the active scene at the end of this frame.
    static void LoadScene(int buildIndex);
    // Builds the scene over the coming frames; it replaces the active one once allowSceneActivation is true.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    static Scene* GetActiveScene();
};

}  // namespace engine
