#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/session/AutoplaySight.h"

namespace game {

// What lies along the planner's look-ahead, worked out once per planning call for every path it flies. The run
// carries the hero forward alike on every path, so where his middle is at each step is known before any path is
// flown, and with it the surfaces under him, and what his body can meet at each step across: enemies and traps,
// beams, shots, pick-ups. Shots that do not home in fly the same whatever he does and are flown here once; the
// ones that home in are left to each path. A path then only tests its own height against each step's short list.
// The archers whose arrows can come within the look-ahead are listed for each path to fly (AutoplayArrows).
class AutoplayCourse {
public:
    static constexpr float kStep = 1.f / 30.f;  // seconds per planner step
    static constexpr int kHorizon = 40;         // steps looked ahead

    enum class Kind : uint8_t { Foe, Beam, Shot, HomingShot, Pickup, Heal };
    struct Meetable {
        engine::Rect box;  // what the body meets (a homing shot's box is each path's own)
        Kind kind = Kind::Foe;
        uint16_t index = 0;  // into the sight's foes, shots, pick-ups or heals
        uint16_t homing = 0;  // a homing shot's place in homing()
    };

    // `reachOnly`: leaves out what is too far from the run now to be met within the look-ahead.
    void Lay(const AutoplaySight& sight, bool reachOnly);

    // Steps worth flying a path: after these nothing is met (all of them while an archer may loose).
    int steps() const { return _steps; }
    // The hero's middle across after `step` steps (0: now).
    float X(int step) const { return _x[step]; }
    // The surfaces his feet may meet across after `step` steps, in the sight's order.
    std::span<const AutoplaySight::Surface* const> SurfacesAt(int step) const {
        return Part(_surfaces, _surfacesFrom, step);
    }
    // What his body may meet across in step `step` (from 0), in the order a path weighs it: enemies and traps,
    // then shots and beams, pick-ups, heals, each kind in the sight's order.
    std::span<const Meetable> MeetablesAt(int step) const { return Part(_meetables, _meetablesFrom, step); }
    // The shots that home in, by sight index: each path flies them along itself.
    std::span<const uint16_t> homing() const { return _homing; }
    // The archers, by sight index, whose line the run can reach or whose arrow is on its way.
    std::span<const uint16_t> archers() const { return _archers; }

    // The body across a hero whose middle is at x and whose feet are at `feet`.
    static engine::Rect Body(const AutoplaySight& sight, float x, float feet);
    // Where an enemy or trap hurts.
    static engine::Rect Danger(const AutoplaySight::Foe& foe);
    // A shot's box where its flight has taken it, and the same with the margin a path gives it.
    static engine::Rect ShotBox(const AutoplaySight& sight, size_t shot, const AutoplayShotFlight& flight);
    static engine::Rect Clearance(const AutoplaySight& sight, size_t shot, const AutoplayShotFlight& flight);
    // A seen shot's flight as it starts.
    static AutoplayShotFlight Start(const AutoplaySight::Shot& shot);
    // One planner step of a shot's flight toward a hero whose middle is at x and whose feet are at `feet`;
    // whether it has ended in the ground.
    static bool FlyStep(const AutoplaySight& sight, size_t shot, AutoplayShotFlight& flight, float x, float feet);

private:
    template <class T>
    static std::span<const T> Part(const std::vector<T>& all, const std::array<uint32_t, kHorizon + 2>& from,
                                   int i) {
        return {all.data() + from[i], all.data() + from[i + 1]};
    }
    void LaySurfaces(const AutoplaySight& sight);
    void LayMeetables(const AutoplaySight& sight, bool reachOnly);

    int _steps = 0;
    std::array<float, kHorizon + 1> _x{};
    std::vector<const AutoplaySight::Surface*> _surfaces;
    std::array<uint32_t, kHorizon + 2> _surfacesFrom{};
    std::vector<Meetable> _meetables;
    std::array<uint32_t, kHorizon + 2> _meetablesFrom{};
    std::vector<uint16_t> _homing;
    std::vector<uint16_t> _archers;
    // Scratch of the laying: which items are near enough, and the straight shots as they fly.
    std::vector<uint8_t> _near[4];
    std::vector<AutoplayShotFlight> _flights;
    std::vector<uint8_t> _gone;
};

}  // namespace game
