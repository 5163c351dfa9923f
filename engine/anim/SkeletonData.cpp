/*
 * Looks up parts of a rig by name, and crossfades by their pair of animations. The searches are
 * linear, return the first match, and give null or -1 when there is none. The pointers lead into
 * the rig's own vectors, so they hold only while those are neither resized nor destroyed.
 */
#include "engine/anim/SkeletonData.h"

namespace engine::anim {

namespace {
template <typename T>
const T* FindByName(const std::vector<T>& items, std::string_view name) {
    for (const T& item : items)
        if (item.name == name) return &item;
    return nullptr;
}
}  // namespace

int SlotData::FindAttachment(std::string_view attachmentName) const {
    const ShapeAttachment* found = FindByName(attachments, attachmentName);
    // The match lies inside the vector, so its distance from the start is its index.
    return found ? static_cast<int>(found - attachments.data()) : -1;
}

const BoneData* SkeletonData::FindBone(std::string_view boneName) const { return FindByName(bones, boneName); }
const SlotData* SkeletonData::FindSlot(std::string_view slotName) const { return FindByName(slots, slotName); }
const EventData* SkeletonData::FindEvent(std::string_view eventName) const { return FindByName(events, eventName); }
const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    return FindByName(animations, animationName);
}

const AnimationMix* SkeletonData::FindMix(const Animation* from, const Animation* to) const {
    for (const AnimationMix& mix : mixes)
        if (mix.from == from && mix.to == to) return &mix;
    return nullptr;
}

// Pairs are directed, so a mix from A to B says nothing about B to A. An authored duration of 0 is
// kept and does not fall back to defaultMix.
float SkeletonData::GetMix(const Animation* from, const Animation* to) const {
    const AnimationMix* mix = FindMix(from, to);
    return mix ? mix->duration : defaultMix;
}

}  // namespace engine::anim
