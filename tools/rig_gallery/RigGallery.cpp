/*
 * Draws a contact sheet of rigs in two passes over the loaded rows. The first pass adds up lines
 * and columns, because the target needs its size before anything can be drawn; the second draws
 * each row's label, cell backgrounds and poses, then saves the image. Both passes call Samples,
 * which depends only on the rig's data, so the measured and the drawn counts agree. Each pose is
 * built from a new skeleton, so no cell affects another.
 */
#include "tools/rig_gallery/RigGallery.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>

#include "engine/anim/SkeletonGeometry.h"
#include "engine/anim/SkeletonLoader.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/OffscreenTarget.h"

namespace tools {

using namespace engine;
using namespace engine::anim;

namespace {
// In pixels and not scaled by the zoom, unlike the cells to its right.
constexpr int kHeaderWidth = 112;
constexpr Color kBackground{0.56f, 0.64f, 0.72f, 1};
constexpr Color kCellShade{0.50f, 0.58f, 0.67f, 1};
constexpr Color kGround{0.30f, 0.34f, 0.40f, 1};
constexpr Color kHitMark{0.95f, 0.2f, 0.2f, 1};

// Takes the first match in list order, so later hits of the same animation get no sample. The
// pointer refers into the animation's own event list and must not outlive it.
const Event* FirstAttack(const Animation& animation) {
    for (const Event& e : animation.events)
        if (e.Name() == "eventAttack") return &e;
    return nullptr;
}
}  // namespace

// A rig that fails to load is left out and the others are still drawn; Render gives up only when
// no row is left.
std::vector<RigGallery::Row> RigGallery::LoadRows() const {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(_options.rigFolder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) Log::Error("rig_gallery: cannot list {}: {}", _options.rigFolder, ec.message());
    // Directory iteration has no specified order; sorting keeps the rows in the same place from
    // run to run.
    std::sort(files.begin(), files.end());
    std::vector<Row> rows;
    for (const fs::path& file : files) {
        std::string stem = file.stem().string();
        if (!_options.only.empty() && std::find(_options.only.begin(), _options.only.end(), stem) == _options.only.end())
            continue;
        SkeletonLoadResult loaded = SkeletonLoader::LoadFile(fs::absolute(file).string());
        if (loaded.data) rows.push_back({stem, loaded.data});
    }
    return rows;
}

// Loops show three phases; an attack shows its wind-up, the hit and the recovery; the rest end on their
// last pose so death and rebirth show where they land.
std::vector<RigGallery::Sample> RigGallery::Samples(const SkeletonData& data) {
    // Each animation adds three samples, so a rig with 5 animations has 15. They point into the
    // data, which the Row keeps alive while they are used.
    std::vector<Sample> out;
    for (const Animation& a : data.animations) {
        if (const Event* hit = FirstAttack(a)) {
            // Clamped to the animation's range: a hit at 0.05 s puts this sample at 0 instead of
            // -0.02, and with a duration of 0.6 a hit at 0.5 puts the last one at 0.6 instead of
            // 0.65.
            out.push_back({&a, std::max(0.f, hit->time - 0.07f), false});
            out.push_back({&a, hit->time, true});
            out.push_back({&a, std::min(a.duration, hit->time + 0.15f), false});
        } else {
            for (float f : {0.f, 0.4f, 1.f}) out.push_back({&a, a.duration * f, false});
        }
    }
    return out;
}

void RigGallery::DrawPose(Canvas& canvas, const std::shared_ptr<const SkeletonData>& data, const Sample& sample, Vec2 feet) const {
    Skeleton skeleton(data);
    SkeletonPose setup;
    skeleton.SetToSetupPose();
    // Captured before the animation is applied, as Apply takes the untouched setup pose as an
    // input.
    skeleton.CapturePose(setup);
    sample.animation->Apply(skeleton, setup, sample.time, 1);
    // Has to come before Build, since the vertices below copy their colours from the batch it
    // fills.
    if (_options.silhouette) skeleton.color = Color::Black();
    skeleton.UpdateWorldTransform();
    SkeletonGeometry geometry;
    DrawBatch batch;
    geometry.Build(skeleton, batch);
    std::vector<Vertex> vertices;
    vertices.reserve(batch.vertices.size());
    for (const ShapeVertex& v : batch.vertices) vertices.push_back({v.position, v.color, {}});
    float s = _options.pixelsPerUnit * _options.zoom;
    // The negative y scale turns the rig's upward axis into the canvas's downward one, and the
    // rig's origin lands on feet. At 78 pixels per unit and zoom 1, a point one unit up is drawn
    // 78 pixels above feet.
    canvas.PushTransform(Affine{s, 0, 0, -s, feet.x, feet.y});
    canvas.DrawTriangles(vertices, batch.indices);
    canvas.PopTransform();
}

void RigGallery::DrawBackground(Canvas& canvas, int column, int line) const {
    float w = CellWidth(), h = CellHeight();
    float x = static_cast<float>(kHeaderWidth) + static_cast<float>(column) * w, y = static_cast<float>(line) * h;
    if (column % 2 == 0) canvas.FillRect({x, y, w, h}, kCellShade);
    // The same 14 * zoom offset gives groundY in DrawCell; change both together or the feet leave
    // the line.
    canvas.FillRect({x, y + h - 14 * _options.zoom, w, 2}, kGround);
}

int RigGallery::LinesOf(const Row& row) const {
    int n = static_cast<int>(Samples(*row.data).size());
    // Division rounded up: 15 samples at a wrap of 6 give (15 + 5) / 6 = 3 lines.
    return _options.wrap > 0 ? (n + _options.wrap - 1) / _options.wrap : 1;
}

void RigGallery::DrawCell(Canvas& canvas, const Row& row, const Sample& sample, int column, int line) const {
    float w = CellWidth(), h = CellHeight();
    float x = static_cast<float>(kHeaderWidth) + static_cast<float>(column) * w, y = static_cast<float>(line) * h;
    float groundY = y + h - 14 * _options.zoom;
    DrawPose(canvas, row.data, sample, {x + w * 0.42f, groundY});
    TextStyle name{12, FontStyle::Bold, Color::White(), {0.5f, 0}, 1, {0.1f, 0.1f, 0.12f, 1}};
    // Text sizes and offsets are fixed pixels, so a larger zoom enlarges the pose but not the
    // captions.
    canvas.DrawText(sample.animation->name, {x + w / 2, y + 2}, name);
    TextStyle time{11, FontStyle::Regular, sample.hit ? kHitMark : Color{0.1f, 0.1f, 0.14f, 1}, {0.5f, 0}};
    canvas.DrawText(fmt::format("{:.2f}s{}", sample.time, sample.hit ? " hit" : ""), {x + w / 2, y + 16}, time);
}

bool RigGallery::Render() {
    std::vector<Row> rows = LoadRows();
    if (rows.empty()) {
        Log::Error("rig_gallery: no rig loaded from {}", _options.rigFolder);
        return false;
    }
    size_t columns = 0;
    int lines = 0;
    for (const Row& r : rows) {
        columns = std::max(columns, Samples(*r.data).size());
        lines += LinesOf(r);
    }
    // Narrows the sheet but never widens it: with at most 3 samples per rig and a wrap of 6, it
    // stays 3 columns wide.
    if (_options.wrap > 0) columns = std::min(columns, static_cast<size_t>(_options.wrap));
    int width = kHeaderWidth + static_cast<int>(static_cast<float>(columns) * CellWidth());
    int height = static_cast<int>(static_cast<float>(lines) * CellHeight());
    auto target = OffscreenTarget::Create(width, height);
    if (!target) return false;
    target->BeginFrame(kBackground);
    Canvas& canvas = target->canvas();
    TextStyle header{15, FontStyle::Bold, Color::White(), {0, 0.5f}, 2, {0.1f, 0.1f, 0.12f, 1}};
    int line = 0;
    for (const Row& row : rows) {
        float cellH = CellHeight(), top = static_cast<float>(line) * cellH;
        int rowLines = LinesOf(row);
        canvas.FillRect({0, top, kHeaderWidth, cellH * static_cast<float>(rowLines) - 2}, kGround);
        canvas.DrawText(row.label, {8, top + cellH / 2}, header);
        std::vector<Sample> samples = Samples(*row.data);
        // Without wrapping the whole row is one line, so i / perLine stays 0. An empty list makes
        // this 0, but then the loop that divides by it does not run.
        int perLine = _options.wrap > 0 ? _options.wrap : static_cast<int>(samples.size());
        for (int pass = 0; pass < 2; ++pass)  // backgrounds first: poses may reach into the next cell
            for (size_t c = 0; c < samples.size(); ++c) {
                int i = static_cast<int>(c);
                // At a wrap of 6, sample 8 goes to column 2 of the row's second line.
                if (pass == 0) DrawBackground(canvas, i % perLine, line + i / perLine);
                else DrawCell(canvas, row, samples[c], i % perLine, line + i / perLine);
            }
        line += rowLines;
    }
    // Saved while the frame is still open; the result is kept so that EndFrame runs even when
    // saving fails.
    bool saved = target->SaveScreenshot(_options.output);
    target->EndFrame();
    if (saved) Log::Info("rig_gallery: {} rigs, {} columns -> {}", rows.size(), columns, _options.output);
    return saved;
}

}  // namespace tools
