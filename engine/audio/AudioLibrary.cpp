#include "engine/audio/AudioLibrary.h"

#include <algorithm>
#include <functional>
#include <future>
#include <map>

#include "engine/audio/AudioJson.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Clips() {
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    return clips;
}

using Render = std::function<std::vector<float>()>;

// Parsing reports problems through the log, so it stays on this thread; the returned rendering
// is pure and may run anywhere.
Render ParseEffect(const nlohmann::json& j, const std::string& name, const AudioSettings& s) {
    return [patch = SynthPatch::FromJson(j, name, s.clipPeak), rate = s.sampleRate] {
        return Synth(rate).Render(patch);
    };
}

Render ParseLoop(const nlohmann::json& j, const std::string& name, const AudioSettings& s) {
    return [song = SongPattern::FromJson(j, name, s.clipPeak), rate = s.sampleRate] {
        const Synth synth(rate);
        return Sequencer(synth).Render(song);
    };
}

struct Job {
    std::string name;
    std::future<std::vector<float>> samples;
};

}  // namespace

std::vector<std::filesystem::path> AudioLibrary::Files(const std::filesystem::path& dir, std::string_view kind) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir / kind, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

size_t AudioLibrary::Load(const std::filesystem::path& dir, const AudioSettings& settings) {
    using Parser = Render (*)(const nlohmann::json&, const std::string&, const AudioSettings&);
    // Clips are independent and synthesis is pure, so they are rendered side by side.
    std::vector<Job> jobs;
    for (const auto& [kind, parse] : {std::pair<const char*, Parser>{"effects", ParseEffect}, {"loops", ParseLoop}}) {
        for (const auto& file : Files(dir, kind)) {
            const auto doc = AudioJson::ReadFile(file.string());
            if (doc.is_null()) continue;
            const std::string name = file.stem().string();
            jobs.push_back({name, std::async(std::launch::async, parse(doc, name, settings))});
        }
    }
    if (jobs.empty()) Log::Warning("Audio: no clips found under {}", dir.string());
    size_t added = 0;
    for (auto& job : jobs) {
        auto clip = std::make_unique<AudioClip>(job.name, job.samples.get(), settings.sampleRate);
        const AudioClip* raw = clip.get();
        added += Add(std::move(clip)) == raw ? 1 : 0;
    }
    return added;
}

const AudioClip* AudioLibrary::Add(std::unique_ptr<AudioClip> clip) {
    if (!clip) return nullptr;
    auto [it, added] = Clips().try_emplace(clip->name(), nullptr);
    // Sound players may hold the first clip already, so it is never swapped underneath them.
    if (!added) Log::Warning("Audio: a second clip named {} was ignored", clip->name());
    else it->second = std::move(clip);
    return it->second.get();
}

const AudioClip* AudioLibrary::Find(std::string_view name) {
    auto it = Clips().find(name);
    if (it != Clips().end()) return it->second.get();
    Log::Warning("Audio: no clip named {}", name);
    return nullptr;
}

bool AudioLibrary::Contains(std::string_view name) {
    return Clips().find(name) != Clips().end();
}

std::vector<std::string> AudioLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, clip] : Clips()) names.push_back(name);
    return names;
}

void AudioLibrary::PrepareAll() {
    for (const auto& [name, clip] : Clips()) clip->Prepare();
}

void AudioLibrary::Clear() {
    Clips().clear();
}

}  // namespace engine
