/*
 * Turns current and full health into the fill of one image, 30 of 120 giving 0.25, and shows or
 * hides the bar's whole game object.
 */
#include "game/ui/ingame/HealthBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace GameScripts {

void HealthBar::UpdateHealth(int currentHealth, int originHealth) {
    engine::Image* fill = imgHealthBar.get();
    if (!fill) return;
    const float share = originHealth > 0 ? static_cast<float>(currentHealth) / static_cast<float>(originHealth) : 0.f;
    fill->fillAmount = std::clamp(share, 0.f, 1.f);
}

void HealthBar::Show(bool shown) {
    gameObject()->SetActive(shown);
}

}  // namespace GameScripts
