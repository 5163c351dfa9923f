#pragma once
// Rig files (content/rigs/*.json). Units are world units, y up, angles in degrees counter-clockwise,
// colours "#RRGGBB" or "#RRGGBBAA". Every field but the names is optional.
//
// {
//   "name": "hero",
//   "style": { "outlineWidth": 0.04, "outlineShade": 0.45, "rimShade": 1.3, "rimFraction": 0.2,
//              "circleSegments": 16 },
//   "defaultMix": 0.1,
//   "bones": [                                   // parents before children; the first bone is the root
//     { "name": "root" },
//     { "name": "hip", "parent": "root", "x": 0, "y": 0.9, "rotation": 90, "scaleX": 1, "scaleY": 1,
//       "length": 0.4 } ],
//   "slots": [                                   // draw order, back to front
//     { "name": "body", "bone": "hip", "color": "#FFFFFF", "attachment": "torso",   // setup attachment
//       "attachments": {
//         "torso": { "type": "capsule", "length": 0.6, "width": 0.3, "x": 0.2, "y": 0, "rotation": 0,
//                    "color": "#1F4E79", "outline": true, "rim": true },
//         "head":  { "type": "ellipse", "width": 0.4, "height": 0.45 },   // or "radius" for a circle
//         "plate": { "type": "rectangle", "width": 0.3, "height": 0.1 },
//         "hat":   { "type": "polygon", "vertices": [0, 0, 0.3, 0, 0.15, 0.2] } } } ],
//   "events": { "eventAttack": { "int": 0, "float": 0, "string": "" } },
//   "animations": {
//     "Run": {
//       "duration": 0.6,                          // optional; at least the last key's time
//       "bones": { "hip": {
//         "rotate":    [ { "time": 0, "angle": 5, "curve": "easeInOut" }, { "time": 0.3, "angle": -5 } ],
//         "translate": [ { "time": 0, "x": 0, "y": 0.05, "curve": "stepped" } ],
//         "scale":     [ { "time": 0, "x": 1, "y": 0.85, "curve": [0.25, 0, 0.75, 1] } ] } },
//       "slots": { "body": {
//         "color":      [ { "time": 0, "color": "#FFFFFF" } ],
//         "attachment": [ { "time": 0.2, "name": "head" }, { "time": 0.4, "name": null } ] } },
//       "events": [ { "time": 0.3, "name": "eventAttack", "int": 1, "float": 2.5, "string": "left" } ] } },
//   "mixes": [ { "from": "Run", "to": "Jump", "duration": 0.05 } ]
// }
//
// Timeline values are offsets from the setup pose: "rotate" adds, "translate" adds, "scale" multiplies;
// "color" sets the slot tint. Curves: "linear" (default), "stepped", "easeIn", "easeOut", "easeInOut" or
// a cubic bezier [cx1, cy1, cx2, cy2]. A name that matches nothing in the rig, a key out of time order or
// a malformed value fails the load with a message naming the file and the item.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine::anim {

struct SkeletonLoadResult {
    std::shared_ptr<const SkeletonData> data;  // null on failure
    std::string error;                         // "<source>: <item>: <problem>" on failure
};

class SkeletonLoader {
public:
    // Parses rig JSON text; `source` names it in messages (usually the file path). Logs failures.
    static SkeletonLoadResult Parse(std::string_view text, std::string_view source);
    // `path` is absolute or relative to the content folder (e.g. "rigs/placeholder.json").
    static SkeletonLoadResult LoadFile(const std::string& path);
    // Loads each path once and hands out the same data afterwards; null (logged) when it fails.
    static std::shared_ptr<const SkeletonData> LoadCached(const std::string& path);
    // Reads the rigs for LoadCached now and parses them on threads of their own, so a later LoadCached of one
    // waits for its parse alone; problems are logged by that LoadCached, as if it had loaded the rig itself.
    static void Prefetch(const std::vector<std::string>& paths);
    // Waits for every rig still being parsed: the process must not end with parsing threads running.
    static void FinishPrefetch();

private:
    static SkeletonLoadResult ParseQuietly(std::string_view text, std::string_view source);
    static std::string FullPath(const std::string& path);
};

}  // namespace engine::anim
