/*
 * Passes a trigger contact on to CullPoolObject only when the other object's layer is in
 * `triggerLayers`.
 */
#include "game/enemies/LayerCullPoolObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace GameScripts {

void LayerCullPoolObject::OnTriggerEnter2D(engine::Collider2D& other) {
    if (triggerLayers.Contains(other.gameObject()->layer)) CullPoolObject::OnTriggerEnter2D(other);
}

}  // namespace GameScripts
