#pragma once
#include <gtest/gtest.h>
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioJson.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/AudioController.h"
#include "game/audio/SoundPlay.h"

namespace gameaudio {

// A sine long enough not to end while a test looks at it, unless asked to be short.
inline std::unique_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 20.f) {
    constexpr int rate = 44100;
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(6.2831853f * 440.f * static_cast<float>(i) / rate);
    return std::make_unique<engine::AudioClip>(name, std::move(s), rate);
}

// The game's mixer on the dummy device, an in-memory store, and clips for every slot.
class GameAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const auto doc = engine::AudioJson::ReadFile("content/audio/mixer.json");
        settings = engine::AudioSettings::FromJson(doc);
        engine::AudioMixer::Configure(settings);
        ASSERT_TRUE(engine::AudioDevice::Open(settings)) << "tests run with SDL_AUDIODRIVER=dummy";
        for (int i = 0; i < 8; ++i) clips.push_back(Clip("slot" + std::to_string(i)));
    }
    void TearDown() override {
        engine::World::Get().Reset();
        game::AudioController::isAudioEnable = true;
        game::AudioController::soundEfxVolume(1.f);
        game::AudioController::musicBGVolume(1.f);
        engine::AudioDevice::Close();
        engine::AudioMixer::Reset();
        engine::PlayerPrefs::Close();
    }

    std::vector<const engine::AudioClip*> Slots(size_t count) const {
        std::vector<const engine::AudioClip*> out;
        for (size_t i = 0; i < count; ++i) out.push_back(clips[i].get());
        return out;
    }
    // Built held, as scenes and templates are, so the clips are in place before it wakes.
    template <typename T>
    T* MakePlayer(const char* name, size_t slots = 8) {
        engine::World::Get().BeginHold();
        T* p = engine::GameObject::Create(name)->AddComponent<T>();
        p->listAudio = Slots(slots);
        engine::World::Get().EndHold();
        return p;
    }
    // The controller with its click player, started.
    game::AudioController* MakeController() {
        engine::GameObject* go = engine::GameObject::Create("AudioController");
        go->AddComponent<game::SoundPlay>()->listAudio = Slots(1);
        auto* c = go->AddComponent<game::AudioController>();
        engine::World::Get().Frame(1.f / 60.f);
        return c;
    }
    static float Db(std::string_view parameter) {
        float db = 1.f;
        EXPECT_TRUE(engine::AudioMixer::GetFloat(parameter, db)) << parameter;
        return db;
    }

    engine::AudioSettings settings;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

}  // namespace gameaudio
