#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"

namespace engine {

// Every clip of the game by name, synthesised from the authored audio folder at start-up:
// effects/<name>.json are synth patches, loops/<name>.json are sequencer tunes.
// Clips stay at one address until Clear, so sources and sound players may keep pointers.
class AudioLibrary {
public:
    // Now: every clip is synthesised before Load returns, side by side on threads. Background: the same
    // threads, at a lower priority, but Load returns at once, so the first frame does not wait for sound; a
    // clip asked for before its thread has begun is synthesised by the asking thread, one begun is waited
    // for alone, and PrepareReady makes the finished ones ready for the mixer between frames. Deferred: for a process without threads (the browser), each clip is
    // synthesised on its first need, and SynthesiseSome works through the rest a few at a time.
    enum class Mode { Now, Background, Deferred };

    // Synthesises everything under `dir`, adding to what is loaded (a name already taken keeps
    // its first clip). A file that cannot be read or parsed is reported and skipped. Returns the
    // number of clips added.
    static size_t Load(const std::filesystem::path& dir, const AudioSettings& settings, Mode mode = Mode::Now);
    // Synthesises deferred clips in load order, at least one, until `budgetSeconds` of wall time are
    // spent, and makes each ready for the mixer. Returns how many are still waiting.
    static size_t SynthesiseSome(double budgetSeconds);
    // Background clips whose synthesis has finished are made ready for the mixer; returns how many are
    // still being synthesised.
    static size_t PrepareReady();
    // Deferred or background clips not synthesised yet.
    static size_t PendingCount();
    // Adds a clip made in code; returns the clip now held under its name.
    static const AudioClip* Add(std::unique_ptr<AudioClip> clip);
    // The clip of that name, or null with a warning.
    static const AudioClip* Find(std::string_view name);
    static bool Contains(std::string_view name);
    static std::vector<std::string> Names();
    // Makes the mixer's copy of every clip now, rather than at first play.
    static void PrepareAll();
    static void Clear();

    // The authored files of one kind under `dir`, in name order.
    static std::vector<std::filesystem::path> Files(const std::filesystem::path& dir, std::string_view kind);
};

}  // namespace engine
