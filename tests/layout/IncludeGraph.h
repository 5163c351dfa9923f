#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layout {

// The include lines between the source folders of a tree: every folder under engine/, game/ and app counts as
// one unit, a subfolder as a unit of its own (game/ui/ingame and game/ui/menu are two, and game/scenes/bosses is
// not game/scenes), so a cycle between sibling or nested folders shows as one between libraries would.
class IncludeGraph {
public:
    // Reads every .h and .cpp under engine/, game/ and app/ of `root`.
    static IncludeGraph Scan(const std::filesystem::path& root);

    // One line per file of engine/ that includes game/ or app/: "engine/x/A.cpp includes game/y/B.h".
    std::vector<std::string> EngineReachingUp() const;
    // The cycles between folders (at least one whenever there is any), each as its folders in order and then
    // every include line that makes a step of it ("game/run -> game/player -> game/run: game/run/A.cpp includes game/player/B.h; ...").
    std::vector<std::string> Cycles() const;

    // The folder a path of the tree belongs to ("game/ui/ingame/X.h" -> "game/ui/ingame"); empty outside the
    // three.
    static std::string FolderOf(const std::string& path);

private:
    struct Include {
        std::string file, included;
    };
    // folder -> included folder -> the include lines
    std::map<std::string, std::map<std::string, std::vector<Include>>> _edges;

    std::string Describe(const std::vector<std::string>& cycle) const;
};

}  // namespace layout
