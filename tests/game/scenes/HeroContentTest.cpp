/*
 * Holds the authored hero table, rigs and kit files to what play needs from them. The hero tests
 * load the table through Heroes() and, where animations matter, open each hero's rig with
 * SkeletonLoader and look animations and events up by name. Jump heights are worked out from the
 * table's velocities and compared with the ledges of the platform file, so a change to either can
 * fail here. The kit test takes its rigs and names from the kits' own JSON. The last two tests
 * write small faulty tables to the temporary directory and check both what Load returns and what
 * it logs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/anim/SkeletonLoader.h"
#include "engine/core/ContentFile.h"
#include "engine/core/Log.h"
#include "game/scenes/HeroTemplates.h"
#include "game/scenes/PlatformBuilder.h"
#include "game/core/PlayerName.h"

namespace {

using engine::anim::Animation;
using engine::anim::SkeletonData;
using engine::anim::SkeletonLoader;

constexpr float kGravity = 9.81f;
constexpr float kLandingRoom = 0.2f;  // above a ledge's top, so the hero comes down onto it
// Above the ground: the highest top of the stage's ledges.
float HighestLedge() {
    // Starting from the ground, an empty platform set gives 0.
    float top = 0;
    for (const auto& p : game::PlatformSet::Load(game::PlatformBuilder::kPlatforms).platforms)
        top = std::max(top, p.top());
    return top;
}

// The running model moves the hero by the body's vertical velocity on top of what the physics does with it,
// so a jump rises twice as far as the body alone would.
float Rise(float velocity, float gravityScale) {
    // A body alone rises v²/(2g), so twice that is v²/g and the 2 drops out. At velocity 12 and
    // gravity scale 3 this is 144 / 29.43, about 4.9.
    return velocity * velocity / (kGravity * gravityScale);
}

std::vector<game::HeroDefinition> Heroes() {
    return game::HeroTemplates::Load();
}

TEST(RigContent, EveryRigLoads) {
    namespace fs = std::filesystem;
    int count = 0;
    // The path is relative to the working directory, so the test has to run from the folder that
    // holds content. A missing directory makes the iterator throw.
    for (const auto& entry : fs::directory_iterator("content/rigs")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        auto loaded = SkeletonLoader::LoadFile(fs::absolute(entry.path()).string());
        EXPECT_TRUE(loaded.data) << loaded.error;
        ++count;
    }
    // Without a floor on the count, a folder with no .json files would pass with nothing loaded.
    EXPECT_GE(count, 5);
}

TEST(HeroContent, TableListsEveryHeroOnceWithItsName) {
    auto heroes = Heroes();
    // The count and the distinct indices work together: with as many entries as names, no index
    // twice and each name matching its index, no hero can be left out.
    ASSERT_EQ(heroes.size(), static_cast<size_t>(GameScripts::kPlayerNameCount));
    std::set<int> seen;
    for (const auto& h : heroes) {
        EXPECT_TRUE(seen.insert(h.index).second) << h.name;
        EXPECT_EQ(h.name, GameScripts::EnumName(static_cast<GameScripts::PlayerName>(h.index)));
    }
}

TEST(HeroContent, JumpsClearTheHighestPlatforms) {
    const float highest = HighestLedge();
    // A platform set with only low ledges, or none, would let the reach check below pass without
    // showing anything.
    ASSERT_GT(highest, 3.f);
    for (const auto& h : Heroes()) {
        SCOPED_TRACE(h.name);
        float jump = Rise(h.jumpVelocity, h.gravityScale);
        // The first jump is held in a band of its own, and the double jump adds its rise on top.
        // With 2.2 and 2.4 the reach is 4.6, which clears a ledge just under 4.4 once the landing
        // room is taken off.
        EXPECT_GT(jump, 1.9f);
        EXPECT_LT(jump, 2.6f);
        // The double jump is best taken at the top of the first one.
        EXPECT_GT(jump + Rise(h.doubleJumpVelocity, h.gravityScale), highest + kLandingRoom);
        EXPECT_GT(h.colliderSize.x, 0.4f);
        EXPECT_LT(h.colliderSize.x, 0.8f);
        EXPECT_GT(h.colliderSize.y, 1.3f);
        EXPECT_LT(h.colliderSize.y, 1.8f);
        EXPECT_FALSE(h.soundSet.empty());
    }
}

// Returns the first event of that name as a pointer into the animation's own list, or null. It is
// good only while the loaded skeleton data lives, so the caller keeps that in a local.
const engine::anim::Event* AttackEvent(const Animation& a) {
    auto it = std::find_if(a.events.begin(), a.events.end(),
                           [](const auto& e) { return e.Name() == "eventAttack"; });
    return it == a.events.end() ? nullptr : &*it;
}

TEST(HeroContent, RigsHaveEveryAnimationTheGameNames) {
    for (const auto& h : Heroes()) {
        SCOPED_TRACE(h.name);
        auto data = SkeletonLoader::LoadFile(h.rig).data;
        // Fatal, because the lookups below go through data. It ends the whole test, so heroes
        // later in the table are not checked after a rig that fails to load.
        ASSERT_TRUE(data);
        std::vector<std::string> names = {"Run", "Jump", "DoubleJump", "Fall", "idle", h.rebornAnimation};
        names.insert(names.end(), h.deathAnimations.begin(), h.deathAnimations.end());
        for (const auto& n : names) EXPECT_TRUE(data->FindAnimation(n)) << n;
        EXPECT_GE(h.deathAnimations.size(), 1u);
        // Only the number of base attacks is checked here; AttacksHitEarlyAfterAWindUp looks each
        // of them up in the rig.
        EXPECT_GE(h.baseAttackAnimations.size(), 2u);
        // A missing Run has already been reported by the loop over names, so here it is passed
        // over instead of being dereferenced.
        if (const Animation* run = data->FindAnimation("Run")) {
            EXPECT_NEAR(run->duration, 0.5f, 0.1f);
        }
        if (const Animation* reborn = data->FindAnimation(h.rebornAnimation)) {
            EXPECT_NEAR(reborn->duration, 1.2f, 0.2f);
        }
    }
}

TEST(HeroContent, AttacksHitEarlyAfterAWindUp) {
    for (const auto& h : Heroes()) {
        auto data = SkeletonLoader::LoadFile(h.rig).data;
        ASSERT_TRUE(data) << h.name;
        for (const auto& name : h.baseAttackAnimations) {
            SCOPED_TRACE(h.name + " " + name);
            const Animation* a = data->FindAnimation(name);
            ASSERT_TRUE(a);
            const auto* hit = AttackEvent(*a);
            ASSERT_TRUE(hit);
            // At 60 frames a second the window from 2/60 to 0.12 s takes in frames 2 to 7.
            EXPECT_GE(hit->time, 2.f / 60.f);  // a couple of frames of anticipation first
            EXPECT_LE(hit->time, 0.12f);
            EXPECT_LT(hit->time, a->duration);
        }
    }
}

// What each kit plays on a rig, and the event it then waits for ("" when it waits for none): a skill whose
// animation or event is missing would only spend mana.
struct KitAnimation {
    std::string rig, animation, event;
};

nlohmann::json KitLooks(const std::string& path) {
    // With exceptions off, a missing or malformed file gives a discarded value. That is not an
    // object, so the first key lookup in KitAnimations throws and the test fails there.
    std::ifstream in(std::filesystem::path(engine::ContentFile::contentRoot()) / path);
    return nlohmann::json::parse(in, nullptr, false);
}

std::vector<KitAnimation> KitAnimations() {
    const auto kenshin = KitLooks("heroes/skills_kenshin.json");
    const auto edger = KitLooks("heroes/skills_edger.json");
    const auto worgen = KitLooks("heroes/skills_worgen.json");
    const std::string were = worgen["werewolf"]["rig"], wolf = worgen["wolf"]["rig"];
    // The clone's row takes its rig and animation from the clone section but its event from the
    // hero section, so a rename of the hero's event has to be made in the clone's rig too.
    std::vector<KitAnimation> out = {
        {"rigs/kenshin.json", kenshin["hero"]["animationAttackSkill2"], kenshin["hero"]["eventAttackSkill2"]},
        {kenshin["clone"]["rig"], kenshin["clone"]["animationAttackSkill2"], kenshin["hero"]["eventAttackSkill2"]},
        {"rigs/edger.json", edger["aura"]["animationAttackSkill1"], ""},
        {were, worgen["werewolf"]["animRageTransform"], ""},
        {were, worgen["werewolf"]["animationMeleeAttack"], "eventAttack"},
    };
    // The runners of the kits move with the running model, which plays these.
    for (const std::string& rig : {were, wolf})
        for (const char* motion : {"Run", "Jump", "DoubleJump", "Fall"}) out.push_back({rig, motion, ""});
    return out;
}

TEST(HeroContent, EveryKitFindsItsAnimationsAndTheirEventsInItsRigs) {
    const auto wanted = KitAnimations();
    // Five rows written out and two rigs with four motions each make 13.
    ASSERT_GE(wanted.size(), 10u);
    for (const KitAnimation& k : wanted) {
        SCOPED_TRACE(k.rig + " " + k.animation);
        auto data = SkeletonLoader::LoadFile(k.rig).data;
        ASSERT_TRUE(data);
        const Animation* a = data->FindAnimation(k.animation);
        ASSERT_TRUE(a);
        if (k.event.empty()) continue;
        EXPECT_TRUE(std::any_of(a->events.begin(), a->events.end(), [&](const auto& e) { return e.Name() == k.event; }))
            << "no " << k.event;
    }
}

TEST(HeroContent, BrokenTableIsReportedAndGivesNoHeroes) {
    namespace fs = std::filesystem;
    fs::path file = fs::temp_directory_path() / "fivefold_bad_heroes.json";
    {
        std::FILE* f = std::fopen(file.string().c_str(), "w");
        // The text stops inside the first hero, so nothing in it can be parsed as a table.
        std::fputs("{ \"heroes\": [ {", f);
        std::fclose(f);
    }
    // Has to exist before Load runs, as the lines checked below are logged during it.
    engine::LogCapture log;
    EXPECT_TRUE(game::HeroTemplates::Load(file.string()).empty());
    EXPECT_FALSE(log.Lines().empty());
    fs::remove(file);
}

TEST(HeroContent, WrongFieldTypesFallBackWithALogLine) {
    namespace fs = std::filesystem;
    fs::path file = fs::temp_directory_path() / "fivefold_odd_heroes.json";
    {
        std::FILE* f = std::fopen(file.string().c_str(), "w");
        // jumpVelocity is text where a number is due, while doubleJumpVelocity beside it is good,
        // so the checks show that the fallback stays with the one field and the hero is kept.
        std::fputs(
            R"({ "gravityScale": 3, "heroes": [ { "name": "Raven", "index": 0, "rig": "rigs/raven.json",
                     "jumpVelocity": "high", "doubleJumpVelocity": 12, "collider": { "size": [0.6] } } ] })",
            f);
        std::fclose(f);
    }
    engine::LogCapture log;
    auto heroes = game::HeroTemplates::Load(file.string());
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0].jumpVelocity, 0.f);
    EXPECT_EQ(heroes[0].doubleJumpVelocity, 12.f);
    // The scale stands beside the heroes list, not inside the hero, and reaches him from there.
    EXPECT_EQ(heroes[0].gravityScale, 3.f);
    EXPECT_TRUE(log.Contains("jumpVelocity"));
    fs::remove(file);
}

}  // namespace
