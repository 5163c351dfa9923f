#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

// A one-shot on the shared effect source each time its object is enabled (a panel's whoosh).
class PlayWhenEnabled : public engine::Component {
public:
    const engine::AudioClip* audioClip = nullptr;

    PlayWhenEnabled() { _wantsUpdate = false; }
    void OnEnable() override;
};

}  // namespace game
