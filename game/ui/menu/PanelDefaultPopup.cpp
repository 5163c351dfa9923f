/*
 * Shows one message at a time and queues the rest. Both ShowPopup forms build a Request for
 * Present, which queues it while the popup is showing and otherwise fills in the texts, buttons
 * and actions. When a hide completes, OnCompleteHide presents the next request in the order asked.
 */
#include "game/ui/menu/PanelDefaultPopup.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioController.h"

namespace GameScripts {

void PanelDefaultPopup::Awake() {
    PanelPopupBase::Awake();
    engine::Handle<PanelDefaultPopup> self(this);
    auto wire = [&](const engine::Handle<engine::Button>& b, void (PanelDefaultPopup::*handler)()) {
        if (b) b->onClick.AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    wire(btOk, &PanelDefaultPopup::OnClickOk);
    // OK and Yes share a handler because Present keeps either one's action in _actionYes.
    wire(btYes, &PanelDefaultPopup::OnClickOk);
    wire(btNo, &PanelDefaultPopup::OnClickNo);
    wire(btExit, &PanelDefaultPopup::OnClickExit);
}

void PanelDefaultPopup::ShowPopup(std::string content, PopupTitle title, OnOk ok, CanCancel cancel) {
    Present({std::move(content), std::move(title.text),
             cancel == CanCancel::Yes ? PopupType::Popup_OK_Cancel : PopupType::Popup_OK, std::move(ok.action), {}});
}

void PanelDefaultPopup::ShowPopup(std::string content, PopupTitle title, OnYes yes, OnNo no) {
    Present({std::move(content), std::move(title.text), PopupType::Popup_Yes_No, std::move(yes.action),
             std::move(no.action)});
}

void PanelDefaultPopup::Present(Request r) {
    if (isShowing()) {
        _queue.push_back(std::move(r));
        return;
    }
    gameObject()->SetActive(true);  // wakes it (and wires its buttons) on the first message
    if (txtTitle) txtTitle->text = r.title;
    if (txtContent) txtContent->text = r.content;
    bool question = r.type == PopupType::Popup_Yes_No;
    if (btOk) btOk->gameObject()->SetActive(!question);
    // The cross belongs to Popup_OK_Cancel alone; a question is answered by Yes or No.
    if (btExit) btExit->gameObject()->SetActive(r.type == PopupType::Popup_OK_Cancel);
    if (btYes) btYes->gameObject()->SetActive(question);
    if (btNo) btNo->gameObject()->SetActive(question);
    popupType = r.type;
    _actionYes = std::move(r.yes);
    _actionNo = std::move(r.no);
    OnShow();
}

void PanelDefaultPopup::Take(PopupAction& action) {
    // Emptied before it runs, so the action cannot be taken twice, even if it calls back into this
    // popup. The explicit nullptr is needed because a moved-from value need not be empty.
    PopupAction run = std::move(action);
    action = nullptr;
    if (run) run();
}

void PanelDefaultPopup::OnClickOk() {
    if (!isSettled()) return;  // one answer per question, however fast the taps
    game::AudioController::SoundClickButton();
    OnHide();
    Take(_actionYes);
}

void PanelDefaultPopup::OnClickNo() {
    if (!isSettled()) return;
    game::AudioController::SoundClickButton();
    OnHide();
    Take(_actionNo);
}

// The cross runs no action; OnCompleteHide drops the one stored for OK.
void PanelDefaultPopup::OnClickExit() {
    if (!isSettled()) return;
    game::AudioController::SoundClickButton();
    OnHide();
}

void PanelDefaultPopup::BackButtonClosePopup() {
    if (!isTop() || isHiding()) return;
    OnHide();
    // Back stands for the only answer of a plain message and for No on a question. With
    // Popup_OK_Cancel it acts like the cross and runs nothing.
    if (popupType == PopupType::Popup_OK) Take(_actionYes);
    else if (popupType == PopupType::Popup_Yes_No) Take(_actionNo);
}

void PanelDefaultPopup::OnCompleteHide() {
    // The base goes first because Present would put the request back in the queue while
    // isShowing() is still true.
    PanelPopupBase::OnCompleteHide();
    // Cleared before Present, which stores the next message's actions.
    _actionYes = _actionNo = nullptr;
    if (_queue.empty()) return;
    Request next = std::move(_queue.front());
    _queue.pop_front();
    Present(std::move(next));
}

}  // namespace GameScripts
