/*
 * Turns game state changes into stage, bonus or boss music, and remembers the tune so that a
 * repeated state does not start it over.
 */
#include "game/run/ZoneMusic.h"

#include "game/audio/MusicPlay.h"
#include "game/core/MessageManager.h"

namespace GameScripts {

using CustomMessage::MessageManager;
using CustomMessage::MessageName;

void ZoneMusic::Awake() {
    _onGameStateChange = MessageManager::Subscribe(
        MessageName::GameStateChange, CustomMessage::Callback<GameState>(this, &ZoneMusic::OnGameStateChange));
}

void ZoneMusic::OnGameStateChange(GameState state) {
    switch (state) {
        case GameState::GameStart:
        case GameState::GameRestart:
        case GameState::ComeOutPortal:
        case GameState::KilledBoss: Play(kStageTune); break;
        case GameState::ComeInPortal: Play(kBonusTune); break;
        case GameState::StartBossBattle: Play(kBossTune); break;
        // Other states leave the current tune playing.
        default: break;
    }
}

void ZoneMusic::Play(int tune) {
    if (tune == _playing) return;
    // Set before the player is looked up, so playing() gives the tune last asked for even without
    // one.
    _playing = tune;
    if (game::MusicPlay* player = music.get()) player->Play(tune, true);
}

}  // namespace GameScripts
