/*
 * Draws with Canvas into an offscreen image and reads pixels back to check placement, blending,
 * clipping, textures, text and meshes. The fixture clears a 320 by 180 frame to black and sets a
 * world view, so shapes are given in world units while ReadPixel takes pixels. Where there is no
 * simple expected colour, a test draws the same scene in two ways and compares the whole images.
 * One test counts allocations over repeated frames, and the last one builds its own surface and
 * renderer to compare pixel formats.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AllocCounter.h"
#include "RenderFixture.h"
#include "engine/render/Canvas.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using test::Near;
using test::Show;

constexpr Color kRed{1, 0, 0, 1}, kBlack{0, 0, 0, 1}, kBlue{0, 0, 1, 1};

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = OffscreenTarget::Create(320, 180);
        ASSERT_TRUE(target);
        target->BeginFrame(kBlack);
        canvas().SetWorldView({0, 0}, 4.5f);  // 20 px per unit, world origin at pixel (160, 90)
    }
    Canvas& canvas() { return target->canvas(); }
    // Goes through the view that is set at the time of the call, so it fits only while that view
    // is the one the shape was drawn in. World (2, 1.5) gives pixel (160 + 40, 90 - 30) = (200,
    // 60).
    Color At(Vec2 world) {
        Vec2 p = canvas().ToPixels(world);
        return target->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    std::unique_ptr<OffscreenTarget> target;
};

TEST_F(CanvasTest, WorldViewPutsShapesWhereItSays) {
    Vec2 quad[4] = {{1, 1}, {3, 1}, {3, 2}, {1, 2}};
    canvas().FillPolygon(quad, kRed);
    EXPECT_TRUE(Near(target->ReadPixel(200, 60), kRed));     // world (2, 1.5): y is up
    EXPECT_TRUE(Near(target->ReadPixel(200, 120), kBlack));  // world (2, -1.5)
    EXPECT_TRUE(Near(target->ReadPixel(120, 60), kBlack));   // world (-2, 1.5)
}

TEST_F(CanvasTest, ConcavePolygonLeavesItsNotchEmpty) {
    // A "U": the notch between the arms must stay clear, the arms and base filled. Both windings.
    std::vector<Vec2> u{{-3, -2}, {3, -2}, {3, 2}, {1, 2}, {1, 0}, {-1, 0}, {-1, 2}, {-3, 2}};
    // Reversing the points in place gives the other winding. The frame is cleared for each round,
    // so the first drawing cannot supply pixels to the second.
    for (bool reversed : {false, true}) {
        target->BeginFrame(kBlack);
        canvas().SetWorldView({0, 0}, 4.5f);
        if (reversed) std::reverse(u.begin(), u.end());
        canvas().FillPolygon(u, kRed);
        EXPECT_TRUE(Near(At({0, 1}), kBlack)) << "notch, reversed=" << reversed;
        EXPECT_TRUE(Near(At({-2, 1}), kRed)) << "left arm";
        EXPECT_TRUE(Near(At({2, 1.5f}), kRed)) << "right arm";
        EXPECT_TRUE(Near(At({0, -1}), kRed)) << "base";
    }
}

TEST_F(CanvasTest, VerticalGradientRunsFromBottomToTopInWorldView) {
    canvas().FillGradientRect({-8, -4.5f, 16, 9}, kRed, kBlue);
    // The samples sit 0.3 units inside the ends. At the bottom that is 0.3 / 9, about 0.03 of the
    // way to blue, which leaves red near 0.97 and above the 0.9 limit.
    Color low = At({0, -4.2f}), mid = At({0, 0}), high = At({0, 4.2f});
    EXPECT_GT(low.r, 0.9f) << Show(low);
    EXPECT_GT(high.b, 0.9f) << Show(high);
    EXPECT_NEAR(mid.r, 0.5f, 0.06f) << Show(mid);
    EXPECT_NEAR(mid.b, 0.5f, 0.06f) << Show(mid);
}

TEST_F(CanvasTest, BlendModesAlphaAndAdditive) {
    canvas().FillRect({-4, -1, 2, 2}, {0.4f, 0, 0, 1});
    canvas().FillRect({-4, -1, 2, 2}, {0, 0, 1, 0.5f});  // alpha: half of each
    canvas().FillRect({2, -1, 2, 2}, {0.4f, 0, 0, 1});
    canvas().SetBlendMode(BlendMode::Additive);
    canvas().FillCircle({3, 0}, 0.9f, {0.4f, 0.3f, 0, 1});  // additive: sums
    Color alpha = At({-3, 0}), glow = At({3, 0});
    // Alpha at 0.5 gives red 0.4 * 0.5 = 0.2 and blue 1 * 0.5 = 0.5. The additive circle gives red
    // 0.4 + 0.4 = 0.8 and keeps its own green of 0.3.
    EXPECT_TRUE(Near(alpha, {0.2f, 0, 0.5f, 1})) << Show(alpha);
    EXPECT_TRUE(Near(glow, {0.8f, 0.3f, 0, 1})) << Show(glow);
}

TEST_F(CanvasTest, TintMultipliesEveryColour) {
    canvas().SetTint({0.5f, 1, 1, 1});
    canvas().FillEllipse({0, 0}, {1, 0.5f}, {1, 1, 1, 1}, 30);
    EXPECT_TRUE(Near(At({0, 0}), {0.5f, 1, 1, 1})) << Show(At({0, 0}));
}

TEST_F(CanvasTest, LinesAndStrokesHaveTheirWidth) {
    canvas().DrawLine({-4, 0}, {4, 0}, 0.5f, kRed);  // 10 px tall band round y = 0
    // The width of 0.5 is split evenly about the line, from -0.25 to 0.25, so 0.2 is inside and
    // 0.4 outside.
    EXPECT_TRUE(Near(At({0, 0.2f}), kRed));
    EXPECT_TRUE(Near(At({0, -0.2f}), kRed));
    EXPECT_TRUE(Near(At({0, 0.4f}), kBlack));
    canvas().StrokeRect({-2, 1, 4, 2}, 0.2f, kBlue);  // inside the rect's edge
    // The stroke fills y from 1 to 1.2. Centred on the edge it would also have covered 0.9.
    EXPECT_TRUE(Near(At({0, 1.1f}), kBlue));
    EXPECT_TRUE(Near(At({0, 0.9f}), kBlack));
    EXPECT_TRUE(Near(At({0, 2}), kBlack));
}

TEST_F(CanvasTest, ClipKeepsEveryPrimitiveInside) {
    canvas().SetPixelView();
    // Covers x from 100 to 139 and y from 50 to 79; the right and bottom limits are exclusive, so
    // pixels 140 and 80 must stay black below.
    canvas().SetClip({100, 50, 40, 30});
    canvas().FillRect({0, 0, 320, 180}, kRed);
    canvas().FillCircle({160, 90}, 50, kBlue);  // covers the clip's lower right corner
    canvas().DrawText("WWWW", {0, 100}, {60, FontStyle::Bold});  // wholly outside
    canvas().ClearClip();
    std::vector<uint8_t> px;
    ASSERT_TRUE(target->ReadPixels(px));
    for (int y = 100; y < 180; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(px[(y * 320 + x) * 4], 0) << x << "," << y;
    EXPECT_TRUE(Near(target->ReadPixel(99, 60), kBlack));
    EXPECT_TRUE(Near(target->ReadPixel(140, 60), kBlack));
    EXPECT_TRUE(Near(target->ReadPixel(120, 80), kBlack));
    // This pixel is about 71 from the circle's centre, beyond its radius of 50, so the red fill
    // remains. (135, 75) is about 29 away and is blue.
    EXPECT_TRUE(Near(target->ReadPixel(101, 51), kRed));
    EXPECT_TRUE(Near(target->ReadPixel(135, 75), kBlue));
}

TEST_F(CanvasTest, TextureRepeatsWhenItsUvRunsPastTheEdge) {
    Texture tex(2, 1);
    tex.SetPixel(0, 0, kRed);
    tex.SetPixel(1, 0, kBlue);
    // Without smoothing each sample is one pure texel colour, which the comparisons need.
    tex.smooth = false;
    // u from 0.5 to 1.5: blue, then red again from the wrap.
    canvas().DrawTexture(tex, {-4, -1, 8, 2}, Color::White(), {0.5f, 0, 1, 1});
    // The rectangle is 8 units wide and spans one unit of u, so x = -2 reads u = 0.75, the second
    // texel, and x = 2 reads u = 1.25, which wraps to 0.25, the first.
    EXPECT_TRUE(Near(At({-2, 0}), kBlue)) << Show(At({-2, 0}));
    EXPECT_TRUE(Near(At({2, 0}), kRed)) << Show(At({2, 0}));
}

TEST_F(CanvasTest, TextureShowsUprightInBothViews) {
    Texture tex(1, 2);  // top row red, bottom row blue
    tex.SetPixel(0, 0, kRed);
    tex.SetPixel(0, 1, kBlue);
    tex.smooth = false;
    canvas().DrawTexture(tex, {-1, -2, 2, 4});
    EXPECT_TRUE(Near(At({0, 1}), kRed));
    EXPECT_TRUE(Near(At({0, -1}), kBlue));
    canvas().SetPixelView();
    // In the pixel view y runs down, so the same top row has to appear at the small y values,
    // where in the world view it was at the large ones.
    canvas().DrawTexture(tex, {0, 0, 20, 40});
    EXPECT_TRUE(Near(target->ReadPixel(10, 5), kRed));
    EXPECT_TRUE(Near(target->ReadPixel(10, 35), kBlue));
}

TEST_F(CanvasTest, RenderToTextureKeepsTransparencyAroundWhatWasDrawn) {
    auto badge = Texture::Render(32, 32, [](Canvas& c) { c.FillCircle({16, 16}, 10, kRed); });
    EXPECT_TRUE(Near(badge->GetPixel(16, 16), kRed));
    EXPECT_EQ(badge->GetPixel(1, 1).a, 0.f);
    canvas().FillRect({-8, -4.5f, 16, 9}, kBlue);
    canvas().DrawTexture(*badge, {-2, -2, 4, 4});
    EXPECT_TRUE(Near(At({0, 0}), kRed));
    // The badge shows 32 texels over 4 units, 8 per unit, so this point lies 0.1 units from the
    // corner and reads texel (0, 0), well outside the circle of radius 10.
    EXPECT_TRUE(Near(At({-1.9f, 1.9f}), kBlue));  // the transparent corner shows what is below
}

TEST_F(CanvasTest, TextIsMeasuredAndDrawn) {
    canvas().SetPixelView();
    TextStyle style{40, FontStyle::Bold, Color::White(), {0, 0}};
    Vec2 size = canvas().MeasureText("Hello", style);
    EXPECT_GT(size.x, 60);
    EXPECT_GT(size.y, 30);
    EXPECT_GT(canvas().MeasureText("Hello, world", style).x, size.x);
    canvas().DrawText("Hello", {10, 10}, style);
    std::vector<uint8_t> px;
    ASSERT_TRUE(target->ReadPixels(px));
    int lit = 0, outside = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            // Looks at the red byte of white text on black; the threshold leaves out the faint
            // pixels of smoothed edges.
            bool on = px[(y * 320 + x) * 4] > 128;
            // The box comes from MeasureText, so the test ties the two calls together: what
            // DrawText lights must lie within the size that was measured.
            bool inBox = x >= 10 && x < 10 + static_cast<int>(size.x) && y >= 10 && y < 10 + static_cast<int>(size.y);
            (inBox ? lit : outside) += on;
        }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(CanvasTest, MeasuringScalesWithTheView) {
    TextStyle style{1, FontStyle::Regular};  // one world unit = 20 px
    Vec2 world = canvas().MeasureText("abc", style);
    canvas().SetPixelView();
    Vec2 pixels = canvas().MeasureText("abc", {20, FontStyle::Regular});
    // A size of 1 in the world view and 20 in the pixel view ask for the same height on screen, so
    // the widths may differ only by rounding.
    EXPECT_NEAR(world.x * 20, pixels.x, 0.5f);
}

// The edges left of a mesh's triangles (each as its triangle runs) once those met both ways round cancel.
std::vector<int> MeshBoundary(const std::vector<int>& triangles) {
    // A flat list of from and to indices, two entries per edge, hence the steps of 2 below. For
    // triangles {0, 1, 2, 0, 2, 3} the edge 2 to 0 is removed when 0 to 2 arrives, which leaves
    // 0-1, 1-2, 2-3 and 3-0, the outline of the quad.
    std::vector<int> out;
    for (size_t k = 0; k + 2 < triangles.size(); k += 3)
        for (size_t i = 0; i < 3; ++i) {
            int a = triangles[k + i], b = triangles[k + (i + 1) % 3];
            size_t e = 0;
            while (e < out.size() && !(out[e] == b && out[e + 1] == a)) e += 2;
            if (e < out.size()) out.erase(out.begin() + static_cast<long>(e), out.begin() + static_cast<long>(e) + 2);
            else out.insert(out.end(), {a, b});
        }
    return out;
}

// A rig part drawn as a mesh shows the pixels its triangles show one by one: opaque, see-through and additive
// (filled from its boundary while no two triangles overlap; overlaps blend twice, as triangle by triangle), and
// with triangles turned both ways or flat (a folded outline ring: those on their own). The drawing is read back
// and compared pixel for pixel.
TEST_F(CanvasTest, MeshShowsWhatItsTrianglesShowOneByOne) {
    // A wobbly ring of 9 quads round (0.3, 0.2) with one spike folding its outer side over.
    std::vector<Vec2> pts;
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        // One full turn, 2 * pi, in nine steps. The radius alternates between 1.5 and 1.8, except
        // for point 4 at 0.6.
        float a = 6.2831853f * static_cast<float>(i) / n, r = i == 4 ? 0.6f : 1.5f + 0.3f * static_cast<float>(i % 2);
        Vec2 p{0.3f + r * std::cos(a), 0.2f + r * std::sin(a) * 0.8f};
        pts.push_back(p);
        // Each step adds an inner point at index 2i and its outer partner at 2i + 1. For point 4
        // the offset of -1.2 is larger than its radius of 0.6, so the outer point lands across the
        // centre and turns its quads over.
        pts.push_back(p + Vec2{std::cos(a), std::sin(a)} * (i == 4 ? -1.2f : 0.45f));
    }
    std::vector<int> plain, folded;
    for (int i = 0; i < n; ++i) {
        int a = 2 * i, b = 2 * ((i + 1) % n);
        folded.insert(folded.end(), {a, a + 1, b + 1, a, b + 1, b});
        // Quad i joins the pairs i and i + 1, so 3 and 4 are the two that touch the spike. Without
        // them 7 quads, or 14 triangles, remain and none overlap.
        if (i != 3 && i != 4) plain.insert(plain.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    // A triangle with no area on screen: it too goes on its own.
    pts.push_back(pts[0] * 0.5f);
    // pts[0] and its copies scaled by 0.5 and 0.25 lie on one line through the origin, so the
    // triangle they form has no area. They are points 18 and 19, after the 18 of the ring.
    pts.push_back(pts[0] * 0.25f);
    folded.insert(folded.end(), {0, static_cast<int>(pts.size()) - 2, static_cast<int>(pts.size()) - 1});
    // The repeated triangle runs the same way both times, so MeshBoundary cancels none of its
    // edges and the outline holds them twice.
    const std::vector<int> twice{0, 1, 3, 0, 1, 3, 2, 3, 5};  // one triangle over another, and one beside
    struct Case {
        // A reference, so the index lists above must outlive the cases.
        const std::vector<int>& triangles;
        Color color;
        BlendMode blend;
    };
    const Case cases[] = {{plain, kRed, BlendMode::Alpha},
                          {plain, {0.2f, 0.9f, 0.4f, 0.5f}, BlendMode::Alpha},
                          {plain, {0.3f, 0.2f, 0.1f, 1}, BlendMode::Additive},
                          {twice, {0.2f, 0.9f, 0.4f, 0.5f}, BlendMode::Alpha},
                          {folded, {0.9f, 0.3f, 0.4f, 0.6f}, BlendMode::Alpha},
                          {folded, kBlue, BlendMode::Alpha}};
    auto begin = [&] {
        target->BeginFrame({0.1f, 0.1f, 0.1f, 1});
        // 180 pixels over 4.2 units is about 42.9 per unit, so corners fall between pixels and any
        // difference in edge rounding shows up.
        canvas().SetWorldView({0.05f, 0.02f}, 2.1f, 7);
        canvas().FillRect({-1, -1, 2, 2}, {0.5f, 0.5f, 0.5f, 1});
    };
    std::vector<uint8_t> background;
    begin();
    ASSERT_TRUE(target->ReadPixels(background));
    // Into the image directly (headless runs), and through SDL's renderer (a window's triangles).
    for (SDL_Surface* direct : {target->surface(), static_cast<SDL_Surface*>(nullptr)}) {
        canvas().DrawDirectTo(direct);
        for (const Case& c : cases) {
            std::vector<uint8_t> mesh, single;
            for (bool asMesh : {true, false}) {
                // Both drawings start from the same background; blending onto the previous result
                // would make them differ.
                begin();
                canvas().SetBlendMode(c.blend);
                // The mesh goes down in one call. The loop below runs only in the other round, one
                // call per triangle, and gives the reference image.
                if (asMesh) canvas().FillMesh(pts, c.triangles, MeshBoundary(c.triangles), c.color);
                for (size_t k = 0; !asMesh && k < c.triangles.size(); k += 3)
                    canvas().FillTriangle(pts[c.triangles[k]], pts[c.triangles[k + 1]], pts[c.triangles[k + 2]], c.color);
                ASSERT_TRUE(target->ReadPixels(asMesh ? mesh : single));
            }
            EXPECT_TRUE(mesh == single) << "colour " << Show(c.color) << ", " << c.triangles.size() / 3 << " triangles, "
                                        << (direct ? "direct" : "through SDL");
            // Guards against an empty pass: two drawings that both show nothing would also be
            // equal.
            EXPECT_FALSE(mesh == background) << "the ring shows";
        }
    }
    canvas().DrawDirectTo(target->surface());
}

TEST_F(CanvasTest, SteadyFramesAllocateNothing) {
    Texture tex(4, 4);
    // The edges of this star cross each other, so the polygon fill is also measured on an outline
    // that is not simple.
    Vec2 star[5] = {{0, 2}, {1, -1}, {-1.5f, 1}, {1.5f, 1}, {-1, -1}};
    auto frame = [&] {
        target->BeginFrame(kBlack);
        canvas().SetWorldView({0, 0}, 4.5f);
        canvas().FillPolygon(star, kRed);
        canvas().FillCapsule({-3, 0}, {-1, 1}, 0.3f, kBlue);
        canvas().StrokeRoundedRect({1, 1, 3, 2}, 0.4f, 0.1f, kRed);
        canvas().DrawTexture(tex, {2, -3, 1, 1}, Color::White(), {0.3f, 0, 1, 1});
        canvas().SetPixelView();
        canvas().DrawText("Score 1234", {4, 4}, {20, FontStyle::Bold, Color::White(), {0, 0}, 2});
        target->EndFrame();
    };
    // These frames run before counting starts, so buffers and cached glyphs that are set up on
    // first use do not count. From then on the same frame must get by with what it already holds.
    frame();
    frame();
    // Counts calls of the global operator new only; memory that SDL takes through malloc does not
    // show here.
    size_t before = test::AllocationCount();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(test::AllocationCount() - before, 0u);
}

// A window's own framebuffer keeps blue first; drawn into straight, it must show what an RGBA image shows.
TEST(CanvasFramebufferTest, ABlueFirstSurfaceShowsWhatAnRgbaSurfaceShows) {
    // The ASSERT macros return from this lambda alone, so after a failure in it the test goes on
    // to its comparison.
    auto draw = [](uint32_t format, std::vector<uint8_t>& rgba) {
        const int w = 160, h = 90;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        ASSERT_TRUE(surface);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer);
        {
            // The inner scope ends the canvas before the renderer and the surface it draws with
            // are destroyed below.
            Canvas canvas(renderer, w, h);
            canvas.DrawDirectTo(surface);
            EXPECT_TRUE(canvas.drawsDirect()) << SDL_GetPixelFormatName(format);
            SDL_SetRenderDrawColor(renderer, 10, 20, 30, 255);
            SDL_RenderClear(renderer);
            canvas.Begin(w, h);
            canvas.SetWorldView({0, 0}, 4.5f);
            canvas.FillGradientRect({-8, -4.5f, 16, 9}, {0.9f, 0.2f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1});
            canvas.FillCircle({-3, 0}, 1.5f, {1, 0.6f, 0, 1});
            canvas.FillRect({-4, -1, 3, 2}, {0, 0.2f, 1, 0.5f});  // alpha over both
            canvas.SetBlendMode(BlendMode::Additive);
            canvas.FillCircle({3, 0}, 1.2f, {0.5f, 0.1f, 0.3f, 0.8f});
            canvas.SetBlendMode(BlendMode::Alpha);
            const Vertex shaded[3] = {{{0, 3}, {1, 0, 0, 1}, {}}, {{3, -3}, {0, 1, 0, 0.6f}, {}}, {{-3, -3}, {0, 0, 1, 1}, {}}};
            canvas.DrawTriangles(shaded);
            // Finishes what the canvas may still hold back, so that the pixels read next include
            // the whole drawing.
            canvas.Flush();
            rgba.assign(static_cast<size_t>(w) * h * 4, 0);
            // SDL converts to RGBA byte order while reading, so images from surfaces with
            // different layouts can be compared byte by byte.
            ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4), 0);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // a framebuffer has no alpha to compare
    };
    std::vector<uint8_t> rgba, framebuffer;
    draw(SDL_PIXELFORMAT_RGBA32, rgba);
    for (uint32_t format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        draw(format, framebuffer);
        EXPECT_TRUE(framebuffer == rgba) << SDL_GetPixelFormatName(format);
    }
}

}  // namespace
}  // namespace engine
