#pragma once
#include <functional>
#include <string>
#include <utility>

namespace GameScripts {

// The arguments of the message and question popups, each a type of its own: the two forms of ShowPopup take
// them in different orders, and a bare lambda or text converts to none of them, so a call cannot land on the
// wrong form (or on the plain OK form) by accident.
using PopupAction = std::function<void()>;

struct PopupTitle {
    std::string text;
    PopupTitle() = default;
    explicit PopupTitle(std::string t) : text(std::move(t)) {}
};

// Runs on OK (and on Back for a popup that cannot be cancelled).
struct OnOk {
    PopupAction action;
    OnOk() = default;
    explicit OnOk(PopupAction a) : action(std::move(a)) {}
};

struct OnYes {
    PopupAction action;
    OnYes() = default;
    explicit OnYes(PopupAction a) : action(std::move(a)) {}
};

// Runs on No and on Back.
struct OnNo {
    PopupAction action;
    OnNo() = default;
    explicit OnNo(PopupAction a) : action(std::move(a)) {}
};

// Whether the message popup has a close cross (and Back then closes it without running OK).
enum class CanCancel : bool { No = false, Yes = true };

}  // namespace GameScripts
