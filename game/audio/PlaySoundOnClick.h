#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace game {

// Makes the button on its object play `sound` on the shared effect source at every press.
class PlaySoundOnClick : public engine::Component {
public:
    const engine::AudioClip* sound = nullptr;

    PlaySoundOnClick() { _wantsUpdate = false; }
    void Start() override;
    void OnDestroy() override;

private:
    void Play() const;

    engine::Handle<engine::Button> m_Button;
    int _listener = 0;
};

}  // namespace game
