/*
 * Forwards each pickup to the linked hero collector; without one, nothing is collected here.
 */
#include "game/player/HelpPlayerItemCollect.h"

namespace GameScripts {

void HelpPlayerItemCollect::CollectItem(CollectiblesItemType type) {
    if (PlayerItemCollect* hero = _playerItemCollect.get()) hero->CollectItem(type);
}

}  // namespace GameScripts
