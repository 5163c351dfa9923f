// The stages as authored: the road from stage to stage ends in the end scene, every wave names platforms its
// stage has, and a later stage's ground starts where its bonus zone ends.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/ContentFile.h"
#include "game/scenes/EndSceneBuilder.h"

namespace {

// Exceptions are switched off for parsing, so a missing or broken file gives a discarded value.
// That value is not an object, which is what the checks on is_object catch.
nlohmann::json Read(const std::string& path) {
    std::ifstream in(std::filesystem::path(engine::ContentFile::contentRoot()) / path);
    return nlohmann::json::parse(in, nullptr, false);
}

struct Stage {
    // The number by which the portal of the stage before names this one.
    int scene;
    const char* file;
};
// In the order a run meets them.
constexpr Stage kStages[] = {{3, "stages/stage1.json"}, {4, "stages/stage2.json"}, {5, "stages/stage3.json"},
                             {6, "stages/stage4.json"}};

TEST(StageContentTest, EachStagesPortalLeadsToTheNextAndTheLastToTheEndScene) {
    for (size_t i = 0; i < std::size(kStages); ++i) {
        nlohmann::json level = Read(kStages[i].file);
        ASSERT_TRUE(level.is_object()) << kStages[i].file;
        // For the first stage this is 4, the scene of the second. The last entry has no successor
        // and takes the end scene's index instead.
        int next = i + 1 < std::size(kStages) ? kStages[i + 1].scene : game::EndSceneBuilder::kBuildIndex;
        // A missing key reads as null here and the conversion to int throws, which the test
        // framework reports as a failure of this test.
        EXPECT_EQ(level["portal"]["nextZone"].get<int>(), next) << kStages[i].file;
        // A stage may leave the kind out, as it defaults to "stage"; the tutorial has to name its
        // own.
        EXPECT_EQ(level["portal"].value("kind", "stage"), "stage") << kStages[i].file;
        // Checked both ways: the first stage must not have a bonus zone and each later one must.
        EXPECT_EQ(level.contains("bonusZone"), i > 0) << kStages[i].file << ": later stages open with the zone";
    }
    nlohmann::json tutorial = Read("stages/tutorial.json");
    EXPECT_EQ(tutorial["portal"]["kind"], "tutorial");
    EXPECT_FALSE(tutorial.contains("boss"));
}

TEST(StageContentTest, EveryWaveNamesPlatformsOfItsOwnStage) {
    for (const char* file : {"stages/stage1.json", "stages/stage2.json", "stages/stage3.json", "stages/stage4.json",
                             "stages/tutorial.json"}) {
        nlohmann::json level = Read(file);
        // The stage file holds only the path of its platform list, so the names come from a second
        // file.
        nlohmann::json platforms = Read(level["platforms"].get<std::string>());
        std::set<std::string> names;
        for (const auto& p : platforms["platforms"]) names.insert(p["name"].get<std::string>());
        // The check runs one way: a platform that no wave names is allowed.
        for (const auto& wave : level["waves"])
            for (const auto& name : wave["listPlatform"])
                EXPECT_TRUE(names.count(name.get<std::string>())) << file << " names " << name;
    }
}

TEST(StageContentTest, ALaterStagesGroundStartsWhereItsBonusZoneEnds) {
    for (size_t i = 1; i < std::size(kStages); ++i) {
        nlohmann::json level = Read(kStages[i].file);
        nlohmann::json zone = Read(level["bonusZone"].get<std::string>());
        nlohmann::json ground = Read(level["scenery"].get<std::string>())["ground"];
        ASSERT_TRUE(zone.is_object() && ground.is_object()) << kStages[i].file;
        // The spawn position is the middle of the first piece, so its left edge lies half a width
        // before it. With a width of 20 and a spawn at 50 the ground starts at 40, and the zone
        // must end at 40.
        const float halfPiece = ground["pieces"][0]["width"].get<float>() / 2;
        EXPECT_FLOAT_EQ(ground["spawnPos"][0].get<float>() - halfPiece, zone["to"].get<float>()) << kStages[i].file;
        // The floors must also be at one height, or the hero would meet a step where the zone
        // ends.
        EXPECT_FLOAT_EQ(ground["spawnPos"][1].get<float>(), zone["groundY"].get<float>()) << kStages[i].file;
        EXPECT_LT(zone["endPortalAt"].get<float>(), zone["to"].get<float>()) << "the zone ends on its own floor";
    }
}

}  // namespace
