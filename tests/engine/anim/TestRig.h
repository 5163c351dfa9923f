/*
 * Supplies the shared fixture for animation tests: a skeleton written as JSON text, a loader that
 * parses it, and a listener that turns an AnimationState's notices into text. A test loads the
 * rig, builds a state on it, attaches a Recorder before playing animations, then compares the
 * lines it takes with the expected sequence, so both the order and the content of notices are
 * checked.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonLoader.h"

namespace anim_test {

// A small two-bone rig whose animations have durations and event times that are exact in binary.
inline const char* kRig = R"({
  "name": "test",
  "bones": [
    { "name": "root" },
    { "name": "upper", "parent": "root", "length": 1 },
    { "name": "lower", "parent": "upper", "x": 1, "length": 1 }
  ],
  "slots": [
    { "name": "body", "bone": "lower", "attachment": "box",
      "attachments": { "box": { "type": "rectangle", "width": 0.5, "height": 0.5, "color": "#808080" },
                       "dot": { "type": "circle", "radius": 0.1 } } }
  ],
  "events": { "hit": { "int": 7, "float": 0.5, "string": "default" }, "tick": {} },
  "animations": {
    "walk":   { "duration": 1.0, "events": [ { "time": 0, "name": "tick" }, { "time": 0.5, "name": "tick" } ],
                "bones": { "upper": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } } },
    "attack": { "duration": 0.5,
                "events": [ { "time": 0.25, "name": "hit", "int": 3, "float": 1.5, "string": "slash" } ] },
    "short":  { "duration": 0.25, "events": [ { "time": 0.25, "name": "tick" } ] },
    "poseA":  { "bones": { "upper": { "rotate": [ { "time": 0, "angle": 40 } ],
                                      "translate": [ { "time": 0, "x": 2, "y": 0 } ] } },
                "slots": { "body": { "color": [ { "time": 0, "color": "#FF000080" } ] } } },
    "poseB":  { "bones": { "upper": { "rotate": [ { "time": 0, "angle": 80 } ] } },
                "slots": { "body": { "attachment": [ { "time": 0, "name": "dot" } ] } } },
    "lowerOnly": { "bones": { "lower": { "rotate": [ { "time": 0, "angle": 30 } ] } } },
    "nearHalfTurn": { "bones": { "upper": { "rotate": [ { "time": 0, "angle": 170 } ] } } },
    "pastHalfTurn": { "bones": { "upper": { "rotate": [ { "time": 0, "angle": -170 } ] } } }
  }
})";

// Parses the rig anew on each call, so tests do not share skeleton data.
inline std::shared_ptr<const engine::anim::SkeletonData> LoadRig() {
    auto result = engine::anim::SkeletonLoader::Parse(kRig, "test.json");
    // A parse failure is recorded with the loader's message but does not stop the test, and the
    // pointer is returned as it is.
    EXPECT_TRUE(result.data) << result.error;
    return result.data;
}

// Writes every notice of a state as one line: "<kind> <animation>[ <event>]".
struct Recorder {
    // Notices in the order they arrived, for example "start walk" and then "event walk tick".
    std::vector<std::string> lines;
    // The listeners capture this, so the recorder must stay at the same address, neither copied
    // nor moved, for as long as the state can send notices.
    explicit Recorder(engine::anim::AnimationState& state) {
        using engine::anim::TrackEntry;
        state.AddStartListener([this](TrackEntry& e) { lines.push_back("start " + e.AnimationName()); });
        state.AddEndListener([this](TrackEntry& e) { lines.push_back("end " + e.AnimationName()); });
        state.AddCompleteListener([this](TrackEntry& e) { lines.push_back("complete " + e.AnimationName()); });
        state.AddEventListener([this](TrackEntry& e, const engine::anim::Event& ev) {
            lines.push_back("event " + e.AnimationName() + " " + ev.Name());
        });
    }
    // Hands over the lines and leaves the list empty, so the next check sees only what happened
    // since this one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

}  // namespace anim_test
