// Raven's kit in a real run, at the first and the top upgrade level: the tide strike and the ghost ship with
// their authored durations and damage, the run speed while the ship sails, and what the ship must never do.
#include "engine/physics/Physics2D.h"
#include "game/core/PhysicsLayers.h"
#include "game/enemies/EnemyHealth.h"
#include "game/skills/raven/RavenSkillSystem.h"
#include "tests/game/scenes/KitScenarioFixture.h"

using namespace scenario_test;
using GameScripts::RavenSkill2;
using GameScripts::RavenSkillSystem;
using ShipState = RavenSkill2::ShipState;

namespace {

constexpr float kBeyondPlainReach = 2.7f;  // the plain swing cannot reach this far; the tide can

// The parameter: 0 for both skills at their first level, 1 for both at their top level.
class ScenarioRavenTest : public KitScenarioTest, public ::testing::WithParamInterface<int> {
protected:
    ScenarioRavenTest() : KitScenarioTest(GameScripts::PlayerName::Raven) {}
    // Parameter 0 gives level index 0, and 1 gives the top index of the named skill. Each skill is
    // asked for its own top, so the two need not have the same number of levels.
    int LevelOf(const char* action) const { return GetParam() == 0 ? 0 : TopLevel(action); }
    // Taken from the skill's level entry, so the tests follow a change to the authored durations.
    float Duration(const char* action) const { return Level(action, LevelOf(action))["duration"].get<float>(); }
    [[nodiscard]] bool BootRaven() { return BootAt(LevelOf("skill1"), LevelOf("skill2")); }
    // The cast is unchecked. It holds because the constructor chooses Raven, so this fixture must
    // not be booted with another hero.
    static RavenSkillSystem& kit() { return static_cast<RavenSkillSystem&>(skills()); }
    static RavenSkill2& ship() { return *kit().ship(); }
    // A Spine track can still hold an empty animation while the last one is mixed out, so a
    // non-null entry alone does not mean that something plays.
    static bool TrackPlaying(int track) {
        auto* entry = hero()->skeletonAnimation->AnimationState()->GetCurrent(track);
        return entry && !entry->IsEmptyAnimation();
    }
    // Gives an empty string both for no entry and for an empty animation, so comparing it with an
    // animation's name simply fails instead of reading through a null pointer.
    static std::string Playing(int track) {
        auto* entry = hero()->skeletonAnimation->AnimationState()->GetCurrent(track);
        return entry && !entry->IsEmptyAnimation() ? entry->AnimationName() : std::string();
    }
};

// ---- TIDE ----

TEST_P(ScenarioRavenTest, TideTurnsEachBaseAttackIntoOneWideStrikeOfItsDamageForItsLevelsDuration) {
    ASSERT_TRUE(BootRaven());
    const float duration = Duration("skill1");
    const int damage = Damage("skill1");
    GameScripts::EnemyHealth* enemy = StrongEnemy(8);
    ASSERT_TRUE(enemy);

    // Button 1 uses skill 1, button 2 skill 2 and button 0 the base attack. No frame passes before
    // the next check, so the duration must still be whole.
    Button(1);
    EXPECT_FLOAT_EQ(skills().skill1Duration(), duration);
    Frame();
    EXPECT_EQ(Playing(GameScripts::SkillSystem::kBaseAttackTrack), kit().animationBuffSkill1) << "the buff pose";

    // The run closes the gap, and the attack starts as soon as it falls under 2.7, near enough for
    // the tide but still too far for the plain swing.
    ASSERT_TRUE(RunUntil(
        [&] { return enemy->transform().position().x - heroPosition().x < kBeyondPlainReach; }, 600));
    bool plainHitBoxOn = false;
    // Remembered across frames, because a hit box that came on briefly would be off again by the
    // time of the check.
    onFrame = [&] { plainHitBoxOn = plainHitBoxOn || skills().baseAttackCollider->activeSelf(); };
    const float mana = skills().skill1Mana();
    const long pressed = frames();
    Button(0);
    Frame();
    EXPECT_EQ(Playing(GameScripts::SkillSystem::kBaseAttackTrack), kit().animationBaseAttackSkill1);
    ASSERT_TRUE(RunUntil([&] { return enemy->currentHealth() < kStrongEnemy; }, 40)) << "the tide reached it";
    // Leaves time for a second hit of the same swing to show, which would leave the enemy at
    // kStrongEnemy - 2 * damage.
    Seconds(0.4f);
    EXPECT_EQ(enemy->currentHealth(), kStrongEnemy - damage) << "one strike of the skill's damage";
    EXPECT_FALSE(plainHitBoxOn) << "no plain hit on a tide attack";
    EXPECT_FALSE(kit().tideHitBoxOn()) << "the tide box is on only for a moment";
    EXPECT_EQ(Playing(GameScripts::SkillSystem::kBaseAttackTrack), kit().animationBuffSkill1) << "back to the pose";
    // Mana comes back at 2 a second, so 60 frames after the press it must have grown by 2. A price
    // for the strike, or a gain from the hit, would break the 0.01 margin.
    EXPECT_NEAR(skills().skill1Mana(), mana + 2.f * static_cast<float>(frames() - pressed) * kFrame, 0.01f)
        << "a tide strike pays no mana";
    onFrame = nullptr;

    // It lasts its level's duration from the use, then the pose is dropped.
    ASSERT_TRUE(RunUntil([] { return skills().skill1Duration() <= 0; }, static_cast<int>(duration * 60) + 5));
    // One more frame lets the kit react to the ended duration and clear the track.
    Frame();
    EXPECT_FALSE(TrackPlaying(GameScripts::SkillSystem::kBaseAttackTrack));
}

// ---- GHOSTSHIP ----

TEST_P(ScenarioRavenTest, TheShipSailsForItsLevelsDurationAtTwiceTheRunSpeedAndRamsAnEnemyOnceForItsDamage) {
    ASSERT_TRUE(BootRaven());
    const float duration = Duration("skill2");
    const int damage = Damage("skill2");
    const nlohmann::json looks = Content("heroes/skills_raven.json");
    const float spawnTime = looks["ship"]["spawnTime"].get<float>();
    // Taken before the ship is called, as the base for the single and double speeds expected
    // below.
    const float speed = run().gameSpeed;
    GameScripts::EnemyHealth* enemy = StrongEnemy(9);
    ASSERT_TRUE(enemy);

    const float mana = skills().skill1Mana();
    const long used = frames();
    Button(2);
    EXPECT_FLOAT_EQ(skills().skill2Duration(), duration);
    ASSERT_TRUE(ship().isShown());
    EXPECT_EQ(ship().currentState(), ShipState::Spawn);
    EXPECT_FLOAT_EQ(ship().transform().position().x,
                    heroPosition().x + looks["hero"]["offsetSpawnSkill2"][0].get<float>());
    EXPECT_EQ(hero()->currentSpeed, speed) << "the run keeps its speed while the ship comes in";

    long sailFrom = -1, sailTo = -1;
    float fastest = 0;
    // Notes the first frame of each state; -1 means not seen yet, so later frames in the same
    // state do not overwrite it.
    onFrame = [&] {
        if (sailFrom < 0 && ship().currentState() == ShipState::Move) sailFrom = frames();
        if (sailTo < 0 && ship().currentState() == ShipState::Despawn) sailTo = frames();
        fastest = std::max(fastest, hero()->currentSpeed);
    };
    ASSERT_TRUE(RunUntil([] { return ship().currentState() == ShipState::Move; }, 120));
    // The frame count times kFrame gives seconds. The margin of one and a half frames allows for a
    // state change seen one frame early or late.
    EXPECT_NEAR(static_cast<float>(sailFrom - used) * kFrame, spawnTime, kFrame * 1.5f);
    EXPECT_FLOAT_EQ(hero()->currentSpeed, 2 * speed) << "the run at twice the game speed while it sails";

    ASSERT_TRUE(RunUntil([&] { return enemy->currentHealth() < kStrongEnemy; }, 240)) << "the ship reached it";
    // The enemy stays inside the ship during this wait, so a ram repeated on each contact would
    // take off more than one damage.
    Seconds(0.6f);
    EXPECT_EQ(enemy->currentHealth(), kStrongEnemy - damage) << "rammed once while it stayed inside the ship";

    ASSERT_TRUE(RunUntil([] { return ship().currentState() == ShipState::Despawn; }, 60 * 10));
    // The duration runs from the button press and includes the arrival, so a 5 s skill with a 0.5
    // s spawn time would sail for 4.5 s.
    EXPECT_NEAR(static_cast<float>(sailTo - sailFrom) * kFrame, duration - spawnTime, kFrame * 1.5f);
    EXPECT_FLOAT_EQ(hero()->currentSpeed, 2 * speed) << "still fast while the ship races off";
    ASSERT_TRUE(RunUntil([] { return !ship().isShown(); }, 120)) << "the ship left the view";
    EXPECT_FLOAT_EQ(hero()->currentSpeed, speed) << "the speed drops back once the ship is gone";
    // The highest speed seen in the whole flight, which would reveal a doubling applied twice even
    // if it lasted one frame.
    EXPECT_FLOAT_EQ(fastest, 2 * speed);
    // The right edge of the view is the camera's x plus half its width: with the camera at 100 and
    // a half width of 9, the ship must be beyond 109.
    EXPECT_GT(ship().transform().position().x, engine::Camera::main()->transform().position().x +
                                                   engine::Camera::main()->halfWidth());
    // The ram paid nothing: skill 1 only gained the seconds.
    EXPECT_NEAR(skills().skill1Mana(), mana + 2.f * static_cast<float>(frames() - used) * kFrame, 0.05f);
}

// Runs each TEST_P above twice. GoogleTest builds the test names from the returned strings, so
// these must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(FirstAndTopLevel, ScenarioRavenTest, ::testing::Values(0, 1),
                         [](const auto& level) { return level.param == 0 ? "Level1" : "TopLevel"; });

