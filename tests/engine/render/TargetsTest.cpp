#include <gtest/gtest.h>

#include <SDL.h>

#include "RenderFixture.h"
#include "engine/render/Canvas.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/core/Log.h"
#include "engine/render/WindowTarget.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

void DrawScene(RenderTarget& t) {
    t.BeginFrame({0.1f, 0.1f, 0.15f, 1});
    Canvas& c = t.canvas();
    c.SetWorldView({0, 0}, 4.5f);
    c.FillGradientRect({-8, -4.5f, 16, 4}, {0.2f, 0.5f, 0.2f, 1}, {0.5f, 0.8f, 0.4f, 1});
    c.FillEllipse({1, 1}, {2, 1}, {0.9f, 0.3f, 0.2f, 1}, 15);
    c.FillCapsule({-5, 2}, {-2, 3}, 0.5f, {0.2f, 0.3f, 0.9f, 0.7f});
}

// The offscreen video driver gives real windows with a software framebuffer: enough to check that
// a window draws the same frame as the offscreen target.
TEST(Targets, WindowAndOffscreenDrawTheSameFrame) {
    WindowOptions options;
    options.width = 256;
    options.height = 144;
    options.software = true;
    options.vsync = false;
    auto window = WindowTarget::Create(options);
    if (!window) GTEST_SKIP() << "no video driver that can open a window";
    auto offscreen = OffscreenTarget::Create(window->width(), window->height());
    ASSERT_TRUE(offscreen);
    DrawScene(*window);
    DrawScene(*offscreen);
    std::vector<uint8_t> a, b;
    ASSERT_TRUE(window->ReadPixels(a));
    ASSERT_TRUE(offscreen->ReadPixels(b));
    ASSERT_EQ(a.size(), b.size());
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        for (int k = 0; k < 3; ++k)
            if (std::abs(int(a[i + k]) - int(b[i + k])) > 3) {
                ++differing;
                break;
            }
    // The offscreen target writes solid shapes itself; only pixels on shape edges may round differently.
    EXPECT_LT(differing, a.size() / 4 / 70);
    for (Vec2 p : {Vec2{128, 40}, Vec2{160, 50}, Vec2{60, 30}, Vec2{128, 120}}) {
        Color w = window->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
        Color o = offscreen->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_TRUE(test::Near(w, o, 0.02f)) << test::Show(w) << " vs " << test::Show(o);
    }
    window->EndFrame();
}

TEST(Targets, BadSizesAreRefused) {
    LogCapture log;
    EXPECT_EQ(OffscreenTarget::Create(0, 100), nullptr);
    EXPECT_EQ(OffscreenTarget::Create(100, -1), nullptr);
    EXPECT_TRUE(log.Contains("refused"));
}

// A window shows its CPU-drawn canvas through GL only where a graphics device could run GL; asked for, or
// named by the player in SDL_RENDER_DRIVER, the choice is theirs.
TEST(Targets, TheSoftwareRendererIsTakenWhereNoGraphicsDeviceIsPresent) {
    testing_support::TempDir devices;
    ASSERT_FALSE(devices.Path().empty());
    std::filesystem::create_directories(devices / "dri");
    devices.Write("dri/card0", "");
    EXPECT_FALSE(WindowTarget::GraphicsDevicePresent(devices.Path())) << "a display card alone has no render node";
    WindowOptions options;
#if defined(__linux__)
    EXPECT_TRUE(WindowTarget::UsesSoftwareRenderer(options, devices.Path()));
#endif
    devices.Write("nvidia0", "");
    EXPECT_TRUE(WindowTarget::GraphicsDevicePresent(devices.Path()));
    std::filesystem::remove(devices / "nvidia0");
    devices.Write("dri/renderD128", "");
    EXPECT_TRUE(WindowTarget::GraphicsDevicePresent(devices.Path()));
    EXPECT_FALSE(WindowTarget::UsesSoftwareRenderer(options, devices.Path()));
    options.software = true;
    EXPECT_TRUE(WindowTarget::UsesSoftwareRenderer(options, devices.Path()));

    testing_support::TempDir bare;
    options.software = false;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    EXPECT_FALSE(WindowTarget::UsesSoftwareRenderer(options, bare.Path())) << "the named renderer is honoured";
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

}  // namespace
}  // namespace engine
