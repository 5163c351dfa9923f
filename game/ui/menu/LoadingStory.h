#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/menu/UIPanel.h"

namespace GameScripts {

// The story on the run's entry scene: three pages with fades between them while the run's first zone loads
// behind them, held back; Next shows the next page at once, Skip (shown once the zone is nearly loaded) lets the
// zone in. Without a press the zone comes in after the last fade, about 8.25 s on.
class LoadingStory : public UIPanel {
public:
    static constexpr float kReadyProgress = 0.9f, kMaxWaitSeconds = 0.5f;
    // The zone the run starts in, chosen (and the zone-skip item consumed) when the load begins.
    using ZoneChooser = std::function<int()>;

    engine::Handle<engine::Button> btNext, btSkip;
    engine::Handle<engine::GameObject> story1, story2, story3;
    engine::Handle<engine::Image> imgOverlay;
    std::shared_ptr<engine::AsyncOperation> loadingAsync;
    std::array<engine::Tween, 4> arrTweener;
    ZoneChooser chooseZone;

    bool isShowing() const override { return isActiveAndEnabled(); }
    // Settled once Skip shows.
    bool isSettled() const override { return isShowing() && btSkip && btSkip->gameObject()->activeSelf(); }
    int currentNext() const { return _currentNext; }
    int page() const;

    void OnClickNext();
    void OnClickSkip();
    void Awake() override;
    void Start() override { StartCoroutine(Load()); }
    void OnDestroy() override;

private:
    engine::Tween FadeOverlay(float to, float duration, engine::Ease ease, float delay = 0);
    void TurnPage(const engine::Handle<engine::GameObject>& from, const engine::Handle<engine::GameObject>& to);
    void AllowZone();
    engine::Routine Load();

    int _currentNext = 0;
    bool _allowed = false;
};

}  // namespace GameScripts
