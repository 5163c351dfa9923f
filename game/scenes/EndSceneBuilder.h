#pragma once
#include <string>
#include <vector>

#include "engine/core/ContentFile.h"
#include "engine/core/Scene.h"
#include "engine/render/ShapeRenderer.h"

namespace game {

// What the end scene shows (content/scenes/end_scene.json): a title, the credits in order, the Exit label,
// each as a key of the text table.
struct EndSceneText {
    struct Entry {
        std::string text;
        bool heading = false;
    };
    std::string title = "end.title", subtitle = "end.subtitle", exit = "end.exit";
    std::vector<Entry> credits;
    std::vector<engine::Shape> backdrop;  // the sky behind, in world units around the view's centre

    static EndSceneText Load(const std::string& path);
    static EndSceneText Read(engine::ContentFile& file);
};

// The end scene reached through the last stage's portal: a quiet starry sky, the run closed by `EndGame`,
// a black overlay lifting, the Exit button and the credits rolling up.
class EndSceneBuilder {
public:
    static constexpr int kBuildIndex = 7;
    static constexpr const char* kText = "scenes/end_scene.json";
    static void Build(engine::Scene& scene);
};

}  // namespace game
