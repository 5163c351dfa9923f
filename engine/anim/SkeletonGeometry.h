#pragma once
#include <vector>

#include "engine/anim/DrawBatch.h"
#include "engine/anim/Skeleton.h"

namespace engine::anim {

// Turns a posed skeleton into world-space triangles: for every visible attachment in draw order, its
// darker outline ring, its fill and the lighter rim on the side facing up (+y in world space).
// Call after Skeleton::UpdateWorldTransform. Keeps scratch buffers between calls.
class SkeletonGeometry {
public:
    // Replaces the contents of `out`.
    void Build(const Skeleton& skeleton, DrawBatch& out);

private:
    void AddShape(const ShapeAttachment& shape, const Affine& world, Color fill, const ShapeStyle& style, DrawBatch& out);
    void AddOutline(Color color, float width, DrawBatch& out) const;
    void AddFill(const ShapeAttachment& shape, Color color, DrawBatch& out) const;
    void AddRim(Color color, float depth, DrawBatch& out);

    std::vector<Vec2> _points;   // the shape's contour in world space
    std::vector<Vec2> _normals;  // outward normal of the edge from point i to point i + 1
    std::vector<float> _upness;  // 0..1: how much the contour faces the sky at point i
};

}  // namespace engine::anim
