/*
 * Pins down how the include graph reports dependencies between folders. One test scans the working
 * directory and expects no findings, and another checks the mapping from path to folder directly.
 * The rest write a small tree into a temporary folder through TreeOf, scan it and compare the
 * reported text. That text is part of what is tested, so a change of wording or order in the
 * reports shows up here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "tests/layout/IncludeGraph.h"
#include "tests/support/TempDir.h"

namespace {

using layout::IncludeGraph;

// Ends each entry with a newline, so an empty list gives "" and a failed comparison prints the
// offending includes one per line.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// A small source tree: file -> the headers it includes.
IncludeGraph TreeOf(const testing_support::TempDir& dir, const std::map<std::string, std::vector<std::string>>& files) {
    for (const auto& [file, includes] : files) {
        // An output stream creates the file but not its folders, so nested paths need them made
        // first.
        std::filesystem::create_directories((dir / file).parent_path());
        std::ofstream out(dir / file);
        // Every file also gets an angle-bracket include, which no expected report mentions.
        out << "#pragma once\n#include <vector>\n";
        for (const auto& inc : includes) out << "#include \"" << inc << "\"\n";
    }
    return IncludeGraph::Scan(dir.Path());
}

TEST(IncludeLayout, TheTreeHasNoCycleBetweenFoldersAndTheEngineIncludesOnlyItself) {
    // The path is relative, so what gets checked depends on the directory the test is started
    // from.
    const IncludeGraph graph = IncludeGraph::Scan(".");
    EXPECT_EQ(Joined(graph.Cycles()), "");
    EXPECT_EQ(Joined(graph.EngineReachingUp()), "");
}

TEST(IncludeLayout, EveryFolderIsAUnitAndASubfolderIsOneOfItsOwn) {
    EXPECT_EQ(IncludeGraph::FolderOf("game/ui/ingame/PanelPause.h"), "game/ui/ingame");
    EXPECT_EQ(IncludeGraph::FolderOf("game/ui/HudIcons.h"), "game/ui");
    EXPECT_EQ(IncludeGraph::FolderOf("game/scenes/bosses/BossTemplates.h"), "game/scenes/bosses");
    EXPECT_EQ(IncludeGraph::FolderOf("game/core/GameState.h"), "game/core");
    EXPECT_EQ(IncludeGraph::FolderOf("engine/core/Object.h"), "engine/core");
    EXPECT_EQ(IncludeGraph::FolderOf("app/main.cpp"), "app");
    // The last two paths belong to no unit: one lies under tests, the other is a text file
    // although it sits in game.
    EXPECT_EQ(IncludeGraph::FolderOf("tests/support/TempDir.h"), "");
    EXPECT_EQ(IncludeGraph::FolderOf("game/CMakeLists.txt"), "");
}

TEST(IncludeLayout, ACycleIsNamedWithTheFilesThatMakeIt) {
    testing_support::TempDir dir;
    // No file here includes itself, even indirectly: the chain ends at GameConstant.h. Only the
    // folders form a loop, run to player and back to run.
    const IncludeGraph graph = TreeOf(dir, {
        {"game/run/GameController.cpp", {"game/player/PlayerController.h", "game/core/GameState.h"}},
        {"game/player/PlayerController.h", {"game/run/GameConstant.h"}},
        {"game/run/GameConstant.h", {}},
        {"game/core/GameState.h", {}},
    });
    ASSERT_EQ(graph.Cycles().size(), 1u);
    EXPECT_EQ(graph.Cycles().front(),
              "game/player -> game/run -> game/player: game/player/PlayerController.h includes "
              "game/run/GameConstant.h; game/run/GameController.cpp includes game/player/PlayerController.h");
    EXPECT_TRUE(graph.EngineReachingUp().empty());
}

TEST(IncludeLayout, ALongerCycleAndAnEngineFileIncludingTheGameOrTheAppAreFound) {
    testing_support::TempDir dir;
    const IncludeGraph graph = TreeOf(dir, {
        {"game/enemies/Boss.cpp", {"game/ui/ingame/Bar.h"}},
        {"game/ui/ingame/Bar.h", {"game/skills/Skill.h"}},
        {"game/skills/Skill.h", {"game/enemies/Health.h"}},
        {"game/enemies/Health.h", {}},
        {"engine/physics/Layers.h", {"game/core/Layer.h", "engine/core/Object.h"}},
        {"engine/core/Object.h", {"app/Options.h"}},
    });
    ASSERT_EQ(graph.Cycles().size(), 1u);
    EXPECT_NE(graph.Cycles().front().find("game/enemies -> game/ui/ingame -> game/skills -> game/enemies"),
              std::string::npos)
        << graph.Cycles().front();
    // Layers.h also includes engine/core/Object.h, which is absent from the report because it
    // stays inside the engine. Neither app/Options.h nor game/core/Layer.h is written to disk, so
    // an include counts by its path alone.
    EXPECT_EQ(Joined(graph.EngineReachingUp()),
              "engine/core/Object.h includes app/Options.h\n"
              "engine/physics/Layers.h includes game/core/Layer.h\n");
}

TEST(IncludeLayout, SiblingAndNestedFoldersMakeCyclesAndIncludesWithinAFolderMakeNoStep) {
    testing_support::TempDir dir;
    const IncludeGraph graph = TreeOf(dir, {
        {"game/ui/ingame/Panel.h", {"game/ui/menu/UIPanel.h", "game/ui/ingame/Bar.h"}},
        {"game/ui/ingame/Bar.h", {"game/ui/ingame/Panel.h"}},
        {"game/ui/menu/UIPanel.h", {"game/ui/ingame/Panel.h"}},
        {"game/scenes/Registry.cpp", {"game/scenes/bosses/BossTemplates.h"}},
        {"game/scenes/bosses/BossTemplates.cpp", {"game/scenes/Parts.h"}},
        {"game/scenes/Parts.h", {}},
        {"engine/core/A.h", {"SDL.h"}},
    });
    const std::string cycles = Joined(graph.Cycles());
    EXPECT_NE(cycles.find("game/ui/ingame -> game/ui/menu -> game/ui/ingame: game/ui/ingame/Panel.h includes "
                          "game/ui/menu/UIPanel.h; game/ui/menu/UIPanel.h includes game/ui/ingame/Panel.h"),
              std::string::npos)
        << cycles;
    EXPECT_NE(cycles.find("game/scenes -> game/scenes/bosses -> game/scenes"), std::string::npos) << cycles;
    EXPECT_EQ(graph.Cycles().size(), 2u) << "Panel.h and Bar.h include each other within one folder: no step";
    // SDL.h is included in quotes but has no folder of the game or the app, so it is no reach
    // upwards.
    EXPECT_TRUE(graph.EngineReachingUp().empty());
}

}  // namespace
