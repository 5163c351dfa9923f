#pragma once

namespace GameScripts {

// The run's base forward speed: the run controller's gameSpeed, or the start speed when no run is on.
float CurrentGameSpeed();

}  // namespace GameScripts
