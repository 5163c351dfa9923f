/*
 * Turns the content file's root node into lists of enemies, traps and projectiles. Load hands
 * Parse to the file loader; Parse reads the hit flash settings, then runs each list through
 * ReadKeyedList, which drops entries without a usable key and has ReadEnemy, ReadTrap or
 * ReadProjectile fill the others. An entry starts from its struct's defaults, and the small
 * readers take the current value as fallback, reporting unfit input through Fail. The Find methods
 * look up the finished entries by key.
 */
#include "game/enemies/EnemyTable.h"

#include <algorithm>
#include <optional>

namespace GameScripts {

namespace {

using Node = engine::ContentFile::Node;
using CustomPool::PoolKey;
// These readers are static members of EnemyTable, and the aliases let the free functions below
// call them by their short names.
constexpr auto ReadBox = &EnemyTable::ReadBox;
constexpr auto ReadAtLeast = &EnemyTable::ReadAtLeast;
constexpr auto ReadKey = &EnemyTable::ReadKey;

CustomPool::PoolName ReadPool(const Node& n, CustomPool::PoolName fallback) {
    // An absent pool is fine and gives the fallback silently; an unknown name gives it too, but is
    // reported.
    if (!n.exists()) return fallback;
    std::optional<CustomPool::PoolName> name = CustomPool::PoolNameFromString(n.String());
    if (!name) n.Fail("is not a pool name");
    return name.value_or(fallback);
}

// A size must be above 0 both ways: a flat box would never touch anything.
engine::Vec2 ReadSize(const Node& n, engine::Vec2 fallback) {
    if (!n.exists()) return fallback;
    engine::Vec2 v = n.Vector2(fallback);
    // One bad side rejects the whole size: {2, 0} with a fallback of {1, 1} gives {1, 1}, not {2,
    // 1}.
    if (v.x > 0 && v.y > 0) return v;
    n.Fail("expected a width and a height above 0");
    return fallback;
}

std::vector<std::string> ReadNames(const Node& list) {
    std::vector<std::string> out;
    // The order is kept because position carries meaning: an enemy's list names the death clip
    // first, then the attack clip.
    for (size_t i = 0; i < list.size(); ++i) out.push_back(list[i].String());
    return out;
}

engine::ParticleLook ReadLook(const Node& n) {
    std::string look = n.String("Circle");
    if (look == "Square") return engine::ParticleLook::Square;
    if (look == "Streak") return engine::ParticleLook::Streak;
    if (look != "Circle") n.Fail("expected Circle, Square or Streak");
    return engine::ParticleLook::Circle;
}

EnemyTable::DeathEffect ReadDeath(const Node& n) {
    EnemyTable::DeathEffect d;
    if (!n.exists()) return d;
    EnemyTable::ReadColours(n["colours"], d.colourA, d.colourB);
    d.count = n.Int("count", engine::ContentFile::Range{0, 200}, d.count);
    if (n.Has("look")) d.look = ReadLook(n["look"]);
    if (n.Has("speed")) d.speed = n["speed"].Vector2(d.speed);
    d.gravity = n.Float("gravity", d.gravity);
    return d;
}

void ReadEnemy(const Node& n, EnemyTable::Enemy& e) {
    std::string kind = n["kind"].String("melee");
    if (kind == "ranged") e.kind = EnemyTable::Kind::Ranged;
    else if (kind != "melee") n["kind"].Fail("expected melee or ranged; read as melee");
    e.rig = n["rig"].String();
    e.health = ReadAtLeast(n, "health", 1, e.health);
    e.damage = ReadAtLeast(n, "damage", 0, e.damage);
    // A negative rest is raised to 0 without a report, unlike the bounded ints above: -2 becomes 0
    // here, while a health of 0 is reported and becomes the default 1.
    e.delayAttack = std::max(0.f, n.Float("delayAttack", e.delayAttack));
    e.body = ReadBox(n["body"]);
    e.sounds = ReadNames(n["sounds"]);
    e.death = ReadDeath(n["death"]);
    // The kind decides which fields are read at all. A melee entry returns before the ranged ones,
    // so a `detectRange` or `shot` written on it is ignored, and a ranged entry's reach box and
    // hit box keep their defaults.
    if (e.kind == EnemyTable::Kind::Melee) {
        e.detectSize = ReadSize(n["detectSize"], e.detectSize);
        if (n.Has("detectOffset")) e.detectOffset = n["detectOffset"].Vector2();
        e.hitBox = ReadBox(n["hitBox"]);
        return;
    }
    e.detectRange = n.Float("detectRange", e.detectRange);
    if (n.Has("shotPoint")) e.shotPoint = n["shotPoint"].Vector2();
    if (n.Has("shot")) {
        e.shotPool = ReadPool(n["shot"]["pool"], e.shotPool);
        // A refused key leaves the default `shotKey` standing; the enemy itself is kept.
        if (std::optional<PoolKey> shot = ReadKey(n["shot"]["key"])) e.shotKey = *shot;
    }
}

void ReadTrap(const Node& n, EnemyTable::Trap& t) {
    t.rig = n["rig"].String();
    t.health = ReadAtLeast(n, "health", 1, t.health);
    t.damage = ReadAtLeast(n, "damage", 0, t.damage);
    t.despawnOnTrigger = n.Bool("despawnOnTrigger", t.despawnOnTrigger);
    t.body = ReadBox(n["body"]);
    t.sounds = ReadNames(n["sounds"]);
    t.death = ReadDeath(n["death"]);
}

void ReadProjectile(const Node& n, EnemyTable::Projectile& p) {
    p.rig = n["rig"].String();
    p.pool = ReadPool(n["pool"], p.pool);
    if (n.Has("velocity")) p.velocity = n["velocity"].Vector2(p.velocity);
    p.damage = ReadAtLeast(n, "damage", 0, p.damage);
    p.cullOffsetX = n.Float("cullOffsetX", p.cullOffsetX);
    p.body = ReadBox(n["body"]);
}

template <typename T>
const T* FindIn(const std::vector<T>& list, PoolKey key) {
    // The first match wins, as loading does not check for duplicate keys. The pointer leads into
    // the table's own vector, so it holds only while that list is neither changed nor destroyed.
    auto it = std::find_if(list.begin(), list.end(), [key](const T& t) { return t.key == key; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

std::optional<PoolKey> EnemyTable::ReadKey(const Node& n) {
    std::string text = n.String();
    std::optional<PoolKey> key = CustomPool::PoolKeyFromString(text);
    // None is refused like an unknown name, since it is what an entry holds before its key is set.
    if (!key || *key == PoolKey::None) {
        n.Fail("'" + text + "' is not a pool key; the entry is skipped");
        return std::nullopt;
    }
    return key;
}

int EnemyTable::ReadAtLeast(const Node& parent, const std::string& field, int min, int fallback) {
    int v = parent.Int(field, fallback);
    if (v >= min) return v;
    parent[field].Fail("expected " + std::to_string(min) + " or more");
    return fallback;
}

EnemyTable::Box EnemyTable::ReadBox(const Node& n) {
    EnemyTable::Box box;
    // An object without a box gets the default one, 1 by 1 at its origin.
    if (!n.exists()) return box;
    box.size = ReadSize(n["size"], box.size);
    if (n.Has("offset")) box.offset = n["offset"].Vector2();
    return box;
}

void EnemyTable::ReadColours(const Node& n, engine::Color& a, engine::Color& b) {
    // The first colour fills both, then a second one replaces `b`. An empty list leaves the
    // caller's colours as they were.
    if (n.size() > 0) a = b = n[0].Colour();
    if (n.size() > 1) b = n[1].Colour();
}

EnemyTable EnemyTable::Load(const std::string& path) {
    return engine::ContentFile::LoadWith(path, &Parse);
}

EnemyTable EnemyTable::Parse(engine::ContentFile& file) {
    EnemyTable table;
    Node root = file.Root();
    if (root.Has("hitFlash")) {
        Node h = root["hitFlash"];
        table.hitFlash.duration = std::max(0.f, h.Float("duration", table.hitFlash.duration));
        table.hitFlash.burstMin = ReadAtLeast(h, "burstMin", 0, table.hitFlash.burstMin);
        table.hitFlash.burstMax = ReadAtLeast(h, "burstMax", table.hitFlash.burstMin, table.hitFlash.burstMax);
    }
    // An entry's other fields are read only after its key is accepted, so a refused entry yields
    // no further reports.
    EnemyTable::ReadKeyedList(root["enemies"], table.enemies, ReadEnemy);
    EnemyTable::ReadKeyedList(root["traps"], table.traps, ReadTrap);
    EnemyTable::ReadKeyedList(root["projectiles"], table.projectiles, ReadProjectile);
    return table;
}

const EnemyTable::Enemy* EnemyTable::FindEnemy(PoolKey key) const { return FindIn(enemies, key); }
const EnemyTable::Trap* EnemyTable::FindTrap(PoolKey key) const { return FindIn(traps, key); }
const EnemyTable::Projectile* EnemyTable::FindProjectile(PoolKey key) const { return FindIn(projectiles, key); }

}  // namespace GameScripts
