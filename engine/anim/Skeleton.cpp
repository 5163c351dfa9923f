/*
 * Holds one posed copy of a rig: the local transforms and slot states that change, beside the
 * shared data that does not. Setting the pose or an attachment changes only that local state, and
 * bone world transforms stay stale until UpdateWorldTransform runs, so it belongs after all
 * posing.
 */
#include "engine/anim/Skeleton.h"

namespace engine::anim {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    _bones.resize(_data->bones.size());
    // These pointers lead into the vectors of the shared data, which _data keeps alive as long as
    // the skeleton.
    for (size_t i = 0; i < _bones.size(); ++i) _bones[i].data = &_data->bones[i];
    _slots.resize(_data->slots.size());
    for (size_t i = 0; i < _slots.size(); ++i) _slots[i].data = &_data->slots[i];
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : _bones) {
        const BoneData& d = *bone.data;
        bone.local = {d.x, d.y, d.rotation, d.scaleX, d.scaleY};
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : _slots) {
        slot.color = slot.data->color;
        slot.attachment = slot.data->attachment;
    }
}

// One forward pass is enough because parents have lower indices, so a parent's world transform is
// already fresh. The flip sits between the root and the parentless bones: a bone at x = 2 lands at
// -2 in root space, and its children follow.
void Skeleton::UpdateWorldTransform(const Affine& root) {
    Affine top = flipX ? root * Affine{-1, 0, 0, 1, 0, 0} : root;
    for (Bone& bone : _bones) {
        const BoneLocal& l = bone.local;
        Affine local = Affine::TRS({l.x, l.y}, l.rotation, {l.scaleX, l.scaleY});
        const Affine& parent = bone.data->parent >= 0 ? _bones[bone.data->parent].world : top;
        bone.world = parent * local;
    }
}

Bone* Skeleton::FindBone(std::string_view name) {
    const BoneData* d = _data->FindBone(name);
    return d ? &_bones[d->index] : nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const SlotData* d = _data->FindSlot(name);
    return d ? &_slots[d->index] : nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) return false;
    if (attachmentName.empty()) {
        slot->attachment = -1;
        return true;
    }
    int index = slot->data->FindAttachment(attachmentName);
    if (index < 0) return false;
    slot->attachment = index;
    return true;
}

// Takes locals only, without world transforms. Resizing lets a reused snapshot keep its capacity.
void Skeleton::CapturePose(SkeletonPose& out) const {
    out.bones.resize(_bones.size());
    out.slotColors.resize(_slots.size());
    out.slotAttachments.resize(_slots.size());
    for (size_t i = 0; i < _bones.size(); ++i) out.bones[i] = _bones[i].local;
    for (size_t i = 0; i < _slots.size(); ++i) {
        out.slotColors[i] = _slots[i].color;
        out.slotAttachments[i] = _slots[i].attachment;
    }
}

}  // namespace engine::anim
