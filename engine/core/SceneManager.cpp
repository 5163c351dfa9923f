/*
 * Registers scene builders by index and carries out scene changes for the world. Requests are only
 * queued; ProcessScenes later steps each one through StepScene. A plain load builds and activates
 * in one step, while an asynchronous load builds a dormant scene, then waits for permission to
 * activate it. Activation destroys the active scene's objects before waking the new ones. Scenes
 * are owned by the world's list, so a Scene pointer dies with its teardown.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessResets.h"
#include "engine/core/World.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    ProcessResets::Add([] { World::Get().sceneRegistry().clear(); });  // the boot registers them again
    auto& reg = World::Get().sceneRegistry();
    if (buildIndex < 0) return;
    // Registering index 3 first leaves 0 to 2 as entries with no builder, which IsRegistered
    // reports as false.
    if (reg.size() <= static_cast<size_t>(buildIndex)) reg.resize(buildIndex + 1);
    reg[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) {
    auto& reg = World::Get().sceneRegistry();
    return buildIndex >= 0 && static_cast<size_t>(buildIndex) < reg.size() && reg[buildIndex].builder != nullptr;
}

void SceneManager::LoadScene(int buildIndex) { World::Get().LoadScene(buildIndex); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return World::Get().LoadSceneAsync(buildIndex);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return World::Get().UnloadSceneAsync(buildIndex);
}
Scene* SceneManager::GetActiveScene() { return World::Get().activeScene(); }

// ---- the world's side of scene changes ----

void World::LoadScene(int buildIndex) {
    _pendingScenes.push_back({PendingScene::Kind::Load, buildIndex, nullptr});
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    _pendingScenes.push_back({PendingScene::Kind::LoadAsync, buildIndex, op});
    return op;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    _pendingScenes.push_back({PendingScene::Kind::UnloadAsync, buildIndex, op});
    return op;
}

Scene* World::BuildScene(int buildIndex, bool hold) {
    if (!SceneManager::IsRegistered(buildIndex)) {
        Log::Error("Scene with build index {} is not registered", buildIndex);
        return nullptr;
    }
    auto& entry = _registry[buildIndex];
    _scenes.push_back(std::make_unique<Scene>(buildIndex, entry.name));
    Scene* scene = _scenes.back().get();
    // Saved and put back below, so a build started from within another returns to the outer scene.
    Scene* previous = _building;
    _building = scene;
    BeginHold();
    auto builder = entry.builder;  // the builder may register scenes
    builder(*scene);
    // The held objects move to the scene instead of waking here, so a staged scene can lie dormant
    // over many frames.
    auto held = std::move(_holds.back());
    _holds.pop_back();
    _building = previous;
    scene->_dormant = std::move(held);
    if (!hold) ActivateStaged(scene);
    return scene;
}

void World::DestroySceneObjects(Scene* scene) {
    // OnDestroy may create objects in the scene being torn down: they go with it. So do the scene's objects
    // hung under another scene's (a persistent rig's) objects, with what hangs under them.
    auto topOfScene = [scene](const GameObject& go) {
        // An object tops its scene when it has no parent or its parent belongs to another scene;
        // anything below it in the same scene goes with its tree.
        const Transform* parent = go._transform.parent();
        return go._scene == scene && (!parent || parent->gameObject()->_scene != scene);
    };
    // Scans again after each round until no roots remain, which catches objects created during the
    // destruction. Handles are used because destroying one root may end another that is already in
    // the list.
    for (std::vector<Handle<GameObject>> roots;; roots.clear()) {
        for (auto& go : _objects)
            if (topOfScene(*go)) roots.emplace_back(go.get());
        if (roots.empty()) break;
        for (auto& h : roots)
            if (GameObject* go = h.get()) DestroyTree(go);
    }
    scene->_loaded = false;
    if (_active == scene) _active = nullptr;
    // Frees the scene itself, so this comes last and the pointer must not be used afterwards.
    std::erase_if(_scenes, [scene](auto& s) { return s.get() == scene; });
}

void World::ActivateStaged(Scene* staged) {
    // The old scene goes before _active changes and before anything new wakes, so waking objects
    // do not meet the old scene's objects. The second test keeps a scene from destroying itself.
    if (_active && _active != staged) DestroySceneObjects(_active);
    _active = staged;
    staged->_loaded = true;
    Log::Info("Scene loaded: {} ({})", staged->buildIndex(), staged->name());
    // Moved out first, so the walk is over a local list and the scene keeps no record of objects
    // already handed on for waking.
    auto dormant = std::move(staged->_dormant);
    // An object whose parent is still dormant is passed over, so waking starts from the top of a
    // dormant tree.
    for (GameObject* go : dormant)
        if (!go->_transform.parent() || !go->_transform.parent()->gameObject()->_dormant) WakeTree(go);
}

bool World::StepScene(PendingScene& p) {
    switch (p.kind) {
        case PendingScene::Kind::Load:
            BuildScene(p.buildIndex, false);
            return true;
        case PendingScene::Kind::LoadAsync:
            if (!p.staged) {
                p.staged = BuildScene(p.buildIndex, true);
                if (!p.staged) {
                    // An unregistered index still finishes the operation, so a routine awaiting it
                    // does not wait forever.
                    p.op->Finish();
                    return true;
                }
                // Progress rests at 0.9 while the scene is built but not yet active.
                p.op->_progress = 0.9f;
                return false;  // activation is considered from the next frame on
            }
            // Asked again on each pass; the staged scene stays dormant and the request stays
            // queued until this is true.
            if (!p.op->allowSceneActivation) return false;
            ActivateStaged(p.staged);
            p.op->Finish();
            return true;
        case PendingScene::Kind::UnloadAsync: {
            for (auto& s : _scenes)
                if (s->buildIndex() == p.buildIndex && s->_loaded) {
                    // Logged before the teardown, which frees the scene that s points to.
                    Log::Info("Scene unloaded: {} ({})", s->buildIndex(), s->name());
                    DestroySceneObjects(s.get());
                    // The teardown erases from _scenes, the list being walked, so the loop must
                    // stop here. With several loaded scenes of this index, the first one goes.
                    break;
                }
            // Finishes even when no loaded scene matched, so waiting code carries on.
            p.op->Finish();
            return true;
        }
    }
    return true;
}

void World::ProcessScenes() {
    // Steps may queue new scene changes; those wait for the next frame.
    size_t n = _pendingScenes.size();
    // With [async A, load B], n is 2. A is not done, so i becomes 1; B is done and erased, so n
    // drops to 1 and the loop ends, leaving A for the next pass.
    for (size_t i = 0; i < n && i < _pendingScenes.size();) {
        // Works on a copy, because a step may append to the queue and move its storage, leaving a
        // reference dangling.
        PendingScene p = _pendingScenes[i];
        bool done = StepScene(p);
        if (done) {
            _pendingScenes.erase(_pendingScenes.begin() + static_cast<long>(i));
            --n;
        } else {
            // Stores the copy back so that the staged scene is remembered; without it the next
            // pass would build the scene again.
            _pendingScenes[i] = p;
            ++i;
        }
    }
}

}  // namespace engine
