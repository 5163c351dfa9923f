/*
 * Converts note names to hertz by way of MIDI note numbers, where 69 is A4 and 12 steps double the
 * frequency.
 */
#include "engine/audio/Pitch.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

int Semitone(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return -1;
    }
}

}  // namespace

bool Pitch::Parse(std::string_view name, float& hz) {
    if (name.size() < 2) return false;
    int semitone = Semitone(name[0]);
    if (semitone < 0) return false;
    size_t pos = 1;
    // An accidental may cross the octave: Cb4 becomes 60 - 1 = 59, the same note as B3.
    if (name[pos] == '#') { ++semitone; ++pos; }
    else if (name[pos] == 'b') { --semitone; ++pos; }
    int octave = 0;
    auto [end, err] = std::from_chars(name.data() + pos, name.data() + name.size(), octave);
    // The number must reach the end of the name, so "C4x" fails. A failed parse leaves hz
    // untouched.
    if (err != std::errc{} || end != name.data() + name.size() || octave < -1 || octave > 9) return false;
    hz = FromMidi(static_cast<float>(12 * (octave + 1) + semitone));
    return true;
}

float Pitch::FromMidi(float note) {
    return kReferenceHz * std::pow(2.f, (note - 69.f) / 12.f);
}

}  // namespace engine
