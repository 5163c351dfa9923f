#include "game/scenes/PhysicsLayerSetup.h"

#include <utility>
#include <vector>

#include "engine/core/ContentFile.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"

namespace game {

bool PhysicsLayerSetup::Apply(const std::string& path) {
    auto file = engine::ContentFile::Load(path);
    auto list = file.Root()["collide"];
    std::vector<std::pair<int, int>> pairs;
    for (size_t i = 0; i < list.size(); ++i) {
        int a = engine::LayerMask::NameToLayer(list[i][0].String());
        int b = engine::LayerMask::NameToLayer(list[i][1].String());
        if (a < 0 || b < 0) list[i].Fail("names a layer that does not exist");
        else pairs.emplace_back(a, b);
    }
    if (!file.ok() && pairs.empty()) return false;
    for (int a = 0; a < engine::Layer::Count; ++a)
        for (int b = a; b < engine::Layer::Count; ++b)
            engine::Physics2D::IgnoreLayerCollision(a, b, a != engine::Layer::Default && b != engine::Layer::Default);
    for (auto [a, b] : pairs) engine::Physics2D::IgnoreLayerCollision(a, b, false);
    return file.ok();
}

}  // namespace game
