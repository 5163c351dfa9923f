#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/Instance.h"
#include "game/core/Subscription.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace engine
namespace game {
class SoundPlay;
}

namespace GameScripts {

// The run's camera rig: keeps the orthographic camera (a child at local (0, 0)) a set distance ahead of
// the hero, easing along at a rate tied to the run speed; shakes it for hits and for the boss waking
// (with the rumble and the device's vibration); plays the full-screen fades and flashes of the stage flow
// and shows the bonus-zone background. Created in the run's entry scene and kept across stage loads
// until the run controller destroys it; a later copy destroys itself at once.
class CameraController : public engine::Component {
public:
    static constexpr float kShakeRandomness = 90;
    static constexpr int64_t kHitVibrationMs = 200;
    static constexpr float kDeathOffsetX = 2;
    static constexpr float kOffsetTweenTime = 1;
    static constexpr float kAwakeBossShake = 10;  // seconds of shake when the boss wakes

    static inline game::Instance<CameraController> instance;

    engine::Handle<game::SoundPlay> soundPlay;            // clip 0: the rumble of the event shake
    engine::Handle<engine::SpriteRenderer> bonusBG;       // the bonus-zone background, with its own material
    engine::Handle<engine::SpriteRenderer> sprRdOverlay;  // full-view overlay for fades and flashes
    float strengthShake = 0.25f;
    float durationShake = 0.5f;
    int vibratoOnShake = 15;
    float originOffsetX = 0;   // usual distance from the hero to the view's centre in x
    float currentOffsetX = 0;  // the distance used now
    float originOrthographicSize = 4.5f;
    // Reference pixels of the interface from the safe area's left edge that the hero keeps clear of (0:
    // none): the left-handed layout's buttons sit where he would otherwise run.
    float heroClearance = 0;
    engine::Vec2 target;       // this frame's follow target
    bool isFollowing = false;

    engine::Camera* camera() const { return m_Cam.get(); }
    float durationShakeEventTime() const { return _durationShakeEventTime; }
    bool isHitShaking() const { return _hitShake.IsActive(); }
    bool isEventShaking() const { return _eventShake.IsActive(); }

    void ResetValue();
    void ShakeOnHit();
    void ShakeOnEvent(float duration);
    void StopShakeOnEvent();
    void PauseVibrationShakeEvent();
    void ContinueVibrationShakeEvent();
    void DestroyObject();
    void OnGameStateChange(GameState state);

    // The follow offset for a view of `aspect` (width / height) at `orthographicSize`.
    static float OffsetForAspect(float orthographicSize, float aspect);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool IsLive() const { return instance.get() == this; }
    engine::GameObject* Hero();
    void JumpToHero();
    void LevelRotation();
    void KillHitShake();
    void ApplyShake();
    engine::Tween ShakeOffset(engine::Vec2& offset, float duration);
    void RefreshOffsetForAspect();
    float UsualOffset() const;
    void TweenOffsetTo(float offset, bool stopFollowingAtEnd);
    void Listen(bool on);

    void FlashOverlay(engine::Color from, engine::Color to, float duration);
    void ShowBonusBackground();
    void HideBonusBackground();

    engine::Tween _hitShake, _eventShake, _offsetTween, _overlayTween, _bonusScaleTween, _bonusFadeTween;
    engine::Vec2 _hitOffset, _eventOffset;  // what each shake adds to the camera's rest position
    float _durationShakeEventTime = 0;
    float _offsetAspect = 0;  // the aspect the offsets were worked out for
    CustomMessage::Subscription _onGameStateChange;
    engine::Handle<engine::Camera> m_Cam;
    engine::Handle<engine::GameObject> m_Player;
};

}  // namespace GameScripts
