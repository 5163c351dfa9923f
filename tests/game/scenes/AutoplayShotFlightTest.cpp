// The bot's forecast of a boss shot's path, set against the shot's real flight: it reads the shot from two looks
// in a row, as a player's eye does, and flies it on frame by frame; a straight line from its velocity would miss.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/BossSkillProjectile.h"
#include "game/session/AutoplayShotWatch.h"
#include "game/session/AutoplaySight.h"
#include "tests/game/enemies/ProjectileFixture.h"

namespace {

using engine::Vec2;
using game::AutoplayShotFlight;
using game::AutoplaySight;
using GameScripts::BossSkillProjectile;
using MoveType = BossSkillProjectile::MoveType;

class AutoplayShotFlightTest : public enemy_test::ProjectileTest {
protected:
    struct Case {
        const char* name;
        MoveType move;
        float speed, weaveSpeed, weaveTime;
        Vec2 from;
        Vec2 heroVelocity;  // x: the run, which the view (and the shots riding it) follows; y: a rise
        uint32_t seed;      // the swing starts at a random point of its course
    };

    static Vec2 Middle(const engine::GameObject* go) {
        engine::Rect b = go->GetComponent<engine::Collider2D>()->bounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }

    // What the bot sees of the shot and the hero now, read on top of what `watch` saw at the last look.
    AutoplaySight Look(game::AutoplayShotWatch& watch, const BossSkillProjectile& shot, Vec2 hero, Vec2 carried) {
        AutoplaySight s;
        s.hero = {hero.x - 0.3f, hero.y, 0.6f, 1.6f};
        const auto& collider = *shot.GetComponent<engine::Collider2D>();
        const Vec2 own = Velocity(&shot);
        s.shots.push_back({collider.bounds(), own + carried, 0, AutoplaySight::FlightOf(collider, own, carried),
                           reinterpret_cast<uintptr_t>(shot.gameObject())});
        watch.Follow(s, kFrame);
        return s;
    }
};

TEST_F(AutoplayShotFlightTest, TheForecastFollowsAWeavingOrHomingShotWhereAStraightLineMissesIt) {
    const Case cases[] = {
        {"the final boss's orb, weaving as it flies left", MoveType::Straight, 5, 1.2f, 0.8f, {9, 1.5f}, {0, 0}, 3},
        {"the same orb, carried by the running view", MoveType::Straight, 5, 1.2f, 0.8f, {9, 1.5f}, {7, 0}, 11},
        {"a homing shot chasing a rising hero", MoveType::AutoTarget, 5, 0, 1, {6, 1}, {0, 3}, 5},
        {"a homing shot that weaves, the hero rising", MoveType::AutoTarget, 5, 2, 0.6f, {6, 1}, {0, 3}, 7},
        {"a homing weaving shot, view and hero running", MoveType::AutoTarget, 5, 2, 0.6f, {6, 2}, {7, 2}, 9},
    };
    constexpr int kAhead = 45;  // frames forecast: three quarters of a second, about the planner's look-ahead
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Random::InitState(c.seed);
        cameraRig->transform().SetPosition({0, 0});
        engine::GameObject* hero = Object("Hero", {0, 0}, game::Layer::Default);
        auto* shot = Shot<BossSkillProjectile>(c.from, [&](BossSkillProjectile& s) {
            s.target = hero;
            s.moveType = c.move;
            s.startSpeed = c.speed;
            s.pingPongMove = c.weaveSpeed > 0;
            s.pingPongSpeed = c.weaveSpeed;
            s.pingPongDuration = c.weaveTime;
        });
        const Vec2 carried{c.heroVelocity.x, 0};
        auto step = [&] {  // the hero runs and rises, the view follows him, one frame passes
            hero->transform().Translate(c.heroVelocity * kFrame);
            cameraRig->transform().Translate(carried * kFrame);
            Frame();
        };
        step();
        game::AutoplayShotWatch watch;
        Look(watch, *shot, hero->transform().position(), carried);
        step();
        AutoplaySight seen = Look(watch, *shot, hero->transform().position(), carried);
        ASSERT_TRUE(seen.shots[0].flight.has_value());
        AutoplayShotFlight forecast = *seen.shots[0].flight;
        AutoplayShotFlight straight = AutoplayShotFlight::Along(forecast.at, seen.shots[0].velocity);
        float worst = 0, straightWorst = 0;
        for (int frame = 0; frame < kAhead; ++frame) {
            const Vec2 at = hero->transform().position();
            forecast.Fly(kFrame, at.x, AutoplayShotFlight::AimAt(at.x, at.y));
            straight.Fly(kFrame, at.x, AutoplayShotFlight::AimAt(at.x, at.y));
            step();
            worst = std::max(worst, Vec2::Distance(forecast.at, Middle(shot->gameObject())));
            straightWorst = std::max(straightWorst, Vec2::Distance(straight.at, Middle(shot->gameObject())));
        }
        EXPECT_LT(worst, 0.15f) << "the forecast stays on the shot";
        EXPECT_GT(straightWorst, 0.3f) << "while a straight line leaves it";
        shot->gameObject()->SetActive(false);
        engine::GameObject::Destroy(hero);
        Frame();
    }
}

}  // namespace
