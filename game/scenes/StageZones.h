#pragma once
#include <string>
#include <vector>

#include "engine/core/ContentFile.h"
#include "engine/core/Math.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {
class GameObject;
}

namespace game {

// What a stage's level file says about the ways out of it and into it: its end portal (a stage portal to
// the next scene, or the tutorial's portal back to the menu) and the bonus zone that opens it.
struct StageZonesData {
    enum class PortalKind { Stage, Tutorial };
    struct Coins {
        engine::Vec2 from, step{0.8f, 0};
        int count = 1;
        bool big = false;
    };
    // The bonus zone (content/stages/bonus_zone.json): its own floor from `from` to `to`, rows of coins and
    // its end portal; the stage's ground starts where it ends.
    struct BonusZone {
        float from = 0, to = 0, groundY = 0, depth = 2, tileWidth = 8, endPortalAt = 0;
        std::vector<engine::Shape> floor;  // one tile, from its top-left corner
        std::vector<Coins> coins;
    };

    std::string portalName;  // empty: the stage has no end portal
    PortalKind portalKind = PortalKind::Stage;
    int nextZone = 0;
    float portalY = 0;
    bool hasBonusZone = false;
    BonusZone bonusZone;

    static StageZonesData Load(const std::string& levelFile);
    static StageZonesData Read(engine::ContentFile& levelFile);
    static BonusZone ReadBonusZone(engine::ContentFile& file);
};

// Builds a stage's end portal (inactive until the level flow places it), its bonus zone and its music.
// Call it while the stage scene is built.
class StageZones {
public:
    static constexpr const char* kPortals = "stages/portals.json";

    static void Build(const StageZonesData& data);
    // A portal object on the portal layer, its trigger standing on `base`, drawn with the named look of the
    // portals file; the caller adds what it does.
    static engine::GameObject* BuildPortal(const std::string& name, const std::string& look, engine::Vec2 base);
    static engine::GameObject* BuildBonusZone(const StageZonesData::BonusZone& zone);
};

}  // namespace game
