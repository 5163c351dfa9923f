/*
 * Owns the game objects in one flat list and takes them through creation, waking, frames and
 * destruction. Frame advances the clocks, then runs pending starts, fixed steps, updates, routines
 * and hooks in a set order; requested destruction waits for EndOfFrame, so callbacks don't lose
 * objects under their feet. Objects made under a hold stay dormant until the outermost EndHold.
 * Components join the update list when enabled and leave a hole when disabled. The start and
 * destroy queues keep handles, since a callback may lead to the deletion of what is queued.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

// Kept apart from _scenes, so Reset leaves it in place.
World::World() : _persistent(std::make_unique<Scene>(-1, "DontDestroyOnLoad")) { _persistent->_loaded = true; }

// ---- objects ----

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    // Lets DestroyTree find the object's slot without a search.
    raw->_worldIndex = _objects.size();
    _objects.push_back(std::move(go));
    // A scene under construction takes new objects before the active one does; with neither, an
    // untitled scene is made.
    Scene* scene = _building ? _building : _active;
    if (!scene) {
        _scenes.push_back(std::make_unique<Scene>(-2, "Untitled"));
        _active = _scenes.back().get();
        _active->_loaded = true;
        scene = _active;
    }
    // A child belongs where its parent does; moved later, it stays where it was made (see OnParentChanged).
    raw->_scene = parent ? parent->gameObject()->_scene : scene;
    if (!_holds.empty()) {
        raw->_dormant = true;
        _holds.back().push_back(raw);
    }
    if (parent) {
        if (parent->gameObject()->_dormant && !raw->_dormant) {
            raw->_dormant = true;  // woken with its parent
        }
        // With false the local values stay, so the new object starts at its parent's origin with
        // local scale 1.
        raw->_transform.SetParent(parent, false);
    }
    return raw;
}

void World::BeginHold() { _holds.emplace_back(); }

void World::EndHold() {
    // Taken off the stack before anything wakes, so what an Awake creates is not caught by this
    // hold.
    auto held = std::move(_holds.back());
    _holds.pop_back();
    // Holds nest: an inner one hands its objects to the next one out, and the outermost wakes
    // them.
    if (!_holds.empty()) {
        auto& outer = _holds.back();
        outer.insert(outer.end(), held.begin(), held.end());
        return;
    }
    // A child of a dormant parent is skipped here because waking the parent wakes it too.
    for (GameObject* go : held)
        if (go->_transform.parent() == nullptr || !go->_transform.parent()->gameObject()->_dormant) WakeTree(go);
}

void World::WakeTree(GameObject* go) {
    if (!go->_dormant) return;
    // The whole tree stops being dormant before the first Awake runs, so that callbacks can
    // already find its other objects.
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->_dormant = false;
        for (Transform* c : g->_transform.children()) stack.push_back(c->gameObject());
    }
    ActivateTree(go);
}

void World::ActivateTree(GameObject* go) {
    if (!go->_activeInHierarchy || go->destroyRequested()) return;
    // Indexed loops that read the size again each time, as an Awake may add components or children
    // and move the vector's storage.
    for (size_t i = 0; i < go->_components.size(); ++i) WakeComponent(go->_components[i].get());
    for (size_t i = 0; i < go->_transform.childCount(); ++i) ActivateTree(go->_transform.GetChild(i)->gameObject());
}

void World::WakeComponent(Component* c) {
    if (c->destroyRequested()) return;
    if (!c->_awoken) {
        c->_awoken = true;
        c->Awake();
    }
    // Tested after Awake, which may itself have changed whether the component should go live.
    if (c->_enabled && !c->_live && c->_gameObject->activeInHierarchy()) EnableComponent(c);
}

// Start is not called here but left to FlushStarts. The stored index lets DisableComponent reach
// the slot directly.
void World::EnableComponent(Component* c) {
    c->_live = true;
    if (c->_wantsUpdate) {
        c->_updateIndex = static_cast<int>(_updating.size());
        _updating.push_back(c);
    }
    if (!c->_started) _pendingStart.emplace_back(c);
    c->OnEnable();
}

void World::DisableComponent(Component* c) {
    c->_live = false;
    if (c->_updateIndex >= 0) {
        // The slot is emptied, not erased, because ForEachUpdating may be walking the list;
        // CompactUpdating closes the gap later.
        _updating[c->_updateIndex] = nullptr;
        c->_updateIndex = -1;
        _updatingHasHoles = true;
    }
    c->OnDisable();
}

GameObject* World::Find(const std::string& name) const {
    // Returns the first match in storage order. Destruction moves objects about in the list, so
    // among equal names this need not be the oldest.
    for (auto& go : _objects)
        if (!go->_dormant && go->activeInHierarchy() && go->name() == name) return go.get();
    return nullptr;
}

// ---- destruction ----

void World::RequestDestroy(Object* object, float delay) {
    if (object->_destroyRequested) return;
    if (delay > 0) {
        // Due in scaled time, so a pause holds it up: asked at time 10 with a delay of 2, it goes
        // at the first frame end at or after 12. The object is not marked yet, so a sooner request
        // still works.
        _delayedDestroy.emplace_back(Handle<Object>(object), Time::time + delay);
        return;
    }
    object->_destroyRequested = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The whole subtree is marked at once, which keeps its components from being woken
        // meanwhile. Just the root is queued, as DestroyTree takes the children along.
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->_destroyRequested = true;
            for (auto& c : g->_components) c->_destroyRequested = true;
            for (Transform* ch : g->_transform.children()) stack.push_back(ch->gameObject());
        }
    }
    _destroyQueue.emplace_back(object);
}

void World::ProcessDestroys() {
    for (size_t i = 0; i < _delayedDestroy.size();) {
        auto& [h, at] = _delayedDestroy[i];
        if (!h || Time::time >= at) {
            if (Object* o = h.get()) RequestDestroy(o, 0);
            // The last entry fills the gap and i stays put, so that the moved entry is looked at
            // too.
            _delayedDestroy[i] = std::move(_delayedDestroy.back());
            _delayedDestroy.pop_back();
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; keep going until the queue is empty.
    while (!_destroyQueue.empty()) {
        // Moved out first, since OnDestroy may add to the queue while this batch is walked.
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        // A handle is empty if its object went with an earlier tree of the same batch.
        for (auto& h : queue)
            if (Object* o = h.get()) DestroyNow(o);
    }
}

void World::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) DestroyTree(go);
    else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(c);
}

void World::DeactivateTree(GameObject* go) {
    if (go->_dormant) return;
    for (auto& c : go->_components) {
        // A new epoch ends the component's routines, even if the object is active again before the
        // next tick.
        ++c->_activationEpoch;
        if (c->_live) DisableComponent(c.get());
    }
    for (Transform* ch : go->_transform.children()) DeactivateTree(ch->gameObject());
}

void World::DestroyTree(GameObject* root) {
    if (root->_activeInHierarchy) DeactivateTree(root);
    // Lists parents before their children; walked backwards below, it deletes children first.
    std::vector<GameObject*> order{root};
    for (size_t i = 0; i < order.size(); ++i)
        for (Transform* ch : order[i]->_transform.children()) order.push_back(ch->gameObject());
    // OnDestroy runs for the whole tree before anything is deleted, so the components can still
    // reach one another.
    for (GameObject* g : order)
        for (auto& c : g->_components)
            if (c->_awoken) c->OnDestroy();
    if (Transform* p = root->_transform.parent()) {
        auto& sib = p->_children;
        sib.erase(std::find(sib.begin(), sib.end(), &root->_transform));
        root->_transform._parent = nullptr;
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* g = *it;
        g->_transform._children.clear();
        size_t idx = g->_worldIndex;
        // The last object fills the gap. Deleting index 2 of 6 moves object 5 to slot 2 and
        // corrects its stored index.
        if (idx != _objects.size() - 1) {
            std::swap(_objects[idx], _objects.back());
            _objects[idx]->_worldIndex = idx;
        }
        _objects.pop_back();  // deletes g
    }
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->_gameObject;
    if (c->_live) DisableComponent(c);
    if (c->_awoken) c->OnDestroy();
    auto& list = go->_components;
    list.erase(std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }));
}

// ---- frame ----

int World::AddHook(Phase phase, Hook hook) {
    // Ids are shared by all phases, which is why RemoveHook looks through each list.
    _hooks[static_cast<int>(phase)].push_back({_nextHookId, std::make_shared<Hook>(std::move(hook))});
    return _nextHookId++;
}

void World::RemoveHook(int id) {
    for (auto& list : _hooks)
        std::erase_if(list, [id](const HookEntry& e) { return e.id == id; });
}

void World::RunHooks(Phase phase, float dt) {
    auto& list = _hooks[static_cast<int>(phase)];
    for (size_t i = 0; i < list.size(); ++i) {
        // This copy keeps the callable alive should the hook remove its own entry while running.
        std::shared_ptr<Hook> hook = list[i].hook;
        (*hook)(dt);
    }
}

void World::FlushStarts() {
    while (!_pendingStart.empty()) {
        // Components enabled by a Start land in the emptied list and are handled by the next round
        // of the outer loop.
        std::swap(_startScratch, _pendingStart);
        for (auto& h : _startScratch) {
            Component* c = h.get();
            // One disabled before its Start is dropped here; enabling it again queues it anew. The
            // _started test also takes care of duplicates.
            if (c && c->_live && !c->_started) {
                c->_started = true;
                c->Start();
            }
        }
        _startScratch.clear();
    }
}

void World::ForEachUpdating(void (Component::*hook)()) {
    // The count is fixed first, so components enabled during the pass wait for the next one. Those
    // not yet started are passed over, so Start comes before any update.
    size_t n = _updating.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = _updating[i]; c && c->_started) (c->*hook)();
}

void World::Frame(float realDeltaTime) {
    ++_frameSerial;
    Time::unscaledDeltaTime = realDeltaTime;
    // The unscaled clock moves before the hold is tested and so runs on while held.
    Time::unscaledTime += realDeltaTime;
    if (IsHeld()) return HeldFrame();
    _beforeRoutineTick = true;
    // Limits the catching up after a stall: a 2-second frame counts as a third of a second, about
    // 17 fixed steps at the default values.
    float dt = std::min(realDeltaTime, Time::maximumDeltaTime);
    Time::deltaTime = dt * Time::timeScale;
    Time::time += Time::deltaTime;

    FlushStarts();
    _fixedAccumulator += Time::deltaTime;
    float frameDelta = Time::deltaTime;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The slack lets a
    // sum that rounding left just short of a step count now; fixedDeltaTime must stay above it, or
    // the loop would not end.
    while (_fixedAccumulator >= Time::fixedDeltaTime - 1e-7) {
        _fixedAccumulator -= Time::fixedDeltaTime;
        Time::inFixedTimeStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        RunHooks(Phase::FixedStep, Time::fixedDeltaTime);
        ForEachUpdating(&Component::FixedUpdate);
        Time::inFixedTimeStep = false;
    }
    Time::deltaTime = frameDelta;

    // Starts what the fixed steps enabled, so that it gets this frame's Update.
    FlushStarts();
    ForEachUpdating(&Component::Update);
    TickRoutines();
    RunHooks(Phase::Tween, Time::deltaTime);
    RunHooks(Phase::Animation, Time::deltaTime);
    ForEachUpdating(&Component::LateUpdate);
    RunHooks(Phase::Services, Time::deltaTime);
    RunHooks(Phase::AfterLateUpdate, Time::deltaTime);
    RunHooks(Phase::Render, Time::deltaTime);
    EndOfFrame();
    ++Time::frameCount;
}

// EndOfFrame is not reached, so destroy requests wait along with scene changes.
void World::HeldFrame() {
    Time::deltaTime = 0;
    RunHooks(Phase::Services, 0);
    RunHooks(Phase::Render, 0);
    ++Time::frameCount;
}

void World::EndOfFrame() {
    ProcessDestroys();
    CompactUpdating();
    ProcessScenes();
    // A second pass for what the scene changes asked to destroy. Holes it leaves in the update
    // list are skipped until the next compaction.
    ProcessDestroys();
    RunHooks(Phase::EndOfFrame, Time::deltaTime);
}

void World::CompactUpdating() {
    if (!_updatingHasHoles) return;
    size_t w = 0;
    for (size_t r = 0; r < _updating.size(); ++r) {
        if (Component* c = _updating[r]) {
            c->_updateIndex = static_cast<int>(w);
            // Packs in place and keeps the order; w cannot overtake r.
            _updating[w++] = c;
        }
    }
    _updating.resize(w);
    _updatingHasHoles = false;
}

// ---- routines ----

RoutineId World::StartRoutine(Component* owner, Routine routine) {
    // The handle is owned here from now on, so each early return has to destroy it.
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    if (!owner || !owner->gameObject()->activeInHierarchy()) {
        h.destroy();
        return 0;
    }
    // The first step runs at once. A routine that finishes in it needs no entry, and its id is 0.
    if (Routine::Step(h)) {
        h.destroy();
        return 0;
    }
    RoutineId id = _nextRoutineId++;
    // A routine started earlier in this frame has just run to its first wait; it goes on next frame.
    uint64_t startedBefore = _beforeRoutineTick ? _frameSerial : 0;
    // The epoch ties the routine to the owner's present activation. A startedBefore of 0 matches
    // no frame, as the serial is raised before it is compared.
    _routines.push_back({h, Handle<Component>(owner), owner->_activationEpoch, id, startedBefore});
    return id;
}

// Merely drops the owner; the sweep in TickRoutines destroys the handle, because a routine may be
// stopping itself while it runs.
void World::StopRoutine(RoutineId id) {
    for (auto& r : _routines)
        if (r.id == id) r.owner.Reset();
}

void World::StopRoutines(const Component* owner) {
    for (auto& r : _routines)
        if (r.owner.get() == owner) r.owner.Reset();
}

void World::TickRoutines() {
    _beforeRoutineTick = false;
    size_t n = _routines.size();
    for (size_t i = 0; i < n; ++i) {
        auto& r = _routines[i];
        Component* owner = r.owner.get();
        bool alive = owner && owner->_activationEpoch == r.epoch && owner->gameObject()->activeInHierarchy();
        if (!alive || r.startedBeforeTickOf == _frameSerial) continue;
        // Copied out, since the step may start routines and reallocate the list, leaving r
        // dangling. The entry is indexed afresh afterwards for the same reason.
        Routine::Handle h = r.handle;
        if (Routine::Step(h)) _routines[i].owner.Reset();  // finished; swept below
    }
    for (size_t i = 0; i < _routines.size();) {
        auto& r = _routines[i];
        Component* owner = r.owner.get();
        // Tested again because a step may have stopped other routines or deactivated their owners.
        bool alive = owner && owner->_activationEpoch == r.epoch && owner->gameObject()->activeInHierarchy();
        if (!alive) {
            r.handle.destroy();
            _routines[i] = _routines.back();
            _routines.pop_back();
        } else {
            ++i;
        }
    }
}

// ---- notices ----

void World::Notify(const std::function<void(Component&)>& hook) {
    // Collected as handles before the first call, as a hook may create or destroy objects and
    // change the lists being walked.
    std::vector<Handle<Component>> targets;
    for (auto& go : _objects)
        if (!go->_dormant && go->activeInHierarchy())
            for (auto& c : go->_components)
                if (c->_live) targets.emplace_back(c.get());
    for (auto& h : targets)
        if (Component* c = h.get()) hook(*c);
}

void World::NotifyPause(bool paused) {
    Notify([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    // Set first, so that components already read the new value in their callback.
    Application::isFocused = focused;
    Notify([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    Notify([](Component& c) { c.OnApplicationQuit(); });
}

// Hooks, the scene registry and the hold condition stay. The id counters and frame serial run on,
// so ids from before a reset are not handed out again.
void World::Reset() {
    _pendingScenes.clear();
    for (auto& go : _objects) go->_destroyRequested = false;
    while (!_objects.empty()) {
        // Climbs to the root so that whole trees go at once. Objects that an OnDestroy creates
        // join the list and are destroyed by a later round.
        GameObject* root = _objects.back().get();
        while (root->_transform.parent()) root = root->_transform.parent()->gameObject();
        DestroyTree(root);
    }
    for (auto& r : _routines) r.handle.destroy();
    _routines.clear();
    _destroyQueue.clear();
    _delayedDestroy.clear();
    _pendingStart.clear();
    _updating.clear();
    _updatingHasHoles = false;
    _holds.clear();
    _scenes.clear();
    _active = nullptr;
    _building = nullptr;
    _fixedAccumulator = 0;
    _beforeRoutineTick = false;
    Time::time = Time::unscaledTime = 0;
    Time::deltaTime = Time::unscaledDeltaTime = 0;
    Time::timeScale = 1;
    Time::frameCount = 0;
}

}  // namespace engine
