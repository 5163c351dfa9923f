/*
 * Plays three story pages on a timed chain of overlay fades while a coroutine loads the first
 * zone. Awake queues the fades, whose completions turn the pages and finally let the zone in; Next
 * completes fades early, and Skip goes straight to letting it in. Both sides meet in _allowed and
 * loadingAsync, so permission may come before or after the load begins.
 */
#include "game/ui/menu/LoadingStory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/audio/AudioController.h"
#include "game/core/LoadingScene.h"
#include "game/core/SceneIndex.h"
#include "game/ui/menu/MenuWidgets.h"

namespace GameScripts {

using engine::Ease;

int LoadingStory::page() const {
    if (story3 && story3->activeSelf()) return 3;
    if (story2 && story2->activeSelf()) return 2;
    return 1;
}

// Needs imgOverlay to be set, since the raw pointer is captured. Awake returns before starting any
// fade without it, and TurnPage is reached from those fades.
engine::Tween LoadingStory::FadeOverlay(float to, float duration, Ease ease, float delay) {
    engine::Image* img = imgOverlay.get();
    return engine::Tween::Fade(img, [img] { return img->color.a; }, [img](float a) { img->color.a = a; }, to, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUpdate(true);
}

void LoadingStory::TurnPage(const engine::Handle<engine::GameObject>& from, const engine::Handle<engine::GameObject>& to) {
    FadeOverlay(0, 0.75f, Ease::OutCubic);
    if (from) from->SetActive(false);
    if (to) to->SetActive(true);
}

void LoadingStory::Awake() {
    engine::Handle<LoadingStory> self(this);
    WireClick(btNext, this, &LoadingStory::OnClickNext);
    WireClick(btSkip, this, &LoadingStory::OnClickSkip);
    SetShown(btSkip, false);
    if (!imgOverlay) return;
    arrTweener[0] = FadeOverlay(0, 0.9f, Ease::OutCubic, 0.1f);
    // A delay plus its fade gives the time of the page turn: 2.5 + 0.75 = 3.25 s, then 5.75 s and
    // 8.25 s for the next two.
    arrTweener[1] = FadeOverlay(1, 0.75f, Ease::InCubic, 2.5f).OnComplete([self] {
        if (self) self->TurnPage(self->story1, self->story2);
    });
    arrTweener[2] = FadeOverlay(1, 0.75f, Ease::InCubic, 5.f).OnComplete([self] {
        if (self) self->TurnPage(self->story2, self->story3);
    });
    arrTweener[3] = FadeOverlay(1, 0.75f, Ease::InCubic, 7.5f).OnComplete([self] {
        if (self) self->AllowZone();
    });
}

void LoadingStory::OnDestroy() {
    for (auto& t : arrTweener) t.Kill();
}

void LoadingStory::OnClickNext() {
    game::AudioController::SoundClickButton();
    const int n = _currentNext++;
    if (n == 0) {
        // The opening fade is finished first, so it no longer pulls the overlay towards clear when
        // the next one completes and turns the page.
        arrTweener[0].Complete();
        arrTweener[1].Complete();
    } else if (n == 1) {
        arrTweener[2].Complete();
    } else if (n == 2) {
        arrTweener[3].Complete();
    }
}

void LoadingStory::OnClickSkip() {
    game::AudioController::SoundClickButton();
    AllowZone();
}

void LoadingStory::AllowZone() {
    // Remembered as well as applied, because loadingAsync is still null until Load has run.
    _allowed = true;
    if (loadingAsync) loadingAsync->allowSceneActivation = true;
}

engine::Routine LoadingStory::Load() {
    int zone = chooseZone ? chooseZone() : game::SceneIndex::FirstStage;
    if (!engine::SceneManager::IsRegistered(zone)) {
        engine::Log::Error("Zone scene {} is not built yet: the first stage instead", zone);
        zone = game::SceneIndex::FirstStage;
    }
    loadingAsync = engine::SceneManager::LoadSceneAsync(game::LoadingScene::RegisteredOrMenu(zone));
    loadingAsync->allowSceneActivation = _allowed;
    float waited = 0;
    // Waits for 0.9 progress but for little more than half a second, so a slow load cannot keep
    // Skip hidden.
    while (loadingAsync->progress() < kReadyProgress && waited <= kMaxWaitSeconds) {
        waited += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    if (btSkip) btSkip->gameObject()->SetActive(true);
    co_await loadingAsync;
}

}  // namespace GameScripts
