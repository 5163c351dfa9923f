#pragma once
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/Instance.h"

namespace game {

// The one persistent effect source behind PlayWhenEnabled and PlaySoundOnClick, and the one call that
// changes the scene's tune.
class MusicManager : public engine::Component {
public:
    engine::AudioSource* effectSource = nullptr;

    // The scene's music (its MusicPlay) changes to `tune`, a set of sound_sets.json: "MusicBoss" when a boss
    // fight begins, "MusicBonus" in a bonus zone, "MusicStage" back on the stage. Playing the tune that already
    // plays does nothing; a scene without music logs it. False when nothing changed.
    static bool SwitchMusic(std::string_view tune);

    // The live manager; when none is registered, the one in the loaded scene becomes it and is
    // kept across scene loads. Null when there is none at all.
    static MusicManager* Instance();

    void Awake() override;
    void OnDestroy() override;

private:
    void Register();

    static inline game::Instance<MusicManager> _instance;
};

}  // namespace game
