/*
 * Runs the hero's three actions as timers and counters that BaseUpdate moves on each frame. A
 * press checks mana or cooldown and starts the timers; the base attack lands later, when the
 * animation event reaches HandleEvent, which picks between the plain hit and the running skills'
 * attacks. When a skill's time runs out, OnSkillEnd releases what UseSkill took. Awake must come
 * before Start, because ResetValue reads the skill data and hides the ring that Awake prepares.
 */
#include "game/skills/SkillSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/audio/PlayerSound.h"
#include "game/core/MessageManager.h"
#include "game/player/InputController.h"
#include "game/skills/PlayerBaseAttackMessage.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStatusEffect.h"
#include "game/progress/QuestManager.h"

namespace GameScripts {

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;

namespace {

// An action that costs nothing counts as full, which also avoids a division by zero. The result is
// not clamped: 150 mana for a cost of 100 gives 1.5.
float Fill(float value, float full) { return full > 0 ? value / full : 1.f; }

void Bind(std::vector<InputController::Command>& commands, const InputController::Command& command, bool bind) {
    if (bind) {
        commands.push_back(command);
        return;
    }
    // Searching from the back removes only the newest equal command and leaves other bindings
    // alone. A reverse iterator's base() points one element further on, so next(it).base() is the
    // forward iterator to the match itself.
    auto it = std::find(commands.rbegin(), commands.rend(), command);
    if (it != commands.rend()) commands.erase(std::next(it).base());
}

}  // namespace

// ---- life cycle ----

void SkillSystem::Awake() {
    // The rest of the class dereferences skillData without a check, so it must be set before
    // anything else here runs.
    if (!skillData) {
        engine::Log::Error("SkillSystem on {}: no skill data, using defaults", gameObject()->name());
        skillData = std::make_shared<SkillData>();
    }
    BindButtons(true);
    MakeEndSkillEfx();
    if (baseAttackCollider)
        if (auto* hitBox = baseAttackCollider->GetComponent<PlayerBaseAttackMessage>()) {
            hitBox->damage = skillData->baseAttack.damage();
            hitBox->skillSystem = this;
        }
    _onGameStateChange = MessageManager::Subscribe(MessageName::GameStateChange,
                                                   Callback<GameState>(this, &SkillSystem::OnGameStateChange));
}

void SkillSystem::Start() {
    if (playerController && playerController->skeletonAnimation)
        ListenToEvents(playerController->skeletonAnimation.get());
    for (const AttackEvent& missing : MissingAttackEvents())
        engine::Log::Warning("SkillSystem on {}: the rig has no \"{}\" event in \"{}\", that attack never lands",
                             gameObject()->name(), missing.event, missing.animation);
    // Last, so the hit box is off and mana, cooldown and buttons are at their starting values
    // before the first update.
    ResetValue();
}

void SkillSystem::OnDestroy() {
    // The command lists are static and outlive this object, and their commands hold its pointer,
    // so they have to go now.
    BindButtons(false);
    // The listeners capture this as well. A skeleton that is already gone leaves an empty handle
    // and is skipped.
    for (EventSubscription& s : _eventSubscriptions)
        if (auto* state = s.skeleton ? s.skeleton->AnimationState() : nullptr) state->RemoveListener(s.id);
    _eventSubscriptions.clear();
}

void SkillSystem::BindButtons(bool bind) {
    Bind(InputController::bt0, InputController::Command(this, &SkillSystem::UseBaseAttack), bind);
    Bind(InputController::bt1, InputController::Command(this, &SkillSystem::UseSkill1), bind);
    Bind(InputController::bt2, InputController::Command(this, &SkillSystem::UseSkill2), bind);
}

void SkillSystem::ListenToEvents(engine::anim::SkeletonAnimation* skeleton) {
    auto* state = skeleton ? skeleton->AnimationState() : nullptr;
    if (!state) return;
    const int id = state->AddEventListener(
        [this](engine::anim::TrackEntry& entry, const engine::anim::Event& e) { HandleEvent(entry, e); });
    _eventSubscriptions.push_back({skeleton, id});
}

void SkillSystem::MakeEndSkillEfx() {
    if (!endSkillEfx) return;
    engine::GameObject* efx = endSkillEfx.Instantiate(&transform());
    if (!efx) return;
    efx->transform().SetLocalPosition({});
    // Stored before the call below, since HideEndSkillEfx finds the ring through this handle.
    _endSkillEfx = efx;
    HideEndSkillEfx();
}

void SkillSystem::ReportMissingFigure(const char* what) const {
    engine::Log::Error("SkillSystem on {}: no {} could be made from its template", gameObject()->name(), what);
}

void SkillSystem::OnGameStateChange(GameState state) {
    switch (state) {
        case GameState::GameRestart: ResetValue(); break;
        // Ending the skills here releases the base-attack block and the protection instead of
        // leaving them to the timers. EndSkill leaves out the ring for a dead hero.
        case GameState::PlayerDie:
            if (_skill1Duration > 0) OnSkillEnd(1);
            if (_skill2Duration > 0) OnSkillEnd(2);
            break;
        case GameState::PlayerReborn:
            // The end-of-skill ring doubles as the sign of a rebirth.
            OnSkillEndEfx();
            RestoreMana(kRebornMana);
            break;
        // The hero runs into the portal on his own: no skill may hand the controls back until the next
        // stage drops him in.
        case GameState::ClearStage: _isStageCleared = true; break;
        case GameState::ComeInPortal:
        case GameState::GameStart: _isStageCleared = false; break;
        default: break;
    }
}

void SkillSystem::ResetValue() {
    _skill1Duration = _skill2Duration = 0;
    _isStageCleared = false;
    _isDisableBaseAttackBySkill = 0;
    _baseAttackCooldown = skillData->baseAttack.coolDown;
    // Starting mana equals the cost, so both skills can be used at once.
    _currentSkill1Mana = skillData->skill1.manaCost;
    _currentSkill2Mana = skillData->skill2.manaCost;
    _manaRestorePerHit = skillData->baseAttack.manaRestorePerHit();
    _currentBaseAttackCooldown = 0;
    _delayDisableMeleAttackCollider = 0;
    SetHitBox(false);
    HideEndSkillEfx();
    // A fresh run starts with every available action ready.
    for (int i = 0; i < 3; ++i) _buttons[i] = {1, HasSkill(i)};
}

// ---- queries ----

std::vector<SkillSystem::AttackEvent> SkillSystem::AttackEvents() const {
    // A kit that overrides this should keep these entries, because MissingAttackEvents checks just
    // what the override returns.
    std::vector<AttackEvent> events;
    if (playerController)
        for (const std::string& name : playerController->baseAttackAnimationName) events.push_back({name, eventAttack});
    return events;
}

std::vector<SkillSystem::AttackEvent> SkillSystem::MissingAttackEvents() const {
    std::vector<AttackEvent> missing;
    const auto* state = HeroAnimation();
    for (AttackEvent& wanted : AttackEvents()) {
        // Without an animation state nothing can be found, so every wanted event is reported.
        const auto* animation = state ? state->Data().FindAnimation(wanted.animation) : nullptr;
        const bool found = animation && std::any_of(animation->events.begin(), animation->events.end(),
                                                    [&](const auto& e) { return e.Name() == wanted.event; });
        if (!found) missing.push_back(std::move(wanted));
    }
    return missing;
}

// An index outside 0 to 2 is clamped: -1 gives the base attack and 5 gives skill 2.
const SkillSystem::ActionButton& SkillSystem::button(int index) const { return _buttons[std::clamp(index, 0, 2)]; }

bool SkillSystem::IsDead() const { return playerHealth && playerHealth->isDeath(); }

bool SkillSystem::IsCanUseBaseAttack() const {
    // The block is checked here too, not only on the button: the keyboard and the controller press the
    // action without the HUD.
    return !IsDead() && _currentBaseAttackCooldown <= 0 && _isDisableBaseAttackBySkill <= 0;
}

bool SkillSystem::IsCanUseSkill(int index) const {
    const SkillInfo& info = index == 1 ? skillData->skill1 : skillData->skill2;
    const float mana = index == 1 ? _currentSkill1Mana : _currentSkill2Mana;
    // The remaining duration is not tested, so a skill can be used again while it lasts once its
    // mana is back.
    return HasSkill(index) && !IsDead() && mana >= info.manaCost;
}

// The slot holds references, so writing through it changes this object's own fields. Any index but
// 1 means skill 2, so callers must filter others out.
SkillSystem::SkillSlot SkillSystem::Slot(int index) {
    if (index == 1) return {skillData->skill1, _skill1Duration, _currentSkill1Mana, _buttons[1]};
    return {skillData->skill2, _skill2Duration, _currentSkill2Mana, _buttons[2]};
}

engine::anim::AnimationState* SkillSystem::HeroAnimation() const {
    if (!playerController || !playerController->skeletonAnimation) return nullptr;
    return playerController->skeletonAnimation->AnimationState();
}

void SkillSystem::PlayOnce(engine::anim::AnimationState* state, int track, const std::string& name) {
    if (!state || name.empty()) return;
    state->SetAnimation(track, name, false);
    // Queued behind the clip rather than set, so the clip plays out before the track is emptied.
    state->AddEmptyAnimation(track, 0, 0);
}

// ---- base attack ----

void SkillSystem::UseBaseAttack() {
    if (!IsCanUseBaseAttack()) return;
    if (playerController) {
        if (auto* body = playerController->m_Body.get()) {
            // Saved before the lift, so it keeps the real fall speed: a hero at (2, -3) is set to
            // (2, 0.5) while this field still holds (2, -3).
            _velocityWhenAttacking = body->velocity();
            // An attack in the air holds the fall for a moment.
            if (_velocityWhenAttacking.y < kFallingSpeed) body->SetVelocity({_velocityWhenAttacking.x, kAirAttackLift});
        }
        if (playerController->playerSound) playerController->playerSound->PlayBaseAttackSound();
    }
    PlayAnimationBaseAttack();
    // The cooldown runs from the press, not from the hit, which waits for the animation event.
    _currentBaseAttackCooldown = _baseAttackCooldown;
    _buttons[0] = {0, false};
}

void SkillSystem::PlayAnimationBaseAttack() {
    if (playerController) PlayOnce(HeroAnimation(), kBaseAttackTrack, playerController->getBaseAttackAnimationName());
}

void SkillSystem::HandleEvent(engine::anim::TrackEntry& /*entry*/, const engine::anim::Event& e) {
    // Events from every skeleton passed to ListenToEvents arrive here, and other names are
    // ignored.
    if (e.Name() != eventAttack) return;
    bool fired = false;
    if (_skill1Duration > 0 && skillData->skill1.triggerType == SkillInfo::TriggerType::TriggerByBaseAttack) {
        AttackSkill1();
        fired = true;
    }
    if (_skill2Duration > 0 && skillData->skill2.triggerType == SkillInfo::TriggerType::TriggerByBaseAttack) {
        AttackSkill2();
        fired = true;
    }
    // Both skills may fire on the same event; the plain hit happens only when neither did.
    if (!fired) BaseAttack();
}

void SkillSystem::BaseAttack() {
    // The animation event can arrive after the hero has died in mid-swing.
    if (IsDead()) return;
    SetHitBox(true);
    // A further hit restarts the time instead of adding to it; BaseUpdate switches the box off.
    _delayDisableMeleAttackCollider = kHitBoxTime;
}

void SkillSystem::BaseAttackHit() { RestoreMana(_manaRestorePerHit); }

void SkillSystem::SetHitBox(bool on) {
    if (baseAttackCollider) baseAttackCollider->SetActive(on);
}

// ---- skills ----

void SkillSystem::UseSkill1() { UseSkill(1); }
void SkillSystem::UseSkill2() { UseSkill(2); }

void SkillSystem::UseSkill(int index) {
    if (!IsCanUseSkill(index)) return;
    SkillSlot skill = Slot(index);
    // Comes after the check above, so refused presses are not counted.
    QuestManager::modifyPropertyValue(TrackingPropertyName::UsingSkillCount, ModifyType::ADD, 1);
    skill.button = {0, false};
    // A skill used again while it lasts only starts its time over: what it holds is held once.
    const bool wasActive = skill.duration > 0;
    skill.duration = skill.info.duration();
    // All mana is spent, including any above the cost: 250 mana for a cost of 100 still leaves 0.
    skill.mana = 0;
    SetMoveControl(!skill.info.isControlMove);
    // A skill with no duration must hold nothing, because CountDownSkill skips a time of 0 and
    // would never end it.
    if (!wasActive && skill.duration > 0) {
        if (!skill.info.canUseWithBaseAttack) {
            // A count rather than a flag, since both skills may block at once: it goes 0, 1, 2,
            // and the first to end leaves 1, so the attack stays blocked.
            ++_isDisableBaseAttackBySkill;
            _buttons[0].interactable = false;
        }
        if (skill.info.invincibleDuringUse && playerStatus) playerStatus->ApplyEffect(PlayerEffectType::ProtectBySkill);
    }
    // Runs after the duration is set, so the attack already sees the skill as active.
    // TriggerByBaseAttack waits for HandleEvent.
    if (skill.info.triggerType == SkillInfo::TriggerType::TriggerOnUse) {
        if (index == 1) AttackSkill1();
        else AttackSkill2();
    }
}

void SkillSystem::SetMoveControl(bool canControl) {
    if (playerController && !(canControl && _isStageCleared)) playerController->isCanControlMove = canControl;
}

void SkillSystem::OnSkillEnd(int skillIndex) {
    // Slot would take any other number for skill 2, so it is stopped here.
    if (skillIndex == 1 || skillIndex == 2) EndSkill(skillIndex);
}

void SkillSystem::EndSkill(int index) {
    if (!IsDead()) OnSkillEndEfx();
    SkillSlot skill = Slot(index);
    // Clears the small negative remainder of the countdown, and stops the timer when a skill is
    // ended early.
    skill.duration = 0;
    SetMoveControl(true);
    // OnSkillEnd is public and may be called for a skill that is not running; the test keeps the
    // count from going below zero.
    if (!skill.info.canUseWithBaseAttack && _isDisableBaseAttackBySkill > 0) {
        --_isDisableBaseAttackBySkill;
        // The button needs both the block and the cooldown gone. If the cooldown is still running,
        // CountDownCooldown enables it later.
        if (_isDisableBaseAttackBySkill == 0 && _currentBaseAttackCooldown <= 0) _buttons[0].interactable = true;
    }
    if (skill.info.invincibleDuringUse && playerStatus) playerStatus->RemoveEffect(PlayerEffectType::ProtectBySkill);
}

// ---- mana and time ----

void SkillSystem::RestoreMana(float mana) {
    _currentSkill1Mana += mana;
    _currentSkill2Mana += mana;
    ShowMana(1);
    ShowMana(2);
}

void SkillSystem::ReadySkill(int index) {
    if (index != 1 && index != 2) return;
    SkillSlot skill = Slot(index);
    // Only raises mana, so a surplus above the cost is kept.
    if (skill.mana < skill.info.manaCost) skill.mana = skill.info.manaCost;
    ShowMana(index);
}

void SkillSystem::ShowMana(int index) {
    SkillSlot skill = Slot(index);
    // Only ever turns the button on; UseSkill turns it off when the mana is spent.
    if (HasSkill(index) && skill.mana >= skill.info.manaCost) skill.button.interactable = true;
    skill.button.overlay = Fill(skill.mana, skill.info.manaCost);
}

void SkillSystem::BaseUpdate() {
    const float dt = engine::Time::deltaTime;
    // At the default rate of 2 per second, a cost of 100 refills in 50 seconds without any hits.
    RestoreMana(_manaRegenPerSecond * dt);
    if (_delayDisableMeleAttackCollider > 0) {
        _delayDisableMeleAttackCollider -= dt;
        if (_delayDisableMeleAttackCollider <= 0) SetHitBox(false);
    }
    CountDownSkill(1);
    CountDownSkill(2);
    CountDownCooldown();
}

void SkillSystem::CountDownSkill(int index) {
    float& left = index == 1 ? _skill1Duration : _skill2Duration;
    // An idle skill stops here, so its end is reported once and not on each later frame.
    if (left <= 0) return;
    left -= engine::Time::deltaTime;
    if (left <= 0) OnSkillEnd(index);
}

void SkillSystem::CountDownCooldown() {
    if (_currentBaseAttackCooldown <= 0) return;
    _currentBaseAttackCooldown -= engine::Time::deltaTime;
    // Shows the elapsed share: a cooldown of 2 with 0.5 left gives 0.75. The last step can
    // overshoot zero and push it slightly past 1.
    _buttons[0].overlay = Fill(_baseAttackCooldown - _currentBaseAttackCooldown, _baseAttackCooldown);
    // If a skill still blocks the attack, the button stays off and EndSkill enables it.
    if (_currentBaseAttackCooldown <= 0 && _isDisableBaseAttackBySkill <= 0) _buttons[0].interactable = true;
}

// ---- end-of-skill effect ----

void SkillSystem::OnSkillEndEfx() {
    engine::GameObject* efx = _endSkillEfx.get();
    if (!efx) return;
    // Two skills can end close together, and the first tween's callback would hide the ring in the
    // middle of the second run.
    engine::Tween::KillTweensOf(efx);
    efx->transform().SetLocalScale({1, 1});
    efx->SetActive(true);
    // A tween whose target is gone ends without its callback, so the effect is alive when this runs; a plain
    // pointer keeps the callback small enough to be stored without an allocation.
    engine::Tween::Scale(efx->transform(), kEndEfxScale, kEndEfxTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([efx] { efx->SetActive(false); });
}

void SkillSystem::HideEndSkillEfx() {
    engine::GameObject* efx = _endSkillEfx.get();
    if (!efx) return;
    // Otherwise a tween still running would go on scaling the hidden ring.
    engine::Tween::KillTweensOf(efx);
    efx->transform().SetLocalScale({1, 1});
    efx->SetActive(false);
}

}  // namespace GameScripts
