/*
 * Draws a hero's skeletal rig as an interface graphic. Add hangs a rig object under the given one
 * and loops its idle, PlayAnim plays a single action over that, and Draw maps the rig's triangles
 * into the rectangle. A rig that fails to load is logged and the figure is still returned; Draw
 * skips a rig without a skeleton.
 */
#include "game/ui/menu/HeroFigure.h"

#include <cctype>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace GameScripts {

HeroFigure* HeroFigure::Add(engine::GameObject* go, PlayerName hero) {
    auto* figure = go->AddComponent<HeroFigure>();
    figure->raycastTarget = false;
    const std::string path = RigPath(hero);
    auto* rig = engine::GameObject::Create("Rig", &go->transform())->AddComponent<engine::anim::SkeletonAnimation>();
    if (!rig->SetSkeletonData(path)) engine::Log::Error("Hero figure: rig '{}' could not be loaded", path);
    else if (auto* state = rig->AnimationState()) state->SetAnimation(0, "idle", true);
    figure->_rig = rig;
    return figure;
}

std::string HeroFigure::RigPath(PlayerName hero) {
    std::string path = "rigs/" + std::string(EnumName(hero)) + ".json";
    // The whole path is lowered, so rig file names must be lower case. The cast is needed because
    // tolower is undefined for a negative char.
    for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return path;
}

void HeroFigure::PlayAnim() {
    auto* state = _rig ? _rig->AnimationState() : nullptr;
    if (!state) return;
    const engine::anim::SkeletonData& data = _rig->skeleton()->Data();
    const auto* action = data.FindAnimation("action");
    // A rig without "action" uses "attack1"; with neither, the idle goes on undisturbed.
    if (!action) action = data.FindAnimation("attack1");
    if (!action) return;
    state->SetAnimation(0, action, false);
    // Queued behind the single play, so the figure returns to its idle loop.
    state->AddAnimation(0, "idle", true, 0);
}

void HeroFigure::Draw(const engine::UIDrawContext& context, const engine::Rect& rect, engine::Vec2) {
    auto* rig = _rig.get();
    if (!rig || !rig->HasSkeleton() || rect.h <= 0) return;
    const auto& batch = rig->BuildDrawBatch();
    // The rig's world units (y up, relative to its object) onto the rectangle (pixels, y down), feet on the bottom.
    const float ppu = rect.h / kRigHeight;
    const engine::Vec2 origin = rig->transform().position();
    const engine::Vec2 feet{rect.x + rect.w / 2 + context.offset.x, rect.y + rect.h + context.offset.y};
    _vertices.resize(batch.vertices.size());
    for (size_t i = 0; i < batch.vertices.size(); ++i) {
        const engine::Vec2 p = batch.vertices[i].position - origin;
        _vertices[i] = {{feet.x + p.x * ppu, feet.y - p.y * ppu}, context.Apply(batch.vertices[i].color), {}};
    }
    // The vertices were copied one for one and in order, so the rig's own indices still fit.
    context.canvas->DrawTriangles(_vertices, batch.indices);
}

}  // namespace GameScripts
