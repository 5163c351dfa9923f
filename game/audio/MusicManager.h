#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// The one persistent effect source behind PlayWhenEnabled and PlaySoundOnClick.
class MusicManager : public engine::Component {
public:
    engine::AudioSource* effectSource = nullptr;

    // The live manager; when none is registered, the one in the loaded scene becomes it and is
    // kept across scene loads. Null when there is none at all.
    static MusicManager* Instance();

    void Awake() override;
    void OnDestroy() override;

private:
    void Register();

    static inline engine::Handle<MusicManager> _instance;
};

}  // namespace game
