#pragma once
#include <cstdint>

#include "game/session/AutoplayMenu.h"
#include "game/session/AutoplayPanels.h"
#include "game/session/AutoplayShotWatch.h"
#include "game/session/AutoplaySight.h"
#include "game/session/AutoplayTutorial.h"

namespace game {

// Plays with a player's inputs only: out of a run it presses its way from the menu into one (AutoplayMenu); in a
// run, taps on the screen to jump and double-jump (timed by the planner), the base attack when an enemy or trap
// is within reach (or within what a riding skill or a clone strikes), the skills one after the other when their
// buttons are ready and enemies are ahead, and the bonus buttons when they help; after a death it answers the
// rebirth and game-over panels (AutoplayPanels); in the tutorial's run it follows the lessons (AutoplayTutorial).
// It acts between frames, before the frame's input is read, so its taps and presses fall on the same frame in
// every run of the same seed.
class Autoplay {
public:
    // `passive`: it jumps but never attacks, uses a skill or a bonus, so its hero meets the death panels.
    explicit Autoplay(bool passive = false) : _passive(passive) {}

    static constexpr int kFinger = 9;  // a finger id of its own, beside a person's and a script's
    static constexpr float kReachAhead = 2.4f;
    static constexpr float kSkillRange = 7.f;
    static constexpr float kStrikeLead = 0.2f;  // seconds from a press to the end of its strike

    // Looks and acts for the coming frame.
    void BeforeFrame();

    // The choices, from what is seen (exposed for tests).
    static bool InReach(const AutoplaySight& sight);
    static bool FoeAhead(const AutoplaySight& sight, float range);
    // What the jumps are planned against: while the shield or an invincible skill outlasts the planner's look-ahead,
    // enemies, traps and shots cannot hurt, and running into them is what the aura, the claws and the ship are for.
    // The sight itself, or a copy that lasts until the next call.
    static const AutoplaySight& Dodging(const AutoplaySight& sight);
    // A foe inside a place the base attack strikes besides the hero's own swing (a riding skill, a clone).
    static bool Strikes(const AutoplaySight& sight);
    static bool WantsBaseAttack(const AutoplaySight& sight);
    static bool HoverIsSafe(const AutoplaySight& sight);
    // Uses a skill that protects the hero when a shot cannot be dodged; whether it did.
    static bool Shelter(const AutoplaySight& sight);
    // The skill to use now (1 or 2), or 0.
    static int SkillToUse(const AutoplaySight& sight);

private:
    void Tap(const AutoplaySight& sight);
    static void Fight(const AutoplaySight& sight);
    static void UseBonuses(const AutoplaySight& sight);

    AutoplayMenu _menu;
    AutoplayTutorial _tutorial;
    AutoplayPanels _panels;
    AutoplayShotWatch _shots;
    AutoplaySight _sight;  // kept from one look to the next, so that looking allocates nothing
    bool _passive = false;
    bool _touching = false;
    engine::Vec2 _touchAt{};
};

}  // namespace game
