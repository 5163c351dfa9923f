#pragma once

namespace engine {

// Attack-decay-sustain-release amplitude envelope. Times in seconds, sustain a level 0..1.
// The note is held for `gate` seconds; the release starts from whatever level the note had reached.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.8f;
    float release = 0.05f;

    float Level(float t, float gate) const;
    float HeldLevel(float t) const;
};

}  // namespace engine
