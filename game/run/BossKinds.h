#pragma once
#include <string>

#include "engine/core/Resources.h"

namespace GameScripts {

// Boss kinds by the name a stage's content gives in its "boss" field ("HorseMan", "Medusa", "Slender",
// "Lilith"). Each kind's builder makes the whole boss object (body, rig, state machine, sounds); the stage's
// level flow makes one copy when the stage is built. A stage naming a kind nobody registered logs it and runs
// on without a boss.
//
// A boss registers itself from a file of its own folder (see game/core/Registration.h), e.g.
//     FIVEFOLD_REGISTRATION(HorseMan) { GameScripts::BossKinds::Register("HorseMan", &HorseMan::Build); }
class BossKinds {
public:
    // Registered as the object template "Bosses/<kind>"; a second registration replaces the first.
    static void Register(const std::string& kind, engine::Template::Builder builder);
    static std::string PathOf(const std::string& kind) { return "Bosses/" + kind; }
    static bool IsRegistered(const std::string& kind) { return engine::Resources::Has(PathOf(kind)); }
};

}  // namespace GameScripts