// ---- what the ship must never do ----

class ScenarioRavenShipTest : public KitScenarioTest {
protected:
    ScenarioRavenShipTest() : KitScenarioTest(GameScripts::PlayerName::Raven) {}
    static RavenSkill2& ship() { return *static_cast<RavenSkillSystem&>(skills()).ship(); }
    // Static because the listener is a plain function with no object behind it. The value outlives
    // a test, so it has to be zeroed before counting.
    static inline int speedMessages = 0;
    static void CountSpeedMessage(float, bool) { ++speedMessages; }
};

TEST_F(ScenarioRavenShipTest, TheShipSailsAtItsOwnHeightPicksNothingUpAndMeetsOnlyEnemies) {
    ASSERT_TRUE(BootAt());
    // The second number of the offset is used as a height in the world, while the first, in the
    // sailing test, is added to the hero's x.
    const float seaLine = Content("heroes/skills_raven.json")["hero"]["offsetSpawnSkill2"][1].get<float>();
    // Called while the hero is high in the air: the ship still comes in on its own line.
    const float ground = heroPosition().y;
    Tap();
    // Over one unit up, a ship placed relative to the hero would miss the sea line clearly.
    ASSERT_TRUE(RunUntil([&] { return heroPosition().y > ground + 1.f; }, 60));
    const float heroY = heroPosition().y;
    Button(2);
    EXPECT_FLOAT_EQ(ship().transform().position().y, seaLine) << "not relative to the hero at " << heroY;

    // It sails beside him: a coin over his head is left where it is as the ship goes through it.
    ASSERT_TRUE(Landed());
    const float coinX = heroPosition().x + 5;
    engine::GameObject* coin = Place("Items/Coin", {coinX, ground + 2.1f});
    ASSERT_TRUE(coin);
    const int coins = run().coinCount;
    bool shipOverCoin = false;
    onFrame = [&] {
        const float x = ship().transform().position().x;
        // The ship moves in steps and may never stand at exactly coinX, so a window one unit to
        // either side counts as being over the coin.
        shipOverCoin = shipOverCoin || (x > coinX - 1 && x < coinX + 1);
    };
    ASSERT_TRUE(RunUntil([&] { return heroPosition().x > coinX + 5; }, 240));
    EXPECT_TRUE(shipOverCoin);
    // If the ship had already gone, a coin left in place would prove nothing.
    EXPECT_EQ(ship().currentState(), ShipState::Move) << "still sailing";
    EXPECT_TRUE(coin->activeInHierarchy()) << "the ship passed through the coin and left it";
    EXPECT_EQ(run().coinCount, coins);

    const int shipLayer = ship().gameObject()->layer;
    // The collision table is checked directly too, because this run puts nothing but a coin in the
    // ship's way.
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(shipLayer, game::Layer::Enemy));
    for (int other : {game::Layer::Item, game::Layer::SoulBox, game::Layer::Portal, game::Layer::Zone,
                      game::Layer::Projectile, game::Layer::Magnet})
        EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(shipLayer, other))
            << "the ship's layer meets layer " << other;
}

