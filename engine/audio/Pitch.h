#pragma once
#include <string_view>

namespace engine {

// Equal-tempered pitches with A4 = 440 Hz.
class Pitch {
public:
    static constexpr float kReferenceHz = 440.f;
    // "C4", "F#3", "Bb6" (octave -1..9). False for anything else.
    static bool Parse(std::string_view name, float& hz);
    static float FromMidi(float note);
};

}  // namespace engine
