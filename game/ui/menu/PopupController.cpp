/*
 * Tracks the open popups, sends Back to the topmost one, forwards popup requests and runs the
 * toasts. Popups register through Enter and Leave, and Update polls Back against that stack. The
 * static request methods go through the live instance and drop the request when it or the popup
 * they need is gone. The stack is static, while the list of live toasts belongs to the instance.
 */
#include "game/ui/menu/PopupController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Texts.h"
#include "game/ui/menu/PanelDefaultPopup.h"
#include "game/ui/menu/PanelPopupBuyCoin.h"
#include "game/ui/menu/PanelPopupRateGame.h"
#include "game/ui/menu/PopupLayout.h"

namespace GameScripts {

PopupController* PopupController::Create() {
    if (instance) return instance.get();
    return PopupLayout::Build();
}

// A second controller destroys its own object and returns before touching instance, so the first
// one stays registered.
void PopupController::Awake() {
    if (instance && instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

// The check keeps a discarded duplicate from clearing the handle to the live controller.
void PopupController::OnDestroy() {
    if (instance == this) instance.Reset();
}

// Drops handles of destroyed popups before counting; top relies on this when it reads the last
// entry.
int PopupController::popupShowingCount() {
    std::erase_if(_stack, [](const engine::Handle<PanelPopupBase>& p) { return !p; });
    return static_cast<int>(_stack.size());
}

PanelPopupBase* PopupController::top() { return popupShowingCount() > 0 ? _stack.back().get() : nullptr; }

// Leaving first moves a popup that is already listed to the top instead of listing it twice: with
// A, B open, Enter(A) gives B, A and returns 2.
int PopupController::Enter(PanelPopupBase* popup) {
    Leave(popup);
    _stack.emplace_back(popup);
    Renumber();
    return popup->showIndex;
}

void PopupController::Leave(PanelPopupBase* popup) {
    std::erase_if(_stack, [popup](const engine::Handle<PanelPopupBase>& p) { return !p || p == popup; });
    Renumber();
}

void PopupController::Renumber() {
    for (size_t i = 0; i < _stack.size(); ++i)
        if (_stack[i]) _stack[i]->showIndex = static_cast<int>(i + 1);
}

void PopupController::Update() {
    if (!isShowing() || !engine::Input::GetBackDown()) return;
    if (PanelPopupBase* p = top()) p->BackButtonClosePopup();
}

void PopupController::ShowPopup(std::string content, PopupTitle title, OnOk ok, CanCancel cancel) {
    if (instance && instance->defaultPopup)
        instance->defaultPopup->ShowPopup(std::move(content), std::move(title), std::move(ok), cancel);
}

void PopupController::ShowPopup(std::string content, OnYes yes, OnNo no, PopupTitle title) {
    if (instance && instance->defaultPopup)
        instance->defaultPopup->ShowPopup(std::move(content), std::move(title), std::move(yes), std::move(no));
}

void PopupController::ShowPopupQuitGame() {
    ShowPopup(Texts::Get("popup.quit"), OnYes([] { engine::Application::Quit(); }), OnNo{});
}

void PopupController::ShowPopupRateGame() {
    if (instance && instance->rateGamePopup) instance->rateGamePopup->Show();
}

void PopupController::ShowBuyCoinPopup(int coinNeed, PopupAction onBuySuccess, PopupAction onNotEnoughtGem,
                                       PopupAction onExit) {
    if (instance && instance->buyCoinPopup)
        instance->buyCoinPopup->ShowPopup(coinNeed, std::move(onBuySuccess), std::move(onNotEnoughtGem),
                                          std::move(onExit));
}

void PopupController::ShowToast(std::string content, ToastPost pos) {
    if (!instance) return;
    PopupController& c = *instance;
    engine::Text* text = c.textPooling.Spawn(true);
    if (!text) return;
    text->text = std::move(content);
    const engine::Handle<engine::RectTransform>& anchor =
        pos == ToastPost::Top ? c.topPos : pos == ToastPost::Center ? c.centerPos : c.bottomPos;
    auto* rt = text->GetComponent<engine::RectTransform>();
    if (auto* a = anchor.get()) {
        rt->SetAnchors(a->anchorMin, a->anchorMax);
        rt->anchoredPosition = {a->anchoredPosition.x, c.ToastStart(pos, a->anchoredPosition.y, rt->sizeDelta.y)};
    }
    // Must follow the ToastStart call above, or the new toast would be measured against itself.
    c._toasts.push_back({text, pos});
    text->gameObject()->transform().SetAsLastSibling();
    // A pooled text may still carry tweens from its previous use, which would fight the new ones
    // over position and alpha.
    engine::Tween::KillTweensOf(text);
    engine::Tween::KillTweensOf(rt);
    // Measured from the toast's own start, not the anchor, so that stacked toasts all travel the
    // same distance at the same speed.
    const float endY = rt->anchoredPosition.y + kToastRise;
    // At an even pace, so that toasts stacked a line apart stay apart as they rise.
    engine::Tween::To([rt] { return rt->anchoredPosition.y; }, [rt](float y) { rt->anchoredPosition.y = y; }, endY,
                      kToastRiseTime)
        .SetEase(engine::Ease::Linear)
        .SetTarget(rt)
        .SetUpdate(true);
    engine::Handle<engine::Text> handle(text);
    // The delay of 1 plus the fade of 2 equals the rise time of 3, so the toast returns to the
    // pool as its rise ends.
    engine::Tween::Fade(text, [text] { return text->color.a; }, [text](float a) { text->color.a = a; }, 0, kToastFadeTime)
        .SetDelay(kToastFadeDelay)
        .SetUpdate(true)
        .OnComplete([handle] {
            // The text or the controller may be destroyed before the fade ends, hence the handle
            // and both checks.
            if (!handle || !instance) return;
            instance->textPooling.Despawn(handle.get());
            std::erase_if(instance->_toasts, [&handle](const LiveToast& t) { return t.text == handle.get(); });
        });
}

// Takes the lowest of the anchor and one line below each live toast at this position. With the
// anchor at 0 and a line of 40, a toast at 10 gives -30; one that has risen to 60 gives 20, so the
// anchor wins.
float PopupController::ToastStart(ToastPost pos, float anchorY, float line) {
    std::erase_if(_toasts, [](const LiveToast& t) { return !t.text; });
    float y = anchorY;
    for (const LiveToast& t : _toasts)
        if (t.pos == pos) y = std::min(y, t.text->GetComponent<engine::RectTransform>()->anchoredPosition.y - line);
    return y;
}

}  // namespace GameScripts
