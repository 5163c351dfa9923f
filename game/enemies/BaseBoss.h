#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/BossSound.h"
#include "game/core/FSMManager.h"
#include "game/core/GameState.h"
#include "game/core/SpineBaseState.h"
#include "game/enemies/BaseEnemy.h"
#include "game/enemies/BossSpeed.h"
#include "game/ui/ingame/HealthBar.h"
#include "game/core/Subscription.h"

namespace GameScripts {

class BossWaitState;
class BossAppearState;
class BossIdleState;
class BossGonnaDie;

// A stage's boss. It rides in the camera rig's frame (local x = _camSize.x is the right edge of the view),
// waits hidden for AwakeBoss, flies in, makes its entrance untouchable, then alternates idle pauses and the
// attacks its kind plans in MakeAttack. After its death it slows time down, drifts to a resting point and
// dies, telling the level flow that the stage may end. Kinds add their attack states and may replace the
// death state.
class BaseBoss : public BaseEnemy {
public:
    static constexpr float kArrivalDistance = 0.1f;  // this close to a point counts as there
    static constexpr float kHurtMixOut = 0.3f;       // the hurt pose fades back into what plays below it

    BaseBoss();
    ~BaseBoss() override;

    engine::Handle<engine::anim::SkeletonAnimation> skeletonAnimation;
    std::string appearAnimationName = "appear";
    std::string idleAnimationName = "idle";
    std::string moveAnimationName = "move";  // the charge at the hero
    std::string hurtAnimationName = "hurt";
    std::string gonnaDieAnimation = "gonna_die";
    std::string dieAnimationName = "death";
    std::string eventAttack = "eventAttack";
    engine::Handle<engine::ParticleSystem> efxBloodHurt;
    engine::Handle<HealthBar> healthBar;       // the display's boss bar unless set
    std::string battleTune = "MusicBoss";  // the scene's music from the battle's start to the boss's death
    BossSpeed moveSpeed;
    engine::Vec2 rangeOffsetIdlePosX{-4, -2};  // min, max; from the right edge of the view
    engine::Vec2 rangeOffsetIdlePosY{-1, 1};
    engine::Vec2 offsetSpawnPos{3, 0};  // x from the right edge of the view
    engine::Vec2 rangeIdleTime{1, 1.5f};
    engine::Vec2 rangeWaitNextAttackTime{2.5f, 4};
    float meleAttackOffsetX = 1, meleAttackOffsetY = 1;

    engine::Vec2 localIdlePos{}, localSpawnPos{};
    bool isIdle = false;  // a hit may play the hurt animation
    float currentIdleTime = 0;
    game::FSMManager fsm;
    std::unique_ptr<BossWaitState> waitState;
    std::unique_ptr<BossAppearState> appearState;
    std::unique_ptr<BossIdleState> idleState;
    std::unique_ptr<BossGonnaDie> gonnaDieState;
    std::unique_ptr<game::SpineBaseState> dieState;
    bool isBossAlive = true;
    engine::Handle<engine::Camera> m_Cam;
    engine::Handle<engine::GameObject> player;

    engine::Vec2 camSize() const { return _camSize; }
    bool isAwake() const { return _isAwake; }
    bool isBattleStarted() const { return _isBattleStarted; }
    game::BossSound* bossSound() const;

    engine::Vec2 GetIdlePos();
    float GetIdleTime();
    float GetWaitNextAttackTime();
    void StartBattle();
    void PlayAnimation(const std::string& name, bool loop, int track = 0);
    void AddAnimation(const std::string& name, bool loop, int track, float delay);
    // A step of `speed` × frame time towards a point of the camera rig's frame; true once within 0.1 of it.
    bool MoveLocalTowards(engine::Vec2 target, float speed);
    bool IsNearLocal(engine::Vec2 target) const;
    // `from` moved at most `maxStep` towards `to`, never past it.
    static engine::Vec2 StepTowards(engine::Vec2 from, engine::Vec2 to, float maxStep);
    engine::Vec2 localPosition() const { return transform().localPosition(); }
    // The boss stays where it is in the world and stops riding with the view.
    void LeaveCameraRig();
    // A world height kept within the idle heights: a boss that stands on the ground does not gallop into the
    // air after a jumping hero.
    float ChargeHeight(float worldY) const;
    // The hero's world position; the boss's own when there is no hero.
    engine::Vec2 PlayerPosition() const;

    virtual void HandleEvent(engine::anim::TrackEntry& trackEntry, const engine::anim::Event& e);
    virtual void OnAnimationComplete(engine::anim::TrackEntry& trackEntry);
    virtual void OnGameStateChange(GameState state);
    virtual void MakeAttack() {}
    virtual void OnMoveForwardComplete() {}
    virtual void OnGonnaDieState() {}
    virtual void OnDieState() {}
    virtual void OnHurt(int currentHealth, int fullHealth);
    void OnHealthChange(int currentHealth, int fullHealth);
    void OnDeath() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // What the boss does when the hero is reborn in the middle of its battle.
    virtual void OnPlayerReborn() {}
    // The quest reports of this kind's wake-up, besides the shared one.
    virtual void ReportWakeUp() {}
    game::SpineBaseState* CurrentState() const;

private:
    void Wake();
    void UpdateBossBar(int currentHealth, int fullHealth);
    void ListenToRig();

    engine::Vec2 _camSize{};
    std::string _stageTune;  // what played before the battle, back after it
    bool _isAwake = false;
    bool _isBattleStarted = false;
    CustomMessage::Subscription _onGameStateChange;
    int _eventListener = 0;
    int _completeListener = 0;
};

}  // namespace GameScripts
