/*
 * Checks collectible items from the moment a body touches them to their effect on the run. Items
 * are built by BuildItem, either pooled through `items` or loose through Loose, and are taken by
 * the hero, by an ally that passes them to the hero's collector, or by a direct CollectItem call.
 * The tests then read the coin count, health, effect timers, sounds and quest reports. The later
 * ones cover the timing of magnet and shield, the pull of MagnetFollow and the return of grouped
 * items to their places.
 */
#include "HeroFixture.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/CollectiblesItem.h"
#include "game/player/HelpPlayerItemCollect.h"
#include "game/player/MagnetFollow.h"

using namespace GameScripts;
using CustomPool::PoolKey;
using CustomPool::PoolName;
using engine::GameObject;
using engine::Vec2;
using hero_test::Hero;
using hero_test::HeroTest;
using hero_test::QuestReport;
namespace Layer = game::Layer;

namespace {

// An item as its template builds it: a small trigger on the Item layer with a kinematic body.
GameObject* BuildItem(engine::Transform* parent, CollectiblesItemType type, PoolKey key, bool magnetic) {
    auto* go = GameObject::Create("Item", parent);
    go->layer = Layer::Item;
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* area = go->AddComponent<engine::CircleCollider2D>();
    area->SetRadius(0.3f);
    area->SetIsTrigger(true);
    auto* item = go->AddComponent<CollectiblesItem>();
    item->itemType = type;
    // Pool name and key go together: a key of None also gets the pool None, which marks the item
    // as one without a home pool. The tests rely on this to tell a returned coin from an item that
    // is just switched off.
    item->poolName = key == PoolKey::None ? PoolName::None : PoolName::PoolItem;
    item->poolKey = key;
    item->collectEfxKey = PoolKey::Efx_ItemCollect;
    if (magnetic) go->AddComponent<MagnetFollow>();
    return go;
}

class CollectiblesTest : public HeroTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it makes the effects pool, which holds the
        // Efx_ItemCollect that BuildItem names as the pick-up effect.
        HeroTest::SetUp();
        CustomPool::ObjectPooling coins;
        coins.poolKey = PoolKey::ItemCoinGroup;
        // A single copy is preloaded, so a pool Count() of 1 after a pick-up means that this same
        // copy is home again.
        coins.preloadAmount = 1;
        coins.m_template = engine::Template("Coin", std::make_shared<const engine::Template::Builder>(
                                                        [](engine::Transform* parent) {
                                                            return BuildItem(parent, CollectiblesItemType::CoinItem,
                                                                             PoolKey::ItemCoinGroup, true);
                                                        }));
        engine::World::Get().BeginHold();
        items = GameObject::Create("PoolItem")->AddComponent<CustomPool::PoolObjectManager>(
            PoolName::PoolItem, std::vector{coins});
        engine::World::Get().EndHold();
    }

    // An item that is not pooled, placed in the world.
    static CollectiblesItem* Loose(CollectiblesItemType type, Vec2 at, bool magnetic = false) {
        engine::World::Get().BeginHold();
        GameObject* go = BuildItem(nullptr, type, PoolKey::None, magnetic);
        // The position is set inside the hold, so the item is already in its place when the hold
        // ends.
        go->transform().SetPosition(at);
        engine::World::Get().EndHold();
        return go->GetComponent<CollectiblesItem>();
    }

    // An ally body on the Player layer that collects for the hero; it neither falls nor runs.
    static GameObject* Ally(Vec2 at, PlayerItemCollect* hero) {
        auto* go = GameObject::Create("Clone");
        go->layer = Layer::Player;
        go->transform().SetPosition(at);
        // Without gravity the ally stays where a test puts it, so it overlaps an item for as long
        // as the test needs.
        go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 1.2f});
        // The ally gets the hero's own collector, so coins, sounds and reports land on the hero
        // and not on the ally.
        go->AddComponent<HelpPlayerItemCollect>()->playerItemCollect(hero);
        return go;
    }

    // Set in SetUp and owned by its "PoolItem" object, not by the fixture.
    CustomPool::PoolObjectManager* items = nullptr;
};

