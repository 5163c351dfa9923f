#pragma once

namespace GameScripts {

class PopupController;

// Builds the popup controller's canvas: the message popup, the buy-coin popup, the rating popup, and the
// toast layer with its three anchors on top of them.
class PopupLayout {
public:
    static PopupController* Build();
};

}  // namespace GameScripts
