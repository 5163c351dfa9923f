#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ContentFile.h"
#include "engine/core/Math.h"
#include "engine/render/ShapeRenderer.h"
#include "game/core/PoolKey.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace GameScripts {
class PlatformController;
}

namespace game {

// The authored platforms of a stage (content/stages/platforms.json and the like). A platform's origin is its
// left end at the height the level flow places it; its ledges float above that, each a slab in one of the
// styles with a lip in the stage's colours (grass, dead grass, sand, ash). Entries that do not read are reported with the file and the field and left out.
struct PlatformSet {
    enum class Style { Stone, Wood, Crypt, Sandstone, Basalt };
    struct Ledge {
        float x = 0, width = 0, height = 0;
        Style style = Style::Stone;
    };
    struct ItemSlot {
        engine::Vec2 at;
        std::vector<CustomPool::PoolKey> keys;
    };
    struct Enemy {
        CustomPool::PoolKey kind = CustomPool::PoolKey::None;
        engine::Vec2 at;
    };
    struct Layout {
        std::string name;
        int count = 1;  // copies in the stage: a wave may want the same kind again before the last retires
        std::vector<Ledge> ledges;
        std::vector<ItemSlot> itemSlots;
        std::vector<Enemy> enemies;
        std::vector<engine::Vec2> enemySpawnOffsets;
        std::vector<engine::Shape> props;  // scenery standing on the ledges, drawn behind them
        // From the origin to the right end of the last ledge.
        float width() const;
        float top() const;
    };
    struct Look {
        engine::Color stone, stoneDark, soil, wood, woodDark, lip, lipTip;
        engine::Color glow;  // the lava in basalt cracks
    };

    Look look;
    std::vector<Layout> platforms;

    static PlatformSet Load(const std::string& path);
    static PlatformSet Read(engine::ContentFile& file);
};

// Builds the stage's platforms, hidden until the level flow places them; objects are named after their
// layout, which is how a wave lists them. Call it while the stage scene is built.
class PlatformBuilder {
public:
    static constexpr const char* kPlatforms = "stages/platforms.json";
    static constexpr float kSlabThickness = 0.4f;  // of a ledge's collider below its top

    // Makes an enemy or a trap of `kind` under `parent`; the builder puts it in place. Empty: no enemies.
    using EnemyFactory = std::function<engine::GameObject*(CustomPool::PoolKey kind, engine::Transform* parent)>;

    static std::vector<GameScripts::PlatformController*> Build(const std::string& path = kPlatforms,
                                                               const EnemyFactory& enemies = {});
    static std::vector<GameScripts::PlatformController*> Build(const PlatformSet& set, const EnemyFactory& enemies);
    static GameScripts::PlatformController* BuildOne(const PlatformSet::Layout& layout, const PlatformSet::Look& look,
                                                     const EnemyFactory& enemies);
};

}  // namespace game
