/*
 * Lays out, draws and hit-tests the element trees of the enabled canvases. DrawAll sorts the
 * registered canvases, then lays out and draws each in turn. Layout leaves the rectangles in the
 * RectTransforms, and drawing and hit-testing read them there, so both need a layout first.
 * Drawing goes from parent to children, first to last; hit-testing goes the opposite way, so that
 * what was drawn last is asked first.
 */
#include "engine/ui/UICanvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

std::vector<Handle<UICanvas>>& Registry() {
    static std::vector<Handle<UICanvas>> canvases;
    return canvases;
}

// Works from the top down, as each rectangle depends on its parent's. An object without a
// RectTransform hands its parent's rectangle and scale on to its children. Inactive branches are
// skipped and keep their old rectangles.
void LayoutTree(GameObject* go, const Rect& parent, Vec2 scale) {
    Rect own = parent;
    if (auto* rt = go->GetComponent<RectTransform>()) {
        scale = rt->Layout(parent, scale);
        own = rt->rect();
    }
    for (Transform* child : go->transform().children())
        if (child->gameObject()->activeSelf()) LayoutTree(child->gameObject(), own, scale);
}

struct Walk {
    Rect rect;
    Vec2 scale;
    bool clips = false;  // a viewport: its children show and take pointers only inside `rect`
};

Walk Placement(const GameObject* go, const Walk& parent) {
    auto* rt = go->GetComponent<RectTransform>();
    // Without a RectTransform the clip flag is false even under a viewport: the canvas clip set by
    // that viewport is still in force while its children draw.
    return rt ? Walk{rt->rect(), rt->scale(), rt->clipsChildren} : Walk{parent.rect, parent.scale};
}

void DrawTree(GameObject* go, const Walk& parent, UIDrawContext context);

// The children of a viewport draw inside it (and inside any viewport above); the clip in force is put back after.
void DrawClippedChildren(GameObject* go, const Walk& here, const UIDrawContext& context) {
    Canvas& canvas = *context.canvas;
    const Rect outer = canvas.clip();
    const Rect inner = outer.Intersection(here.rect);
    if (inner.w <= 0 || inner.h <= 0) return;  // nothing shows (and an empty clip would clip nothing)
    canvas.SetClip(inner);
    for (Transform* child : go->transform().children())
        if (child->gameObject()->activeSelf()) DrawTree(child->gameObject(), here, context);
    canvas.SetClip(outer);
}

// The context is a copy, so the alpha, shade and offset set here reach this object and everything
// below it but not its siblings.
void DrawTree(GameObject* go, const Walk& parent, UIDrawContext context) {
    if (auto* group = go->GetComponent<CanvasGroup>(); group && group->enabled()) context.alpha *= group->alpha;
    Walk here = Placement(go, parent);
    if (auto* s = go->GetComponent<Selectable>(); s && s->enabled()) {
        Selectable::Look look = s->look();
        context.alpha *= look.alpha;
        context.shade *= look.shade;
        // A pressedOffset of 2 at scale 1.5 moves the drawing down 3 pixels. Clipping and
        // hit-testing keep using the unshifted rectangle.
        context.offset.y += look.offsetY * here.scale.y;
    }
    // Alpha is multiplied on the way down, so nothing below could show again.
    if (context.alpha <= 0.f) return;
    for (auto& c : go->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) g->Draw(context, here.rect, here.scale);
    // The viewport's own graphics were drawn above, before its clip is set.
    if (here.clips) return DrawClippedChildren(go, here, context);
    for (Transform* child : go->transform().children())
        if (child->gameObject()->activeSelf()) DrawTree(child->gameObject(), here, context);
}

Graphic* HitTree(GameObject* go, Vec2 p, const Walk& parent) {
    if (auto* group = go->GetComponent<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts) return nullptr;
    Walk here = Placement(go, parent);
    // This skips the children only; the viewport's own graphics are still asked below.
    const bool clippedAway = here.clips && !here.rect.Contains(p);  // what lies outside takes no pointer
    const auto& children = go->transform().children();
    for (auto it = children.rbegin(); it != children.rend() && !clippedAway; ++it)
        if ((*it)->gameObject()->activeSelf())
            if (Graphic* g = HitTree((*it)->gameObject(), p, here)) return g;
    const auto& components = go->components();
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        if (auto* g = dynamic_cast<Graphic*>(it->get()); g && g->enabled() && g->raycastTarget && !g->destroyRequested() &&
                                                          g->Raycast(p, here.rect))
            return g;
    return nullptr;
}

}  // namespace

