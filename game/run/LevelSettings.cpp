/*
 * Builds a stage's settings from its JSON file, one entry at a time. Load passes Read to the
 * content loader, and Read walks the root object, sending each list through ReadList with a reader
 * for its element type. A reader returns an empty optional for an entry it can't use, and ReadList
 * keeps only the filled ones. Problems found here go to Fail on the node concerned, and reading
 * carries on with the next field.
 */
#include "game/run/LevelSettings.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <utility>

#include "game/run/BossKinds.h"

namespace GameScripts {

namespace {

using Node = engine::ContentFile::Node;
// Fallback for numeric reads, so that a field without a value can be told from an authored 0. It
// has to be tested with isnan, because NaN compares unequal even to itself.
constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

// A (min, max) pair; a reversed pair is reported and put in order.
std::optional<engine::Vec2> ReadRange(const Node& n) {
    engine::Vec2 r = n.Vector2({kUnset, kUnset});
    // The fallback puts NaN in both halves, so looking at x is enough to recognise it.
    if (std::isnan(r.x)) return std::nullopt;
    // An authored (8, 3) comes out as (3, 8), which lets callers rely on x being the lower end.
    if (r.x > r.y) {
        n.Fail("min is above max; the two are swapped");
        std::swap(r.x, r.y);
    }
    return r;
}

// A range of distances in world units: never negative; `positive` also wants the max above 0, as a
// range of 0 would drop something every frame.
std::optional<engine::Vec2> ReadDistance(const Node& n, bool positive) {
    auto r = ReadRange(n);
    if (!r) return std::nullopt;
    // The pair is already in order, so x alone shows whether anything is negative and y alone is
    // the max. (0, 0) passes as a platform gap but not when `positive` is set, while (0, 4) passes
    // both ways.
    if (r->x < 0 || (positive && r->y <= 0)) {
        n.Fail(positive ? "expected distances of 0 or more with a max above 0" : "expected distances of 0 or more");
        return std::nullopt;
    }
    return r;
}

// A number that must be at least `min` (or above it when `strict`); reported and empty otherwise.
std::optional<float> ReadAtLeast(const Node& n, float min, bool strict) {
    float v = n.Float(kUnset);
    // NaN must be caught first: both comparisons below are false for it, so it would pass as a
    // good number.
    if (std::isnan(v)) return std::nullopt;
    if (v < min || (strict && v == min)) {
        n.Fail(strict ? fmt::format("expected a number above {}", min) : fmt::format("expected {} or more", min));
        return std::nullopt;
    }
    return v;
}

// A wave of no length would pass in one frame, and one of 1e18 would never end.
std::optional<float> ReadWaveLength(const Node& n) {
    constexpr engine::ContentFile::Range kWaveLength{1, 100000};
    float v = n.Float(kWaveLength, kUnset);
    return std::isnan(v) ? std::nullopt : std::optional<float>(v);
}

std::vector<std::string> ReadPlatformNames(const Node& list) {
    std::vector<std::string> names;
    size_t n = list.size();
    // Size 0 alone is not proof of an empty list, so the raw value is checked and only a real
    // empty array gets this message.
    if (n == 0 && list.raw() && list.raw()->is_array()) list.Fail("is empty; leave it out for a wave without platforms");
    // An empty string is reported against its own index. An entry that isn't a string is skipped
    // without a report from this loop.
    for (size_t i = 0; i < n; ++i)
        if (std::string name = list[i].String(); !name.empty()) names.push_back(std::move(name));
        else if (list[i].raw() && list[i].raw()->is_string()) list[i].Fail("expected a platform name");
    return names;
}

std::optional<WaveSetting> ReadWave(const Node& n) {
    // All three fields are read before any is tested, so a wave with several bad fields has each
    // of them checked in one load.
    auto length = ReadWaveLength(n["waveLength"]);
    auto speed = ReadAtLeast(n["gameSpeed"], 0, true);
    auto gap = ReadDistance(n["distanceBetweenPlatform"], false);
    if (!length || !speed || !gap) return std::nullopt;
    WaveSetting wave;
    wave.waveLength = *length;
    wave.gameSpeed = *speed;
    wave.distanceBetweenPlatform = *gap;
    // The platform list is optional, and names that can't be read don't cost the wave: it is kept
    // with whatever names remain.
    if (n.Has("listPlatform")) wave.platformNames = ReadPlatformNames(n["listPlatform"]);
    return wave;
}

std::vector<CustomPool::PoolKey> ReadPoolKeys(const Node& list) {
    std::vector<CustomPool::PoolKey> keys;
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        std::string text = list[i].String();
        // One unknown key doesn't spoil the group. Of three keys with one unknown, the other two
        // are returned in their authored order.
        if (auto key = CustomPool::PoolKeyFromString(text)) keys.push_back(*key);
        else if (!text.empty()) list[i].Fail("unknown pool key \"" + text + "\"; left out");
    }
    return keys;
}

std::optional<GroupItemSetting> ReadItemGroup(const Node& n) {
    auto range = ReadDistance(n["rangeItem"], true);
    Node keyList = n["listPoolKey"];
    auto keys = ReadPoolKeys(keyList);
    // Tested apart from the range, so a group with a bad range and no usable key gets both
    // reports.
    if (keys.empty()) keyList.Fail("no usable pool key; the group is left out");
    if (!range || keys.empty()) return std::nullopt;
    GroupItemSetting group;
    group.rangeItem = *range;
    group.listPoolKey = std::move(keys);
    return group;
}

std::optional<SpecialItemSetting> ReadSoulBox(const Node& n) {
    auto range = ReadDistance(n["rangeSpecialTile"], true);
    // Without this range there is no soul box setting at all. The report goes to the whole node,
    // since ReadRange returns empty without a message of its own when it gets the fallback.
    if (!range) {
        n.Fail("the stage has no soul boxes");
        return std::nullopt;
    }
    SpecialItemSetting soulBox;
    soulBox.rangeSpecialTile = *range;
    if (std::string key = n.String("poolKey", "SoulBox"); !CustomPool::PoolKeyFromString(key))
        n["poolKey"].Fail("unknown pool key \"" + key + "\"");
    return soulBox;
}

// T follows from the reader passed in. Kept items stay in file order but close ranks: if the
// second of three waves is rejected, the third ends up at index 1, so an index here may differ
// from the one in the file.
template <typename T>
void ReadList(const Node& list, std::optional<T> (*read)(const Node&), std::vector<T>& out) {
    for (size_t i = 0, n = list.size(); i < n; ++i)
        if (auto item = read(list[i])) out.push_back(std::move(*item));
}

}  // namespace

