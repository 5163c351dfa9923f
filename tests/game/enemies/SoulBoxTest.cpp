/*
 * Checks the box that heals the hero when a body on the player's layer enters it, and the soul
 * that then flies to the corner of the view. The soul comes from an effect pool added to the hero
 * fixture's own pools, and hangs under the camera rig so that it moves with the view. Breaking
 * works once per enable: the box stays broken until it is switched off and on again. The soul
 * returns to its pool when its flight ends, but a restart destroys it in mid-flight.
 */
#include "engine/render/Camera.h"
#include "game/core/PhysicsLayers.h"
#include "game/enemies/SoulBox.h"
#include "game/enemies/SoulMove.h"
#include "tests/game/player/HeroFixture.h"

using namespace GameScripts;
using CustomPool::PoolKey;
using engine::GameObject;
using engine::Vec2;
using hero_test::Hero;
using hero_test::HeroTest;
using hero_test::QuestReport;
namespace Layer = game::Layer;

namespace {

class SoulBoxTest : public HeroTest {
protected:
    // Extends the base list rather than replacing it, so the hero's own effects keep their pools.
    std::vector<CustomPool::ObjectPooling> EfxPools() override {
        auto pools = HeroTest::EfxPools();
        pools.push_back(Pooling(PoolKey::Efx_SoulHealthFly,
                                engine::Template("Soul", std::make_shared<const engine::Template::Builder>(
                                                             [](engine::Transform* parent) {
                                                                 auto* go =
                                                                     GameObject::Create("Soul", parent);
                                                                 go->AddComponent<SoulMove>();
                                                                 return go;
                                                             }))));
        return pools;
    }

    // The camera rig with the camera at its origin; made after the pools, as the run's rig is.
    void SetUp() override {
        HeroTest::SetUp();
        rig = GameObject::Create("CameraRig");
        camera = GameObject::Create("Camera", &rig->transform())->AddComponent<engine::Camera>();
        camera->gameObject()->tag = "MainCamera";
    }

    // The hold keeps the box asleep until its picture, particles and soul point are set. The soul
    // point is half a unit above the box.
    SoulBox* Box(Vec2 at) {
        engine::World::Get().BeginHold();
        auto* go = GameObject::Create("SoulBox");
        go->layer = Layer::SoulBox;
        go->transform().SetPosition(at);
        auto* area = go->AddComponent<engine::BoxCollider2D>();
        area->SetSize({0.8f, 0.8f});
        area->SetIsTrigger(true);
        auto* box = go->AddComponent<SoulBox>();
        box->gojSoulBox = GameObject::Create("Picture", &go->transform());
        box->particle = Particles(go, "Break");
        auto* soulStart = GameObject::Create("SoulStart", &go->transform());
        soulStart->transform().SetLocalPosition({0, 0.5f});
        box->spawnSoulPos = soulStart;
        engine::World::Get().EndHold();
        return box;
    }

    static std::vector<GameObject*> Souls() { return ActiveCopies("Soul"); }
    // Half a unit inside the view's top-left corner, wherever the rig is now.
    Vec2 TopLeft() const {
        // Computed from the rig's position at the time of the call, so call it again after the rig
        // has moved.
        return rig->transform().position() +
               Vec2{0.5f - camera->halfWidth(), camera->orthographicSize - 0.5f};
    }

    GameObject* rig = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(SoulBoxTest, BreakingABoxHealsLikeAHealthItemAndCountsAsABrokenBox) {
    Hero h = StartRun();
    // Leaves the hero 1 health, so the heal has room to show: 1 plus the restore of 2 gives the 3
    // checked at the end.
    h.health->TakeDamage(4);
    SoulBox* box = Box(h.position() + Vec2{3, 0.5f});
    // Drops the reports made so far, so that only those of the break are compared.
    quests.clear();
    // Nothing here breaks the box by hand: the hero runs the 3 units to it himself.
    ASSERT_TRUE(RunUntil([&] { return box->isBroken(); }, 60));
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 1 + GameConstant::soulBoxHealthRestore);
    EXPECT_EQ(PickupReports(),
              (std::vector<QuestReport>{{TrackingPropertyName::BreakSoulBoxCount, ModifyType::ADD, 1}}));
    EXPECT_FALSE(box->gojSoulBox->activeSelf());
    EXPECT_TRUE(box->particle->isPlaying());
    ASSERT_EQ(Souls().size(), 1u);
    EXPECT_EQ(Souls()[0]->transform().parent(), &rig->transform()) << "the soul rides with the view";
    EXPECT_TRUE(box->gameObject()->activeSelf()) << "the box stays out until its pool takes it";