TEST_F(CollectiblesTest, EachPickUpHasItsEffectSoundAndReport) {
    struct Case {
        CollectiblesItemType type;
        int coins, sounds;
        float healthGain, magnet, shield;
        std::vector<QuestReport> reports;
    };
    const auto report = [](TrackingPropertyName p) {
        return std::vector<QuestReport>{{p, ModifyType::ADD, 1}};
    };
    // The expected gains are added to the baseline set in the loop. The last two rows, the big
    // coin and a value cast from 7, still start the particles but change nothing else and send no
    // report.
    const Case cases[] = {
        {CollectiblesItemType::CoinItem, 1, 1, 0, 0, 0, report(TrackingPropertyName::CollectCoinCount)},
        {CollectiblesItemType::HealthItem, 0, 1, 2, 0, 0, report(TrackingPropertyName::BreakSoulBoxCount)},
        {CollectiblesItemType::MagnetItem, 0, 1, 0, 15, 0, report(TrackingPropertyName::CollectItemMagnetCount)},
        {CollectiblesItemType::ShieldItem, 0, 1, 0, 0, 8, report(TrackingPropertyName::CollectItemShieldCount)},
        {CollectiblesItemType::BigCoinItem, 0, 0, 0, 0, 0, {}},
        {static_cast<CollectiblesItemType>(7), 0, 0, 0, 0, 0, {}},
    };
    Hero h = StartRun();
    for (const Case& c : cases) {
        const int type = static_cast<int>(c.type);
        // One hero serves all the rows, so each row first clears what the row before left behind.
        // Damage of 3 brings his health from 5 to 2, which leaves room for the full heal: the
        // health row ends at 2 + 2 = 4, the others at 2.
        h.status->ResetValue();
        h.health->ResetValue();
        h.health->TakeDamage(3);
        // Stopped here so that isPlaying() after the pick-up can only come from this row.
        h.collectParticles->Stop(true);
        h.sound->StopSound();
        run->coinCount = 0;
        quests.clear();

        h.collector->CollectItem(c.type);
        EXPECT_TRUE(h.collectParticles->isPlaying()) << type;
        EXPECT_EQ(run->coinCount, c.coins) << type;
        EXPECT_EQ(Voices(h), c.sounds) << type;
        EXPECT_FLOAT_EQ(h.health->currentHealth(), 2 + c.healthGain) << type;
        EXPECT_FLOAT_EQ(h.status->magnetTimeLeft(), c.magnet) << type;
        EXPECT_EQ(h.magnetTrigger->activeSelf(), c.magnet > 0) << type;
        EXPECT_FLOAT_EQ(h.status->shieldTimeLeft(), c.shield) << type;
        EXPECT_EQ(h.shieldEfx->activeSelf(), c.shield > 0) << type;
        EXPECT_EQ(PickupReports(), c.reports) << type;
    }
}

TEST_F(CollectiblesTest, HealthIsCappedAtFullAndComesOverTheBus) {
    Hero h = StartRun();
    h.health->TakeDamage(1);
    // Sent as a message instead of a call to the collector, so the test also covers the hero's
    // listener. Health goes 5 - 1 = 4, and a heal of 2 without the cap would give 6.
    CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::CollectItem, CollectiblesItemType::HealthItem);
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 5) << "4 of 5, healed by 2";
}

TEST_F(CollectiblesTest, APooledCoinGoesHomeAndALooseItemIsSwitchedOff) {
    Hero h = StartRun();
    // The coin lies 3 units ahead and the shield 2 units behind it, so the hero takes them one
    // after the other and the coin's outcome can be checked before the shield is touched.
    const Vec2 ahead = h.position() + Vec2{3, 0.5f};
    GameObject* coin = items->Spawn(PoolKey::ItemCoinGroup, ahead, true);
    CollectiblesItem* shield = Loose(CollectiblesItemType::ShieldItem, ahead + Vec2{2, 0});
    ASSERT_TRUE(RunUntil([&] { return !coin->activeSelf(); }, 60));
    EXPECT_EQ(run->coinCount, 1);
    EXPECT_EQ(items->FindPool(PoolKey::ItemCoinGroup)->Count(), 1) << "back in its pool";
    auto sparkles = ActiveCopies("Efx_ItemCollect");
    ASSERT_EQ(sparkles.size(), 1u);
    // The effect appears one unit further along the run than the item, at the item's own height.
    EXPECT_NEAR(sparkles[0]->transform().position().x, ahead.x + 1, 0.01f);
    EXPECT_NEAR(sparkles[0]->transform().position().y, ahead.y, 0.01f);

    ASSERT_TRUE(RunUntil([&] { return !shield->gameObject()->activeSelf(); }, 60));
    EXPECT_TRUE(h.status->isProtected());
    // The loose item is inactive but not destroyed, so the `shield` pointer may still be read
    // here.
    EXPECT_FALSE(shield->destroyRequested());
    EXPECT_EQ(items->FindPool(PoolKey::ItemCoinGroup)->Count(), 1) << "not given to any pool";
    // The coin's effect is still active when the shield's appears, which makes two.
    EXPECT_EQ(ActiveCopies("Efx_ItemCollect").size(), 2u);
}

