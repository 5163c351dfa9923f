/*
 * Moves the run's camera in answer to game state messages. Awake claims the shared instance and
 * subscribes; Start sets the usual values; from then on LateUpdate eases the rig towards a point
 * ahead of the hero. The rig itself carries the follow position, while shakes move only the child
 * camera, so the two never overwrite each other. Tweens drive the offset, shakes, overlay and
 * bonus background, and each is killed before its successor starts.
 */
#include "game/run/CameraController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIScreen.h"
#include "game/audio/SoundPlay.h"
#include "game/core/MessageManager.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/GameConstant.h"
#include "game/run/GameController.h"
#include "game/services/Vibration.h"
#include "game/visual/ComfortLook.h"

namespace GameScripts {

namespace {

using StateCallback = CustomMessage::Callback<GameState>;

// Longer than a second: whole seconds of alternating pause and buzz; otherwise one buzz that long.
// Time left is a sum of frame times, so 6.99999 s counts as the 7 whole seconds it stands for.
void VibrateFor(float seconds) {
    constexpr float kFrameSumSlack = 1e-3f;
    if (seconds > 1) {
        // Ten seconds gives ten entries of 1000 ms; 6.9999 plus the slack is 7.0009, which
        // truncates to seven entries instead of six.
        std::vector<int64_t> pattern(static_cast<size_t>(seconds + kFrameSumSlack), 1000);
        Vibration::Vibrate(std::move(pattern), -1);
    } else {
        Vibration::Vibrate(static_cast<int64_t>(std::lround(seconds * 1000)));
    }
}

float GameSpeed() {
    GameController* run = GameController::instance.get();
    return run ? run->gameSpeed : GameConstant::startGameSpeed;
}

const engine::Vec2 kBonusBackgroundScale{20, 10};
constexpr engine::Color kBonusFadeStart{1, 1, 1, 0.7f};
constexpr float kBonusOutTime = 0.5f;
constexpr float kOverlayFadeTime = 1;
constexpr float kSwitchStageFadeTime = 0.25f;

}  // namespace

float CameraController::OffsetForAspect(float orthographicSize, float aspect) {
    // The subtracted part is how far the hero stands from the view's left edge. At size 4.5 an
    // aspect of 16:9 gives a half width of 8 and an offset of 6; an aspect of 1.5 gives 6.75 - 1.5
    // = 5.25.
    return orthographicSize * aspect - (aspect <= 1.5f ? 1.5f : 2.f);
}

void CameraController::Awake() {
    // A live rig that is already on its way out does not count, so its successor can take over. A
    // surplus copy returns before subscribing and never reacts to messages.
    if (instance && !IsLive() && !instance->destroyRequested()) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    m_Cam = gameObject()->GetComponentInChildren<engine::Camera>(true);
    Listen(true);
}

void CameraController::Start() {
    if (!IsLive()) return;
    ResetValue();
    Hero();
}

void CameraController::OnDestroy() {
    // Only the live rig may clear the instance; a surplus copy doing so would unhook the one in
    // use.
    if (!IsLive()) return;
    if (_durationShakeEventTime > 0 || _eventShake.IsActive()) Vibration::Cancel();
    instance.Reset();
}

void CameraController::DestroyObject() {
    // Unsubscribes and gives up the instance right away, so the rig stops reacting and a new one
    // can claim the place.
    Listen(false);
    if (IsLive()) instance.Reset();
    Destroy(gameObject());
}

void CameraController::Listen(bool on) {
    // Asking for the present state does nothing, so repeated calls cannot subscribe twice.
    if (on == _onGameStateChange.active()) return;
    if (on)
        _onGameStateChange = CustomMessage::MessageManager::Subscribe(
            CustomMessage::MessageName::GameStateChange, StateCallback(this, &CameraController::OnGameStateChange));
    else
        _onGameStateChange.End();
}

engine::GameObject* CameraController::Hero() {
    // Looked up again as long as the handle is empty, so the hero may appear after the rig; the
    // result is null until then.
    if (!m_Player)
        if (GameController* run = GameController::instance.get()) m_Player = run->hero();
    return m_Player.get();
}

void CameraController::ResetValue() {
    // Tweens are stopped before the values are written, since a running one would overwrite them
    // on its next step.
    _offsetTween.Kill();
    KillHitShake();
    StopShakeOnEvent();
    if (engine::Camera* cam = m_Cam.get()) {
        cam->orthographicSize = originOrthographicSize;
        // Must be set before UsualOffset is called, which works from this stored aspect.
        _offsetAspect = cam->aspect();
        originOffsetX = currentOffsetX = UsualOffset();
    }
    LevelRotation();
    if (engine::SpriteRenderer* overlay = sprRdOverlay.get()) {
        _overlayTween.Kill();
        overlay->color = overlay->color.WithAlpha(0);
    }
    if (engine::SpriteRenderer* bonus = bonusBG.get()) {
        _bonusScaleTween.Kill();
        _bonusFadeTween.Kill();
        bonus->gameObject()->SetActive(false);
    }
}

// The view's shape is only known once it is drawn (and a window may change it): keep the offset in step,
// unless the offset is away from its usual value (death, rebirth) for now.
void CameraController::RefreshOffsetForAspect() {
    engine::Camera* cam = m_Cam.get();
    if (!cam || cam->aspect() == _offsetAspect) return;
    _offsetAspect = cam->aspect();
    // Judged before originOffsetX changes; afterwards the comparison would fail and the current
    // offset would be left behind.
    bool atUsualOffset = currentOffsetX == originOffsetX && !_offsetTween.IsActive();
    originOffsetX = UsualOffset();
    if (atUsualOffset) currentOffsetX = originOffsetX;
}

// With a clearance the hero stands at least that far (reference pixels of the interface) right of the safe
// area's left edge and its outer 3 %, where the left-handed layout's buttons begin.
float CameraController::UsualOffset() const {
    const float usual = OffsetForAspect(originOrthographicSize, _offsetAspect);
    const engine::Vec2 screen = engine::UIScreen::size;
    if (heroClearance <= 0 || screen.y <= 0) return usual;
    constexpr float kOuterShare = 0.03f;
    // The view's full height, twice the orthographic size, spans screen.y pixels; size 4.5 on 1080
    // pixels gives 1/120 unit per pixel.
    const float unitsPerPixel = 2 * originOrthographicSize / screen.y;
    const engine::Rect safe = engine::UIScreen::safeRect();
    const float edge = (safe.x + safe.w * kOuterShare) * unitsPerPixel;
    const float need = edge + heroClearance * engine::UIScreen::scaleFactor() * unitsPerPixel;
    const float halfWidth = originOrthographicSize * _offsetAspect;
    // The larger distance from the left edge wins, so a clearance can only push the hero right. On
    // a 1920x1080 view that is wholly safe, with scale factor 1 and clearance 300, the edge is
    // 0.48 and the need 2.98 units; that beats the usual 2, and the offset becomes 8 - 2.98 =
    // 5.02.
    return halfWidth - std::max(halfWidth - usual, need);
}

void CameraController::LateUpdate() {
    if (!IsLive()) return;
    float dt = engine::Time::deltaTime;
    // Counted down before the follow checks, so the time left stays right while the rig stands
    // still. It may end slightly below zero, hence the tests for > 0.
    if (_durationShakeEventTime > 0) _durationShakeEventTime -= dt;
    RefreshOffsetForAspect();
    engine::GameObject* hero = Hero();
    if (!isFollowing || !hero) return;
    engine::Vec2 at = transform().position();
    // Keeps the rig's own height: only x follows the hero.
    target = {hero->transform().position().x + currentOffsetX, at.y};
    // At speed 8 a 0.016 s frame covers 12.8 % of the remaining way. The cap makes a long frame
    // land on the target instead of overshooting it.
    transform().SetPosition(engine::Vec2::Lerp(at, target, std::min(1.f, GameSpeed() * dt)));
}

void CameraController::JumpToHero() {
    // Puts the view's centre on the hero without the offset; following then eases it ahead.
    if (engine::GameObject* hero = Hero())
        transform().SetPosition({hero->transform().position().x, transform().position().y});
}

void CameraController::LevelRotation() {
    transform().SetLocalRotation(0);
    if (engine::Camera* cam = m_Cam.get()) cam->transform().SetLocalRotation(0);
}

// ---- shakes ----

void CameraController::ApplyShake() {
    // Adds both offsets, so a hit during the boss's waking shakes on top of it and either can end
    // alone.
    if (engine::Camera* cam = m_Cam.get()) cam->transform().SetLocalPosition(_hitOffset + _eventOffset);
}

engine::Tween CameraController::ShakeOffset(engine::Vec2& offset, float duration) {
    // The tween keeps this pointer, so the offset passed in must be a field of the rig, not a
    // local.
    engine::Vec2* slot = &offset;
    return engine::Tween::Shake(
        this, [slot] { return *slot; },
        [this, slot](engine::Vec2 v) {
            *slot = v;
            ApplyShake();
        },
        duration, {strengthShake, strengthShake}, vibratoOnShake, kShakeRandomness, true);
}

void CameraController::KillHitShake() {
    if (!_hitShake.IsActive()) return;
    _hitShake.Kill();
    // Killing the tween leaves the last offset in place; zeroing it brings the camera back to
    // rest.
    _hitOffset = {};
    ApplyShake();
}

// With screen shake switched off the view holds still; the buzz and the rumble still tell of the hit.
void CameraController::ShakeOnHit() {
    KillHitShake();
    if (PlayerPrefManager::isScreenShakeEnable()) _hitShake = ShakeOffset(_hitOffset, durationShake);
    Vibration::Vibrate(kHitVibrationMs);
}

void CameraController::ShakeOnEvent(float duration) {
    StopShakeOnEvent();
    // Set after the stop above, which zeroes it.
    _durationShakeEventTime = duration;
    if (game::SoundPlay* sound = soundPlay.get()) sound->Play(0, true);
    if (PlayerPrefManager::isScreenShakeEnable()) _eventShake = ShakeOffset(_eventOffset, duration);
    VibrateFor(duration);
}

void CameraController::StopShakeOnEvent() {
    _durationShakeEventTime = 0;
    if (_eventShake.IsActive()) {
        _eventShake.Kill();
        _eventOffset = {};
        ApplyShake();
    }
    if (game::SoundPlay* sound = soundPlay.get()) sound->StopSound();
    Vibration::Cancel();
}

void CameraController::PauseVibrationShakeEvent() { Vibration::Cancel(); }

void CameraController::ContinueVibrationShakeEvent() {
    // The pause leaves the remaining time alone, so a 10 s shake with 3 s gone buzzes for 7 more.
    if (_durationShakeEventTime > 0) VibrateFor(_durationShakeEventTime);
}

// ---- offset, overlay and bonus background ----

void CameraController::TweenOffsetTo(float offset, bool stopFollowingAtEnd) {
    _offsetTween.Kill();
    _offsetTween = engine::Tween::To([this] { return currentOffsetX; }, [this](float v) { currentOffsetX = v; },
                                     offset, kOffsetTweenTime)
                       .SetTarget(this);
    // The rig goes on following while the offset moves, and stands still only when the tween ends.
    if (stopFollowingAtEnd) _offsetTween.OnComplete([this] { isFollowing = false; });
}

// With flashes switched off every flash and fade keeps to a gentle dim: its strongest end becomes the dim.
void CameraController::FlashOverlay(engine::Color from, engine::Color to, float duration) {
    engine::SpriteRenderer* overlay = sprRdOverlay.get();
    if (!overlay) return;
    if (!PlayerPrefManager::isFlashEnable()) {
        const engine::Color dim = ComfortLook::Current().screenDim;
        // An end with any opacity becomes the dim, a clear end the same colour at alpha 0. A fade
        // to black thus runs from clear to dim and keeps its direction.
        from = from.a > 0 ? dim : dim.WithAlpha(0);
        to = to.a > 0 ? dim : dim.WithAlpha(0);
    }
    _overlayTween.Kill();
    overlay->color = from;
    engine::Handle<engine::SpriteRenderer> handle = overlay;
    _overlayTween = engine::Tween::ColorTo(
        overlay, [handle] { return handle->color; }, [handle](engine::Color c) { handle->color = c; }, to, duration);
}

void CameraController::ShowBonusBackground() {
    engine::SpriteRenderer* bonus = bonusBG.get();
    if (!bonus) return;
    // A hide still under way would go on shrinking and fading the background and finally switch it
    // off, so it is stopped first. Colour and scale are then restored because hiding leaves both
    // changed.
    _bonusScaleTween.Kill();
    _bonusFadeTween.Kill();
    bonus->material().color = engine::Color::White();
    bonus->transform().SetLocalScale(kBonusBackgroundScale);
    bonus->gameObject()->SetActive(true);
}

void CameraController::HideBonusBackground() {
    engine::SpriteRenderer* bonus = bonusBG.get();
    if (!bonus) return;
    engine::Handle<engine::SpriteRenderer> handle = bonus;
    _bonusScaleTween.Kill();
    _bonusScaleTween = engine::Tween::ScaleY(bonus->transform(), 0, kBonusOutTime).OnComplete([handle] {
        if (handle) handle->gameObject()->SetActive(false);
    });
    _bonusFadeTween.Kill();
    bonus->material().color = kBonusFadeStart;
    _bonusFadeTween = engine::Tween::ColorTo(
        bonus, [handle] { return handle->material().color; },
        [handle](engine::Color c) { handle->material().color = c; }, kBonusFadeStart.WithAlpha(0), kBonusOutTime);
}

void CameraController::OnGameStateChange(GameState state) {
    switch (state) {
        case GameState::ComeInPortal:
            FlashOverlay(engine::Color::Black(), engine::Color::Black().WithAlpha(0), kOverlayFadeTime);
            ShowBonusBackground();
            // Entering the bonus zone also needs the view placed on the hero and following, as at
            // a game start.
            [[fallthrough]];
        case GameState::GameStart:
            isFollowing = true;
            JumpToHero();
            LevelRotation();
            break;
        case GameState::GameRestart:
            isFollowing = true;
            JumpToHero();
            // Also levels the rotation and ends shakes, fades and the bonus background, so none of
            // that is repeated here.
            ResetValue();
            break;
        case GameState::StartBossBattle: StopShakeOnEvent(); break;
        case GameState::AwakeBoss: ShakeOnEvent(kAwakeBossShake); break;
        case GameState::PlayerDie:
            KillHitShake();
            LevelRotation();
            TweenOffsetTo(kDeathOffsetX, true);
            break;
        case GameState::PlayerReborn:
            // The death tween may already have switched following off.
            isFollowing = true;
            TweenOffsetTo(originOffsetX, false);
            break;
        case GameState::ComeOutPortal: HideBonusBackground(); break;
        case GameState::SwitchStage:
            // Lasts as long as the portals' leave delay, so the view is dark about when the zone
            // is left. The overlay stays that way until the next flash or reset.
            FlashOverlay(engine::Color::Black().WithAlpha(0), engine::Color::Black(), kSwitchStageFadeTime);
            break;
        case GameState::BossExplose:
            FlashOverlay(engine::Color::White(), engine::Color::White().WithAlpha(0), kOverlayFadeTime);
            break;
        case GameState::ClearStage: isFollowing = false; break;
        case GameState::KilledBoss:
        case GameState::GameEnd: break;
    }
}

}  // namespace GameScripts
