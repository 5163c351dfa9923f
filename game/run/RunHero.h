#pragma once

namespace engine {
class Collider2D;
}

namespace GameScripts {

// True when `other` is the body of the run's hero. Allies that run beside him (a shadow clone, wolves,
// a ghost ship) share his physics layer, so the layer alone cannot tell: portals, zone ends and boss
// triggers answer to the hero only.
bool IsRunHero(const engine::Collider2D& other);

}  // namespace GameScripts
