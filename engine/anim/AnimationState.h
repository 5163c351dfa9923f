#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/TrackEntry.h"

namespace engine::anim {

// Plays animations of one rig on numbered tracks. Higher tracks are applied over lower ones; on a track a
// new animation crossfades from the old one over its mixDuration.
//
// Notices (Start, End, Complete, Event) are queued while time advances and delivered after each track's
// update, and those caused by calls made outside Update at the start of the next Update. Callbacks may call
// anything here (set, queue or clear animations, add or remove listeners) except Update itself.
// Start: the entry begins to play. End: it will never be applied again (its mix-out finished, on the
// replacing entry's first update when there is no mix, or cleared at once). Complete: a non-looping entry
// reached its end, or a looping one finished a loop; this holds while it fades out too, though a fading
// entry fires no more events.
// Entries that are discarded before they start get no notices. The empty animation sends Start and End
// only.
class AnimationState {
public:
    using EntryCallback = TrackEntry::EntryCallback;
    using EventCallback = TrackEntry::EventCallback;
    static constexpr int kMaxTracks = 32;
    static constexpr int kMaxLoopsPerUpdate = 64;  // a huge time step skips whole loops beyond this

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *_data; }
    static const Animation& EmptyAnimation();

    // Replaces what the track plays; null (logged) for an unknown name or a track outside 0..kMaxTracks-1.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* SetAnimation(int track, const Animation* animation, bool loop);
    // Queues after the last entry of the track. delay > 0: seconds of the previous entry's track time after
    // it started; delay <= 0: the previous entry's end (end of its current loop) minus the mix, plus delay.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntry* AddAnimation(int track, const Animation* animation, bool loop, float delay);
    // Fades the track out to what lies below it over mixDuration, then leaves the track idle.
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
    // Stops the track at once, without a mix.
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;

    void Update(float deltaTime);
    // Poses the skeleton over whatever pose it has (usually the setup pose).
    void Apply(Skeleton& skeleton);

    // Listeners for every track; each returns an id for RemoveListener.
    int AddStartListener(EntryCallback callback);
    int AddEndListener(EntryCallback callback);
    int AddCompleteListener(EntryCallback callback);
    int AddEventListener(EventCallback callback);
    void RemoveListener(int id);

    float timeScale = 1;   // multiplies every track; below 0 counts as 0
    float defaultMix = 0;  // crossfade where the rig names none for the pair; starts as the rig's defaultMix

private:
    enum class NoticeKind { Start, End, Complete, Event };
    struct Notice {
        NoticeKind kind;
        TrackEntry* entry;
        const Event* event;
    };
    struct Listener {
        int id;
        NoticeKind kind;
        EntryCallback entryCallback;
        EventCallback eventCallback;
        bool removed = false;
    };
    struct Track {
        TrackEntry* current = nullptr;
        TrackEntry* pending = nullptr;  // first queued entry while nothing plays
        bool touched = false;           // changed by a callback during this update; advances next time
    };

    Track* TrackAt(int index);
    TrackEntry* NewEntry(int track, const Animation* animation, bool loop);
    TrackEntry* SetEntry(int track, const Animation* animation, bool loop, const float* mix);
    TrackEntry* AddEntry(int track, const Animation* animation, bool loop, float delay, const float* mix);
    float MixFor(const Animation* from, const Animation* to) const;
    static float QueueDelay(const TrackEntry& last, float delay, float mix);
    void SetCurrent(Track& track, TrackEntry* entry);
    void DiscardQueue(TrackEntry* first);
    void EndChain(TrackEntry* entry);
    void Retire(TrackEntry* entry);

    bool AdvanceUnheard(float delta);
    static bool Unheard(const TrackEntry& entry);
    void UpdateTrack(Track& track, float delta);
    void SwitchToNext(Track& track);
    void AdvanceEntry(TrackEntry& entry, float trackTime, bool withEvents = true);
    void UpdateMixes(TrackEntry& entry, float delta);
    void QueueTimeline(TrackEntry& entry, float from, float to, bool withEvents);
    void QueueEvents(TrackEntry& entry, float from, float to);
    void ApplyEntry(Skeleton& skeleton, const TrackEntry& entry, float weight) const;

    void Notify(NoticeKind kind, TrackEntry* entry, const Event* event = nullptr);
    void Drain();
    void Deliver(const Notice& notice);
    int AddListener(Listener listener);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    std::vector<std::unique_ptr<TrackEntry>> _entries;  // every entry ever made; recycled through _free
    std::vector<TrackEntry*> _free;
    std::vector<TrackEntry*> _retired;  // out of play; recycled once their notices are delivered
    std::vector<Notice> _notices;
    std::vector<Listener> _listeners;
    std::vector<Listener> _addedListeners;  // added during a delivery; joined after it
    SkeletonPose _base;
    int _nextListenerId = 1;
    bool _updating = false;
    bool _draining = false;
};

}  // namespace engine::anim
