#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"

namespace engine::anim {

class Skeleton;
struct SkeletonPose;

// A named event of the rig with its default payload.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// One firing of an event in an animation: the key's time and payload (defaults unless the key overrides them).
struct Event {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    const std::string& Name() const { return data->name; }
};

// Keys of one property. Values are offsets from the setup pose: rotation adds degrees, translation adds
// units, scale multiplies; colour replaces the slot's tint; attachment keys hold an attachment index (-1 none).
struct Timeline {
    enum class Kind : std::uint8_t { Rotate, Translate, Scale, Color, Attachment };
    struct Key {
        float time = 0;
        float value[4] = {0, 0, 0, 0};
        Curve curve;
    };
    Kind kind = Kind::Rotate;
    int target = 0;  // bone index, or slot index for colour and attachment
    std::vector<Key> keys;  // sorted by time, at least one

    // Interpolated value at `time` into out[0..3]; before the first key the first key holds.
    void Sample(float time, float out[4]) const;
};

class Animation {
public:
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<Event> events;  // sorted by time

    // Moves the skeleton's pose by alpha of the way from `base` towards this animation at `time`.
    // Several calls against the same base add up, which is how a crossfade weighs two animations.
    void Apply(Skeleton& skeleton, const SkeletonPose& base, float time, float alpha) const;
};

}  // namespace engine::anim
