/*
 * Turns keyframes into changes of a skeleton's pose. Animation::Apply samples each timeline at the
 * given time and passes the values to ApplyBone or ApplySlot, which add alpha times the distance
 * from the base pose to the keyed pose. With a base x of 10, targets 20 and 40 weighted 0.25 and
 * 0.75 add 2.5 and 22.5, giving 35 in either order.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"

namespace engine::anim {

namespace {
// Shortest signed angle from a to b, in degrees.
float AngleDelta(float from, float to) {
    // fmod keeps the sign, so the result can lie outside the half turn: from 170 to -170 gives
    // -340, which the correction below turns into 20.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

void ApplyBone(const Timeline& tl, const float v[4], Bone& bone, const BoneLocal& base, float alpha) {
    const BoneData& setup = *bone.data;
    BoneLocal& l = bone.local;
    switch (tl.kind) {
        case Timeline::Kind::Rotate:
            l.rotation += alpha * AngleDelta(base.rotation, setup.rotation + v[0]);
            break;
        case Timeline::Kind::Translate:
            l.x += alpha * (setup.x + v[0] - base.x);
            l.y += alpha * (setup.y + v[1] - base.y);
            break;
        case Timeline::Kind::Scale:
            l.scaleX += alpha * (setup.scaleX * v[0] - base.scaleX);
            l.scaleY += alpha * (setup.scaleY * v[1] - base.scaleY);
            break;
        default:
            break;
    }
}

void ApplySlot(const Timeline& tl, const float v[4], Slot& slot, const SkeletonPose& base, float alpha) {
    if (tl.kind == Timeline::Kind::Color) {
        const Color& b = base.slotColors[tl.target];
        slot.color.r += alpha * (v[0] - b.r);
        slot.color.g += alpha * (v[1] - b.g);
        slot.color.b += alpha * (v[2] - b.b);
        slot.color.a += alpha * (v[3] - b.a);
    } else if (alpha >= 0.5f) {
        // Attachments cannot blend; the side of a crossfade that weighs more shows its own.
        slot.attachment = static_cast<int>(v[0]);
    }
}
}  // namespace

void Timeline::Sample(float time, float out[4]) const {
    // Finds the first key strictly later than `time`, so a time exactly on a key starts from that
    // key. Outside the keyed range the nearest end key holds; an empty key list would break
    // front() and back().
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& k) { return t < k.time; });
    if (next == keys.begin() || next == keys.end()) {
        const Key& k = next == keys.begin() ? keys.front() : keys.back();
        std::copy(k.value, k.value + 4, out);
        return;
    }
    const Key& a = *(next - 1);
    const Key& b = *next;
    float span = b.time - a.time;
    // The earlier key's curve shapes the whole stretch up to the next key.
    float t = a.curve.Apply(span > 0 ? (time - a.time) / span : 1.f);
    for (int i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
}

void Animation::Apply(Skeleton& skeleton, const SkeletonPose& base, float time, float alpha) const {
    if (alpha <= 0.f) return;
    float v[4];
    for (const Timeline& tl : timelines) {
        tl.Sample(time, v);
        if (tl.kind == Timeline::Kind::Color || tl.kind == Timeline::Kind::Attachment)
            ApplySlot(tl, v, skeleton.Slots()[tl.target], base, alpha);
        else
            ApplyBone(tl, v, skeleton.Bones()[tl.target], base.bones[tl.target], alpha);
    }
}

}  // namespace engine::anim
