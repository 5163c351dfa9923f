/*
 * Turns the authored boss file into plain lists of bosses, shots and effects. Load hands the file
 * to Parse, which gives the entries of each section to ReadBoss, ReadShot or ReadEffect. These
 * start from the struct's own defaults and pass them along as fallbacks, so one bad number does
 * not cost the whole entry. ReadBoss gives up only on an unknown kind, since the kind decides
 * which fields are read.
 */
#include "game/enemies/BossTable.h"

#include <algorithm>
#include <optional>

namespace GameScripts {

namespace {

using Node = engine::ContentFile::Node;
using CustomPool::PoolKey;
constexpr auto ReadBox = &EnemyTable::ReadBox;
constexpr auto ReadAtLeast = &EnemyTable::ReadAtLeast;
constexpr auto ReadKey = &EnemyTable::ReadKey;

// A key left out is a valid way to ask for no effect, so it never reaches ReadKey; a key that
// ReadKey cannot turn into a value also ends as None.
PoolKey ReadOptionalKey(const Node& n) {
    if (!n.exists()) return PoolKey::None;
    return ReadKey(n).value_or(PoolKey::None);
}

// (min, max) with min <= max; a reversed pair is a slip of the pen and reads as the default.
engine::Vec2 ReadRange(const Node& parent, const char* field, engine::Vec2 fallback) {
    if (!parent.Has(field)) return fallback;
    engine::Vec2 v = parent[field].Vector2(fallback);
    // Equal ends pass, so [2, 2] pins the value. [4, 2] is reported and replaced by the whole
    // fallback; the ends are not swapped.
    if (v.x <= v.y) return v;
    parent[field].Fail("expected [min, max] with min <= max");
    return fallback;
}

// Zero is refused along with negative numbers. The fallback must itself be above 0, because a
// field left out comes back as the fallback and goes through the same test.
float ReadPositive(const Node& parent, const char* field, float fallback) {
    float v = parent.Float(field, fallback);
    if (v > 0) return v;
    parent[field].Fail("expected a number above 0");
    return fallback;
}

// One point is stored per entry, so the size of the result matches the list; the beam check in
// ReadTypeA counts on that.
std::vector<engine::Vec2> ReadPoints(const Node& list) {
    std::vector<engine::Vec2> out;
    for (size_t i = 0; i < list.size(); ++i) out.push_back(list[i].Vector2());
    return out;
}

// Without a moveSpeed block the boss takes the default speeds; a block may also set just some of
// them and keep the rest.
BossSpeed ReadSpeed(const Node& n) {
    BossSpeed s;
    if (!n.exists()) return s;
    s.forward = ReadPositive(n, "forward", s.forward);
    s.backward = ReadPositive(n, "backward", s.backward);
    s.appear = ReadPositive(n, "appear", s.appear);
    s.gonnaDie = ReadPositive(n, "gonnaDie", s.gonnaDie);
    return s;
}

// The match is exact, including capitals, so "medusa" is reported and gives no kind.
std::optional<BossTable::Kind> ReadKind(const Node& n) {
    const std::string kind = n.String();
    if (kind == "HorseMan") return BossTable::Kind::HorseMan;
    if (kind == "Medusa") return BossTable::Kind::Medusa;
    if (kind == "Slender") return BossTable::Kind::Slender;
    if (kind == "Lilith") return BossTable::Kind::Lilith;
    n.Fail("expected HorseMan, Medusa, Slender or Lilith; the boss is skipped");
    return std::nullopt;
}

// Needs b.kind and b.shotPoint filled in beforehand: the kind decides whether the beam origins are
// checked, and shotPoint replaces them when they are wrong.
void ReadTypeA(const Node& n, BossTable::Boss& b) {
    b.meleHitBox = ReadBox(n["meleHitBox"]);
    b.meleDamage = ReadAtLeast(n, "meleDamage", 0, b.meleDamage);
    b.meleAttackDuration = ReadPositive(n, "meleAttackDuration", b.meleAttackDuration);
    b.offsetRangeAttackPosY = n.Float("offsetRangeAttackPosY", b.offsetRangeAttackPosY);
    b.deathEffect = ReadOptionalKey(n["deathEffect"]);
    b.deathEffectLift = n.Float("deathEffectLift", b.deathEffectLift);
    b.beamPoints = ReadPoints(n["beamPoints"]);
    // Medusa ends with exactly two origins. One or three given points are all thrown away for two
    // copies of shotPoint, while the other kinds may have any number.
    if (b.kind == BossTable::Kind::Medusa && b.beamPoints.size() != 2) {
        n["beamPoints"].Fail("expected two beam origins; both beams start at the shot point");
        b.beamPoints.assign(2, b.shotPoint);
    }
    if (n.Has("beamColour")) b.beamColour = n["beamColour"].Colour(b.beamColour);
    b.beamWidth = ReadPositive(n, "beamWidth", b.beamWidth);
    b.rangeAttackTime = ReadPositive(n, "rangeAttackTime", b.rangeAttackTime);
    b.rangeAttackDelayDmg = ReadPositive(n, "rangeAttackDelayDmg", b.rangeAttackDelayDmg);
    // A negative value is raised to 0 without a Fail here: -0.5 becomes 0, where ReadPositive
    // would report it and use the default.
    b.rangeAttackDmg = std::max(0.f, n.Float("rangeAttackDmg", b.rangeAttackDmg));
    b.numberRangeAttack = ReadAtLeast(n, "numberRangeAttack", 1, b.numberRangeAttack);
}

std::optional<BossTable::Boss> ReadBoss(const Node& n) {
    std::optional<BossTable::Kind> kind = ReadKind(n["kind"]);
    if (!kind) return std::nullopt;
    BossTable::Boss b;
    b.kind = *kind;
    b.name = n["name"].String();
    b.rig = n["rig"].String();
    b.soundSet = n["sounds"].String();
    b.health = ReadAtLeast(n, "health", 1, b.health);
    b.body = ReadBox(n["body"]);
    b.moveSpeed = ReadSpeed(n["moveSpeed"]);
    b.rangeOffsetIdlePosX = ReadRange(n, "rangeOffsetIdlePosX", b.rangeOffsetIdlePosX);
    b.rangeOffsetIdlePosY = ReadRange(n, "rangeOffsetIdlePosY", b.rangeOffsetIdlePosY);
    if (n.Has("offsetSpawnPos")) b.offsetSpawnPos = n["offsetSpawnPos"].Vector2(b.offsetSpawnPos);
    b.rangeIdleTime = ReadRange(n, "rangeIdleTime", b.rangeIdleTime);
    b.rangeWaitNextAttackTime = ReadRange(n, "rangeWaitNextAttackTime", b.rangeWaitNextAttackTime);
    if (n.Has("meleAttackOffset")) b.meleAttackOffset = n["meleAttackOffset"].Vector2(b.meleAttackOffset);
    if (n.Has("blood")) b.blood = n["blood"].Colour(b.blood);
    if (n.Has("soul")) b.soul = n["soul"].Colour(b.soul);
    // This has to be read before ReadTypeA runs, which may copy it into the beam origins.
    if (n.Has("shotPoint")) b.shotPoint = n["shotPoint"].Vector2();
    if (b.kind == BossTable::Kind::Lilith) {
        // Each band is judged by itself: from [0, 2] and [3, 1] the first is kept and only the
        // second is reported and dropped.
        for (const engine::Vec2& band : ReadPoints(n["listRangeOffsetXAttackSkill1"]))
            if (band.x <= band.y) b.listRangeOffsetXAttackSkill1.push_back(band);
            else n["listRangeOffsetXAttackSkill1"].Fail("a band must be [min, max]; it is left out");
        // Lilith has at least one band after this, whether none was listed or none was valid.
        if (b.listRangeOffsetXAttackSkill1.empty()) b.listRangeOffsetXAttackSkill1.push_back({-1, 1});
    } else {
        ReadTypeA(n, b);
    }
    return b;
}

// Fills in an entry for ReadKeyedList; the shot's key is not read here.
void ReadShot(const Node& n, BossTable::Shot& s) {
    s.rig = n["rig"].String();
    // A missing move reads as Straight without a report. An unknown one is reported and leaves
    // s.move at its default, which is also Straight.
    const std::string move = n["move"].String("Straight");
    if (move == "StraightTarget") s.move = BossTable::MoveKind::StraightTarget;
    else if (move == "AutoTarget") s.move = BossTable::MoveKind::AutoTarget;
    else if (move != "Straight") n["move"].Fail("expected Straight, StraightTarget or AutoTarget");
    s.barrage = n.Bool("barrage", s.barrage);
    s.speed = ReadPositive(n, "speed", s.speed);
    s.damage = ReadAtLeast(n, "damage", 0, s.damage);
    // The presence of the block is the switch: an empty one still turns the weave on, with the
    // default speed of 0 and duration of 1.
    if (n.Has("weave")) {
        s.weave = true;
        s.weaveSpeed = n["weave"].Float("speed", s.weaveSpeed);
        s.weaveDuration = ReadPositive(n["weave"], "duration", s.weaveDuration);
    }
    s.spin = n.Float("spin", s.spin);
    s.cullOffsetX = std::max(0.f, n.Float("cullOffsetX", s.cullOffsetX));
    s.contactEffect = ReadOptionalKey(n["contactEffect"]);
    s.body = ReadBox(n["body"]);
}

void ReadEffect(const Node& n, BossTable::Effect& e) {
    EnemyTable::ReadColours(n["colours"], e.colourA, e.colourB);
    e.count = ReadAtLeast(n, "count", 1, e.count);
    e.lifetime = ReadPositive(n, "lifetime", e.lifetime);
    e.speed = ReadPositive(n, "speed", e.speed);
    // The radius may be 0, unlike the lifetime and speed above, and a negative one becomes 0.
    e.radius = std::max(0.f, n.Float("radius", e.radius));
}

}  // namespace

BossTable BossTable::Load(const std::string& path) {
    return engine::ContentFile::LoadWith(path, &Parse);
}

BossTable BossTable::Parse(engine::ContentFile& file) {
    BossTable table;
    Node root = file.Root();
    EnemyTable::ReadList(root["bosses"], table.bosses, ReadBoss);
    EnemyTable::ReadKeyedList(root["shots"], table.shots, ReadShot);
    EnemyTable::ReadKeyedList(root["effects"], table.effects, ReadEffect);
    return table;
}

// When names repeat, the first boss in the list wins; no match gives null. The pointer leads into
// the bosses vector, so it holds only while the table lives and that vector is not changed.
const BossTable::Boss* BossTable::Find(const std::string& name) const {
    auto it = std::find_if(bosses.begin(), bosses.end(), [&](const Boss& b) { return b.name == name; });
    return it == bosses.end() ? nullptr : &*it;
}

}  // namespace GameScripts
