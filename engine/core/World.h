#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;

// Points in the frame where engine systems run, in frame order.
// Services: outside services (adverts, vibration, push) that run every frame, also while the world is held.
enum class Phase { FixedStep, Tween, Animation, Services, AfterLateUpdate, Render, EndOfFrame, Count };

// Owns every object and runs the frame: fixed steps (physics, callbacks, FixedUpdate), Update,
// routines, tweens, animation, LateUpdate, render, then end-of-frame destruction and scene changes.
class World {
public:
    static World& Get();

    void Frame(float realDeltaTime);
    // While `held` says so as a frame begins (a full-screen advert shows), the frame stands still: no game
    // time passes, no component, routine, tween, animation or physics runs and no scene changes; only the
    // Services hooks run (on unscaled time) and the frame is drawn. Kept across Reset.
    void SetHold(std::function<bool()> held) { _hold = std::move(held); }
    bool IsHeld() const { return _hold && _hold(); }
    // Destroys every object and scene, forgets hooks' state; for tests and shutdown.
    void Reset();

    using Hook = std::function<void(float dt)>;
    int AddHook(Phase phase, Hook hook);
    void RemoveHook(int id);

    // Objects built between BeginHold and EndHold are woken (Awake, OnEnable) together at EndHold.
    void BeginHold();
    void EndHold();

    template <typename T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& go : _objects)
            if (!go->_dormant && (includeInactive || go->activeInHierarchy())) go->GetComponents<T>(out);
    }
    template <typename T>
    T* FindObjectOfType() const {
        std::vector<T*> found;
        FindObjectsOfType(found);
        return found.empty() ? nullptr : found.front();
    }
    GameObject* Find(const std::string& name) const;
    size_t objectCount() const { return _objects.size(); }

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    // Scene control (SceneManager is the public face).
    Scene* activeScene() const { return _active; }
    Scene* persistentScene() const { return _persistent.get(); }
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    struct SceneEntry {
        std::string name;
        std::function<void(Scene&)> builder;
    };
    std::vector<SceneEntry>& sceneRegistry() { return _registry; }

    // Internals used by GameObject, Component and Object.
    GameObject* CreateObject(std::string name, Transform* parent);
    void RequestDestroy(Object* object, float delay);
    void WakeComponent(Component* c);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component* owner);
    size_t routineCount() const { return _routines.size(); }

private:
    World();
    struct RoutineEntry {
        Routine::Handle handle;
        Handle<Component> owner;
        uint32_t epoch;
        RoutineId id;
        uint64_t startedBeforeTickOf;  // frame serial when started earlier in that frame: not stepped again then
    };
    struct PendingScene {
        enum class Kind { Load, LoadAsync, UnloadAsync } kind;
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;
        Scene* staged = nullptr;
    };

    void RunHooks(Phase phase, float dt);
    void HeldFrame();
    void FlushStarts();
    void ForEachUpdating(void (Component::*hook)());
    void TickRoutines();
    void EndOfFrame();
    void ProcessDestroys();
    void DestroyNow(Object* object);
    void DestroyTree(GameObject* go);
    void DestroyComponentNow(Component* c);
    void DeactivateTree(GameObject* go);
    void WakeTree(GameObject* go);
    void ActivateTree(GameObject* go);
    void ProcessScenes();
    bool StepScene(PendingScene& p);
    Scene* BuildScene(int buildIndex, bool hold);
    void DestroySceneObjects(Scene* scene);
    void ActivateStaged(Scene* staged);
    void Notify(const std::function<void(Component&)>& hook);
    void CompactUpdating();

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    std::vector<SceneEntry> _registry;
    std::vector<PendingScene> _pendingScenes;

    std::vector<Component*> _updating;
    bool _updatingHasHoles = false;
    std::vector<Handle<Component>> _pendingStart, _startScratch;
    std::vector<Handle<Object>> _destroyQueue;  // weak: an OnDestroy may queue what a scene change then deletes
    std::vector<std::pair<Handle<Object>, double>> _delayedDestroy;
    std::vector<std::vector<GameObject*>> _holds;
    std::vector<RoutineEntry> _routines;
    RoutineId _nextRoutineId = 1;
    uint64_t _frameSerial = 0;
    bool _beforeRoutineTick = false;  // in a frame, routines not yet stepped

    struct HookEntry {
        int id;
        std::shared_ptr<Hook> hook;  // shared so a hook may add hooks while it runs
    };
    std::function<bool()> _hold;
    std::vector<HookEntry> _hooks[static_cast<int>(Phase::Count)];
    int _nextHookId = 1;
    double _fixedAccumulator = 0;
};

}  // namespace engine
