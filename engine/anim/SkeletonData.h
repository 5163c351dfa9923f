#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Math.h"

namespace engine::anim {

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // always a lower index: parents come first
    float length = 0;
    float x = 0, y = 0, rotation = 0;  // local, rotation in degrees counter-clockwise
    float scaleX = 1, scaleY = 1;
};

enum class ShapeKind : std::uint8_t { Polygon, Capsule, Ellipse, Rectangle };

// A filled shape on a bone, tessellated once at load into a counter-clockwise contour in bone space.
struct ShapeAttachment {
    std::string name;
    ShapeKind kind = ShapeKind::Polygon;
    Color color;
    std::vector<Vec2> contour;
    std::vector<std::uint16_t> triangles;  // fill, three contour indices per triangle
    // The fill triangles' edges that no other triangle meets the other way round, two contour indices each,
    // running as their triangles turn: the outline the fill is scan-converted from in one go.
    std::vector<std::uint16_t> boundary;
    bool outline = true;
    float rimDepth = 0;  // bone-space depth of the sky-side highlight; 0 draws none
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    Color color;              // tint multiplied into every attachment of the slot
    int attachment = -1;      // setup attachment, an index into attachments; -1 is none
    std::vector<ShapeAttachment> attachments;
    int FindAttachment(std::string_view attachmentName) const;
};

// How shapes are dressed when drawn: a darker outline and a lighter rim on the side facing up.
struct ShapeStyle {
    float outlineWidth = 0.04f;  // world units
    float outlineShade = 0.45f;
    float rimShade = 1.3f;
    float rimFraction = 0.2f;  // of the shape's thinner extent
    int circleSegments = 16;
};

struct AnimationMix {
    const Animation* from = nullptr;
    const Animation* to = nullptr;
    float duration = 0;
};

// The shared, immutable description of a rig. Many Skeleton instances point at one.
class SkeletonData {
public:
    SkeletonData() = default;
    // Timelines, events and mixes point into the vectors below, so the data never moves.
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in draw order, back to front
    std::vector<EventData> events;
    std::vector<Animation> animations;
    std::vector<AnimationMix> mixes;
    float defaultMix = 0;
    ShapeStyle style;

    const BoneData* FindBone(std::string_view boneName) const;
    const SlotData* FindSlot(std::string_view slotName) const;
    const EventData* FindEvent(std::string_view eventName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
    // The crossfade authored for the pair, if any.
    const AnimationMix* FindMix(const Animation* from, const Animation* to) const;
    // The authored crossfade between two animations, or defaultMix.
    float GetMix(const Animation* from, const Animation* to) const;
};

}  // namespace engine::anim