TEST_F(CollectiblesTest, OnlyThePlayerLayerCollects) {
    StartRun();
    // The coin hangs far from the hero, who starts near x = 0, so he cannot be the one to take it
    // within five frames.
    CollectiblesItem* coin = Loose(CollectiblesItemType::CoinItem, {50, 5});
    GameObject* stranger = GameObject::Create("Stranger");
    stranger->layer = Layer::Enemy;
    stranger->transform().SetPosition({50, 5});
    stranger->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    stranger->AddComponent<engine::BoxCollider2D>();
    // The stranger has a body, a collider and even a collector of its own; what it lacks is the
    // Player layer. The coin staying active therefore shows that the layer decides.
    stranger->AddComponent<PlayerItemCollect>();
    Frame(5);
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    EXPECT_EQ(run->coinCount, 0);
}

TEST_F(CollectiblesTest, AnAllysPickUpIsTheHeros) {
    Hero h = StartRun();
    Loose(CollectiblesItemType::CoinItem, {60, 5});
    Ally({60, 5}, h.collector);
    // Sounds and reports from the start of the run are dropped, so the counts below belong to the
    // ally's coin alone.
    h.sound->StopSound();
    quests.clear();
    Frame(3);
    EXPECT_EQ(run->coinCount, 1);
    EXPECT_EQ(Voices(h), 1) << "the hero's coin sound";
    EXPECT_TRUE(h.collectParticles->isPlaying());
    EXPECT_EQ(PickupReports(), (std::vector<QuestReport>{{TrackingPropertyName::CollectCoinCount, ModifyType::ADD, 1}}));
}

TEST_F(CollectiblesTest, TwoBodiesOnOneItemTakeItOnce) {
    Hero h = StartRun();
    Ally({70, 5}, h.collector);
    Ally({70.2f, 5}, h.collector);
    // Both allies are in place before the coin appears. Their boxes are 0.6 wide around 70 and
    // 70.2, so a coin at 70.1 overlaps both from the start, and a double take would show as a
    // coinCount of 2.
    Frame(2);
    Loose(CollectiblesItemType::CoinItem, {70.1f, 5});
    Frame(3);
    EXPECT_EQ(run->coinCount, 1);
}

TEST_F(CollectiblesTest, AMagnetRestartsItsTimeAndTheShieldOutlastsNoSkill) {
    Hero h = StartRun();
    h.collector->CollectItem(CollectiblesItemType::MagnetItem);
    Seconds(5);
    // The second magnet sets the time back to 15 s and does not add to what is left. The first
    // alone would end at 15 s and a sum would last 30 s, while the checks at 19.9 s and 20.1 s fit
    // just an end at 20 s.
    h.collector->CollectItem(CollectiblesItemType::MagnetItem);
    Seconds(14.9f);
    EXPECT_TRUE(h.magnetTrigger->activeSelf()) << "19.9 s after the first magnet";
    Seconds(0.2f);
    EXPECT_FALSE(h.magnetTrigger->activeSelf()) << "15 s after the second, 20 s in all";

    h.status->ApplyEffect(PlayerEffectType::ProtectBySkill);
    h.collector->CollectItem(CollectiblesItemType::ShieldItem);
    // The shield lasts 8 s, so its effect object is off by now. Protection has two sources, and
    // the hero stays protected while either one holds.
    Seconds(8.1f);
    EXPECT_FALSE(h.shieldEfx->activeSelf());
    EXPECT_TRUE(h.status->isProtected()) << "the skill still protects";
    h.status->RemoveEffect(PlayerEffectType::ProtectBySkill);
    EXPECT_FALSE(h.status->isProtected());
    // Removing what is not active must change nothing. If the skill count fell to -1 here, the
    // next ApplyEffect would only bring it back to 0 and the hero would stay unprotected.
    h.status->RemoveEffect(PlayerEffectType::ProtectBySkill);
    h.status->RemoveEffect(PlayerEffectType::Magnet);
    EXPECT_EQ(h.status->skillProtectionCount(), 0);
    h.status->ApplyEffect(PlayerEffectType::ProtectBySkill);
    EXPECT_TRUE(h.status->isProtected()) << "a removal at 0 did not leave a debt";
}

