#pragma once
#include "engine/core/Component.h"
#include "game/core/CollectiblesItemType.h"

namespace GameScripts {

// Whatever picks items up: the hero, or an ally body that collects on his behalf.
class BaseItemCollect : public engine::Component {
public:
    BaseItemCollect() { _wantsUpdate = false; }
    virtual void CollectItem(CollectiblesItemType /*type*/) {}
};

}  // namespace GameScripts
