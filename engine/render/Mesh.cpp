/*
 * Stores copies of the geometry arrays and raises a version number on each change, so a reader can
 * compare versions to notice edits. Only the vertices affect the bounds.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::SetVertices(std::span<const Vec2> vertices) {
    _vertices.assign(vertices.begin(), vertices.end());
    ++_version;
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starts from the first vertex, not from zero, so a mesh away from the origin does not get a
    // box stretched to it.
    float x0 = _vertices[0].x, x1 = x0, y0 = _vertices[0].y, y1 = y0;
    for (Vec2 p : _vertices) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    _bounds = {x0, y0, x1 - x0, y1 - y0};
}

void Mesh::SetColors(std::span<const Color> colors) {
    _colors.assign(colors.begin(), colors.end());
    ++_version;
}

void Mesh::SetUVs(std::span<const Vec2> uvs) {
    _uvs.assign(uvs.begin(), uvs.end());
    ++_version;
}

void Mesh::SetTriangles(std::span<const int> indices) {
    _triangles.assign(indices.begin(), indices.end());
    ++_version;
}

void Mesh::Clear() {
    _vertices.clear();
    _uvs.clear();
    _colors.clear();
    _triangles.clear();
    _bounds = {};
    // Counts on instead of resetting, so a cleared mesh is not mistaken for an earlier state.
    ++_version;
}

}  // namespace engine