LevelSettings LevelSettings::Load(const std::string& path) {
    return engine::ContentFile::LoadWith(path, &Read);
}

LevelSettings LevelSettings::Read(engine::ContentFile& file) {
    LevelSettings s;
    Node root = file.Root();
    // file.ok() is asked first so that a file which has already failed doesn't get a second,
    // misleading report.
    if (!file.root().is_object()) {
        if (file.ok()) root.Fail("expected an object");
        return s;  // already reported: nothing to run
    }
    // An absent field keeps the member's default without a report. A present one may be 0, but -1
    // is reported and replaced by 2.5.
    if (root.Has("delayActiveTime"))
        s.delayActiveTime = ReadAtLeast(root["delayActiveTime"], 0, false).value_or(kDefaultDelayActiveTime);
    s.startGameSpawnPoint = root["startGameSpawnPoint"].Vector2();
    s.postYSpawnPlatform = root["postYSpawnPlatform"].Float();
    s.rangePosYSpawnItem = ReadRange(root["rangePosYSpawnItem"]).value_or(engine::Vec2{});
    // The file names a kind of boss, and BossKinds turns it into a template path. With no kind
    // given, the path stays empty.
    const std::string bossKind = root.String("boss", "");
    if (!bossKind.empty()) s.bossTemplatePath = BossKinds::PathOf(bossKind);
    s.levelPortalName = root.String("levelPortal", "");
    // Item groups and the soul box may be left out, hence the Has tests. Waves are read without
    // one, so a stage that lacks them reaches the report below.
    if (root.Has("itemGroups")) ReadList(root["itemGroups"], &ReadItemGroup, s.listGroupItemSetting);
    if (root.Has("soulBox")) s.specialItemSetting = ReadSoulBox(root["soulBox"]);
    ReadList(root["waves"], &ReadWave, s.listWaveSetting);
    if (s.listWaveSetting.empty()) root["waves"].Fail("no usable wave; the stage goes straight to its boss");
    return s;
}

}  // namespace GameScripts
