#pragma once
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"

namespace audiotest {

constexpr int kRate = 44100;

// Frequency estimated from upward zero crossings.
inline float ZeroCrossingHz(const std::vector<float>& s, size_t from, size_t to, int rate = kRate) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) crossings += (s[i - 1] < 0.f && s[i] >= 0.f) ? 1 : 0;
    return static_cast<float>(crossings) * static_cast<float>(rate) / static_cast<float>(to - from);
}

inline float Rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

// A plain sine long enough that it cannot end while a test looks at it.
inline std::unique_ptr<engine::AudioClip> SineClip(const char* name, float seconds = 20.f, float hz = 440.f) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(2.f * 3.14159265f * hz * static_cast<float>(i) / kRate);
    return std::make_unique<engine::AudioClip>(name, std::move(s), kRate);
}

inline engine::AudioSettings TwoGroups() {
    engine::AudioSettings s;
    s.headroomDb = -6.f;
    s.groups = {{"MusicBG", "VolumeMusicBG"}, {"SoundEfx", "VolumeSoundEfx"}};
    return s;
}

// Waits (up to a few seconds of real time) for the device to play something out.
template <typename Pred>
bool WaitFor(Pred done) {
    for (int ms = 0; ms < 5000; ms += 5) {
        if (done()) return true;
        SDL_Delay(5);
    }
    return done();
}

// A folder of its own under the system's temporary folder, removed afterwards.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("fivefold_audio_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((path / relative).parent_path());
        std::ofstream(path / relative) << text;
    }
    static int& counter() {
        static int n = 0;
        return n;
    }
};

// The mixer set up with two groups and the (dummy) device open, torn down after each test.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // never a real card, even when run by hand
        settings = TwoGroups();
        engine::AudioMixer::Configure(settings);
        ASSERT_TRUE(engine::AudioDevice::Open(settings)) << "tests run with SDL_AUDIODRIVER=dummy";
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::AudioDevice::Close();
        engine::AudioMixer::Reset();
    }
    engine::AudioSettings settings;
};

}  // namespace audiotest
