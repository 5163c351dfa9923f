#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine::anim {

// The local transform of a bone; what animations move.
struct BoneLocal {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct Bone {
    const BoneData* data = nullptr;
    BoneLocal local;
    Affine world;  // skeleton root (with flip) times the chain of locals; valid after UpdateWorldTransform
};

struct Slot {
    const SlotData* data = nullptr;
    Color color;
    int attachment = -1;
    const ShapeAttachment* Attachment() const { return attachment >= 0 ? &data->attachments[attachment] : nullptr; }
};

// A snapshot of the animatable state of a skeleton, the base a crossfade blends from.
struct SkeletonPose {
    std::vector<BoneLocal> bones;
    std::vector<Color> slotColors;
    std::vector<int> slotAttachments;
};

// One posed instance of a rig.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return _data; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Composes the world transforms of every bone under `root` (e.g. the owning object's transform).
    void UpdateWorldTransform(const Affine& root = Affine{});

    std::vector<Bone>& Bones() { return _bones; }
    const std::vector<Bone>& Bones() const { return _bones; }
    std::vector<Slot>& Slots() { return _slots; }
    const std::vector<Slot>& Slots() const { return _slots; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    // Shows the named attachment in the slot (an empty name hides it); false if either name is unknown.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    void CapturePose(SkeletonPose& out) const;

    Color color;        // multiplied into every shape; color.a is the skeleton's alpha
    float flash = 0;    // 0..1: how far every fill is pushed towards flashColor (hit flashes)
    Color flashColor = Color::White();
    bool flipX = false; // mirror around the root's vertical axis

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
};

}  // namespace engine::anim