TEST_F(ScenarioRavenShipTest, OnceTheStageIsClearedNoSkillStartOrEndHandsTheControlsBack) {
    ASSERT_TRUE(BootAt());
    Broadcast(GameScripts::GameState::ClearStage);
    ASSERT_FALSE(hero()->isCanControlMove);
    bool everControlled = false;
    // Watches each frame, since control handed back and taken away again would not show in the
    // state at the end.
    onFrame = [&] { everControlled = everControlled || hero()->isCanControlMove; };
    Button(1);
    Button(2);
    // Both skills must really have started, or the wait for their ends would succeed at once.
    ASSERT_GT(skills().skill1Duration(), 0.f);
    ASSERT_GT(skills().skill2Duration(), 0.f);
    ASSERT_TRUE(RunUntil([] { return skills().skill1Duration() <= 0 && skills().skill2Duration() <= 0; }, 60 * 12));
    EXPECT_FALSE(everControlled);
    EXPECT_FALSE(hero()->isCanControlMove);
}

TEST_F(ScenarioRavenShipTest, ARestartHidesTheSailingShipAtOnceWithoutASpeedMessage) {
    ASSERT_TRUE(BootAt());
    Button(2);
    // The restart has to come while the ship sails, when the hero's speed is doubled and there is
    // something to undo.
    ASSERT_TRUE(RunUntil([] { return ship().currentState() == ShipState::Move; }, 120));
    speedMessages = 0;
    // Kept in a variable so that the same callback can be handed to RemoveListener at the end.
    const CustomMessage::Callback<float, bool> count(&CountSpeedMessage);
    CustomMessage::MessageManager::AddListener(CustomMessage::MessageName::GameSpeedChange, count);
    run().RestartGame();
    ASSERT_TRUE(RunUntilState(GameScripts::GameState::GameStart, 600));
    EXPECT_FALSE(ship().isShown()) << "hidden by the reset";
    // Gives a late message, such as one from a departure still going on, the time to arrive and be
    // counted.
    Seconds(2);
    EXPECT_EQ(speedMessages, 0) << "the restart resets the hero's speed itself";
    EXPECT_FALSE(ship().isShown());
    EXPECT_EQ(skills().skill2Duration(), 0.f);
    // The function behind the listener is static, so if left registered it would go on counting
    // after this test.
    CustomMessage::MessageManager::RemoveListener(CustomMessage::MessageName::GameSpeedChange, count);
}

}  // namespace
