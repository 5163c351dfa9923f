/*
 * Places the glow before switching it on, so the spark appears at its target; an empty handle is
 * skipped.
 */
#include "game/skills/thor/StrikeSpark.h"

namespace GameScripts {

void StrikeSpark::Show(engine::Vec2 at) {
    MoveTo(at);
    if (glow) glow->SetActive(true);
    if (burst) burst->Play();
}

void StrikeSpark::MoveTo(engine::Vec2 at) {
    if (glow) glow->transform().SetPosition(at);
}

void StrikeSpark::Hide() {
    if (glow) glow->SetActive(false);
}

}  // namespace GameScripts
