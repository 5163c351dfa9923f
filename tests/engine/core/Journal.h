/*
 * Lets tests see the order of life-cycle calls: Recorder components write each hook except Update
 * to one shared list, which the tests clear, search and compare.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

// Every life-cycle call of Recorder components, as "<object>.<hook>".
inline std::vector<std::string>& Journal() {
    // A static inside an inline function is a single object for the whole program, so all test
    // sources share this list.
    static std::vector<std::string> lines;
    return lines;
}

class Recorder : public engine::Component {
public:
    int updates = 0;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Counted and not written down, so running frames does not fill the journal.
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { Journal().push_back(gameObject()->name() + "." + hook); }
};

// A missing line gives the journal's size, which is greater than the index of any line present.
inline size_t IndexOf(const std::string& line) {
    auto& j = Journal();
    for (size_t i = 0; i < j.size(); ++i)
        if (j[i] == line) return i;
    return j.size();
}

inline void Frame(float dt = 1 / 60.f) { engine::World::Get().Frame(dt); }
