#pragma once
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include "engine/core/Math.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/VectorSprite.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace GameScripts {

// Where elements hang on their parent (0..1, y up).
namespace MenuAnchors {
inline constexpr engine::Vec2 kTop{0.5f, 1}, kMiddle{0.5f, 0.5f}, kBottom{0.5f, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f};
inline constexpr engine::Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};
}  // namespace MenuAnchors

// Shows or hides what a handle holds, when it still lives.
template <typename T>
void SetShown(const engine::Handle<T>& h, bool on) {
    if (!h) return;
    if constexpr (std::is_same_v<T, engine::GameObject>) h->SetActive(on);
    else h->gameObject()->SetActive(on);
}

// Calls `handler` on `panel` at each click of `button`, while the panel lives.
template <typename Panel>
void WireClick(const engine::Handle<engine::Button>& button, Panel* panel, void (Panel::*handler)()) {
    if (!button) return;
    engine::Handle<Panel> self(panel);
    button->onClick.AddListener([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

// The pieces every menu panel and popup is made of, in the game's interface style, sized for a phone held
// sideways (reference pixels at 720p).
class MenuWidgets {
public:
    // Anchors the element's pivot at `anchor` of its parent (0..1, y up), `pos` away from it.
    static engine::RectTransform* Place(engine::Component* c, engine::Vec2 anchor, engine::Vec2 pos,
                                        engine::Vec2 pivot = {0.5f, 0.5f});
    // A full-screen group (with a canvas group) under `parent`, named `name`; with `dim`, a dark veil that also
    // keeps presses from what lies below.
    static engine::GameObject* Screen(engine::Transform* parent, const std::string& name, bool dim);
    // A popup: a dimmed full-screen group and a rounded box in its middle, the part that slides.
    struct PopupParts {
        engine::GameObject* root;
        engine::RectTransform* box;
    };
    static PopupParts Popup(engine::Transform* parent, const std::string& name, engine::Vec2 boxSize);
    // A popup whose component T (a PanelPopupBase) sits on the dimmed root and slides its box; `box` is the
    // box's transform, for what goes in it.
    template <typename T>
    static T* SlidingPopup(engine::Transform* parent, const std::string& name, engine::Vec2 boxSize,
                           engine::Transform*& box) {
        PopupParts parts = Popup(parent, name, boxSize);
        T* popup = parts.root->template AddComponent<T>();
        popup->box = parts.box;
        box = &popup->box->transform();
        return popup;
    }
    static engine::Text* Label(engine::Transform* parent, const std::string& text, engine::UIFactory::TextRole role,
                               engine::Vec2 size, engine::Vec2 anchor, engine::Vec2 pos, const std::string& name = "Text");
    static engine::Button* Button(engine::Transform* parent, const std::string& name, const std::string& label,
                                  engine::Vec2 size, engine::Vec2 anchor, engine::Vec2 pos,
                                  engine::UIFactory::ButtonKind kind = engine::UIFactory::ButtonKind::Primary);
    // A round close cross at the top right of `parent`.
    static engine::Button* CloseCross(engine::Transform* parent, const std::string& name = "btExit");
    // A round Back arrow at the top left of `parent`.
    static engine::Button* BackArrow(engine::Transform* parent, const std::string& name = "btBack");
    // An icon and a number beside it (a balance, a price); returns the number.
    static engine::Text* Amount(engine::Transform* parent, engine::VectorSprite icon, const std::string& name,
                                engine::Vec2 anchor, engine::Vec2 pos, float width = 170);
};

}  // namespace GameScripts
