/*
 * Checks when a ranged enemy sees the hero and where its shot appears. The enemy takes the shot
 * from the PoolEnemy pool, so SetUp makes that pool before a test builds an enemy, and the tests
 * find shots by looking for active copies of its template.
 */
#include "tests/game/enemies/EnemyFixture.h"

using namespace GameScripts;
using enemy_test::EnemyTest;
using enemy_test::State;
using engine::Vec2;

namespace {

class EnemyRangeTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        pool = ShotPool(Plain("Shot"));
    }
    static std::vector<engine::GameObject*> Shots() { return ActiveCopies("Shot"); }

    CustomPool::PoolObjectManager* pool = nullptr;
};

TEST_F(EnemyRangeTest, AHeroOnTheSightLineDrawsAShotFromThePoolAtTheShotPoint) {
    auto* enemy = Ranged({10, 0});
    Dummy({3, 0});
    ASSERT_TRUE(RunUntil([&] { return enemy->currentState() == State::Attacking; }, 10));
    EXPECT_TRUE(enemy->hit) << "the sight line found him";
    EXPECT_TRUE(Shots().empty()) << "nothing flies before the release";
    ASSERT_TRUE(RunUntil([&] { return !Shots().empty(); }, 30));
    ASSERT_EQ(Shots().size(), 1u);
    // The shot point is 0.5 ahead and 1 up, so an enemy at (10, 0) releases at (9.5, 1).
    EXPECT_EQ(Shots()[0]->transform().position(), (Vec2{9.5f, 1}));
    EXPECT_TRUE(Shots()[0]->activeSelf());
}

TEST_F(EnemyRangeTest, AHeroBehindItOrBeyondItsRangeIsNotSeen) {
    struct Case {
        const char* what;
        Vec2 hero;
    };
    const Case cases[] = {
        {"behind (positive x)", {12, 0}}, {"beyond the range", {-2, 0}}, {"above the line", {6, 1.5f}}};
    auto* enemy = Ranged({10, 0}, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* hero = Dummy(c.hero);
        Seconds(1);
        EXPECT_EQ(enemy->currentState(), State::Idle);
        EXPECT_TRUE(Shots().empty());
        engine::Object::Destroy(hero->gameObject());
        Frame();
    }
}

}  // namespace
