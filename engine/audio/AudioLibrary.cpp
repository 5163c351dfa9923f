#include "engine/audio/AudioLibrary.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>

#include "engine/audio/AudioJson.h"
#include "engine/audio/ClipCache.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

#ifdef __linux__
constexpr int kSynthesisNice = 10;
#endif

std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Clips() {
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    return clips;
}

using Render = AudioClip::Rendering;
using Pcm = AudioClip::Pcm;

// Parsing reports problems through the log, so it stays on this thread; the returned rendering
// is pure and may run anywhere.
Render ParseEffect(const nlohmann::json& j, const std::string& name, const AudioSettings& s) {
    return [patch = SynthPatch::FromJson(j, name, s.clipPeak), rate = s.sampleRate] {
        return AudioClip::ToPcm(Synth(rate).Render(patch));
    };
}

Render ParseLoop(const nlohmann::json& j, const std::string& name, const AudioSettings& s) {
    return [song = SongPattern::FromJson(j, name, s.clipPeak), rate = s.sampleRate] {
        const Synth synth(rate);
        return AudioClip::ToPcm(Sequencer(synth).Render(song));
    };
}

struct Job {
    std::string name;
    std::future<Pcm> samples;
};

// Deferred clips not yet worked through, in load order (one may have been rendered on a first play).
std::deque<const AudioClip*>& Waiting() {
    static std::deque<const AudioClip*> waiting;
    return waiting;
}

// One background clip's synthesis, run once by whichever comes first: its own thread, or the game's thread
// asking for the clip before that one has begun (a thread that gives way to the game may wait long on a busy
// machine, and the game would wait with it).
class Synthesis {
public:
    explicit Synthesis(Render render) : _render(std::move(render)) {}
    void RunUnlessTaken() {
        if (_claimed.exchange(true)) return;
        Pcm samples = _render();
        std::lock_guard lock(_mutex);
        _samples = std::move(samples);
        _done = true;
        _finished.notify_all();
    }
    // The samples, once: run here when nobody has begun them, else waited for.
    Pcm Take() {
        RunUnlessTaken();
        std::unique_lock lock(_mutex);
        _finished.wait(lock, [this] { return _done; });
        return std::move(_samples);
    }
    bool done() const {
        std::lock_guard lock(_mutex);
        return _done;
    }

private:
    Render _render;
    std::atomic<bool> _claimed{false};
    mutable std::mutex _mutex;
    std::condition_variable _finished;
    bool _done = false;
    Pcm _samples;
};

// Background clips with their synthesis and its thread.
struct Synthesising {
    const AudioClip* clip = nullptr;
    std::shared_ptr<Synthesis> synthesis;
    std::future<void> thread;
};
std::vector<Synthesising>& InFlight() {
    static std::vector<Synthesising> inFlight;
    return inFlight;
}

// Synthesis gives way to the game's own thread, so a busy machine starts the game first.
void GiveWay() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kSynthesisNice);
#endif
}

std::unique_ptr<AudioClip> StartInBackground(const std::string& name, Render render, int sampleRate,
                                             Synthesising& started) {
    auto synthesis = std::make_shared<Synthesis>(std::move(render));
    started.synthesis = synthesis;
    started.thread = std::async(std::launch::async, [synthesis] {
        GiveWay();
        synthesis->RunUnlessTaken();
    });
    return std::make_unique<AudioClip>(name, Render([synthesis] { return synthesis->Take(); }), sampleRate);
}

}  // namespace

std::vector<std::filesystem::path> AudioLibrary::Files(const std::filesystem::path& dir, std::string_view kind) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir / kind, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

size_t AudioLibrary::Load(const std::filesystem::path& dir, const AudioSettings& settings, Mode mode) {
    using Parser = Render (*)(const nlohmann::json&, const std::string&, const AudioSettings&);
    // Clips are independent and synthesis is pure, so they are rendered side by side.
    std::vector<Job> jobs;
    size_t added = 0;
    for (const auto& [kind, parse] : {std::pair<const char*, Parser>{"effects", ParseEffect}, {"loops", ParseLoop}}) {
        for (const auto& file : Files(dir, kind)) {
            const auto doc = AudioJson::ReadFile(file.string());
            if (doc.is_null()) continue;
            const std::string name = file.stem().string();
            Render render = ClipCache::Wrap(name, ClipCache::Key(kind + doc.dump(), settings), parse(doc, name, settings));
            if (mode == Mode::Now) {
                jobs.push_back({name, std::async(std::launch::async, std::move(render))});
                continue;
            }
            Synthesising started;
            auto clip = mode == Mode::Background
                            ? StartInBackground(name, std::move(render), settings.sampleRate, started)
                            : std::make_unique<AudioClip>(name, std::move(render), settings.sampleRate);
            const AudioClip* raw = clip.get();
            if (Add(std::move(clip)) != raw) continue;
            started.clip = raw;
            if (mode == Mode::Background) InFlight().push_back(std::move(started));
            else Waiting().push_back(raw);
            ++added;
        }
    }
    if (jobs.empty() && added == 0) Log::Warning("Audio: no clips found under {}", dir.string());
    for (auto& job : jobs) {
        auto clip = std::make_unique<AudioClip>(job.name, job.samples.get(), settings.sampleRate);
        const AudioClip* raw = clip.get();
        added += Add(std::move(clip)) == raw ? 1 : 0;
    }
    return added;
}

size_t AudioLibrary::SynthesiseSome(double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(budgetSeconds);
    auto& waiting = Waiting();
    while (!waiting.empty()) {
        const AudioClip* next = waiting.front();
        waiting.pop_front();
        if (next->realised()) continue;
        next->Realise();
        next->Prepare();
        if (Clock::now() >= end) break;
    }
    return PendingCount();
}

size_t AudioLibrary::PrepareReady() {
    auto& inFlight = InFlight();
    std::erase_if(inFlight, [](const Synthesising& s) {
        if (!s.clip->realised() && !s.synthesis->done()) return false;
        s.clip->Realise();
        s.clip->Prepare();
        // The thread is let go once it has returned, so letting it go never waits (the thread of a clip taken
        // early may not have begun yet).
        return s.thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    return inFlight.size();
}

size_t AudioLibrary::PendingCount() {
    const auto& waiting = Waiting();
    auto unmade = std::count_if(waiting.begin(), waiting.end(), [](const AudioClip* c) { return !c->realised(); });
    const auto& inFlight = InFlight();
    unmade += std::count_if(inFlight.begin(), inFlight.end(), [](const Synthesising& s) { return !s.clip->realised(); });
    return static_cast<size_t>(unmade);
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
    Waiting().clear();
    InFlight().clear();
    Clips().clear();
}

}  // namespace engine
