/*
 * Sets the horizontal texture offset from the game time and keeps the vertical one found at Start.
 */
#include "game/visual/OffsetScroller.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/SortingLayers.h"

namespace game {

namespace {
constexpr const char* kMainTex = "_MainTex";
}

void OffsetScroller::Start() {
    if (!targetRenderer) targetRenderer = GetComponent<engine::Renderer>();
    if (!targetRenderer) return;
    game::SortingLayers::Set(*targetRenderer, sortingLayerName);
    if (auto& m = targetRenderer->sharedMaterial()) savedOffset = m->GetTextureOffset(kMainTex);
}

void OffsetScroller::Update() {
    if (!targetRenderer || !targetRenderer->sharedMaterial()) return;
    // Worked out from total time, not added up per frame: at speed 0.1 and time 25, 2.5 wraps to
    // 0.5.
    float x = static_cast<float>(std::fmod(engine::Time::time * scrollSpeed, 1.0));
    // fmod keeps the sign, so a negative speed can give -0.3, which becomes 0.7.
    if (x < 0) x += 1;
    targetRenderer->sharedMaterial()->SetTextureOffset(kMainTex, {x, savedOffset.y});
}

}  // namespace game
