/*
 * Feeds rigs to SkeletonLoader, as JSON text and as files, and checks both what comes out and what
 * is said when nothing does. A table of broken rigs drives one parameterised test, which expects
 * no data, an error that starts with the file name and names the faulty item, and the same text in
 * the log. The other tests cover path limits, reading ahead and caching, event defaults, and the
 * geometry of parsed shapes. The area helpers work on signed areas, so they check winding as well
 * as size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "TestRig.h"
#include "engine/anim/SkeletonLoader.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace engine::anim;

namespace {

// One row of the broken-rig table. The strings are plain pointers, so whatever they point to has
// to outlive the test run.
struct BadRig {
    const char* what;
    const char* json;
    // Substrings looked for one by one, so their order and the wording between them are free.
    std::vector<const char*> mentions;  // the message names the file and these items
};

// A valid root bone and a slot 'body' with attachment 'a', without the outer braces so that more
// members can follow. Rows built on it fail because of what they add, not because of the skeleton.
const char* kBody = R"("bones": [ { "name": "root" } ], "slots": [ { "name": "body", "bone": "root", "attachments": { "a": { "type": "circle", "radius": 0.1 } } } ])";

// Adds the comma only when something follows, since JSON allows no trailing comma.
std::string WithBody(const std::string& rest) { return std::string("{ ") + kBody + (rest.empty() ? "" : ", " + rest) + " }"; }

std::vector<BadRig> BadRigs() {
    static std::vector<std::string> texts;  // keeps the composed texts alive for the table
    // Stores the text first and returns a pointer into the stored copy; a pointer into the
    // temporary would dangle as soon as the row was built.
    auto keep = [](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
    // Room for all rows up front. If the vector grew while the table is being built, its strings
    // would move and pointers already handed out could go stale, so the number of kept rows has to
    // stay within this figure.
    texts.reserve(64);
    return {
        {"malformed", R"({ "bones": [ { "name": "root" } )", {"malformed JSON"}},
        {"not an object", "[1, 2]", {"top level"}},
        {"no bones", R"({ "bones": [] })", {"bones"}},
        {"unknown parent", R"({ "bones": [ { "name": "root" }, { "name": "arm", "parent": "torso" } ] })", {"bone 'arm'", "'torso'"}},
        {"parent after child", R"({ "bones": [ { "name": "arm", "parent": "root" }, { "name": "root" } ] })", {"bone 'arm'", "before"}},
        {"bone twice", R"({ "bones": [ { "name": "root" }, { "name": "root" } ] })", {"bone 'root'", "twice"}},
        {"bone without name", R"({ "bones": [ { "x": 1 } ] })", {"bone 0", "name"}},
        {"number as text", R"({ "bones": [ { "name": "root", "x": "1" } ] })", {"bone 'root'", "'x'"}},
        {"slot on unknown bone", R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "body", "bone": "wing" } ] })", {"slot 'body'", "'wing'"}},
        {"unknown setup attachment", R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "body", "bone": "root", "attachment": "hat" } ] })", {"slot 'body'", "'hat'"}},
        {"unknown shape", R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "body", "bone": "root", "attachments": { "a": { "type": "hexagon" } } } ] })", {"slot 'body' attachment 'a'", "'hexagon'"}},
        {"capsule without width", R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "body", "bone": "root", "attachments": { "a": { "type": "capsule", "length": 1 } } } ] })", {"attachment 'a'", "'width'"}},
        {"bow tie polygon", R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "body", "bone": "root", "attachments": { "a": { "type": "polygon", "vertices": [0,0, 1,1, 1,0, 0,1] } } } ] })", {"attachment 'a'", "crosses itself"}},
        {"odd vertex list", R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "body", "bone": "root", "attachments": { "a": { "type": "polygon", "vertices": [0,0, 1,1, 1] } } } ] })", {"attachment 'a'", "vertices"}},
        {"bad colour", R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "body", "bone": "root", "color": "#GG0000" } ] })", {"slot 'body'", "colour"}},
        {"timeline on unknown bone", keep(WithBody(R"("animations": { "run": { "bones": { "tail": { "rotate": [ { "time": 0 } ] } } } })")), {"animation 'run'", "'tail'"}},
        {"timeline on unknown slot", keep(WithBody(R"("animations": { "run": { "slots": { "cape": { "color": [ { "color": "#FFFFFF" } ] } } } })")), {"animation 'run'", "'cape'"}},
        {"unknown attachment in key", keep(WithBody(R"("animations": { "run": { "slots": { "body": { "attachment": [ { "name": "glow" } ] } } } })")), {"animation 'run' slot 'body' attachment key 0", "'glow'"}},
        {"unknown event", keep(WithBody(R"("animations": { "run": { "events": [ { "time": 0.1, "name": "boom" } ] } })")), {"animation 'run'", "'boom'"}},
        {"unknown timeline kind", keep(WithBody(R"("animations": { "run": { "bones": { "root": { "rotation": [ { "time": 0 } ] } } } })")), {"animation 'run' bone 'root'", "'rotation'"}},
        {"keys out of order", keep(WithBody(R"("animations": { "run": { "bones": { "root": { "rotate": [ { "time": 0.5 }, { "time": 0.2 } ] } } } })")), {"animation 'run' bone 'root' rotate key 1", "earlier"}},
        {"negative time", keep(WithBody(R"("animations": { "run": { "bones": { "root": { "translate": [ { "time": -1 } ] } } } })")), {"translate key 0", "'time'"}},
        {"unknown curve", keep(WithBody(R"("animations": { "run": { "bones": { "root": { "scale": [ { "curve": "wobbly" } ] } } } })")), {"scale key 0", "'wobbly'"}},
        {"bezier out of range", keep(WithBody(R"("animations": { "run": { "bones": { "root": { "rotate": [ { "curve": [1.5, 0, 0.5, 1] } ] } } } })")), {"rotate key 0", "bezier"}},
        {"colour key without colour", keep(WithBody(R"("animations": { "run": { "slots": { "body": { "color": [ { "time": 0 } ] } } } })")), {"color key 0", "color"}},
        {"empty timeline", keep(WithBody(R"("animations": { "run": { "bones": { "root": { "rotate": [] } } } })")), {"bone 'root' rotate", "at least one key"}},
        {"mix of unknown animation", keep(WithBody(R"("animations": { "run": {} }, "mixes": [ { "from": "run", "to": "fly", "duration": 0.1 } ])")), {"mix 0", "'fly'"}},
    };
}

class BadRigTest : public ::testing::TestWithParam<BadRig> {};

// Runs once per table row. The error text is checked in the result and again in the log, so a
// caller that only tests data for null still leaves a trace.
TEST_P(BadRigTest, FailsWithMessageNamingFileAndItem) {
    const BadRig& rig = GetParam();
    LogCapture log;
    SkeletonLoadResult result = SkeletonLoader::Parse(rig.json, "rigs/bad.json");
    EXPECT_FALSE(result.data);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(result.error.rfind("rigs/bad.json: ", 0), 0u) << result.error;
    for (const char* item : rig.mentions) EXPECT_NE(result.error.find(item), std::string::npos) << result.error;
    EXPECT_TRUE(log.Contains(result.error));
}

// Test names may hold only letters, digits and underscores, so 'bow tie polygon' becomes
// 'bow_tie_polygon'. Two descriptions that differ only in punctuation would collide, and names
// must be unique.
INSTANTIATE_TEST_SUITE_P(Table, BadRigTest, ::testing::ValuesIn(BadRigs()), [](const auto& p) {
    std::string name = p.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    // The cast above matters because isalnum is undefined for negative values, which a plain char
    // can hold.
    return name;
});

TEST(SkeletonLoader, MissingFileNamesThePath) {
    SkeletonLoadResult result = SkeletonLoader::LoadFile("rigs/no_such_rig.json");
    EXPECT_FALSE(result.data);
    EXPECT_NE(result.error.find("rigs/no_such_rig.json"), std::string::npos);
}

TEST(SkeletonLoader, RigsNamedByContentComeFromTheContentFolderOnly) {
    EXPECT_TRUE(SkeletonLoader::LoadCached("rigs/placeholder.json"));
    // Three ways out of the content folder: climbing at the start, an absolute path, and climbing
    // from inside a valid folder.
    for (const char* path : {"../CMakeLists.txt", "/etc/passwd", "rigs/../../README.md"}) {
        // A fresh capture for each path, so a message about an earlier one cannot satisfy the
        // check.
        engine::LogCapture log;
        EXPECT_FALSE(SkeletonLoader::LoadCached(path)) << path;
        EXPECT_TRUE(log.Contains("Rig path")) << path;
    }
}

// Rigs read ahead are parsed on threads: LoadCached hands out the same rig as a direct load, and reports a rig
// that could not be read once, as when it reads the rig itself.
TEST(SkeletonLoader, PrefetchedRigsComeOutAsLoadedOnesAndTheirProblemsAreToldOnce) {
    // One good rig, one that does not exist and one outside the content folder. The call itself
    // reports nothing back here; the outcomes are collected below through LoadCached.
    SkeletonLoader::Prefetch({"rigs/thor.json", "rigs/no_prefetched_rig.json", "rigs/../../README.md"});
    const SkeletonLoadResult direct = SkeletonLoader::LoadFile("rigs/thor.json");
    ASSERT_TRUE(direct.data) << direct.error;
    const auto fetched = SkeletonLoader::LoadCached("rigs/thor.json");
    ASSERT_TRUE(fetched);
    // Equal pointers would mean that the direct load and the cache share one object; the field
    // comparisons below would then prove nothing.
    EXPECT_NE(fetched, direct.data) << "parsed on its own";
    EXPECT_EQ(fetched->name, direct.data->name);
    ASSERT_EQ(fetched->bones.size(), direct.data->bones.size());
    for (size_t i = 0; i < fetched->bones.size(); ++i) EXPECT_EQ(fetched->bones[i].name, direct.data->bones[i].name);
    EXPECT_EQ(fetched->slots.size(), direct.data->slots.size());
    ASSERT_EQ(fetched->animations.size(), direct.data->animations.size());
    for (size_t i = 0; i < fetched->animations.size(); ++i) {
        EXPECT_EQ(fetched->animations[i].name, direct.data->animations[i].name);
        EXPECT_EQ(fetched->animations[i].duration, direct.data->animations[i].duration);
    }
    // The second request returns the same object, so the rig is not parsed again.
    EXPECT_EQ(SkeletonLoader::LoadCached("rigs/thor.json"), fetched) << "kept for later";

    // Capturing starts after the read-ahead, so the failure has to be reported when the rig is
    // asked for, not just while it is fetched.
    engine::LogCapture log;
    EXPECT_FALSE(SkeletonLoader::LoadCached("rigs/no_prefetched_rig.json"));
    const auto told = std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
        return line.find("no_prefetched_rig.json: cannot open the rig file") != std::string::npos;
    });
    // Exactly one line: neither lost on the way from the thread nor repeated by a second attempt
    // to read the file.
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(SkeletonLoader::LoadCached("rigs/../../README.md")) << "still refused";
    EXPECT_TRUE(log.Contains("Rig path"));
}

TEST(SkeletonLoader, PlaceholderRigUsesEveryTimelineKind) {
    SkeletonLoadResult result = SkeletonLoader::LoadFile("rigs/placeholder.json");
    ASSERT_TRUE(result.data) << result.error;
    const SkeletonData& data = *result.data;
    // Sets drop duplicates, so their sizes are the numbers of different kinds and curve types used
    // across the animations.
    std::set<Timeline::Kind> kinds;
    std::set<Curve::Type> curves;
    for (const Animation& a : data.animations)
        for (const Timeline& tl : a.timelines) {
            kinds.insert(tl.kind);
            for (const Timeline::Key& k : tl.keys) curves.insert(k.curve.type);
        }
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_EQ(curves.size(), 3u);
    const Animation* attack = data.FindAnimation("attack");
    ASSERT_TRUE(attack);
    EXPECT_FLOAT_EQ(attack->duration, 0.5f);
    ASSERT_FALSE(attack->events.empty());
    const Event& hit = attack->events.front();
    EXPECT_EQ(hit.Name(), "eventAttack");
    EXPECT_EQ(hit.intValue, 1);
    EXPECT_FLOAT_EQ(hit.floatValue, 2.5f);
    EXPECT_EQ(hit.stringValue, "slash");
    // Mix times depend on direction: Run to attack has its own 0.05, while attack to Run falls
    // back to the rig's default.
    EXPECT_FLOAT_EQ(data.GetMix(data.FindAnimation("Run"), attack), 0.05f);
    EXPECT_FLOAT_EQ(data.GetMix(attack, data.FindAnimation("Run")), data.defaultMix);
}

TEST(SkeletonLoader, EventKeysTakeTheDefaultPayloadUnlessTheyOverrideIt) {
    auto data = anim_test::LoadRig();
    // This key replaces the int and the string that the event declares; the rig below has a key
    // with just a time and a name, which must receive 7, 0.5 and "d".
    const Event& overridden = data->FindAnimation("attack")->events.front();
    EXPECT_EQ(overridden.intValue, 3);
    EXPECT_EQ(overridden.stringValue, "slash");
    auto plain = SkeletonLoader::Parse(
        R"({ "bones": [ { "name": "r" } ], "events": { "hit": { "int": 7, "float": 0.5, "string": "d" } },
             "animations": { "a": { "events": [ { "time": 0.3, "name": "hit" } ] } } })", "x.json");
    ASSERT_TRUE(plain.data) << plain.error;
    const Event& e = plain.data->animations[0].events[0];
    EXPECT_EQ(e.intValue, 7);
    EXPECT_FLOAT_EQ(e.floatValue, 0.5f);
    EXPECT_EQ(e.stringValue, "d");
    EXPECT_FLOAT_EQ(plain.data->animations[0].duration, 0.3f);  // no keys beyond the event
}

// Shoelace formula over the closed outline: positive when the points run counter-clockwise,
// negative when clockwise. For (0,0), (1,0), (1,1), (0,1) the terms are 0, 1, 1 and 0, giving 1;
// the same points reversed give -1. An empty list gives 0.
float Area(const std::vector<Vec2>& pts) {
    float a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        // The modulo joins the last point to the first and so closes the outline.
        Vec2 p = pts[i], q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

// Sums the signed triangle areas and reports a failure for each one that is not positive. The sign
// is kept, as a clockwise triangle would otherwise pass as a good one.
float TriangleArea(const ShapeAttachment& s) {
    float sum = 0;
    for (size_t i = 0; i < s.triangles.size(); i += 3) {
        Vec2 a = s.contour[s.triangles[i]], b = s.contour[s.triangles[i + 1]], c = s.contour[s.triangles[i + 2]];
        float t = 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        EXPECT_GT(t, 0.f) << s.name << " has a clockwise or empty triangle";
        sum += t;
    }
    return sum;
}

TEST(SkeletonLoader, ShapesAreCounterClockwiseAndFullyTriangulated) {
    auto result = SkeletonLoader::Parse(R"({ "bones": [ { "name": "r" } ], "slots": [ { "name": "s", "bone": "r", "attachments": {
        "cw":      { "type": "polygon", "vertices": [0,0, 0,1, 1,1, 1,0] },
        "notch":   { "type": "polygon", "vertices": [0,0, 2,0, 2,2, 1,0.5, 0,2] },
        "ellipse": { "type": "ellipse", "width": 2, "height": 1 },
        "capsule": { "type": "capsule", "length": 2, "width": 0.5, "x": 1, "rotation": 90 },
        "rect":    { "type": "rectangle", "width": 3, "height": 1 } } } ] })", "shapes.json");
    ASSERT_TRUE(result.data) << result.error;
    // The notch is the 2 by 2 square less a triangle of width 2 and depth 1.5, so 4 - 1.5 = 2.5.
    // The capsule is a 1.5 by 0.5 box plus two half circles of radius 0.25, which shows that its
    // length includes the round ends.
    std::map<std::string, float> expected = {
        {"cw", 1.f}, {"notch", 2.5f}, {"ellipse", 3.14159f * 0.5f}, {"capsule", 1.5f * 0.5f + 3.14159f * 0.0625f}, {"rect", 3.f}};
    for (const ShapeAttachment& s : result.data->slots[0].attachments) {
        float area = Area(s.contour);
        // The 3 % allowance is for curves drawn as straight segments. The sign counts too: 'cw' is
        // listed clockwise and would give -1 if the loader did not turn it round.
        EXPECT_NEAR(area, expected[s.name], expected[s.name] * 0.03f) << s.name;
        // Much tighter, because the triangles have to cover the very polygon of the contour,
        // whatever curve it stands for.
        EXPECT_NEAR(TriangleArea(s), area, 1e-4f) << s.name;
        EXPECT_GT(s.rimDepth, 0.f) << s.name;
    }
    // The capsule was turned upright around its offset point.
    const ShapeAttachment& capsule = result.data->slots[0].attachments[static_cast<size_t>(result.data->slots[0].FindAttachment("capsule"))];
    // Half the width, 0.25, on either side of x = 1, and half the length, 1, above and below 0.
    // Turning the shape about the origin instead would have moved its centre to (0, 1).
    for (Vec2 p : capsule.contour) {
        EXPECT_NEAR(p.x, 1.f, 0.2501f);
        EXPECT_LE(std::fabs(p.y), 1.0001f);
    }
}

}  // namespace
