#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/DrawBatch.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGeometry.h"
#include "engine/core/Component.h"

namespace engine::anim {

// A rig on a game object: owns its Skeleton and AnimationState. Every enabled instance is stepped once per
// frame in the engine's animation phase (after Update, routines and tweens, before LateUpdate) by the
// frame's scaled time times timeScale, which poses the skeleton from the setup pose up.
// Listeners added to AnimationState() stay until the rig is replaced by SetSkeletonData.
class SkeletonAnimation : public Component {
public:
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    // Builds a fresh skeleton and animation state for the rig (null leaves the component without one).
    // Refused (logged) from inside the rig's own animation callbacks.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // Loads (once per path, shared afterwards) and sets the rig; false, logged, if it cannot be loaded.
    bool SetSkeletonData(const std::string& rigPath);
    bool HasSkeleton() const { return _rig.has_value(); }

    // Null until a rig is set. Both hand out the rig as last stepped: the pose of the last Step is made
    // first if it was put off.
    engine::anim::AnimationState* AnimationState() {
        Pose();
        return _rig ? &_rig->state : nullptr;
    }
    Skeleton* skeleton() {
        Pose();
        return _rig ? &_rig->skeleton : nullptr;
    }
    const Skeleton* skeleton() const {
        Pose();
        return _rig ? &_rig->skeleton : nullptr;
    }

    Color color() const;
    void SetColor(Color c);
    float alpha() const { return color().a; }
    void SetAlpha(float a);

    // Advances the state by deltaTime (times timeScale); what the animation phase does each frame, for callers
    // that step a rig by hand. Posing the skeleton is put off until someone looks at it (the renderer, or a
    // caller of skeleton() or AnimationState()): rigs out of sight, most coins among them, are not posed.
    void Step(float deltaTime);
    // World transforms under this object's transform, then the triangles to draw; for the renderer. The
    // batch is shared by every rig: it holds until the next rig's BuildDrawBatch.
    const DrawBatch& BuildDrawBatch();

    float timeScale = 1;

    // Enabled instances, in no particular order.
    static const std::vector<SkeletonAnimation*>& Instances();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Rig {
        explicit Rig(std::shared_ptr<const SkeletonData> data) : skeleton(data), state(std::move(data)) {}
        Skeleton skeleton;
        engine::anim::AnimationState state;
    };
    static void StepAll(float deltaTime);
    // The setup pose with the state applied, if a Step has not been posed yet.
    void Pose() const;
    void Register();
    void Unregister();

    mutable std::optional<Rig> _rig;  // posed on demand, from const lookers too
    // Shared by every rig: rigs are drawn one at a time and each batch is read at once, so a rig shown for
    // the first time allocates nothing, and a stage's many coins keep no buffers of their own.
    static inline SkeletonGeometry _geometry;
    static inline DrawBatch _batch;
    int _instanceIndex = -1;
    bool _stepping = false;
    mutable bool _poseDue = false;
};

}  // namespace engine::anim
