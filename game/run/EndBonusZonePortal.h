#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collider2D;
}

namespace GameScripts {

// The end of a stage's bonus zone: the first time the hero enters it, it announces `ComeOutPortal` (the
// waves start) and may bring up an interstitial advert. Later entries do nothing.
class EndBonusZonePortal : public engine::Component {
public:
    EndBonusZonePortal() { _wantsUpdate = false; }

    bool endBonusZone() const { return _endBonusZone; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool _endBonusZone = false;
};

}  // namespace GameScripts
