#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animation.h"

namespace engine::anim {

// One animation played (or queued) on a track. Owned and recycled by its AnimationState: a pointer stays
// valid until the state's update that delivers the entry's End notice has finished.
class TrackEntry {
public:
    using EntryCallback = std::function<void(TrackEntry&)>;
    using EventCallback = std::function<void(TrackEntry&, const Event&)>;

    const Animation& GetAnimation() const { return *_animation; }
    const std::string& AnimationName() const { return _animation->name; }
    bool IsEmptyAnimation() const;
    int TrackIndex() const { return _track; }
    bool Loop() const { return _loop; }
    // Seconds played on the track (already multiplied by timeScale).
    float TrackTime() const { return _trackTime; }
    // Where in the animation the entry is: wrapped for loops, held at the end otherwise.
    float AnimationTime() const;
    // Queued entries: the previous entry's track time at which this one starts (for the first entry on an
    // idle track, the seconds left before it starts).
    float Delay() const { return _delay; }
    float MixTime() const { return _mixTime; }
    TrackEntry* Next() const { return _next; }
    TrackEntry* MixingFrom() const { return _mixingFrom; }

    float timeScale = 1;    // speed of this entry; below 0 counts as 0
    float alpha = 1;        // weight of this track over the tracks below it
    // Crossfade from the entry it replaces; may be changed until the first update after it starts. A queued
    // entry's Delay() was worked out with the mix it had when queued.
    float mixDuration = 0;

    // Notices for this entry alone, delivered before the state's own listeners. Do not reassign a callback
    // from inside itself.
    EntryCallback onStart, onEnd, onComplete;
    EventCallback onEvent;

private:
    friend class AnimationState;
    const Animation* _animation = nullptr;
    int _track = 0;
    bool _loop = false;
    bool _updated = false;  // has been advanced at least once (its time-0 events are out)
    bool _retired = false;
    float _trackTime = 0;
    float _delay = 0;
    float _mixTime = 0;
    TrackEntry* _next = nullptr;
    TrackEntry* _mixingFrom = nullptr;
};

}  // namespace engine::anim
