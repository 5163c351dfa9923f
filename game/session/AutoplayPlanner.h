#pragma once
#include <vector>

#include "game/session/AutoplayCourse.h"
#include "game/session/AutoplaySight.h"

namespace game {

// Chooses when the bot taps to jump. It tries a handful of jump and double-jump timings (and none), flies the
// hero along each one with the run speed, gravity and the hero's own jump velocities, lands him on the surfaces
// in view, and scores what each path meets: traps, shots (those in flight and the arrows archers are still to
// loose, AutoplayArrows) and enemies cost, pick-ups pay, every tap costs a little. Only the first step of the best path is taken; the next frame plans again. What lies along the
// look-ahead is laid out once per call (AutoplayCourse), and a plan that starts as the one before it did takes
// over that one's steps up to where they part.
class AutoplayPlanner {
public:
    static constexpr float kStep = AutoplayCourse::kStep;  // seconds per simulated step
    static constexpr int kHorizon = AutoplayCourse::kHorizon;  // steps looked ahead
    static constexpr int kNever = -1;
    static constexpr float kShotCost = 100;  // what a path that meets a shot loses

    struct Plan {
        int jumpAt = kNever;    // step of the jump, or of the landing after it when he is in the air then
        int doubleAt = kNever;  // step of the double jump
    };
    struct Outcome {
        Plan plan;
        float score = 0;
    };

    // Whether to tap now.
    static bool TapNow(const AutoplaySight& sight);
    // The plans worth trying from where the hero is, the do-nothing plan first, into `plans`.
    static void Candidates(const AutoplaySight& sight, std::vector<Plan>& plans);
    // The plan flown on its own against all of the sight.
    static Outcome Score(const AutoplaySight& sight, const Plan& plan);
    static Outcome Best(const AutoplaySight& sight);
    // Whether a base attack pressed now lands its blow on a shot in flight, which stops it or knocks it back.
    static bool BlowMeetsShot(const AutoplaySight& sight);
};

}  // namespace game
