/*
 * Checks how layers decide what touches and what queries find. Pair settings are symmetric and
 * shared by the whole physics world, so the fixture puts them back around each test. Contacts
 * follow a changed pair or layer at the next step, whereas a query follows a changed layer at
 * once.
 */
#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"

using engine::LayerMask;
using engine::Physics2D;
using engine::RigidbodyType2D;

namespace {

class LayerTest : public PhysicsTest {};

TEST_F(LayerTest, MasksHoldOneBitPerLayer) {
    EXPECT_EQ(LayerMask::Of(9).value, 512u);
    EXPECT_EQ(LayerMask::Of(Layer::Count).value, 0u) << "no bit for a layer outside 0..15";
    EXPECT_EQ(LayerMask::Of(-1).value, 0u);
    // The constructor takes ready bits and Of a layer number: 1024 is 1 << 10 and so holds layer
    // 10 alone.
    EXPECT_TRUE(LayerMask(1024).Contains(10));
    EXPECT_FALSE(LayerMask(1024).Contains(9));
    EXPECT_EQ(LayerMask::All, 0xFFFFu);
    EXPECT_EQ(Physics2D::DefaultRaycastLayers, LayerMask::All) << "the engine leaves no layer out of queries";
}

TEST_F(LayerTest, IgnoredLayerPairsNeitherTouchNorCollide) {
    engine::Physics2D::SetGravity({0, 0});
    auto* enemy = Box("enemy", {0, 0}, {1, 1}, Layer::Enemy);
    auto* hit = Box("hit", {5, 0}, {1, 1}, Layer::PlayerAttack, true);
    Body(hit, RigidbodyType2D::Kinematic);
    ContactLog* log = Log(enemy);

    Physics2D::IgnoreLayerCollision(Layer::PlayerAttack, Layer::Enemy);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layer::Enemy, Layer::PlayerAttack)) << "both ways";
    // Ignoring one pair clears that bit and leaves the enemy's bit for the player set.
    EXPECT_FALSE(Physics2D::GetLayerCollisionMask(Layer::Enemy).Contains(Layer::PlayerAttack));
    EXPECT_TRUE(Physics2D::GetLayerCollisionMask(Layer::Enemy).Contains(Layer::Player));
    hit->transform().SetPosition({0, 0});
    Step(2);
    EXPECT_TRUE(log->lines.empty());

    Physics2D::IgnoreLayerCollision(Layer::PlayerAttack, Layer::Enemy, false);  // overlapping already
    // Nothing has moved, so the enter comes from the changed setting alone; the pair is then
    // ignored in the reverse order to end it.
    Step();
    EXPECT_EQ(log->Take(), Lines{"trigger-enter hit"});
    Physics2D::IgnoreLayerCollision(Layer::Enemy, Layer::PlayerAttack);
    Step();
    EXPECT_EQ(log->Take(), Lines{"trigger-exit hit"});
}

TEST_F(LayerTest, ABodyFallsThroughGroundOnAnIgnoredLayer) {
    Box("ground", {0, -0.5f}, {20, 1}, Layer::Ground);
    auto* hero = Box("hero", {0, 1}, {1, 1}, Layer::Player);
    Body(hero, RigidbodyType2D::Dynamic);
    Physics2D::IgnoreLayerCollision(Layer::Player, Layer::Ground);
    // 1.2 s of free fall take the hero from 1 to about -6, where solid ground would have held it
    // at 0.5.
    Step(60);
    EXPECT_LT(hero->transform().position().y, -2);
    Physics2D::ResetLayerCollisions();
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layer::Player, Layer::Ground));
}

TEST_F(LayerTest, ChangingAnObjectsLayerRefiltersItsCollidersAndQueries) {
    // Without this the hero would fall off the coin, and the exit below could come from that
    // instead of from the new layer.
    engine::Physics2D::SetGravity({0, 0});
    auto* coin = Box("coin", {0, 0}, {1, 1}, Layer::Item, true);
    auto* hero = Box("hero", {0, 0}, {1, 1}, Layer::Player);
    Body(hero, RigidbodyType2D::Dynamic);
    Physics2D::IgnoreLayerCollision(Layer::Item, Layer::Enemy);
    ContactLog* log = Log(coin);
    Step();
    EXPECT_EQ(log->Take(), Lines{"trigger-enter hero"});
    hero->gameObject()->layer = Layer::Enemy;
    EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}, 10, LayerMask::Of(Layer::Enemy)).collider, hero)
        << "queries see the new layer at once";
    Step();
    EXPECT_EQ(log->Take(), Lines{"trigger-exit hero"});
}

TEST_F(LayerTest, ALayerOutsideTheTableIsTreatedAsDefaultWithAWarning) {
    // Box sets the layer before it adds the collider, so the warning appears inside Box and the
    // capture has to be open by then.
    engine::LogCapture capture;
    auto* odd = Box("odd", {0, 0}, {1, 1}, 40);
    EXPECT_TRUE(capture.Contains("outside 0..15"));
    EXPECT_EQ(odd->physicsLayer(), Layer::Default);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, LayerMask::Of(Layer::Default)), odd);
}

}  // namespace
