/*
 * Follows a pointer from touch to click through the event system: hit testing picks the topmost
 * graphic under it, the press gives focus to a control, and the release decides whether there is a
 * click. Buttons come from MakeButton and sit at the centre of the screen unless moved, so the
 * point (640, 360) hits them. The same setup is then varied with disabled controls, canvas groups,
 * stacked canvases and stopped time. Clicks are counted in a field of the fixture that the buttons
 * share.
 */
#include "UIFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::test {
namespace {

class EventSystemTest : public UIFixture {
protected:
    // A primary button 240×72 centred at (640, 360) counting its clicks.
    Button* MakeButton(Transform* parent = nullptr, Vec2 at = {}) {
        // Without a parent the button goes under the fixture's root. Every button made here adds
        // to the same clicks counter, so tests with two buttons attach a listener of their own or
        // compare objects.
        Button* b = UIFactory::CreateButton(parent ? parent : root(), "OK");
        b->GetComponent<RectTransform>()->anchoredPosition = at;
        b->onClick.AddListener([this] { ++clicks; });
        return b;
    }
    int clicks = 0;
};

TEST_F(EventSystemTest, ClickFiresOnceForDownAndUpInsideAndNotWhenReleasedOutside) {
    MakeButton();
    Down({640, 360});
    EXPECT_EQ(clicks, 0) << "a press alone is not a click";
    // The button spans x 520 to 760 and y 324 to 396, so the pointer may wander this far and still
    // click, while y 600 is clearly outside.
    Move({700, 380});  // still on the button
    Up({700, 380});
    EXPECT_EQ(clicks, 1);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(clicks, 1);

    Down({640, 360});
    Move({640, 600});  // slid off
    Up({640, 600});
    EXPECT_EQ(clicks, 1);

    // A click needs both ends on the button; a release alone is not enough.
    Down({640, 600});  // pressed off it, released on it
    Up({640, 360});
    EXPECT_EQ(clicks, 1);

    // Both events wait in the input before any frame runs, so the press must not be lost because
    // the finger is already up.
    Input::InjectTouchBegin(3, {640, 360});  // a tap within one frame
    Input::InjectTouchEnd(3, {640, 360});
    Frame();
    Frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, DisabledButtonDoesNotFireButStillCatchesThePointer) {
    Button* b = MakeButton();
    b->interactable = false;
    Down({640, 360});
    // A disabled button still blocks what lies behind it, so a press on it does not fall through
    // to the game.
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUI({640, 360}));
    EXPECT_FALSE(EventSystem::Get().hasFocus());
    Up({640, 360});
    EXPECT_EQ(clicks, 0);

    b->interactable = true;  // switched off while held: no click either
    Down({640, 360});
    // Whether the button may fire is decided at the release, not remembered from the press.
    b->interactable = false;
    Up({640, 360});
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, PressedControlHoldsTheFocusUntilItsPointerLifts) {
    Button* b = MakeButton();
    EXPECT_EQ(EventSystem::Get().currentSelected(), nullptr);
    Down({640, 360});
    EXPECT_EQ(EventSystem::Get().currentSelected(), b);
    EXPECT_TRUE(Input::IsUIFocused());
    Down({100, 100}, 2);  // a second finger on empty screen does not take it away
    EXPECT_EQ(EventSystem::Get().currentSelected(), b);
    Up({640, 360});
    // The first finger's release ends the focus even though the second one is still down: focus
    // belongs to the pointer that pressed the control.
    EXPECT_FALSE(Input::IsUIFocused());
    Up({100, 100}, 2);
}

