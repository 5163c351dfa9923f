/*
 * Ends the bonus zone on the hero's first contact: it sets its flag, then broadcasts the state
 * change, then asks for the advert; other colliders are ignored.
 */
#include "game/run/EndBonusZonePortal.h"

#include "game/core/GameState.h"
#include "game/core/MessageManager.h"
#include "game/run/RunHero.h"
#include "game/run/VideoAdvertService.h"

namespace GameScripts {

void EndBonusZonePortal::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_endBonusZone || !IsRunHero(other)) return;
    _endBonusZone = true;
    CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange, GameState::ComeOutPortal);
    VideoAdvertService::ShowDefaultAdvert();
}

}  // namespace GameScripts
