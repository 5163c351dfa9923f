#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "game/core/GameState.h"
#include "game/core/Subscription.h"
#include "game/skills/SkillData.h"

namespace GameScripts {

class PlayerController;
class PlayerHealth;
class PlayerStatusEffect;

// The hero's three actions: a base attack on a cooldown and two skills paid with mana. Takes the three
// button presses, keeps cooldowns, mana and skill times, fires the attacks from the hero's animation
// events and undoes a skill's effects when it ends. Each hero's kit derives from it; the shared class alone
// has the base attack and no skills.
class SkillSystem : public engine::Component {
public:
    // What one action button shows: the fill (0 just used, 1 ready; a skill's fill is its mana over its
    // cost and may pass 1) and whether a press would be taken.
    struct ActionButton {
        float overlay = 1;
        bool interactable = true;
    };
    static constexpr int kBaseAttackTrack = 1;
    static constexpr int kSkill2Track = 2;
    static constexpr float kHitBoxTime = 0.1f;      // the plain hit box stays on this long
    static constexpr float kAirAttackLift = 0.5f;   // vertical velocity given by an attack while falling
    static constexpr float kFallingSpeed = -0.1f;   // below this vertical velocity the hero is falling
    static constexpr float kRebornMana = 1000;      // a rebirth readies both skills
    static constexpr float kEndEfxScale = 7;
    static constexpr float kEndEfxTime = 0.35f;

    std::string eventAttack = "eventAttack";
    std::string eventEndAttack = "eventEndAttack";  // named by the rigs; nothing here reacts to it
    std::shared_ptr<SkillData> skillData;
    engine::Handle<PlayerController> playerController;
    engine::Handle<engine::GameObject> baseAttackCollider;  // carries a PlayerBaseAttackMessage
    engine::Template endSkillEfx;
    engine::Handle<PlayerHealth> playerHealth;
    engine::Handle<PlayerStatusEffect> playerStatus;

    // ---- what the HUD reads ----
    // Index 0 is the base attack, 1 and 2 the skills.
    const ActionButton& button(int index) const;
    // Whether the hero's kit gives the action anything to do; a skill without one is never usable.
    virtual bool HasSkill(int index) const { return index == 0; }
    // An animation of the hero and the event in it that fires one of the kit's attacks.
    struct AttackEvent {
        std::string animation;
        std::string event;
    };
    // Every animation whose event the kit waits on: the base attacks, and each kit adds its skills' own.
    virtual std::vector<AttackEvent> AttackEvents() const;
    // Those the hero's rig lacks (the animation or its event): an attack there would never land.
    std::vector<AttackEvent> MissingAttackEvents() const;
    float skill1Mana() const { return _currentSkill1Mana; }
    float skill2Mana() const { return _currentSkill2Mana; }
    float skill1Duration() const { return _skill1Duration; }
    float skill2Duration() const { return _skill2Duration; }
    float baseAttackCooldown() const { return _currentBaseAttackCooldown; }
    int baseAttackBlockCount() const { return _isDisableBaseAttackBySkill; }
    // The stage's portal is in view: the hero keeps running without control whatever the skills do.
    bool isStageCleared() const { return _isStageCleared; }

    virtual void OnGameStateChange(GameState state);
    virtual void ResetValue();
    virtual void HandleEvent(engine::anim::TrackEntry& entry, const engine::anim::Event& e);
    // Ends skill 1 or 2 (other values do nothing): gives back what its use took.
    virtual void OnSkillEnd(int skillIndex);
    virtual void UseBaseAttack();
    virtual void PlayAnimationBaseAttack();
    virtual void UseSkill1();
    virtual void UseSkill2();
    // The plain hit: the base-attack hit box on for a moment.
    virtual void BaseAttack();
    virtual void AttackSkill1() {}
    virtual void AttackSkill2() {}
    // An enemy accepted a hit of the plain hit box: it pays mana.
    virtual void BaseAttackHit();

    void BaseUpdate();
    void OnSkillEndEfx();
    bool IsCanUseBaseAttack() const;
    bool IsCanUseSkill1() const { return IsCanUseSkill(1); }
    bool IsCanUseSkill2() const { return IsCanUseSkill(2); }
    // Adds to both skills' mana (no cap) and shows it.
    void RestoreMana(float mana);
    // Tops skill 1 or 2 up to its cost, so its button takes a press.
    void ReadySkill(int index);

    // Plays `name` once on `track`, then leaves the track empty.
    static void PlayOnce(engine::anim::AnimationState* state, int track, const std::string& name);

    void Awake() override;
    void Start() override;
    void Update() override { BaseUpdate(); }
    void OnDestroy() override;

protected:
    // The one copy of a kit's figure for the run (next to the hero, under his parent), as its component T;
    // null, logged with `what`, when the template is missing or does not make a T.
    template <typename T>
    T* MakeFigure(const engine::Template& figure, const char* what) {
        engine::GameObject* copy = figure ? figure.Instantiate(transform().parent()) : nullptr;
        T* component = copy ? copy->GetComponent<T>() : nullptr;
        if (!component) {
            ReportMissingFigure(what);
            if (copy) engine::Object::Destroy(copy);
        }
        return component;
    }
    bool IsDead() const;
    engine::anim::AnimationState* HeroAnimation() const;
    // HandleEvent also hears this skeleton's events (until destruction).
    void ListenToEvents(engine::anim::SkeletonAnimation* skeleton);

    float _skill1Duration = 0, _skill2Duration = 0;
    float _currentSkill1Mana = 0, _currentSkill2Mana = 0;
    engine::Vec2 _velocityWhenAttacking{};
    float _currentBaseAttackCooldown = 0, _baseAttackCooldown = 0;
    float _delayDisableMeleAttackCollider = 0;
    float _manaRegenPerSecond = 2;
    float _manaRestorePerHit = 0;
    int _isDisableBaseAttackBySkill = 0;
    bool _isStageCleared = false;

private:
    CustomMessage::Subscription _onGameStateChange;
    struct SkillSlot {
        SkillInfo& info;
        float& duration;
        float& mana;
        ActionButton& button;
    };
    struct EventSubscription {
        engine::Handle<engine::anim::SkeletonAnimation> skeleton;
        int id;
    };
    SkillSlot Slot(int index);
    bool IsCanUseSkill(int index) const;
    void UseSkill(int index);
    void EndSkill(int index);
    void CountDownSkill(int index);
    void CountDownCooldown();
    // Gives or takes the player's control of the hero's movement; never gives it back once the stage is
    // cleared.
    void SetMoveControl(bool canControl);
    void ShowMana(int index);
    void SetHitBox(bool on);
    void BindButtons(bool bind);
    void MakeEndSkillEfx();
    void ReportMissingFigure(const char* what) const;
    void HideEndSkillEfx();

    ActionButton _buttons[3];
    engine::Handle<engine::GameObject> _endSkillEfx;
    std::vector<EventSubscription> _eventSubscriptions;
};

}  // namespace GameScripts
