/*
 * Sways a mesh by rewriting its later vertices each frame from an untouched copy of the rest
 * positions, so the offsets never add up.
 */
#include "game/visual/AnimateTree.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
constexpr float kSwayX = 0.1f;
constexpr float kSwayY = 0.0085f;
constexpr float kFixedShare = 0.4f;  // the lower part of the mesh stays put
}  // namespace

void AnimateTree::Start() {
    if (!mesh)
        if (auto* r = GetComponent<engine::MeshRenderer>()) mesh = r->mesh;
    if (!mesh) return;
    verts_ref = mesh->vertices();
    verts = verts_ref;
    // A random phase keeps trees that start together from swaying in step.
    time_offset = static_cast<float>(engine::Random::Range(0, 10000));
}

void AnimateTree::Update() {
    if (!mesh || verts.empty()) return;
    float t = time_offset + static_cast<float>(engine::Time::time);
    float s = std::sin(t), c = std::cos(t);
    // With 10 vertices this gives 4, so vertices 0 to 3 never move.
    size_t first = static_cast<size_t>(std::floor(kFixedShare * static_cast<float>(verts.size())));
    float d = 1.0f;
    for (size_t i = first; i < verts.size(); ++i) {
        // The factor carries over between vertices: 5 sets it to 1, 6 sets it to 1.2, and 7 to 9
        // keep 1.2.
        if (i % 5 == 0) d = 1.0f;
        else if (i % 5 == 1) d = 1.2f;
        verts[i] = {verts_ref[i].x + s * kSwayX * d, verts_ref[i].y + c * kSwayY * d};
    }
    mesh->SetVertices(verts);
}

}  // namespace game
