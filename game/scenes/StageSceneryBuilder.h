#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/ContentFile.h"
#include "engine/core/Math.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {
class GameObject;
}
namespace GameScripts {
class CameraController;
class GroundController;
class ParallaxController;
class RandomEvironmentEfx;
}  // namespace GameScripts

namespace game {

// The authored scenery of one stage (content/stages/<stage>_scenery.json): background layers of tiles,
// the ground pieces and the ambient effects. Entries that do not read are reported with the file and the
// field and left out; what is left is safe to build.
struct StageSceneryData {
    // A tile of a layer or a ground piece: its width and what it looks like, in its own units (a tile's
    // origin is its left end at the layer's height, a ground piece's the middle of its top edge).
    struct Tile {
        float width = 0;
        std::vector<engine::Shape> shapes;
    };
    struct Layer {
        std::string name;
        std::string sortingLayer;
        float parallaxScales = 1;
        float offsetMoveX = 0;
        float y = 0;
        std::vector<Tile> tiles;
    };
    struct Ground {
        engine::Vec2 spawnPos;
        int visibleGround = 3;
        float cullOffsetX = 5;
        float depth = 2;  // of the collider below the top edge
        std::vector<Tile> pieces;
    };
    // An ambient particle effect placed relative to the view's centre and left behind in the world.
    struct Effect {
        std::string name;
        engine::Vec2 at, box{1, 1}, gravity, lifetime{1, 1}, speed{1, 1}, size{0.1f, 0.1f}, spin;
        engine::Color colourMin, colourMax;
        float rate = 5, direction = 90, spread = 25;
        int maxParticles = 50;
        bool additive = false, squares = false;
        std::vector<engine::Vec2> fade;  // (time, alpha) keys over a particle's life
    };

    // Layers are laid out as seen with the view's centre at x = 0: their first tile starts here.
    float layerOriginX = -14;
    // The world height the run's camera looks at (the view's centre); the camera keeps it while it follows.
    float viewHeight = 0;
    std::vector<Layer> layers;
    Ground ground;
    std::vector<Effect> effects;

    // `path` is relative to the content folder ("stages/stage1_scenery.json").
    static StageSceneryData Load(const std::string& path);
    static StageSceneryData Read(engine::ContentFile& file);
};

// Objects made while one lives wake together when it ends, as a scene's objects do. A scene being built
// already holds its objects; this matters when a builder is called on its own (tools, tests).
class WakeTogether {
public:
    WakeTogether();
    ~WakeTogether();
    WakeTogether(const WakeTogether&) = delete;
    WakeTogether& operator=(const WakeTogether&) = delete;
};

// What a stage's scenery is made of once built.
struct StageScenery {
    GameScripts::ParallaxController* parallax = nullptr;
    GameScripts::GroundController* ground = nullptr;
    GameScripts::RandomEvironmentEfx* environment = nullptr;
};

// Builds the scenery of a stage and the run's camera rig out of authored data, drawn in the house style.
// Call it while the stage scene is built; the objects wake with the scene.
class StageSceneryBuilder {
public:
    static constexpr const char* kStage1 = "stages/stage1_scenery.json";

    static StageScenery Build(const std::string& path = kStage1);
    // Also lifts the run's camera, if there is one, to the stage's view height.
    static StageScenery Build(const StageSceneryData& data);

    // The run's camera: the controller object with the camera as its child at (0, 0), the full-view overlay
    // on the "overlay" layer, the bonus-zone background and the rumble player. Built in the run's entry
    // scene.
    static GameScripts::CameraController* BuildCameraRig();

    // A list of authored shapes; besides the plain kinds (rect, gradient, ellipse, polygon, capsule) it knows
    // composite ones that stand for several (ridge, pine, fern, grass, stars). Shared by the platform and
    // coin builders.
    static std::vector<engine::Shape> ReadShapes(const engine::ContentFile::Node& list);
};

}  // namespace game
