#include "game/session/Autoplay.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/session/AutoplayPlanner.h"
#include "game/session/PlayerCommands.h"
#include "game/skills/SkillSystem.h"

namespace game {

namespace {

constexpr float kHealShare = 0.5f;  // the health bonus is used at half health or less
constexpr size_t kMagnetPickups = 4;
constexpr float kShieldRange = 5.f;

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
        _shots.Forget();
        _menu.BeforeFrame();
        return;
    }
    _shots.Follow(sight, engine::Time::deltaTime);
    if (_tutorial.BeforeFrame()) return;
    if (AutoplayPlanner::TapNow(Dodging(sight))) Tap(sight);
    if (_passive) return;
    Fight(sight);
    UseBonuses(sight);
}

void Autoplay::Tap(const AutoplaySight& sight) {
    _touchAt = sight.screenMiddle;
    engine::Input::InjectTouchBegin(kFinger, _touchAt);
    _touching = true;
}

AutoplaySight Autoplay::Dodging(const AutoplaySight& s) {
    if (s.protectedFor <= AutoplayPlanner::kHorizon * AutoplayPlanner::kStep) return s;
    AutoplaySight harmless = s;
    harmless.foes.clear();
    harmless.shots.clear();
    harmless.archers.clear();
    return harmless;
}

bool Autoplay::Strikes(const AutoplaySight& s) {
    // The strike lands a moment after the press, by when the hero has run on.
    float lead = std::max(s.velocity.x, 0.f) * kStrikeLead;
    for (const auto& area : s.strikeAreas) {
        engine::Rect reach{area.box.x, area.box.y, area.box.w + lead, area.box.h};
        for (const auto& foe : s.foes)
            if ((area.traps || !foe.trap) && foe.body.Overlaps(reach)) return true;
    }
    return false;
}

bool Autoplay::WantsBaseAttack(const AutoplaySight& s) {
    if (!s.ready[0]) return false;
    if (AutoplayPlanner::BlowMeetsShot(s) || Strikes(s)) return true;
    // A skill riding on the swing takes the blade's place; one whose reach is not seen is taken to reach far.
    if (!s.skillRidesAttack) return InReach(s);
    return s.strikeAreas.empty() && FoeAhead(s, kSkillRange);
}

// A shot that no jump gets clear of: a skill that keeps the hero from harm takes it.
bool Autoplay::Shelter(const AutoplaySight& s) {
    const PlayerCommand skills[] = {PlayerCommand::Skill1, PlayerCommand::Skill2};
    for (size_t i = 0; i < 2; ++i) {
        if (!s.protects[i] || !s.ready[i + 1] || (s.shots.empty() && s.archers.empty())) continue;
        if (AutoplayPlanner::Best(s).score > -AutoplayPlanner::kShotCost / 2) return false;
        PlayerCommands::Give(skills[i]);
        return true;
    }
    return false;
}

// An attack while falling holds the hero in the air for a moment: not when that drops him onto harm later.
bool Autoplay::HoverIsSafe(const AutoplaySight& s) {
    if (s.grounded || s.velocity.y >= GameScripts::SkillSystem::kFallingSpeed) return true;
    AutoplaySight held = s;
    held.velocity.y = GameScripts::SkillSystem::kAirAttackLift;
    return AutoplayPlanner::Best(held).score >= AutoplayPlanner::Best(s).score;
}

int Autoplay::SkillToUse(const AutoplaySight& s) {
    if (!FoeAhead(s, kSkillRange)) return 0;
    // One skill after the other covers twice the time of both at once, and their mana keeps growing meanwhile;
    // a clone that repeats the second skill is the one reason to stack them.
    if (s.ready[1] && !s.skillRunning[1]) return 1;
    if (s.ready[2] && (!s.skillRunning[0] || s.cloneEchoes)) return 2;
    return 0;
}

void Autoplay::Fight(const AutoplaySight& s) {
    if (WantsBaseAttack(s) && HoverIsSafe(s)) PlayerCommands::Give(PlayerCommand::BaseAttack);
    if (Shelter(s)) return;
    if (int skill = SkillToUse(s)) PlayerCommands::Give(skill == 1 ? PlayerCommand::Skill1 : PlayerCommand::Skill2);
}

void Autoplay::UseBonuses(const AutoplaySight& s) {
    if (s.bonus[0] && s.healthShare <= kHealShare) PlayerCommands::Give(PlayerCommand::HealthBonus);
    if (s.bonus[1] && s.pickups.size() >= kMagnetPickups) PlayerCommands::Give(PlayerCommand::MagnetBonus);
    if (s.bonus[2] && !s.isProtected && (FoeAhead(s, kShieldRange) || ShotComing(s, kShieldRange)))
        PlayerCommands::Give(PlayerCommand::ShieldBonus);
}

}  // namespace game
