/*
 * Connects rigs on game objects to the frame loop. Enabled components enter a shared registry, and
 * a single world hook steps them all in the animation phase. A step only advances the animation
 * state and marks the pose as due; Pose does the work when the skeleton, the state or the draw
 * batch is next asked for. Each registered component remembers its own slot, so leaving the
 * registry needs no search.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/SkeletonLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine::anim {

namespace {
struct Registry {
    std::vector<SkeletonAnimation*> instances;
    bool stepping = false;  // slots emptied while stepping are compacted afterwards
    bool hooked = false;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

SkeletonAnimation::SkeletonAnimation() { _wantsUpdate = false; }

SkeletonAnimation::~SkeletonAnimation() { Unregister(); }

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // Callbacks run inside the state's Update, and replacing the rig there would destroy the state
    // while it is still executing.
    if (_stepping) {
        Log::Error("{}: a rig cannot be replaced from its own animation callbacks", gameObject() ? gameObject()->name() : name());
        return;
    }
    _rig.reset();
    _poseDue = false;
    if (data) _rig.emplace(std::move(data));
}

bool SkeletonAnimation::SetSkeletonData(const std::string& rigPath) {
    std::shared_ptr<const SkeletonData> data = SkeletonLoader::LoadCached(rigPath);
    SetSkeletonData(data);
    return data != nullptr;
}

Color SkeletonAnimation::color() const { return _rig ? _rig->skeleton.color : Color::White(); }

void SkeletonAnimation::SetColor(Color c) {
    if (_rig) _rig->skeleton.color = c;
}

void SkeletonAnimation::SetAlpha(float a) {
    if (_rig) _rig->skeleton.color.a = a;
}

void SkeletonAnimation::Step(float deltaTime) {
    if (!_rig) return;
    _stepping = true;
    _rig->state.Update(deltaTime * timeScale);
    _stepping = false;
    // Several steps before the next look still cost a single pose.
    _poseDue = true;
}

void SkeletonAnimation::Pose() const {
    // Not while stepping: the state is half updated, and the pose is made from where the step ends.
    if (!_poseDue || _stepping || !_rig) return;
    _poseDue = false;
    // Apply works over whatever pose it finds, so without this reset values from the previous pose
    // would linger in bones and slots that no animation touches.
    _rig->skeleton.SetToSetupPose();
    _rig->state.Apply(_rig->skeleton);
}

const DrawBatch& SkeletonAnimation::BuildDrawBatch() {
    if (!_rig) {
        _batch.Clear();
        return _batch;
    }
    Pose();
    _rig->skeleton.UpdateWorldTransform(transform().LocalToWorld());
    _geometry.Build(_rig->skeleton, _batch);
    return _batch;
}

const std::vector<SkeletonAnimation*>& SkeletonAnimation::Instances() { return TheRegistry().instances; }

void SkeletonAnimation::OnEnable() { Register(); }
void SkeletonAnimation::OnDisable() { Unregister(); }

void SkeletonAnimation::Register() {
    Registry& r = TheRegistry();
    // The hook is added once, by the first instance to register, and serves every later one.
    if (!r.hooked) {
        World::Get().AddHook(Phase::Animation, &SkeletonAnimation::StepAll);
        r.hooked = true;
    }
    if (_instanceIndex >= 0) return;
    _instanceIndex = static_cast<int>(r.instances.size());
    r.instances.push_back(this);
}

// Outside a step the last instance fills the gap: removing B from A, B, C, D gives A, D, C, and
// D's index becomes 1. During a step the slot is only emptied, since moving D forward could make
// the running loop miss it. Calling this while unregistered does nothing.
void SkeletonAnimation::Unregister() {
    if (_instanceIndex < 0) return;
    Registry& r = TheRegistry();
    if (r.stepping) {
        r.instances[static_cast<size_t>(_instanceIndex)] = nullptr;
    } else {
        SkeletonAnimation* last = r.instances.back();
        r.instances[static_cast<size_t>(_instanceIndex)] = last;
        last->_instanceIndex = _instanceIndex;
        r.instances.pop_back();
    }
    _instanceIndex = -1;
}

void SkeletonAnimation::StepAll(float deltaTime) {
    Registry& r = TheRegistry();
    r.stepping = true;
    // Callbacks may enable (appended, stepped next frame) or disable (emptied) other instances.
    for (size_t i = 0, n = r.instances.size(); i < n; ++i)
        if (SkeletonAnimation* s = r.instances[i]) s->Step(deltaTime);
    r.stepping = false;
    // Closes the gaps in place and in order; kept never passes the read position. With A, null, C
    // the result is A, C, and C's index drops from 2 to 1.
    size_t kept = 0;
    for (SkeletonAnimation* s : r.instances) {
        if (!s) continue;
        s->_instanceIndex = static_cast<int>(kept);
        r.instances[kept++] = s;
    }
    r.instances.resize(kept);
}

}  // namespace engine::anim