TEST_F(CollectiblesTest, DyingClearsTheEffectsAndARebirthDoesNotBringThemBack) {
    Hero h = StartRun();
    h.collector->CollectItem(CollectiblesItemType::ShieldItem);
    h.collector->CollectItem(CollectiblesItemType::MagnetItem);
    h.status->ApplyEffect(PlayerEffectType::ProtectBySkill);
    Seconds(2);
    // 2 of the shield's 8 seconds have passed. The time left makes the later 0 meaningful: death
    // wiped the shield, it did not run out by itself.
    ASSERT_NEAR(h.status->shieldTimeLeft(), 6, 0.05f);
    Broadcast(GameState::PlayerDie);
    EXPECT_FALSE(h.status->isProtected());
    EXPECT_FALSE(h.shieldEfx->activeSelf());
    EXPECT_FALSE(h.magnetTrigger->activeSelf());
    Broadcast(GameState::PlayerReborn);
    Frame();
    EXPECT_FALSE(h.status->isProtected());
    EXPECT_FLOAT_EQ(h.status->shieldTimeLeft(), 0);
}

TEST_F(CollectiblesTest, TheMagnetPullsItemsToTheHeroWhoCollectsThem) {
    Hero h = StartRun();
    h.collector->CollectItem(CollectiblesItemType::MagnetItem);
    // The coin starts outside the magnet's radius of 3 and 3 units above the hero, whose box is
    // 1.2 high. He could not touch it by running, so the pick-up at the end depends on the pull.
    CollectiblesItem* coin = Loose(CollectiblesItemType::CoinItem, h.position() + Vec2{4, 3}, true);
    auto* pull = coin->GetComponent<MagnetFollow>();
    ASSERT_TRUE(RunUntil([&] { return pull->isMagnet(); }, 60));
    EXPECT_FLOAT_EQ(pull->moveSpeed(), 10) << "run speed 5 times 2";
    EXPECT_EQ(pull->target.get(), h.magnetTrigger);
    ASSERT_TRUE(RunUntil([&] { return !coin->gameObject()->activeSelf(); }, 60));
    EXPECT_EQ(run->coinCount, 1);
}

TEST_F(CollectiblesTest, ThePullSpeedTakesTheLastSpeedFactorOnlyAboveOne) {
    struct Case {
        float factor, expected;
    };
    // No run controller: the start speed of 5.
    float x = 0;
    // Base speed 5 doubled is 10. A factor of 1.5 raises it to 15, while 0.5 is not above one and
    // leaves 10, also after the 1.5 sent in the round before.
    for (const Case c : {Case{1.5f, 5 * 2 * 1.5f}, Case{0.5f, 5 * 2.f}}) {
        CollectiblesItem* coin = Loose(CollectiblesItemType::CoinItem, {x, 0}, true);
        SpeedChange(c.factor, true);
        auto* magnet = GameObject::Create("Magnet");
        magnet->layer = Layer::Magnet;
        // The magnet waits 5 units above the coin for one frame and is then moved onto it, so the
        // overlap starts as a new contact.
        magnet->transform().SetPosition({x, 5});
        magnet->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        magnet->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
        Frame();
        magnet->transform().SetPosition({x, 0});
        Frame(2);
        auto* pull = coin->GetComponent<MagnetFollow>();
        ASSERT_TRUE(pull->isMagnet()) << c.factor;
        EXPECT_FLOAT_EQ(pull->moveSpeed(), c.expected) << c.factor;
        // The next round is set 20 units away, out of reach of this round's magnet and coin, which
        // stay in the world.
        x += 20;
    }
}

TEST_F(CollectiblesTest, AnItemInAGroupReturnsToItsSlotWhenReused) {
    for (bool reset : {true, false}) {
        GameObject* group = GameObject::Create("CoinGroup");
        group->transform().SetPosition({100, 5});
        engine::World::Get().BeginHold();
        GameObject* coin = BuildItem(&group->transform(), CollectiblesItemType::CoinItem, PoolKey::None, true);
        // The local position set inside the hold is the slot the item returns to; the move after
        // the hold stands for a pull and must not replace it.
        coin->transform().SetLocalPosition({1, 0});
        coin->GetComponent<CollectiblesItem>()->resetLocalPositionOnEnable = reset;
        engine::World::Get().EndHold();
        coin->transform().SetLocalPosition({-3, 2});  // pulled away by a magnet
        // Only the group is toggled, as when a pooled group is reused. The coin is enabled again
        // through its parent, and with the flag off it stays at {-3, 2}.
        group->SetActive(false);
        group->SetActive(true);
        EXPECT_EQ(coin->transform().localPosition(), reset ? Vec2(1, 0) : Vec2(-3, 2)) << reset;
    }
}

}  // namespace
