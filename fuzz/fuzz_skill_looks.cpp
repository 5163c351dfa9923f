// The kits' looks (heroes/skills_effects.json and each kit's own file), read from the content folder
// on first use by the templates that need them, which are then built.
#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"
#include "game/skills/SkillEffects.h"
#include "game/skills/edger/EdgerKit.h"
#include "game/skills/kenshin/KenshinKit.h"
#include "game/skills/raven/RavenKit.h"
#include "game/skills/thor/ThorKit.h"
#include "game/skills/worgen/WorgenKit.h"

namespace {
using namespace GameScripts;
}

// Points the content root at the scratch folder once, then has each input stand in for all six
// look files. A run goes in a fixed order: write the files, clear what the kits keep, build an
// object from each template, and reset the world so that the objects do not pile up over the runs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    engine::ContentFile::SetContentRoot(fuzz::ScratchFolder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto root = fuzz::ScratchFolder();
    // All six paths get the same bytes, so a single input reaches every reader, whichever of them
    // it suits.
    fuzz::WriteFile(root / SkillEffects::kPath, fuzz::Bytes(data, size));
    fuzz::WriteFile(root / KenshinKit::kPath, fuzz::Bytes(data, size));
    fuzz::WriteFile(root / RavenKit::kPath, fuzz::Bytes(data, size));
    fuzz::WriteFile(root / ThorKit::kPath, fuzz::Bytes(data, size));
    fuzz::WriteFile(root / EdgerKit::kPath, fuzz::Bytes(data, size));
    fuzz::WriteFile(root / WorgenKit::kPath, fuzz::Bytes(data, size));
    // Looks are read on first use, so without these calls the templates could go on showing an
    // earlier input. They belong after the writes and before the first template is asked for.
    SkillEffects::Clear();
    KenshinKit::Clear();
    RavenKit::Clear();
    ThorKit::Clear();
    EdgerKit::Clear();
    WorgenKit::Clear();
    for (int h = 0; h < kPlayerNameCount; ++h)
        SkillEffects::EndSkillEfx(static_cast<PlayerName>(h)).Instantiate();
    SkillEffects::AddHitSparks(engine::GameObject::Create("Target"));
    KenshinKit::ShurikenTemplate().Instantiate();
    RavenKit::ShipTemplate().Instantiate();
    ThorKit::CloudTemplate(nullptr).Instantiate();
    EdgerKit::BladeTemplate().Instantiate();
    WorgenKit::WolfTemplate().Instantiate();
    engine::World::Get().Reset();
    return 0;
}