TEST_F(EventSystemTest, HitTestingSkipsInactiveObjectsAndNonBlockingGroups) {
    // Two buttons stacked at the same spot: the later sibling is on top.
    Button* under = MakeButton();
    RectTransform* layer = UIFactory::CreateElement("Layer", root());
    layer->Stretch();
    // The layer was added after the first button, so this one covers it. Both feed the shared
    // counter and only this one feeds overClicks.
    Button* over = MakeButton(&layer->transform());
    int overClicks = 0;
    over->onClick.AddListener([&] { ++overClicks; });
    Vec2 p{640, 360};

    EXPECT_EQ(EventSystem::Get().Raycast(p)->gameObject(), over->gameObject());
    auto* group = layer->gameObject()->AddComponent<CanvasGroup>();
    // The group lets the pointer through to what lies beneath, so the lower button is hit although
    // the upper one is still drawn above it.
    group->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::Get().Raycast(p)->gameObject(), under->gameObject());
    group->blocksRaycasts = true;
    group->interactable = false;  // still catches the pointer, nothing reacts
    Down(p);
    Up(p);
    // The press is caught by the upper button and ignored there; it is not handed on to the lower
    // one, so neither counter moves.
    EXPECT_EQ(overClicks, 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUI(p));

    layer->gameObject()->SetActive(false);
    under->gameObject()->SetActive(false);
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUI(p));
    // The button's own image was what caught the pointer. With it out of hit testing the active
    // button cannot be hit at all.
    under->GetComponent<Image>()->raycastTarget = false;
    under->gameObject()->SetActive(true);
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUI(p)) << "the label is not a raycast target either";
}

TEST_F(EventSystemTest, HigherSortOrderCanvasIsHitFirst) {
    Button* low = MakeButton();
    GameObject* popupCanvas = UIFactory::CreateCanvas("Popup", 10);
    Button* high = MakeButton(&popupCanvas->transform());
    EXPECT_EQ(EventSystem::Get().Raycast({640, 360})->gameObject(), high->gameObject());
    // The order is read at each raycast, so a change at run time turns the result round without
    // rebuilding a canvas.
    popupCanvas->GetComponent<UICanvas>()->sortOrder = -1;
    EXPECT_EQ(EventSystem::Get().Raycast({640, 360})->gameObject(), low->gameObject());
}

TEST_F(EventSystemTest, NestedGroupsMultiplyAlphaAndAnyOneDisablesInteraction) {
    RectTransform* outer = UIFactory::CreateElement("Outer", root());
    auto* g1 = outer->gameObject()->AddComponent<CanvasGroup>();
    g1->alpha = 0.5f;
    Button* b = MakeButton(&outer->transform());
    auto* g2 = b->gameObject()->AddComponent<CanvasGroup>();
    g2->alpha = 0.5f;
    // Alpha multiplies along the parents, 0.5 * 0.5 = 0.25, while interaction needs the consent of
    // every enabled group on the way up.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(b->gameObject()).alpha, 0.25f);
    EXPECT_TRUE(b->IsInteractable());
    g1->interactable = false;
    EXPECT_FALSE(b->IsInteractable());
    g1->SetEnabled(false);  // a switched-off group has no say
    EXPECT_TRUE(b->IsInteractable());
}

TEST_F(EventSystemTest, EverythingWorksWhileTheGameIsPaused) {
    // With a scale of 0 the game's delta time is 0, so anything in the UI that eased on it would
    // never move.
    Time::timeScale = 0;
    Button* b = MakeButton();
    Down({640, 360});
    for (int i = 0; i < 10; ++i) Frame();  // the press look eases in on unscaled time
    EXPECT_NEAR(b->look().shade, 0.92f, 1e-4f);
    EXPECT_NEAR(b->look().offsetY, 2.f, 1e-4f);
    Up({640, 360});
    EXPECT_EQ(clicks, 1);
    // Ten frames give the look time to ease back; checking straight after the release could catch
    // it in between.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_NEAR(b->look().shade, 1.f, 1e-4f);
    b->interactable = false;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_NEAR(b->look().alpha, 0.4f, 1e-4f);
    // Shows that game time really stood still and that the looks above did not move on it.
    EXPECT_EQ(Time::deltaTime, 0.f);
}

TEST_F(EventSystemTest, ClickListenerMayDestroyItsButton) {
    Button* b = MakeButton();
    // Runs after the counting listener from MakeButton, while the button is still raising its
    // click. The object must last until that call has returned.
    b->onClick.AddListener([b] { Object::Destroy(b->gameObject()); });
    Down({640, 360});
    Up({640, 360});
    EXPECT_EQ(clicks, 1);
    // By the end of the release frame the button is gone and its spot no longer catches the
    // pointer.
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUI({640, 360}));
}

}  // namespace
}  // namespace engine::test
