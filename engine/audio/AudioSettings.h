#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

// A mixer group and the name under which its volume (in decibels) is exposed.
struct AudioGroupSettings {
    std::string name;
    std::string parameter;
};

// Device and mixer set-up, authored in the audio folder's mixer.json.
struct AudioSettings {
    int sampleRate = 44100;
    int channels = 32;         // voices that can sound at once
    int bufferSamples = 1024;
    float headroomDb = -6.f;   // applied to every voice so several loud sounds together do not clip
    float clipPeak = 0.8f;     // synthesised clips are normalised to this peak
    std::vector<AudioGroupSettings> groups;

    static AudioSettings FromJson(const nlohmann::json& j);
};

}  // namespace engine
