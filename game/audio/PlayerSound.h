#pragma once
#include "game/audio/SoundPlay.h"

namespace game {

// The hero's sounds. Clip slots of listAudio: 0 death cry, 1 death loop, 2 hurt, 3 jump (also the
// double jump), 4 landing, 5 item, 6 coin, 7 run loop.
class PlayerSound : public SoundPlay {
public:
    enum Slot { DeathCry = 0, DeathLoop, Hurt, Jump, Landing, Item, Coin, RunLoop, SlotCount };

    std::vector<const engine::AudioClip*> clipBaseAttack;

    void PlayerDie();
    void PlayerHurt();
    void PlayerJump();
    void PlayerGrounding();
    void ItemCollect();
    void CoinCollect();
    void PlayerRun();
    void PlayBaseAttackSound();
};

}  // namespace game
