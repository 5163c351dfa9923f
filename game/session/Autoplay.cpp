#include "game/session/Autoplay.h"

#include "engine/input/Input.h"
#include "game/session/AutoplayPlanner.h"
#include "game/session/PlayerCommands.h"

namespace game {

namespace {

constexpr float kHealShare = 0.5f;  // the health bonus is used at half health or less
constexpr size_t kMagnetPickups = 4;
constexpr float kShieldRange = 5.f;

// A shot flying at the hero inside the swing's reach: the swing knocks back what can be knocked back.
bool ShotInReach(const AutoplaySight& s) {
    float front = s.hero.x + s.hero.w;
    for (const auto& shot : s.shots)
        if (shot.velocity.x < 0 && shot.box.x <= front + Autoplay::kReachAhead && shot.box.x + shot.box.w >= s.hero.x &&
            shot.box.y <= s.hero.y + s.hero.h && shot.box.y + shot.box.h >= s.hero.y)
            return true;
    return false;
}

bool ShotComing(const AutoplaySight& s, float range) {
    float front = s.hero.x + s.hero.w;
    for (const auto& shot : s.shots)
        if (shot.box.x + shot.box.w >= s.hero.x && shot.box.x <= front + range) return true;
    return false;
}

}  // namespace

bool Autoplay::InReach(const AutoplaySight& s) {
    engine::Rect reach{s.hero.x + s.hero.w / 2 - 0.2f, s.hero.y - 0.3f, kReachAhead, s.hero.h + 0.6f};
    for (const auto& foe : s.foes)
        if (foe.body.Overlaps(reach)) return true;
    return false;
}

bool Autoplay::FoeAhead(const AutoplaySight& s, float range) {
    float front = s.hero.x + s.hero.w;
    for (const auto& foe : s.foes)
        if (!foe.trap && foe.body.x + foe.body.w >= s.hero.x && foe.body.x <= front + range) return true;
    return false;
}

void Autoplay::BeforeFrame() {
    if (_touching) {
        engine::Input::InjectTouchEnd(kFinger, _touchAt);
        _touching = false;
    }
    if (_panels.BeforeFrame()) return;
    AutoplaySight sight = AutoplaySight::Look();
    if (!sight.playing) {
        _menu.BeforeFrame();
        return;
    }
    if (_tutorial.BeforeFrame()) return;
    if (AutoplayPlanner::TapNow(sight)) Tap(sight);
    if (_passive) return;
    Fight(sight);
    UseBonuses(sight);
}

void Autoplay::Tap(const AutoplaySight& sight) {
    _touchAt = sight.screenMiddle;
    engine::Input::InjectTouchBegin(kFinger, _touchAt);
    _touching = true;
}

bool Autoplay::WantsBaseAttack(const AutoplaySight& s) {
    if (!s.ready[0]) return false;
    // A skill riding on the swing reaches farther than the blade: a wave, a chain, claws.
    return InReach(s) || ShotInReach(s) || (s.skillRidesAttack && FoeAhead(s, kSkillRange));
}

void Autoplay::Fight(const AutoplaySight& s) {
    if (WantsBaseAttack(s)) PlayerCommands::Give(PlayerCommand::BaseAttack);
    if (!FoeAhead(s, kSkillRange)) return;
    if (s.ready[1]) PlayerCommands::Give(PlayerCommand::Skill1);
    else if (s.ready[2]) PlayerCommands::Give(PlayerCommand::Skill2);
}

void Autoplay::UseBonuses(const AutoplaySight& s) {
    if (s.bonus[0] && s.healthShare <= kHealShare) PlayerCommands::Give(PlayerCommand::HealthBonus);
    if (s.bonus[1] && s.pickups.size() >= kMagnetPickups) PlayerCommands::Give(PlayerCommand::MagnetBonus);
    if (s.bonus[2] && !s.isProtected && (FoeAhead(s, kShieldRange) || ShotComing(s, kShieldRange)))
        PlayerCommands::Give(PlayerCommand::ShieldBonus);
}

}  // namespace game
