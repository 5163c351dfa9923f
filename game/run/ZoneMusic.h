#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/GameState.h"
#include "game/core/Subscription.h"

namespace game {
class MusicPlay;
}

namespace GameScripts {

// A stage's music: the stage tune while the waves run, the bonus tune in the bonus zone that opens the
// later stages, the boss tune while the boss fights. `music` holds them as clips 0, 1 and 2.
class ZoneMusic : public engine::Component {
public:
    static constexpr int kStageTune = 0;
    static constexpr int kBonusTune = 1;
    static constexpr int kBossTune = 2;

    engine::Handle<game::MusicPlay> music;

    ZoneMusic() { _wantsUpdate = false; }

    int playing() const { return _playing; }  // -1 before the stage starts

    void OnGameStateChange(GameState state);

    void Awake() override;

private:
    void Play(int tune);

    int _playing = -1;
    CustomMessage::Subscription _onGameStateChange;
};

}  // namespace GameScripts
