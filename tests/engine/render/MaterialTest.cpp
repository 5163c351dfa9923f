/*
 * Checks how materials, shared or owned, change what sprites and meshes show. The fixture paints a
 * texture half red and half blue and hangs it on one shared material, so a texture offset or a
 * flip shows up as the two colours swapping places. Tests render a frame, sample the middle of
 * each half, change the material and render again.
 */
#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using test::Near;
using test::Show;

constexpr Color kMaterialRed{1, 0, 0, 1}, kMaterialBlue{0, 0, 1, 1};

class MaterialTest : public test::RenderFixture {
protected:
    void SetUp() override {
        // The base step resets the world and must still run, since this override replaces it.
        RenderFixture::SetUp();
        // Left half red, right half blue. Wide enough that the software renderer's texel rounding
        // on textured triangles cannot blur the halves.
        stripes = std::make_shared<Texture>(64, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 64; ++x) stripes->SetPixel(x, y, x < 32 ? kMaterialRed : kMaterialBlue);
        // Without smoothing the border between the halves stays hard, and samples come out as pure
        // red or blue.
        stripes->smooth = false;
        shared = std::make_shared<Material>();
        shared->name = "Scroller";
        shared->mainTexture = stripes;
    }
    SpriteRenderer* MakeSprite(Vec2 at) {
        GameObject* go = GameObject::Create("Band");
        go->transform().SetPosition(at);
        auto* sr = go->AddComponent<SpriteRenderer>();
        // 64 / 16 = 4 units wide and 4 / 16 = 0.25 high, so the band spans 2 units either side of
        // its centre, and offsets of -1 and 1 hit the middle of the red and blue halves.
        auto sprite = Sprite::FromTexture(stripes, 16.f);  // 4 x 0.25 world units
        sr->sprite = sprite;
        sr->SetSharedMaterial(shared);
        return sr;
    }
    Color PixelAtWorld(Vec2 w) {
        Vec2 p = Camera::main()->WorldToScreenPoint(w);
        return target->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    std::shared_ptr<Texture> stripes;
    std::shared_ptr<Material> shared;
};

TEST_F(MaterialTest, OffsetOnASharedMaterialScrollsEveryRendererUsingIt) {
    MakeCamera();
    AttachTarget(320, 180);
    MakeSprite({-3, 2});
    MakeSprite({3, -2});
    Frames(1);
    for (Vec2 centre : {Vec2{-3, 2}, Vec2{3, -2}}) {
        // The 0.05 upward shift stays within the band's half-height of 0.125.
        EXPECT_TRUE(Near(PixelAtWorld(centre + Vec2{-1, 0.05f}), kMaterialRed));
        EXPECT_TRUE(Near(PixelAtWorld(centre + Vec2{1, 0.05f}), kMaterialBlue));
    }
    // The sample at -1 moves from u = 0.25 to 0.75, which is blue; the one at 1 moves from 0.75 to
    // 1.25, which wraps to 0.25, red.
    shared->SetTextureOffset("_MainTex", {0.5f, 0});  // half a texture: the halves swap places
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), (Vec2{0.5f, 0}));
    Frames(1);
    for (Vec2 centre : {Vec2{-3, 2}, Vec2{3, -2}}) {
        EXPECT_TRUE(Near(PixelAtWorld(centre + Vec2{-1, 0.05f}), kMaterialBlue))
            << Show(PixelAtWorld(centre + Vec2{-1, 0.05f}));
        EXPECT_TRUE(Near(PixelAtWorld(centre + Vec2{1, 0.05f}), kMaterialRed));
    }
}

TEST_F(MaterialTest, OwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    MakeCamera();
    AttachTarget(320, 180);
    SpriteRenderer* a = MakeSprite({-3, 0});
    SpriteRenderer* b = MakeSprite({3, 0});
    // Asking for material() gives this renderer its own copy, after which its sharedMaterial() is
    // no longer the common one. Writing through `shared` instead would fade both bands.
    a->material().color = {1, 1, 1, 0};  // fades only a
    EXPECT_EQ(shared->color, Color::White());
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_NE(a->sharedMaterial(), shared);
    Frames(1);
    // This lies in the left half of a, which spans -5 to -1; with alpha 0 the black background
    // shows through.
    EXPECT_TRUE(Near(PixelAtWorld({-4, 0}), {0, 0, 0, 1}));
    EXPECT_TRUE(Near(PixelAtWorld({2, 0}), kMaterialRed));
}

TEST_F(MaterialTest, FlipMirrorsTheSprite) {
    MakeCamera();
    AttachTarget(320, 180);
    SpriteRenderer* sr = MakeSprite({0, 0});
    // With no material set, the colours come from the sprite's own texture, so the swap below is
    // due to flipX alone.
    sr->SetSharedMaterial(nullptr);
    sr->flipX = true;
    Frames(1);
    EXPECT_TRUE(Near(PixelAtWorld({-1, 0.05f}), kMaterialBlue));
    EXPECT_TRUE(Near(PixelAtWorld({1, 0.05f}), kMaterialRed));
}

TEST_F(MaterialTest, UnknownTexturePropertyIsReportedAndIgnored) {
    LogCapture log;
    shared->SetTextureOffset("_BumpMap", {1, 1});
    // The main texture's offset must not pick up a value meant for another property.
    EXPECT_EQ(shared->mainTextureOffset(), (Vec2{0, 0}));
    EXPECT_TRUE(log.Contains("_BumpMap"));
}

TEST_F(MaterialTest, MeshUvsScrollWithTheMaterialAndWrap) {
    MakeCamera();
    AttachTarget(320, 180);
    GameObject* go = GameObject::Create("Water");
    auto* mr = go->AddComponent<MeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    Vec2 verts[4] = {{-4, -1}, {4, -1}, {4, 1}, {-4, 1}};
    // u runs from 0 to 1 across the 8 units of width, so x = -2 is u = 0.25 and x = 2 is u = 0.75.
    // v is 1 at the bottom edge and 0 at the top.
    Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Both triangles share the diagonal from corner 0 to corner 2. The sample at x = -2 falls in
    // the second and the one at x = 2 in the first, so both are checked.
    int tris[6] = {0, 1, 2, 0, 2, 3};
    mesh->SetVertices(verts);
    mesh->SetUVs(uvs);
    mesh->SetTriangles(tris);
    mr->mesh = mesh;
    mr->SetSharedMaterial(shared);
    Frames(1);
    EXPECT_TRUE(Near(PixelAtWorld({-2, 0}), kMaterialRed));
    EXPECT_TRUE(Near(PixelAtWorld({2, 0}), kMaterialBlue)) << Show(PixelAtWorld({2, 0}));
    shared->SetTextureOffset("_MainTex", {0.5f, 0});
    Frames(1);
    EXPECT_TRUE(Near(PixelAtWorld({-2, 0}), kMaterialBlue)) << Show(PixelAtWorld({-2, 0}));
    EXPECT_TRUE(Near(PixelAtWorld({2, 0}), kMaterialRed)) << Show(PixelAtWorld({2, 0}));
}

}  // namespace
}  // namespace engine
