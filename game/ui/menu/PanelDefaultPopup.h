#pragma once
#include <deque>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/menu/PanelPopupBase.h"
#include "game/ui/menu/PopupActions.h"

namespace GameScripts {

// The general message and question popup: a title, a text, and OK (with an optional close cross) or Yes and
// No. A message asked for while one is showing waits its turn and shows when the one before has gone.
class PanelDefaultPopup : public PanelPopupBase {
public:
    enum class PopupType { Popup_OK = 0, Popup_OK_Cancel = 1, Popup_Yes_No = 2 };

    engine::Handle<engine::Text> txtContent, txtTitle;
    engine::Handle<engine::Button> btOk, btYes, btNo, btExit;
    PopupType popupType = PopupType::Popup_OK;

    void ShowPopup(std::string content, PopupTitle title, OnOk ok, CanCancel cancel);
    void ShowPopup(std::string content, PopupTitle title, OnYes yes, OnNo no);
    // Messages waiting for this one to go.
    size_t queued() const { return _queue.size(); }

    void OnClickOk();
    void OnClickNo();
    void OnClickExit();
    void BackButtonClosePopup() override;
    void OnCompleteHide() override;
    void Awake() override;

private:
    struct Request {
        std::string content, title;
        PopupType type = PopupType::Popup_OK;
        PopupAction yes, no;
    };
    void Present(Request request);
    void Take(PopupAction& action);

    PopupAction _actionYes, _actionNo;
    std::deque<Request> _queue;
};

}  // namespace GameScripts
