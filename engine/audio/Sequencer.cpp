/*
 * Mixes a song into one buffer of exactly the loop's length. RenderTrack repeats a track's order
 * until the loop is full, and RenderNote turns each note into a sample offset and a voicing for
 * the synth. Normalising comes last because the peak is known only once all tracks are added.
 */
#include "engine/audio/Sequencer.h"

#include "engine/audio/Pitch.h"

namespace engine {

size_t Sequencer::LoopSamples(const SongPattern& song) const {
    return _synth.SamplesFor(song.LoopSeconds());
}

std::vector<float> Sequencer::Render(const SongPattern& song) const {
    std::vector<float> out(LoopSamples(song), 0.f);
    if (out.empty()) return out;
    for (const auto& track : song.tracks) RenderTrack(song, track, out);
    Synth::Normalise(out, song.peak);
    return out;
}

void Sequencer::RenderTrack(const SongPattern& song, const SongTrack& track, std::vector<float>& out) const {
    if (track.order.empty()) return;
    const int patterns = song.LoopSteps() / song.patternSteps;
    uint32_t salt = 0;
    for (int p = 0; p < patterns; ++p) {
        // An order of 2 patterns in a loop of 4 plays 0, 1, 0, 1.
        const auto& notes = track.order[static_cast<size_t>(p) % track.order.size()];
        for (const auto& note : notes) {
            const double step = static_cast<double>(p) * song.patternSteps + note.step;
            // Counting notes gives repeated noise hits different seeds, yet the same ones on the
            // next render.
            RenderNote(song, track, note, step, ++salt, out);
        }
    }
}

void Sequencer::RenderNote(const SongPattern& song, const SongTrack& track, const SongNote& note, double step,
                           uint32_t salt, std::vector<float>& out) const {
    // Rounded from the absolute position, so rounding errors do not add up along the loop.
    const size_t offset = _synth.SamplesFor(step * song.StepSeconds());
    ToneVoicing voicing;
    voicing.gain = track.volume * note.velocity;
    voicing.seedSalt = salt;
    // Drums leave transpose and gate at their defaults and so keep their own pitch and duration.
    if (track.IsDrums()) {
        _synth.AddPatch(track.kit[static_cast<size_t>(note.drum)], voicing, offset, out, true);
        return;
    }
    voicing.transpose = note.frequency / Pitch::kReferenceHz;
    voicing.gate = static_cast<float>(note.length * song.StepSeconds());
    _synth.AddPatch(track.instrument, voicing, offset, out, true);
}

}  // namespace engine
