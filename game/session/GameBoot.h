#pragma once
#include <SDL_events.h>

#include <optional>
#include <string>

#include "game/session/SessionOptions.h"

namespace game {

// Wires the game into the process: content, templates, scenes, services, and the first scene.
class GameBoot {
public:
    // Begins what can run beside SDL's start, before it: finds the content, parses the heroes' rigs (the
    // menu's first build shows all five) and opens the sound mixer's library, on threads.
    static void Prepare();
    // Waits for what Prepare began; a process ends only after it, even one whose start failed.
    static void FinishPrepared();
    static bool Start(const game::SessionOptions& options);
    // The platform's and the game's flags among the options, checked before anything starts: the first
    // refused one, or nothing.
    static std::optional<std::string> CheckFlags(const game::SessionOptions& options);
    static void OnEvent(const SDL_Event& e);
    // False when the run is over (a scenario script has finished, the bot's runs are done, a replay ended).
    static bool BeforeFrame();
    // The length of the frame about to run, given the measured one (a replay runs its recorded frames).
    static float FrameTime(float measured);
    static int Shutdown();  // the process's exit code
    // Undoes what a booted game leaves in the process's singletons, so the same process can boot the game
    // afresh (the scenario tests and the play benchmarks boot it many times).
    static void ResetProcess();

private:
    static bool StartScenario(const game::SessionOptions& options);
};

}  // namespace game