void UICanvas::OnEnable() {
    UISystem::Install();
    auto& all = Registry();
    // A second entry would draw the canvas twice. The order of entry also decides between canvases
    // of equal sortOrder.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.emplace_back(this);
}

void UICanvas::OnDisable() {
    std::erase_if(Registry(), [this](const Handle<UICanvas>& c) { return !c || c == this; });
}

void UICanvas::Layout() {
    Rect screen = UIScreen::screenRect(), safe = UIScreen::safeRect();
    Vec2 s{UIScreen::scaleFactor(), UIScreen::scaleFactor()};
    if (auto* rt = GetComponent<RectTransform>()) rt->SetLaidOut(screen, s);
    for (Transform* child : transform().children()) {
        GameObject* go = child->gameObject();
        if (!go->activeSelf()) continue;
        auto* rt = go->GetComponent<RectTransform>();
        // The choice between safe area and whole screen is made only here, for the canvas's direct
        // children; deeper elements follow from their parent's rectangle.
        LayoutTree(go, rt && rt->ignoreSafeArea ? screen : safe, s);
    }
}

// Lays out one element and the ancestors it depends on, without touching the rest of the tree. The
// climb collects the rectangles from the element up to the nearest canvas, and the last loop lays
// them out in reverse, parents first.
void UICanvas::LayoutBranch(RectTransform& element) {
    static std::vector<RectTransform*> chain;  // kept, so a frame's measuring does not allocate
    chain.clear();
    const Transform* top = nullptr;
    const Transform* t = &element.transform();
    for (; t && !t->gameObject()->GetComponent<UICanvas>(); t = t->parent()) {
        if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) chain.push_back(rt);
        top = t;
    }
    // No canvas above, or the element is itself the canvas: nothing is laid out.
    if (!t || !top) return;
    Vec2 scale{UIScreen::scaleFactor(), UIScreen::scaleFactor()};
    if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) rt->SetLaidOut(UIScreen::screenRect(), scale);
    // `top` is now the canvas's direct child, so the starting rectangle is the one Layout would
    // choose.
    auto* topRect = top->gameObject()->GetComponent<RectTransform>();
    Rect parent = topRect && topRect->ignoreSafeArea ? UIScreen::screenRect() : UIScreen::safeRect();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        scale = (*it)->Layout(parent, scale);
        parent = (*it)->rect();
    }
}

void UICanvas::Draw(Canvas& canvas) {
    Vec2 s{UIScreen::scaleFactor(), UIScreen::scaleFactor()};
    UIDrawContext context{&canvas};
    canvas.SetPixelView();
    canvas.SetBlendMode(BlendMode::Alpha);
    DrawTree(gameObject(), {UIScreen::screenRect(), s}, context);
}

// Uses the rectangles of the latest layout; null when no graphic takes the point.
Graphic* UICanvas::Raycast(Vec2 p) const {
    Vec2 s{UIScreen::scaleFactor(), UIScreen::scaleFactor()};
    return HitTree(gameObject(), p, {UIScreen::screenRect(), s});
}

std::vector<UICanvas*> UICanvas::Sorted() {
    std::vector<UICanvas*> out;
    Sorted(out);
    return out;
}

void UICanvas::Sorted(std::vector<UICanvas*>& out) {
    auto& all = Registry();
    // The loop below dereferences every handle, so the dead ones go first.
    std::erase_if(all, [](const Handle<UICanvas>& c) { return !c; });
    out.clear();
    for (auto& c : all)
        if (c->isActiveAndEnabled()) out.push_back(c.get());
    // An insertion sort: stable (equal orders keep the order they were enabled in) without the buffer that
    // std::stable_sort allocates, for the handful of canvases sorted every frame.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->sortOrder < out[j - 1]->sortOrder; --j)
            std::swap(out[j], out[j - 1]);
}

// The screen size is taken from the canvas before any layout, and each canvas is laid out just
// before it is drawn, so it shows this frame's positions.
void UICanvas::DrawAll(Canvas& canvas) {
    UIScreen::size = {static_cast<float>(canvas.pixelWidth()), static_cast<float>(canvas.pixelHeight())};
    static std::vector<UICanvas*> canvases;  // kept, so a frame's draw does not allocate
    Sorted(canvases);
    for (UICanvas* c : canvases) {
        c->Layout();
        c->Draw(canvas);
    }
}

}  // namespace engine
