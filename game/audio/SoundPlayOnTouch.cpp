/*
 * Plays clip 0 at each trigger entry, whichever collider enters.
 */
#include "game/audio/SoundPlayOnTouch.h"

namespace game {

void SoundPlayOnTouch::OnTriggerEnter2D(engine::Collider2D&) {
    PlayOneShot(0);
}

}  // namespace game
