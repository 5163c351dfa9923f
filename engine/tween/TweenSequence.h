#pragma once
#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline and played as one tween (loops, delay, time and kill apply
// to the whole). Build it in the frame it is made: a tween put in a sequence must not have started yet.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    TweenSequence& Append(Tween tween);            // after everything so far
    TweenSequence& Join(Tween tween);              // at the start of the last appended one
    TweenSequence& Insert(float at, Tween tween);  // at a time
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(Callback callback);
    TweenSequence& InsertCallback(float at, Callback callback);

private:
    friend class Tween;
    explicit TweenSequence(TweenCore* core) : Tween(core) {}
    void Place(float at, Tween tween);
};

}  // namespace engine
