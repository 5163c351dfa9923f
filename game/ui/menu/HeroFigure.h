#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/core/PlayerName.h"

namespace engine::anim {
class SkeletonAnimation;
}

namespace GameScripts {

// A hero's rig drawn in an interface rectangle, standing on its bottom edge and as tall as the rectangle
// allows: the showcase figure of the hero row and the hero panel. It plays "idle" and, when asked, one action
// ("action", or the rig's first attack when it has none) before going back to "idle".
class HeroFigure : public engine::Graphic {
public:
    static constexpr float kRigHeight = 2.3f;  // world units shown from the feet up

    // Adds the figure of `hero` to the element `go` (with its rig on a child object).
    static HeroFigure* Add(engine::GameObject* go, PlayerName hero);
    static std::string RigPath(PlayerName hero);
    void PlayAnim();
    void Draw(const engine::UIDrawContext& context, const engine::Rect& rect, engine::Vec2 scale) override;

private:
    engine::Handle<engine::anim::SkeletonAnimation> _rig;
    static inline std::vector<engine::Vertex> _vertices;  // shared: figures are drawn one at a time
};

}  // namespace GameScripts
