/*
 * Maps the hero's actions to slots of listAudio: the run and death loops take over the source's
 * clip, the rest are one-shots.
 */
#include "game/audio/PlayerSound.h"

#include "engine/core/Random.h"

namespace game {

void PlayerSound::PlayerDie() {
    // Replaces the run loop if it was playing, since the source holds one clip; the cry then
    // sounds as a one-shot.
    Play(DeathLoop, true);
    PlayOneShot(DeathCry);
}

void PlayerSound::PlayerHurt() {
    PlayOneShot(Hurt);
}

void PlayerSound::PlayerJump() {
    // The run loop must not carry on under the jump.
    StopSound();
    PlayOneShot(Jump);
}

void PlayerSound::PlayerGrounding() {
    PlayOneShot(Landing);
}

void PlayerSound::ItemCollect() {
    PlayOneShot(Item);
}

void PlayerSound::CoinCollect() {
    PlayOneShot(Coin);
}

void PlayerSound::PlayerRun() {
    Play(RunLoop, true);
}

void PlayerSound::PlayBaseAttackSound() {
    // With no attack clips there is no valid index to pick.
    if (clipBaseAttack.empty() || !CanPlay()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(clipBaseAttack.size()));
    PlayOneShot(ClipAt(clipBaseAttack, pick, "clipBaseAttack"));
}

}  // namespace game
