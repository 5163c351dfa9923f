/*
 * Plays animations on numbered tracks with queues and crossfades, and poses a skeleton from them.
 * Set, add and clear calls change the tracks at once, but their notices wait until Update drains
 * them. Update moves time and queues further notices, while Apply reads the entries and blends
 * them without moving time. Entries are pooled: a replaced or discarded one is retired, and goes
 * back to the free list after the notices pointing at it are delivered, so a pointer held by a
 * caller goes stale then.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"

namespace engine::anim {

namespace {
// A negative time scale counts as 0: an entry can stand still but not run backwards, which the
// span logic in QueueTimeline relies on.
float Scale(const TrackEntry& entry) { return std::max(0.f, entry.timeScale); }

// Share of the incoming entry in its crossfade, up to 1. At 0.1 s into a 0.4 s mix it is 0.25;
// without a mix it is 1 at once.
float MixFactor(const TrackEntry& entry) {
    return entry.mixDuration > 0 ? std::min(1.f, entry.MixTime() / entry.mixDuration) : 1.f;
}

Animation MakeEmpty() {
    Animation empty;
    empty.name = "<empty>";
    return empty;
}
}  // namespace

// Compares addresses, not names, so EmptyAnimation must keep handing out its one static object.
bool TrackEntry::IsEmptyAnimation() const { return _animation == &AnimationState::EmptyAnimation(); }

float TrackEntry::AnimationTime() const {
    float d = _animation->duration;
    // A looping entry wraps: track time 2.5 with duration 1 shows 0.5. The check on d also keeps
    // fmod from dividing by 0.
    if (_loop && d > 0) return std::fmod(_trackTime, d);
    return std::min(_trackTime, d);
}

const Animation& AnimationState::EmptyAnimation() {
    static const Animation empty = MakeEmpty();
    return empty;
}

// Members initialise in declaration order, so defaultMix must be declared ahead of _data: once
// moved from, `data` is null.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : defaultMix(data->defaultMix), _data(std::move(data)) {
    // The crossfade base has the rig's size from the start, so a state first applied in play (a pooled copy
    // shown for the first time) does not allocate.
    _base.bones.resize(_data->bones.size());
    _base.slotColors.resize(_data->slots.size());
    _base.slotAttachments.resize(_data->slots.size());
}

// ---- setting and queueing ----

AnimationState::Track* AnimationState::TrackAt(int index) {
    if (index < 0 || index >= kMaxTracks) {
        Log::Error("{}: animation track {} is outside 0..{}", _data->name, index, kMaxTracks - 1);
        return nullptr;
    }
    // May reallocate _tracks, so a Track reference taken earlier is not valid after this call.
    if (static_cast<size_t>(index) >= _tracks.size()) _tracks.resize(static_cast<size_t>(index) + 1);
    Track& track = _tracks[static_cast<size_t>(index)];
    // Marks a track changed by a callback in the middle of an update, so that Update does not also
    // advance it by that frame's delta.
    if (_updating) track.touched = true;
    return &track;
}

TrackEntry* AnimationState::NewEntry(int track, const Animation* animation, bool loop) {
    TrackEntry* entry;
    if (_free.empty()) {
        _entries.push_back(std::make_unique<TrackEntry>());
        entry = _entries.back().get();
    } else {
        entry = _free.back();
        _free.pop_back();
        *entry = TrackEntry{};
    }
    entry->_animation = animation;
    entry->_track = track;
    entry->_loop = loop;
    return entry;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    // An unknown name is logged and passed on as null, for which SetEntry returns null and leaves
    // the track as it was.
    const Animation* animation = _data->FindAnimation(name);
    if (!animation) Log::Error("{}: no animation '{}'", _data->name, name);
    return SetAnimation(track, animation, loop);
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
    return SetEntry(track, animation, loop, nullptr);
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = _data->FindAnimation(name);
    if (!animation) Log::Error("{}: no animation '{}'", _data->name, name);
    return AddAnimation(track, animation, loop, delay);
}

TrackEntry* AnimationState::AddAnimation(int track, const Animation* animation, bool loop, float delay) {
    return AddEntry(track, animation, loop, delay, nullptr);
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    mixDuration = std::max(0.f, mixDuration);
    // The pointer tells SetEntry to take this mix even when it is 0; a null pointer would make it
    // look one up.
    return SetEntry(track, &EmptyAnimation(), false, &mixDuration);
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    mixDuration = std::max(0.f, mixDuration);
    return AddEntry(track, &EmptyAnimation(), false, delay, &mixDuration);
}

TrackEntry* AnimationState::SetEntry(int index, const Animation* animation, bool loop, const float* mix) {
    // The animation is checked first so that a bad name does not create a track.
    Track* track = animation ? TrackAt(index) : nullptr;
    if (!track) return nullptr;
    // Drops everything queued but keeps the current entry, since SetCurrent may need it to fade
    // from.
    if (track->current) {
        DiscardQueue(track->current->_next);
        track->current->_next = nullptr;
    }
    DiscardQueue(track->pending);
    track->pending = nullptr;
    TrackEntry* entry = NewEntry(index, animation, loop);
    entry->mixDuration = mix ? *mix : (track->current ? MixFor(track->current->_animation, animation) : 0.f);
    SetCurrent(*track, entry);
    return entry;
}

TrackEntry* AnimationState::AddEntry(int index, const Animation* animation, bool loop, float delay, const float* mix) {
    Track* track = animation ? TrackAt(index) : nullptr;
    if (!track) return nullptr;
    TrackEntry* last = track->current ? track->current : track->pending;
    while (last && last->_next) last = last->_next;
    TrackEntry* entry = NewEntry(index, animation, loop);
    if (!last) {  // nothing to follow: starts after `delay` seconds
        entry->mixDuration = mix ? *mix : 0.f;
        // For a pending head _delay is a countdown in seconds. For an entry queued behind another
        // it is a point on that entry's track time.
        entry->_delay = std::max(0.f, delay);
        track->pending = entry;
        return entry;
    }
    entry->mixDuration = mix ? *mix : MixFor(last->_animation, animation);
    entry->_delay = QueueDelay(*last, delay, entry->mixDuration);
    last->_next = entry;
    return entry;
}

float AnimationState::MixFor(const Animation* from, const Animation* to) const {
    const AnimationMix* mix = _data->FindMix(from, to);
    return mix ? mix->duration : defaultMix;
}

float AnimationState::QueueDelay(const TrackEntry& last, float delay, float mix) {
    // A positive delay is the track time of `last` at which the next entry starts. Otherwise it
    // counts from the end of the animation or of its running loop, less the mix, so the fade
    // finishes there. Looping with duration 1 at track time 2.3, delay 0 and mix 0.2: the loop
    // ends at 3, so the result is 2.8.
    if (delay > 0) return delay;
    float d = last._animation->duration;
    float end = last._trackTime;
    if (d > 0) end = last._loop ? d * (1.f + std::floor(last._trackTime / d)) : std::max(d, last._trackTime);
    return std::max(0.f, end + delay - mix);
}

// Callers must unlink the old entry's _next first. EndChain, here or when the fade is over, would
// otherwise retire that queue, including `entry` itself on a hand-over.
void AnimationState::SetCurrent(Track& track, TrackEntry* entry) {
    if (TrackEntry* old = track.current) {
        if (old->_updated) {
            entry->_mixingFrom = old;  // with no mix it ends on the entry's first update
        } else {
            // An entry replaced before it ever played hands its own fade-out on instead of fading itself.
            entry->_mixingFrom = old->_mixingFrom;
            // Unlinked before EndChain, which would otherwise end the fade just handed to the new
            // entry.
            old->_mixingFrom = nullptr;
            EndChain(old);
        }
    }
    track.current = entry;
    Notify(NoticeKind::Start, entry);
}

// Queued entries have not started, so they are retired without an End notice.
void AnimationState::DiscardQueue(TrackEntry* first) {
    while (first) {
        TrackEntry* next = first->_next;
        Retire(first);
        first = next;
    }
}

// Ends an entry and everything it is still fading from, newest first, with an End notice for each.
void AnimationState::EndChain(TrackEntry* entry) {
    while (entry) {
        TrackEntry* from = entry->_mixingFrom;
        DiscardQueue(entry->_next);
        entry->_next = nullptr;
        entry->_mixingFrom = nullptr;
        Notify(NoticeKind::End, entry);
        Retire(entry);
        entry = from;
    }
}

void AnimationState::Retire(TrackEntry* entry) {
    // A second push would put the entry on the free list twice, and two tracks could then be given
    // the same one.
    if (entry->_retired) return;
    entry->_retired = true;
    _retired.push_back(entry);
}

void AnimationState::ClearTrack(int index) {
    // Checked here so that clearing a track that does not exist neither creates it nor logs an
    // error.
    if (index < 0 || static_cast<size_t>(index) >= _tracks.size()) return;
    Track& track = *TrackAt(index);
    DiscardQueue(track.pending);
    track.pending = nullptr;
    EndChain(track.current);
    track.current = nullptr;
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < _tracks.size(); ++i) ClearTrack(static_cast<int>(i));
}

TrackEntry* AnimationState::GetCurrent(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<size_t>(index)].current;
}

// ---- time ----

void AnimationState::Update(float deltaTime) {
    if (_updating) {
        Log::Warning("{}: AnimationState::Update called from one of its own callbacks; ignored", _data->name);
        return;
    }
    float delta = std::max(0.f, deltaTime) * std::max(0.f, timeScale);
    if (AdvanceUnheard(delta)) return;
    _updating = true;
    Drain();  // notices of calls made since the last update
    for (size_t i = 0; i < _tracks.size(); ++i) {
        // Whatever a callback put on this track starts moving with the next update.
        if (_tracks[i].touched) continue;
        UpdateTrack(_tracks[i], delta);
        Drain();  // callbacks may grow _tracks: no reference is kept across this
    }
    for (Track& track : _tracks) track.touched = false;
    _updating = false;
}

// Nobody listens and every track plays one entry with nothing queued, fading or ending, so the update would
// tell no one anything: only time moves, by the same sums the full update makes. Most coins take this way.
bool AnimationState::AdvanceUnheard(float delta) {
    // Waiting notices and retired entries need Drain, which this shortcut skips.
    if (!_listeners.empty() || !_addedListeners.empty() || !_notices.empty() || !_retired.empty()) return false;
    // All tracks are checked before one is moved: on false no time has passed, and the full update
    // can apply the whole delta.
    for (const Track& track : _tracks)
        if (track.pending || (track.current && !Unheard(*track.current))) return false;
    for (Track& track : _tracks) {
        TrackEntry* entry = track.current;
        if (!entry) continue;
        entry->_mixTime += delta;
        entry->_trackTime = entry->_trackTime + delta * Scale(*entry);
        // Without this mark SetCurrent would treat the entry as unplayed and not fade from it.
        entry->_updated = true;
    }
    return true;
}

// onStart and onEnd need no check: a waiting Start or End notice already rules out the shortcut,
// and a lone entry does not end by itself.
bool AnimationState::Unheard(const TrackEntry& entry) {
    return !entry._next && !entry._mixingFrom && !entry.IsEmptyAnimation() && !entry.onComplete &&
           (!entry.onEvent || entry._animation->events.empty());
}

void AnimationState::UpdateTrack(Track& track, float delta) {
    if (!track.current) {
        TrackEntry* head = track.pending;
        if (!head) return;
        head->_delay -= delta;
        if (head->_delay > 0) return;
        // Time beyond the delay goes to the new entry: a delay of 0.1 with a delta of 0.25 leaves
        // it 0.15 to play.
        delta = -head->_delay;
        head->_delay = 0;
        track.pending = nullptr;
        SetCurrent(track, head);
    }
    // Play the current entry up to the moment the next one is due, hand over, and go on with the rest.
    for (;;) {
        TrackEntry& current = *track.current;
        TrackEntry* next = current._next;
        float scale = Scale(current);
        float target = current._trackTime + delta * scale, step = delta;
        bool handOver = next && next->_delay <= target;
        if (handOver) {  // land exactly on the hand-over time so nothing due at it is missed
            target = std::max(current._trackTime, next->_delay);
            // Converts track time back to update time. At track time 0.9 with scale 2, delta 0.1
            // and the next entry due at 1.0, the step is 0.05 and the other 0.05 goes to the next
            // entry. If the due time has already passed, the step is 0.
            step = scale > 0 ? std::min(delta, (target - current._trackTime) / scale) : 0.f;
        }
        // Runs before AdvanceEntry, so notices of the fading entries come ahead of those of the
        // current one.
        UpdateMixes(current, step);
        AdvanceEntry(current, target);
        delta -= step;
        if (!handOver) break;
        SwitchToNext(track);
    }
    TrackEntry* current = track.current;
    // An empty entry with something queued behind it stays, because its track time decides when
    // that entry is due.
    if (current->IsEmptyAnimation() && !current->_mixingFrom && !current->_next) {
        EndChain(current);  // the fade to nothing is over
        track.current = nullptr;
    }
}

void AnimationState::SwitchToNext(Track& track) {
    TrackEntry* current = track.current;
    TrackEntry* next = current->_next;
    current->_next = nullptr;
    next->_delay = 0;
    SetCurrent(track, next);
}

void AnimationState::AdvanceEntry(TrackEntry& entry, float trackTime, bool withEvents) {
    // -1 marks the first update. Spans leave out their start, so starting from 0 would miss events
    // keyed at time 0.
    float from = entry._updated ? entry._trackTime : -1.f;
    entry._updated = true;
    entry._trackTime = trackTime;
    if (!entry.IsEmptyAnimation()) QueueTimeline(entry, from, trackTime, withEvents);
}

void AnimationState::UpdateMixes(TrackEntry& entry, float delta) {
    entry._mixTime += delta;
    TrackEntry* from = entry._mixingFrom;
    if (!from) return;
    // It keeps moving while it fades and still reports reaching its end, but fires no more events.
    AdvanceEntry(*from, from->_trackTime + delta * Scale(*from), false);
    UpdateMixes(*from, delta);
    // The faded entry goes together with whatever it was itself still fading from.
    if (entry._mixTime >= entry.mixDuration) {
        entry._mixingFrom = nullptr;
        EndChain(from);
    }
}

// Notices for the span (from, to] of track time; from < 0 means the entry has just started.
void AnimationState::QueueTimeline(TrackEntry& entry, float from, float to, bool withEvents) {
    float d = entry._animation->duration;
    auto events = [&](float a, float b) {
        if (withEvents) QueueEvents(entry, a, b);
    };
    // Without a loop, Complete is sent once, in the span that reaches the duration. An animation
    // of length 0 also comes here, looping or not, and completes on its first update.
    if (!entry._loop || d <= 0) {
        events(from, std::min(to, d));
        if (from < d && to >= d) Notify(NoticeKind::Complete, &entry);
        return;
    }
    // Walks the span loop by loop. With duration 1, from 0.9 to 2.2 gives events in (0.9, 1],
    // Complete, a full loop, Complete, then events up to 0.2. The loop arithmetic is done in
    // double so that long track times lose less precision.
    auto loop = static_cast<std::int64_t>(from < 0 ? 0.0 : std::floor(static_cast<double>(from) / d));
    float local = from < 0 ? -1.f : from - static_cast<float>(static_cast<double>(loop) * d);
    auto lastLoop = static_cast<std::int64_t>(std::floor(static_cast<double>(to) / d));
    // Limits the work after a huge step: earlier loops are skipped and send neither events nor
    // Complete.
    if (lastLoop - loop > kMaxLoopsPerUpdate) loop = lastLoop - kMaxLoopsPerUpdate, local = -1.f;
    for (;;) {
        float localTo = to - static_cast<float>(static_cast<double>(loop) * d);
        // Landing exactly on a loop's end sends Complete and the next loop's events at time 0. The
        // next update then starts from local 0, which its span leaves out, so they do not fire
        // twice.
        if (localTo < d) {
            events(local, localTo);
            return;
        }
        events(local, d);
        Notify(NoticeKind::Complete, &entry);
        ++loop, local = -1.f;
    }
}

void AnimationState::QueueEvents(TrackEntry& entry, float from, float to) {
    const std::vector<Event>& events = entry._animation->events;
    // Excludes `from` and includes `to`, so adjoining spans report an event on their border once.
    // Needs the events sorted by time.
    auto first = std::upper_bound(events.begin(), events.end(), from, [](float t, const Event& e) { return t < e.time; });
    for (auto it = first; it != events.end() && it->time <= to; ++it) Notify(NoticeKind::Event, &entry, &*it);
}

// ---- pose ----

void AnimationState::Apply(Skeleton& skeleton) {
    // Timelines address bones and slots by index, which has meaning only within the same rig.
    if (&skeleton.Data() != _data.get()) {
        Log::Error("{}: AnimationState applied to a skeleton of rig '{}'", _data->name, skeleton.Data().name);
        return;
    }
    for (const Track& track : _tracks) {
        if (!track.current) continue;
        // Captured again for each track, so a higher track blends over the result of the lower
        // ones.
        skeleton.CapturePose(_base);
        ApplyEntry(skeleton, *track.current, track.current->alpha);
    }
}

void AnimationState::ApplyEntry(Skeleton& skeleton, const TrackEntry& entry, float weight) const {
    float own = weight;
    if (entry._mixingFrom) {
        float m = MixFactor(entry);
        // Splits the weight down the chain so that the shares add up to it. With this entry
        // halfway in and the one below at 0.4 of its own mix, the shares are 0.5, 0.2 and 0.3 for
        // the oldest.
        ApplyEntry(skeleton, *entry._mixingFrom, weight * (1.f - m));
        own = weight * m;
    }
    entry._animation->Apply(skeleton, _base, entry.AnimationTime(), own);
}

// ---- notices ----

void AnimationState::Notify(NoticeKind kind, TrackEntry* entry, const Event* event) {
    // Queued rather than called here, so callbacks do not run while a track is half changed.
    _notices.push_back({kind, entry, event});
}

void AnimationState::Drain() {
    if (_draining) return;  // the outer delivery loop picks up what callbacks add
    _draining = true;
    for (size_t i = 0; i < _notices.size(); ++i) {
        Notice notice = _notices[i];  // by value: callbacks may grow the queue
        Deliver(notice);
    }
    _notices.clear();
    // List changes asked for by callbacks take effect now, when no delivery is walking _listeners.
    std::erase_if(_listeners, [](const Listener& l) { return l.removed; });
    for (Listener& l : _addedListeners) _listeners.push_back(std::move(l));
    _addedListeners.clear();
    // Comes after the last notice, since notices hold raw pointers to these entries. The reset
    // also clears _retired, so the entry can be retired again in its next use.
    for (TrackEntry* entry : _retired) {
        *entry = TrackEntry{};  // drops captured callbacks
        _free.push_back(entry);
    }
    _retired.clear();
    _draining = false;
}

void AnimationState::Deliver(const Notice& n) {
    TrackEntry& e = *n.entry;
    const TrackEntry::EntryCallback* own = nullptr;
    switch (n.kind) {
        case NoticeKind::Start: own = &e.onStart; break;
        case NoticeKind::End: own = &e.onEnd; break;
        case NoticeKind::Complete: own = &e.onComplete; break;
        case NoticeKind::Event: break;
    }
    // The entry's own callback runs before the shared listeners, which follow in the order they
    // were added.
    if (own && *own) (*own)(e);
    if (n.kind == NoticeKind::Event && e.onEvent) e.onEvent(e, *n.event);
    for (size_t i = 0; i < _listeners.size(); ++i) {
        // The reference survives callbacks because, while draining, AddListener fills a separate
        // list and RemoveListener erases nothing from this one.
        const Listener& l = _listeners[i];
        if (l.removed || l.kind != n.kind) continue;
        if (n.kind == NoticeKind::Event) {
            if (l.eventCallback) l.eventCallback(e, *n.event);
        } else if (l.entryCallback) {
            l.entryCallback(e);
        }
    }
}

int AnimationState::AddListener(Listener listener) {
    // Replaces the 0 that the Add functions pass as id. A listener added from a callback hears
    // nothing until the current drain is over.
    listener.id = _nextListenerId++;
    int id = listener.id;
    (_draining ? _addedListeners : _listeners).push_back(std::move(listener));
    return id;
}

int AnimationState::AddStartListener(EntryCallback cb) { return AddListener({0, NoticeKind::Start, std::move(cb), {}}); }
int AnimationState::AddEndListener(EntryCallback cb) { return AddListener({0, NoticeKind::End, std::move(cb), {}}); }
int AnimationState::AddCompleteListener(EntryCallback cb) {
    return AddListener({0, NoticeKind::Complete, std::move(cb), {}});
}
int AnimationState::AddEventListener(EventCallback cb) { return AddListener({0, NoticeKind::Event, {}, std::move(cb)}); }

void AnimationState::RemoveListener(int id) {
    auto match = [id](const Listener& l) { return l.id == id; };
    // During delivery the listener is only marked, which already silences it for the rest of the
    // drain. An unknown id changes nothing.
    if (_draining) {
        for (Listener& l : _listeners)
            if (match(l)) l.removed = true;
        std::erase_if(_addedListeners, match);
    } else {
        std::erase_if(_listeners, match);
    }
}

}  // namespace engine::anim
