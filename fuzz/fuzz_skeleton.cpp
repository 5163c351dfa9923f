// Rig files: parsed, and a rig that loads is posed by every one of its animations through a crossfade
// and drawn into a batch, since whatever the loader lets through reaches the runtime.
#include "engine/anim/AnimationState.h"
#include "engine/anim/DrawBatch.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGeometry.h"
#include "engine/anim/SkeletonLoader.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace engine::anim;

void Play(const std::shared_ptr<const SkeletonData>& data) {
    Skeleton skeleton(data);
    AnimationState state(data);
    SkeletonGeometry geometry;
    DrawBatch batch;
    for (const Animation& animation : data->animations) {
        state.SetAnimation(0, &animation, true);
        for (float step : {0.f, 0.05f, 0.3f, 1.f}) {
            state.Update(step);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
        }
        batch.Clear();
        geometry.Build(skeleton, batch);
    }
    skeleton.SetToSetupPose();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto result = SkeletonLoader::Parse(fuzz::Bytes(data, size), "fuzz.json");
    fuzz::Require((result.data == nullptr) != result.error.empty(), "a load fails exactly when it says why");
    if (result.data) Play(result.data);
    return 0;
}
