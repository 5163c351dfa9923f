/*
 * Lays tweens and callbacks out as timed entries on a sequence's core and stretches its duration
 * to hold them. Append, Join and Insert differ only in the time they hand to Place, and Join
 * reuses the start that the last Append stored. Without a live core, the calls change nothing.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void TweenSequence::Place(float at, Tween tween) {
    TweenCore* seq = Core();
    TweenCore* child = tween.Core();
    if (!seq || !child) return;
    if (child == seq || child->parent || child->started()) {
        Log::Warning("Tween sequence: a tween that has started or is already placed cannot be added");
        return;
    }
    if (child->loops < 0) {
        Log::Warning("Tween sequence: a tween looping for ever plays once inside a sequence");
        child->loops = 1;
    }
    at = std::max(0.f, at);
    TweenManager::Get().Adopt(seq, child);
    seq->entries.push_back({at, child, nullptr, false});
    // With a duration of 2, a child at 1.5 with delay 0.5 and two loops of 1 second spans 2.5, so
    // the sequence becomes 4 long.
    seq->duration = std::max(seq->duration, at + child->Span());
}

TweenSequence& TweenSequence::Append(Tween tween) {
    if (TweenCore* seq = Core()) {
        // Stored before Place moves the duration on, so a following Join starts beside this tween
        // and not after it.
        seq->lastAppendAt = seq->duration;
        Place(seq->duration, tween);
    }
    return *this;
}

TweenSequence& TweenSequence::Join(Tween tween) {
    if (TweenCore* seq = Core()) Place(seq->lastAppendAt, tween);
    return *this;
}

TweenSequence& TweenSequence::Insert(float at, Tween tween) {
    Place(at, tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (TweenCore* seq = Core()) seq->duration += std::max(0.f, seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(Callback callback) {
    if (TweenCore* seq = Core()) InsertCallback(seq->duration, std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, Callback callback) {
    if (TweenCore* seq = Core()) {
        at = std::max(0.f, at);
        seq->entries.push_back({at, nullptr, std::move(callback), false});
        seq->duration = std::max(seq->duration, at);
    }
    return *this;
}

}  // namespace engine
