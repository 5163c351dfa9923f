#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Editable 2D geometry: positions, optional per-vertex colours and texture coordinates, and
// triangles as index triples. Setters keep the bounds current.
class Mesh {
public:
    void SetVertices(std::span<const Vec2> vertices);
    void SetColors(std::span<const Color> colors);  // fewer colours than vertices: the rest are white
    void SetUVs(std::span<const Vec2> uvs);         // fewer than vertices: the rest are (0, 0)
    void SetTriangles(std::span<const int> indices);
    void Clear();

    const std::vector<Vec2>& vertices() const { return _vertices; }
    const std::vector<Color>& colors() const { return _colors; }
    const std::vector<Vec2>& uvs() const { return _uvs; }
    const std::vector<int>& triangles() const { return _triangles; }
    size_t vertexCount() const { return _vertices.size(); }
    Rect bounds() const { return _bounds; }
    uint32_t version() const { return _version; }

private:
    std::vector<Vec2> _vertices, _uvs;
    std::vector<Color> _colors;
    std::vector<int> _triangles;
    Rect _bounds{};
    uint32_t _version = 0;
};

}  // namespace engine
