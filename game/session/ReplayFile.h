#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/prefs/PrefsDatabase.h"
#include "game/session/PlayerCommands.h"

namespace game {

// One input of a recorded run: a raw change of the input devices (a person's or the bot's taps, keys, mouse
// and pad), a command pressed without them (PlayerCommands), or the application being paused or losing focus.
struct ReplayInput {
    enum class Kind { Device, Command, Pause, Focus };
    uint64_t frame = 0;  // given before this frame (0 is the first)
    Kind kind = Kind::Device;
    engine::InputEvent device;
    PlayerCommand command = PlayerCommand::BaseAttack;
    bool on = false;  // Pause: paused; Focus: focused
};

// A recorded run as a JSON file: everything that changes how it plays (the seed, the hero, the tutorial step,
// the scene it started in, the outside services' behaviour and start time, the stored progress) and every
// input with its frame, then the frame count and state hashes to check a replay against.
struct ReplayFile {
    static constexpr int kVersion = 1;

    uint64_t seed = 0;
    int hero = 0;
    std::string tutorialStep = "Completed";
    int scene = -1;
    int width = 1280, height = 720;
    nlohmann::json platform = nlohmann::json::object();  // ads, signin, clock and the advert timings
    engine::PrefsMap prefs;
    std::vector<ReplayInput> inputs;
    std::vector<float> frameTimes;  // one per frame when the frames were not all 1/60 s (a window's play)
    uint64_t frames = 0;
    std::vector<std::pair<uint64_t, std::string>> hashes;  // every 60 frames
    std::string finalHash;

    nlohmann::json ToJson() const;
    bool Write(const std::string& path) const;
    // A file that cannot be read or is malformed gives a log line naming the file and the field, and nothing.
    static std::optional<ReplayFile> Load(const std::string& path);
    static std::optional<ReplayFile> Parse(const std::string& name, const std::string& text);
};

}  // namespace game
