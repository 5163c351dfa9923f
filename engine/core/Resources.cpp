/*
 * Keeps builders by path and runs them to make object trees. Load hands out a template that shares
 * ownership of its builder, so it still works after the path is registered again or the registry
 * is cleared. Instantiate wraps the builder in a world hold, which has to be closed after each
 * build.
 */
#include "engine/core/Resources.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessResets.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::unordered_map<std::string, Template>& Registry() {
    static std::unordered_map<std::string, Template> r;
    return r;
}
}  // namespace

GameObject* Template::Instantiate(Transform* parent) const {
    if (!_builder) return nullptr;
    auto& world = World::Get();
    world.BeginHold();
    GameObject* root = (*_builder)(parent);
    world.EndHold();
    return root;
}

GameObject* Template::Instantiate(Vec2 position, Transform* parent) const {
    if (!_builder) return nullptr;
    auto& world = World::Get();
    world.BeginHold();
    GameObject* root = (*_builder)(parent);
    // Placed before the hold ends, so objects already find the root in position when they wake.
    if (root) root->transform().SetPosition(position);
    world.EndHold();
    return root;
}

void Resources::Register(const std::string& path, Template::Builder builder) {
    // Adding the same reset again has no effect, so each registration can ask for it.
    ProcessResets::Add(&Resources::Clear);
    Registry()[path] = Template(path, std::make_shared<const Template::Builder>(std::move(builder)));
}

Template Resources::Load(const std::string& path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? Template{} : it->second;
}

bool Resources::Has(const std::string& path) { return Registry().count(path) > 0; }
void Resources::Clear() { Registry().clear(); }

}  // namespace engine
