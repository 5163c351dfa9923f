#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace GameScripts {

// The boss's bar on the in-game display: one fill, the share of health left.
class HealthBar : public engine::Component {
public:
    HealthBar() { _wantsUpdate = false; }

    engine::Handle<engine::Image> imgHealthBar;

    // Fill = current / full, kept to 0..1; a full health of 0 or less shows an empty bar.
    void UpdateHealth(int currentHealth, int originHealth);
    void Show(bool shown);
};

}  // namespace GameScripts
