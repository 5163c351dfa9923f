#pragma once
#include "engine/core/Handle.h"
#include "game/player/BaseItemCollect.h"
#include "game/player/PlayerItemCollect.h"

namespace GameScripts {

// On an ally body: what it picks up goes to the hero's collector, with exactly the hero's effects.
class HelpPlayerItemCollect : public BaseItemCollect {
public:
    PlayerItemCollect* playerItemCollect() const { return _playerItemCollect.get(); }
    void playerItemCollect(PlayerItemCollect* collector) { _playerItemCollect = collector; }

    void CollectItem(CollectiblesItemType type) override;

private:
    engine::Handle<PlayerItemCollect> _playerItemCollect;
};

}  // namespace GameScripts