    Seconds(1);
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 3) << "broken once, healed once";
}

TEST_F(SoulBoxTest, ASecondBodyRunningThroughABrokenBoxDoesNotHealAgain) {
    Hero h = StartRun();
    h.health->TakeDamage(4);
    SoulBox* box = Box({60, 5});
    // Each body spends two frames beside the box before it is moved onto it, so that its entry is
    // a new contact. The first body breaks the box and the second finds it broken. Gravity is off
    // to keep them at the box's height of 5.
    for (float x : {59.f, 61.f}) {
        auto* ally = GameObject::Create("Ally");
        ally->layer = Layer::Player;
        ally->transform().SetPosition({x, 5});
        ally->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        ally->AddComponent<engine::BoxCollider2D>();
        Frame(2);
        ally->transform().SetPosition({60, 5});
        Frame(2);
    }
    // The hero is healed although another body broke the box: 1 + 2 = 3, where a second heal would
    // have shown more.
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 3);
    EXPECT_EQ(Souls().size(), 1u);

    box->gameObject()->SetActive(false);  // back in the pool, then placed again
    box->gameObject()->SetActive(true);
    // Checked with no frame in between, so the enable itself must clear the broken state, show the
    // picture and stop the particles.
    EXPECT_FALSE(box->isBroken());
    EXPECT_TRUE(box->gojSoulBox->activeSelf());
    EXPECT_FALSE(box->particle->isPlaying());
}

TEST_F(SoulBoxTest, TheSoulEndsAtTheTopLeftOfTheViewWhereverItWent) {
    Hero h = StartRun();
    SoulBox* box = Box(h.position() + Vec2{2, 0.5f});
    ASSERT_TRUE(RunUntil([&] { return box->isBroken(); }, 60));
    GameObject* soul = Souls().at(0);
    int frames = 0;
    // The counter is not raised on the final check, because an inactive soul ends the condition
    // first, so it equals the frames run. The cap of 300 stops the loop if the soul never lands.
    while (soul->activeSelf() && frames++ < 300) {
        // At 5 units a second the view moves about 10 units during the flight. A soul sent to a
        // fixed point in the world would end far from the corner.
        rig->transform().Translate({5 * kFrame, 0.5f * kFrame});  // the view follows the hero meanwhile
        Frame();
    }
    ASSERT_FALSE(soul->activeSelf()) << "back in its pool";
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 2.1f, 0.1f)
        << "a short nudge, then two seconds of flight";
    // The soul is only switched off, so its last position can still be read and compared with the
    // corner of the moved view.
    EXPECT_NEAR(soul->transform().position().x, TopLeft().x, 1e-3f);
    EXPECT_NEAR(soul->transform().position().y, TopLeft().y, 1e-3f);
    EXPECT_EQ(efx->FindPool(PoolKey::Efx_SoulHealthFly)->Count(), 1);
}

TEST_F(SoulBoxTest, ASoulInFlightDisappearsOnRestart) {
    Hero h = StartRun();
    SoulBox* box = Box(h.position() + Vec2{2, 0.5f});
    ASSERT_TRUE(RunUntil([&] { return box->isBroken(); }, 60));
    engine::Handle<GameObject> soul = Souls().at(0);
    // Half a second into a flight of about 2.1 s, so the soul is still on its way when the restart
    // comes.
    Seconds(0.5f);
    Broadcast(GameState::GameRestart);
    Frame();
    EXPECT_FALSE(soul) << "destroyed";
    // 2.5 s, longer than the whole flight, so the time at which it would have landed also passes
    // without the soul.
    Frame(150);
    EXPECT_EQ(engine::Tween::ActiveCount(), 0u) << "its flight went with it";
}

}  // namespace
