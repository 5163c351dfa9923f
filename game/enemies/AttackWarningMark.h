#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/enemies/EnemyTypeTriggerAttack.h"

namespace GameScripts {

// The colour-blind-safe mode's tell of an enemy about to strike: a warning shape over its head while its
// attack plays. The setting is read each time the enemy comes into play, so a change in the menu holds from
// the next run on.
class AttackWarningMark : public engine::Component {
public:
    engine::Handle<EnemyTypeTriggerAttack> enemy;
    engine::Handle<engine::GameObject> mark;  // the shape, hidden until an attack starts

    bool isShowing() const { return mark && mark->activeSelf(); }

    void OnEnable() override;
    void Update() override;

private:
    void Show(bool on) const;

    bool _marked = false;
};

}  // namespace GameScripts
