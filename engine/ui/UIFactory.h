#pragma once
#include <string>

#include "engine/render/Fonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/VectorSprite.h"

namespace engine {

class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollView;
class Slider;
class Toggle;
class Transform;

// Builds the standard widgets in the current UIStyle. Every element is a game object with a
// RectTransform (centred, sized in reference pixels); callers set anchors and positions after.
class UIFactory {
public:
    enum class TextRole { Title, Button, Body, Hud };
    enum class ButtonKind { Primary, Secondary };

    static GameObject* CreateCanvas(std::string name, int sortOrder = 0);
    static RectTransform* CreateElement(std::string name, Transform* parent, Vec2 size = {100, 100});
    // A dark translucent panel with rounded corners and a lighter edge.
    static Image* CreatePanel(Transform* parent, Vec2 size, std::string name = "Panel");
    static Image* CreateImage(Transform* parent, VectorSprite sprite, Color color, Vec2 size, std::string name = "Image");
    static Text* CreateText(Transform* parent, std::string text, TextRole role, Vec2 size,
                            TextAnchor alignment = TextAnchor::MiddleCenter, std::string name = "Text");
    // A rounded button with a centred label; its label is the child named "Label".
    static Button* CreateButton(Transform* parent, std::string label, ButtonKind kind = ButtonKind::Primary,
                                Vec2 size = {240, 72}, std::string name = "Button");
    // A check box with a label on its right; the check mark is the toggle's graphic.
    static Toggle* CreateToggle(Transform* parent, std::string label, Vec2 size = {280, 44}, std::string name = "Toggle");
    // A horizontal track with a fill and a round handle, 0..1.
    static Slider* CreateSlider(Transform* parent, Vec2 size = {320, 44}, std::string name = "Slider");
    // A clipping viewport that catches pointers over all of it, scrolling vertically; its content (the child
    // named "Content") fills it, and what is placed below or beside that scrolls into view.
    static ScrollView* CreateScrollView(Transform* parent, Vec2 size, std::string name = "ScrollView");
};

}  // namespace engine
