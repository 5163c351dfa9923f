#pragma once
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/PlayerSound.h"
#include "game/core/Subscription.h"
#include "game/player/BaseItemCollect.h"
#include "game/player/PlayerEffectType.h"

namespace GameScripts {

class PlayerHealth;
class PlayerStatusEffect;

// The hero's collector: applies each pick-up (touched, or sent on the bus as CollectItem) with its sound and
// quest report.
class PlayerItemCollect : public BaseItemCollect {
public:
    engine::Handle<PlayerStatusEffect> playerStatusEffect;
    engine::Handle<PlayerHealth> playerHealth;
    engine::Handle<engine::ParticleSystem> ptcCollect;
    engine::Handle<game::PlayerSound> playerSound;

    void CollectItem(CollectiblesItemType type) override;

    void Awake() override;

private:
    CustomMessage::Subscription _onCollectItem;
    void CollectCoin();
    void CollectHealth();
    void CollectEffect(PlayerEffectType effect);
    void PlayItemSound() const;
};

}  // namespace GameScripts
