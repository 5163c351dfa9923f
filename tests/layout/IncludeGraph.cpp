/*
 * Reads the source tree as text and turns its quoted includes into a graph of folders, then
 * answers questions about layering from that graph. Scan names both ends of an include with
 * FolderOf and files it under its pair of folders; the two reports only read the result. Each edge
 * keeps the include lines behind it, so a report can name the files to change.
 */
#include "tests/layout/IncludeGraph.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>

namespace layout {

namespace {

// The folders Scan walks. FolderOf spells out the same three names, so a new top folder has to be
// added in both places.
const char* const kTops[] = {"engine", "game", "app"};

}  // namespace

// "engine/core/World.h" gives "engine/core", "engine/World.h" gives nothing and "app/main.cpp"
// gives "app". A name without a slash also gives nothing, so an include written relative to its
// own folder makes no edge.
std::string IncludeGraph::FolderOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return {};
    const std::string top = path.substr(0, slash);
    if (top != "app" && top != "engine" && top != "game") return {};
    const auto last = path.rfind('/');
    // A file right under engine/ or game/ is in no folder of its own.
    return last == slash && top != "app" ? std::string{} : path.substr(0, last);
}

IncludeGraph IncludeGraph::Scan(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    // Only blanks may stand before the #, so a line commented out with // does not count, and
    // neither does an include in angle brackets.
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    IncludeGraph graph;
    for (const char* top : kTops) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            // Relative to root and with forward slashes on every platform, because FolderOf cuts
            // at '/'.
            const std::string file = entry.path().lexically_relative(root).generic_string();
            const std::string from = FolderOf(file);
            std::ifstream in(entry.path());
            std::smatch m;
            for (std::string line; std::getline(in, line);) {
                if (!std::regex_search(line, m, includeLine)) continue;
                const std::string to = FolderOf(m[1]);
                // Includes within one folder are dropped, so a folder never forms a cycle with
                // itself.
                if (!to.empty() && to != from) graph._edges[from][to].push_back({file, m[1]});
            }
        }
    }
    return graph;
}

std::vector<std::string> IncludeGraph::EngineReachingUp() const {
    std::vector<std::string> out;
    for (const auto& [from, tos] : _edges) {
        if (from.rfind("engine/", 0) != 0) continue;
        for (const auto& [to, lines] : tos)
            if (to.rfind("engine/", 0) != 0)
                for (const auto& i : lines) out.push_back(i.file + " includes " + i.included);
    }
    return out;
}

std::vector<std::string> IncludeGraph::Cycles() const {
    // Every folder on the path of a depth-first walk; a step back onto the path closes a cycle. Each cycle is
    // reported once, from its smallest folder.
    std::vector<std::string> out;
    std::set<std::vector<std::string>> seen;
    std::set<std::string> done;
    std::vector<std::string> path;
    // path holds the chain being walked, done the folders whose edges are all explored. A done
    // folder is not entered again, which keeps the walk short but means that not every overlapping
    // cycle is listed.
    std::function<void(const std::string&)> walk = [&](const std::string& at) {
        path.push_back(at);
        if (auto it = _edges.find(at); it != _edges.end()) {
            for (const auto& step : it->second) {
                const std::string& to = step.first;
                if (auto onPath = std::find(path.begin(), path.end(), to); onPath != path.end()) {
                    std::vector<std::string> cycle(onPath, path.end());
                    // Turns the cycle to start at its smallest folder: b, c, a becomes a, b, c.
                    // The same loop entered elsewhere then compares equal in seen.
                    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
                    if (seen.insert(cycle).second) out.push_back(Describe(cycle));
                } else if (!done.count(to)) {
                    walk(to);
                }
            }
        }
        path.pop_back();
        done.insert(at);
    };
    for (const auto& folder : _edges)
        if (!done.count(folder.first)) walk(folder.first);
    return out;
}

std::string IncludeGraph::Describe(const std::vector<std::string>& cycle) const {
    std::string folders, lines;
    for (size_t i = 0; i < cycle.size(); ++i) {
        const std::string& from = cycle[i];
        // The remainder joins the last folder back to the first. at() below throws if a step has
        // no edge, so the folders must come in walking order; the rotation keeps that.
        const std::string& to = cycle[(i + 1) % cycle.size()];
        folders += from + " -> ";
        for (const auto& inc : _edges.at(from).at(to)) lines += "; " + inc.file + " includes " + inc.included;
    }
    // Each entry starts with "; ", so dropping one character leaves the blank after the colon. An
    // edge exists only with at least one include, so lines is not empty for a real cycle.
    return folders + cycle.front() + ":" + lines.substr(1);
}

}  // namespace layout
