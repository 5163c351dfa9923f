/*
 * Turns the layer pairs listed in a content file into the physics collision matrix.
 */
#include "game/scenes/PhysicsLayerSetup.h"

#include <utility>
#include <vector>

#include "engine/core/ContentFile.h"
#include "engine/physics/Physics2D.h"
#include "game/core/PhysicsLayers.h"

namespace game {

bool PhysicsLayerSetup::Apply(const std::string& path) {
    auto file = engine::ContentFile::Load(path);
    auto list = file.Root()["collide"];
    std::vector<std::pair<int, int>> pairs;
    for (size_t i = 0; i < list.size(); ++i) {
        int a = Layer::FromName(list[i][0].String());
        int b = Layer::FromName(list[i][1].String());
        if (a < 0 || b < 0) list[i].Fail("names a layer that does not exist");
        else pairs.emplace_back(a, b);
    }
    // Returns before the matrix is touched. A partly bad file goes on with its good pairs and
    // still returns false at the end.
    if (!file.ok() && pairs.empty()) return false;
    // Starting b at a visits each pair once, including a layer with itself. The listed pairs must
    // be applied afterwards, or this pass would switch them off again.
    for (int a = 0; a < game::Layer::Count; ++a)
        for (int b = a; b < game::Layer::Count; ++b)
            engine::Physics2D::IgnoreLayerCollision(a, b, a != game::Layer::Default && b != game::Layer::Default);
    for (auto [a, b] : pairs) engine::Physics2D::IgnoreLayerCollision(a, b, false);
    return file.ok();
}

}  // namespace game
