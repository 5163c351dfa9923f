#pragma once

namespace GameScripts {

// What the run controller reads of the hero it built: how fast he runs forward now, which the run's distance
// counts. The hero's controller implements it; it sits above the run, which therefore never names it.
class RunningHero {
public:
    virtual float RunningSpeed() const = 0;

protected:
    RunningHero() = default;
    RunningHero(const RunningHero&) = default;
    RunningHero& operator=(const RunningHero&) = default;
    ~RunningHero() = default;
};

}  // namespace GameScripts
