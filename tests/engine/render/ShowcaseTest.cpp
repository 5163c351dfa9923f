#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::string ShotPath(const char* name) {
    const char* dir = std::getenv("FIVEFOLD_SHOT_DIR");
    return (std::filesystem::path(dir ? dir : ::testing::TempDir()) / name).string();
}

// Every primitive on one frame, saved as a PNG to look at (FIVEFOLD_SHOT_DIR picks the folder).
TEST(Showcase, DrawsEveryPrimitiveAndSavesAPng) {
    auto target = OffscreenTarget::Create(640, 360);
    ASSERT_TRUE(target);
    target->BeginFrame(Color::Black());
    Canvas& c = target->canvas();
    c.SetWorldView({0, 0}, 4.5f);
    c.FillGradientRect({-8, -4.5f, 16, 9}, {0.95f, 0.55f, 0.22f, 1}, {0.17f, 0.11f, 0.29f, 1});
    Vec2 star[10];
    for (int i = 0; i < 10; ++i) {
        float a = Mathf::PI / 2 + static_cast<float>(i) * Mathf::PI / 5, r = i % 2 ? 0.5f : 1.2f;
        star[i] = {-5.5f + std::cos(a) * r, 2 + std::sin(a) * r};
    }
    c.FillPolygon(star, {1, 0.82f, 0.25f, 1});
    c.FillEllipse({-2.5f, 2}, {1.2f, 0.7f}, {0.12f, 0.6f, 0.55f, 1}, 20);
    c.StrokeEllipse({-2.5f, 2}, {1.2f, 0.7f}, 0.08f, {0.05f, 0.27f, 0.25f, 1}, 20);
    c.FillCapsule({0.5f, 1.5f}, {2.5f, 2.5f}, 0.4f, {0.56f, 0.1f, 0.1f, 1});
    c.FillRoundedRect({3.5f, 1, 3, 2}, 0.4f, {0.08f, 0.09f, 0.13f, 0.9f});
    c.StrokeRoundedRect({3.5f, 1, 3, 2}, 0.4f, 0.06f, {0.5f, 0.55f, 0.65f, 1});
    Vertex tri[3] = {{{-7, -3.5f}, {1, 0, 0, 1}, {}}, {{-4, -3.5f}, {0, 1, 0, 1}, {}}, {{-5.5f, -0.5f}, {0, 0, 1, 1}, {}}};
    c.DrawTriangles(tri);
    Vec2 zig[5] = {{-3, -3}, {-2, -1}, {-1, -3}, {0, -1}, {1, -3}};
    c.StrokePolyline(zig, 0.15f, {0.3f, 0.89f, 1, 1});
    c.SetBlendMode(BlendMode::Additive);
    c.FillCircle({2.5f, -2}, 0.9f, {0.3f, 0.2f, 0.05f, 1});
    c.FillCircle({3.1f, -2}, 0.9f, {0.3f, 0.2f, 0.05f, 1});
    c.SetBlendMode(BlendMode::Alpha);
    auto checker = std::make_shared<Texture>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) checker->SetPixel(x, y, (x + y) % 2 ? Color::White() : Color{0.2f, 0.2f, 0.8f, 1});
    checker->smooth = false;
    c.DrawTexture(*checker, {4.5f, -3.5f, 2, 2}, Color::White(), {0.25f, 0, 1, 1});
    c.SetPixelView();
    TextStyle title{28, FontStyle::Bold, {1, 1, 1, 1}, {0.5f, 0}, 2, {0.1f, 0.1f, 0.1f, 1}};
    c.DrawText("Fivefold 123", {320, 8}, title);
    c.DrawText("body text", {452, 76}, {18, FontStyle::Regular, {0.9f, 0.9f, 0.9f, 1}, {0.5f, 0.5f}});
    std::string path = ShotPath("render_showcase.png");
    ASSERT_TRUE(target->SaveScreenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    target->EndFrame();
}

}  // namespace
}  // namespace engine
