/*
 * Builds ready-made interface widgets as small trees of game objects. Apart from the canvas, each
 * widget starts in CreateElement, which makes the object and its RectTransform; an image or text
 * is then added, and controls get their own component, with ApplyStyle copying the pressed and
 * disabled looks into it. Colours and sizes are likewise copied out of UIStyle::Current() while
 * building, so loading another style does not by itself touch widgets that exist. Controls with
 * moving or toggled parts are handed those parts once they have been made.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIStyle.h"

namespace engine {

namespace {

void ApplyStyle(Selectable& s, const UIStyle& style) {
    s.pressedShade = style.pressedShade;
    s.disabledAlpha = style.disabledAlpha;
    s.fadeDuration = style.fadeDuration;
    // A control whose own offset is zero keeps it, so the style changes how far a control shifts
    // but cannot make a still one move.
    if (s.pressedOffset > 0) s.pressedOffset = style.pressedOffset;
}

Image* AddImage(GameObject* go, VectorSprite sprite, Color color, Image::Type type) {
    auto* image = go->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->type = type;
    return image;
}

}  // namespace

GameObject* UIFactory::CreateCanvas(std::string name, int sortOrder) {
    GameObject* go = GameObject::Create(std::move(name));
    go->AddComponent<RectTransform>();
    go->AddComponent<UICanvas>()->sortOrder = sortOrder;
    return go;
}

RectTransform* UIFactory::CreateElement(std::string name, Transform* parent, Vec2 size) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    auto* rt = go->AddComponent<RectTransform>();
    // This is the element's real size only while its anchors coincide. Once they are spread it
    // counts on top of the span between them, which is why the slider's track is given a width of
    // 0.
    rt->sizeDelta = size;
    return rt;
}

Image* UIFactory::CreatePanel(Transform* parent, Vec2 size, std::string name) {
    const UIStyle& style = UIStyle::Current();
    GameObject* go = CreateElement(std::move(name), parent, size)->gameObject();
    return AddImage(go, VectorSprite::Rounded(style.panelRadius, style.panelEdgeWidth, style.panelEdge), style.panel,
                    Image::Type::Sliced);
}

Image* UIFactory::CreateImage(Transform* parent, VectorSprite sprite, Color color, Vec2 size, std::string name) {
    GameObject* go = CreateElement(std::move(name), parent, size)->gameObject();
    return AddImage(go, std::move(sprite), color, Image::Type::Simple);
}

Text* UIFactory::CreateText(Transform* parent, std::string text, TextRole role, Vec2 size, TextAnchor alignment,
                            std::string name) {
    const UIStyle& style = UIStyle::Current();
    auto* label = CreateElement(std::move(name), parent, size)->gameObject()->AddComponent<Text>();
    label->text = std::move(text);
    label->alignment = alignment;
    label->color = style.text;
    label->font = role == TextRole::Body ? FontStyle::Regular : FontStyle::Bold;
    switch (role) {
        case TextRole::Title: label->fontSize = style.titleSize; break;
        case TextRole::Button: label->fontSize = style.buttonTextSize; break;
        case TextRole::Body: label->fontSize = style.bodySize; break;
        case TextRole::Hud:
            label->fontSize = style.hudSize;
            label->outlineWidth = style.hudOutline;
            label->outlineColor = style.outline;
            break;
    }
    return label;
}

Button* UIFactory::CreateButton(Transform* parent, std::string label, ButtonKind kind, Vec2 size, std::string name) {
    const UIStyle& style = UIStyle::Current();
    GameObject* go = CreateElement(std::move(name), parent, size)->gameObject();
    // Face and label text are both chosen by this flag so that they stay matched; a kind other
    // than Primary takes the secondary pair.
    bool primary = kind == ButtonKind::Primary;
    AddImage(go, VectorSprite::Rounded(style.buttonRadius), primary ? style.primary : style.secondary, Image::Type::Sliced);
    auto* button = go->AddComponent<Button>();
    ApplyStyle(*button, style);
    Text* text = CreateText(&go->transform(), std::move(label), TextRole::Button, size, TextAnchor::MiddleCenter, "Label");
    // Stretched, the label follows the button when a caller resizes it; the size passed above is
    // only a starting value.
    text->GetComponent<RectTransform>()->Stretch();
    text->color = primary ? style.primaryText : style.secondaryText;
    return button;
}

Toggle* UIFactory::CreateToggle(Transform* parent, std::string label, Vec2 size, std::string name) {
    const UIStyle& style = UIStyle::Current();
    RectTransform* root = CreateElement(std::move(name), parent, size);
    GameObject* go = root->gameObject();
    // The whole row catches the pointer, not only the box.
    AddImage(go, VectorSprite::Rectangle(), Color::Clear(), Image::Type::Simple);
    auto* toggle = go->AddComponent<Toggle>();
    ApplyStyle(*toggle, style);

    float box = size.y;
    Image* frame = CreateImage(&go->transform(), VectorSprite::Rounded(8, 2, style.panelEdge), style.secondary, {box, box}, "Box");
    frame->type = Image::Type::Sliced;
    auto* frameRect = frame->GetComponent<RectTransform>();
    // Both anchors sit at the left middle and the pivot on the box's own left edge, so the box
    // starts flush with the row whatever its width.
    frameRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    frameRect->pivot = {0, 0.5f};
    Image* check = CreateImage(&frame->transform(), VectorSprite::Rounded(5), style.primary, {box, box}, "Checkmark");
    check->type = Image::Type::Sliced;
    check->raycastTarget = false;
    // The margin scales with the row: at the default height of 44 it is 9.68 on each side, leaving
    // a mark of about 24.6.
    check->GetComponent<RectTransform>()->Stretch(box * 0.22f);
    toggle->graphic = check;
    check->SetEnabled(false);

    Text* text = CreateText(&go->transform(), std::move(label), TextRole::Body, size, TextAnchor::MiddleLeft, "Label");
    text->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    // The left offset leaves room for the box and a gap of 14: with a box of 44 the text starts at
    // 58, while its right edge follows the row.
    text->GetComponent<RectTransform>()->SetOffsets({box + 14, 0}, {0, 0});
    return toggle;
}

Slider* UIFactory::CreateSlider(Transform* parent, Vec2 size, std::string name) {
    const UIStyle& style = UIStyle::Current();
    GameObject* go = CreateElement(std::move(name), parent, size)->gameObject();
    AddImage(go, VectorSprite::Rectangle(), Color::Clear(), Image::Type::Simple);  // the drag area
    auto* slider = go->AddComponent<Slider>();
    ApplyStyle(*slider, style);

    // At the default height of 44 the track is 12.32 high, and half of that as corner radius
    // rounds its ends fully.
    float track = size.y * 0.28f;
    RectTransform* trackRect = CreateImage(&go->transform(), VectorSprite::Rounded(track / 2), style.secondary, {0, track}, "Track")
                                   ->GetComponent<RectTransform>();
    trackRect->SetAnchors({0, 0.5f}, {1, 0.5f});
    trackRect->GetComponent<Image>()->type = Image::Type::Sliced;
    trackRect->GetComponent<Image>()->raycastTarget = false;
    Image* fill = CreateImage(&trackRect->transform(), VectorSprite::Rounded(track / 2), style.primary, {0, 0}, "Fill");
    fill->type = Image::Type::Sliced;
    fill->raycastTarget = false;
    auto* fillRect = fill->GetComponent<RectTransform>();
    fillRect->SetAnchors({0, 0}, {0, 1});
    fillRect->sizeDelta = {0, 0};
    Image* handle = CreateImage(&go->transform(), VectorSprite::Circle(), style.secondaryText, {size.y * 0.8f, size.y * 0.8f}, "Handle");
    handle->raycastTarget = false;
    handle->sprite.border = 3;
    handle->sprite.borderColor = style.primary;
    // Sliced keeps the edge at 3 reference pixels; a simple image would scale it against the 100
    // by 100 native size, to about 1 on a handle of 35.2.
    handle->type = Image::Type::Sliced;
    auto* handleRect = handle->GetComponent<RectTransform>();
    handleRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    slider->fillRect = fillRect;
    slider->handleRect = handleRect;
    // Called after both rects are assigned, so the fill and handle are already in place for it.
    slider->UpdateVisuals();
    return slider;
}

ScrollView* UIFactory::CreateScrollView(Transform* parent, Vec2 size, std::string name) {
    RectTransform* viewport = CreateElement(std::move(name), parent, size);
    viewport->clipsChildren = true;
    AddImage(viewport->gameObject(), VectorSprite::Rectangle(), Color::Clear(), Image::Type::Simple);  // the gaps drag too
    RectTransform* content = CreateElement("Content", &viewport->transform());
    // Replaces the default 100 by 100 size: the content fills the viewport before the ScrollView
    // receives it.
    content->Stretch();
    auto* view = viewport->gameObject()->AddComponent<ScrollView>();
    view->SetContent(content);
    return view;
}

}  // namespace engine
