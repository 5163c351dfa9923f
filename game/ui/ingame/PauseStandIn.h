#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace GameScripts {

// Holds the run still until the pause panel is built: a small "Paused — tap to resume" overlay that keeps the
// time scale at 0 and the sound paused until a tap on it or Back, then shows the display again.
class PauseStandIn : public engine::Component {
public:
    static constexpr const char* kText = "Paused \u2014 tap to resume";

    engine::Handle<engine::Button> btResume;  // the whole screen

    bool isShowing() const { return _isShowing; }
    void OnShow();
    void OnClickResume();
    void OnHide();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The overlay, hidden, as the last child of `canvas` so it draws over the display.
    static PauseStandIn* Build(engine::Transform* canvas);

private:
    bool _isShowing = false;
    uint64_t _openedOnInputFrame = 0;  // the Back press that paused must not resume at once
};

}  // namespace GameScripts
