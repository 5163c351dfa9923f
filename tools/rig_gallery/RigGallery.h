#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
}

namespace tools {

struct GalleryOptions {
    std::string rigFolder = "content/rigs";
    std::string output = "rig_gallery.png";
    std::vector<std::string> only;  // rig file stems to draw; empty draws every rig
    int cellWidth = 128, cellHeight = 196;
    float pixelsPerUnit = 78;
    float zoom = 1;  // scales cells and poses together
    bool silhouette = false;  // every shape black, to judge outlines
    int wrap = 0;             // columns per line; a rig's samples continue on further lines (0: one line)
};

// Renders every rig through every animation into one PNG contact sheet: one row per rig, a few
// labelled samples of each animation per row (an attack's samples bracket its hit event).
class RigGallery {
public:
    explicit RigGallery(GalleryOptions options) : _options(std::move(options)) {}
    // False when no rig could be loaded or the sheet could not be written; the reason is logged.
    bool Render();

private:
    struct Row {
        std::string label;
        std::shared_ptr<const engine::anim::SkeletonData> data;
    };
    struct Sample {
        const engine::anim::Animation* animation;
        float time;
        bool hit;  // the pose at an attack event
    };
    std::vector<Row> LoadRows() const;
    static std::vector<Sample> Samples(const engine::anim::SkeletonData& data);
    void DrawCell(engine::Canvas& canvas, const Row& row, const Sample& sample, int column, int line) const;
    void DrawBackground(engine::Canvas& canvas, int column, int line) const;
    int LinesOf(const Row& row) const;
    float CellWidth() const { return static_cast<float>(_options.cellWidth) * _options.zoom; }
    float CellHeight() const { return static_cast<float>(_options.cellHeight) * _options.zoom; }
    void DrawPose(engine::Canvas& canvas, const std::shared_ptr<const engine::anim::SkeletonData>& data, const Sample& sample,
                  engine::Vec2 feet) const;

    GalleryOptions _options;
};

}  // namespace tools
