#pragma once

// Hero kits, boss kinds and stage scenes add themselves, so several can be added side by side without a
// shared list. To add one, put a file named <Something>Registration.cpp in its own folder under game/
// holding one line of this form (the body calls the registry of its kind):
//
//     FIVEFOLD_REGISTRATION(ThorKit) { GameScripts::SkillKits::Register(PlayerName::Thor, &ThorKit::Build); }
//     FIVEFOLD_REGISTRATION(HorseMan) { GameScripts::BossKinds::Register("HorseMan", &HorseMan::Build); }
//     FIVEFOLD_REGISTRATION(Stage2) { game::StageScenes::Register(4, "Stage2", "stages/stage2.json"); }
//
// (the line must start with FIVEFOLD_REGISTRATION; the body may go on over further lines).
//
// The build finds every such file (cmake/Registrations.cmake) and writes one function that calls them all,
// run once at boot before any scene or template is built. A plain function call cannot be dropped by the
// linker the way an unreferenced self-registering static object in a static library is. The name must be
// unique across the game.
#define FIVEFOLD_REGISTRATION(name)     \
    void FivefoldRegistration_##name(); \
    void FivefoldRegistration_##name()

namespace game {

struct Registrations {
    // Calls every FIVEFOLD_REGISTRATION of the game once; calling it again registers the same again.
    static void RunAll();
};

}  // namespace game
