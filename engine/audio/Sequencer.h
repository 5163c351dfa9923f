#pragma once
#include <vector>

#include "engine/audio/SongPattern.h"
#include "engine/audio/Synth.h"

namespace engine {

// Renders a tune into one loop of samples. The loop is exactly as long as its steps at its tempo;
// notes ringing past the end carry over into the start, so the loop repeats without a seam.
class Sequencer {
public:
    explicit Sequencer(const Synth& synth) : _synth(synth) {}

    size_t LoopSamples(const SongPattern& song) const;
    std::vector<float> Render(const SongPattern& song) const;

private:
    void RenderTrack(const SongPattern& song, const SongTrack& track, std::vector<float>& out) const;
    void RenderNote(const SongPattern& song, const SongTrack& track, const SongNote& note, double step,
                    uint32_t salt, std::vector<float>& out) const;

    const Synth& _synth;
};

}  // namespace engine
