/*
 * Fills a hero's entry from its JSON node, going down from the hero to his actions, their level
 * tables and their pictures. Problems are reported on the node at fault and reading goes on, so
 * one bad field does not cost the rest of the entry. The targets already hold defaults, and many
 * fields pass their current value as the fallback. Skill names come from HeroActions by slot, not
 * from the file.
 */
#include "game/skills/SkillDataReader.h"

#include <array>
#include <string_view>

#include "game/skills/HeroActions.h"

namespace GameScripts {

using Node = engine::ContentFile::Node;

namespace {

// Order matters: ReadEnum casts the index of the matching name to the enumeration, so each list
// must follow the order of its enumerators. "Gem" is at index 1, which is MoneyType::Gem.
constexpr std::array<std::string_view, 3> kTriggerNames = {"TriggerOnUse", "TriggerByBaseAttack", "TriggerCustom"};
constexpr std::array<std::string_view, 2> kMoneyNames = {"Coin", "Gem"};

// An optional enumeration field spelled by its value names; a wrong name is reported and `fallback` kept.
template <typename E, size_t N>
E ReadEnum(const Node& node, const std::string& key, const std::array<std::string_view, N>& names, E fallback) {
    if (!node.Has(key)) return fallback;
    const Node field = node[key];
    const std::string text = field.String();
    for (size_t i = 0; i < N; ++i)
        if (names[i] == text) return static_cast<E>(i);
    field.Fail("unknown name \"" + text + "\"");
    return fallback;
}

float NonNegative(const Node& node, const std::string& key, float fallback) {
    const float v = node.Float(key, fallback);
    if (v >= 0) return v;
    node[key].Fail("must not be negative");
    return fallback;
}

}  // namespace

// A hero without the isDeveloping field stays in development, so he must be released explicitly.
void SkillDataReader::ReadHero(const Node& node, PlayerName hero, const SkillIcon& overlays, PlayerUpgradeInfo& out) {
    out.heroName = hero;
    out.isDeveloping = node.Bool("isDeveloping", true);
    out.moneyType = ReadEnum(node, "moneyType", kMoneyNames, MoneyType::Coin);
    out.unlockPrice = node.Int("unlockPrice", 0);
    out.heroDescription = node.String("heroDescription", "");
    ReadSkillData(node["skillData"], hero, *out.skillData);
    ReadIcon(node["skillIcon"], overlays, *out.skillIcon);
}

void SkillDataReader::ReadSkillData(const Node& node, PlayerName hero, SkillData& out) {
    // Returning here leaves the default actions in place.
    if (!node.exists()) return node.Fail("missing (expected the hero's actions)");
    const auto names = HeroActions(hero);
    ReadBaseAttack(node["baseAttack"], names[0], out.baseAttack);
    ReadSkill(node["skill1"], names[1], out.skill1);
    ReadSkill(node["skill2"], names[2], out.skill2);
}

void SkillDataReader::ReadCommon(const Node& node, SkillName expected, BaseSkillInfo& out) {
    // The name is the key of the stored level, so it must be the one this slot stands for.
    out.skillName = expected;
    // An absent name counts as the expected one. A different name is reported, but the expected
    // one set above stays.
    const std::string name = node.String("skillName", std::string(EnumName(expected)));
    if (name != EnumName(expected))
        node["skillName"].Fail("expected \"" + std::string(EnumName(expected)) + "\" for this action");
    out.originDamage = node.Int("originDamage", out.originDamage);
}

// A negative price is reported and read as 0.
int SkillDataReader::Price(const Node& entry) {
    const int price = entry["price"].Int();
    if (price >= 0) return price;
    entry["price"].Fail("must not be negative");
    return 0;
}

void SkillDataReader::ReadBaseAttack(const Node& node, SkillName expected, BaseAttackInfo& out) {
    if (!node.exists()) return node.Fail("missing (expected the base attack)");
    ReadCommon(node, expected, out);
    out.coolDown = NonNegative(node, "coolDown", out.coolDown);
    const Node table = node["upgradeInfo"];
    // The table is rebuilt from the file, so no earlier levels remain in front of the new ones.
    out.upgradeInfo.clear();
    for (size_t i = 0; i < table.size(); ++i)
        out.upgradeInfo.push_back({Price(table[i]), NonNegative(table[i], "manaRestorePerHit", 0)});
    // The empty table stays empty; BaseSkillInfo then answers with a null entry and a price of 0.
    if (out.upgradeInfo.empty()) table.Fail("needs at least one level");
}

void SkillDataReader::ReadSkill(const Node& node, SkillName expected, SkillInfo& out) {
    if (!node.exists()) return node.Fail("missing (expected a skill)");
    ReadCommon(node, expected, out);
    out.manaCost = node.Float("manaCost", out.manaCost);
    if (out.manaCost <= 0) {
        node["manaCost"].Fail("must be above 0");
        // A cost of 0 or less is replaced by 100, not by the value held before.
        out.manaCost = 100;
    }
    out.canUseWithBaseAttack = node.Bool("canUseWithBaseAttack", out.canUseWithBaseAttack);
    out.invincibleDuringUse = node.Bool("invincibleDuringUse", out.invincibleDuringUse);
    out.isControlMove = node.Bool("isControlMove", out.isControlMove);
    out.triggerType = ReadEnum(node, "triggerType", kTriggerNames, out.triggerType);
    const Node table = node["upgradeInfo"];
    out.upgradeInfo.clear();
    for (size_t i = 0; i < table.size(); ++i) {
        const Node entry = table[i];
        SkillInfo::UpgradeInfo level{Price(entry), entry["duration"].Float(), entry.Int("addtionalDataInt1", 0)};
        // The level is still added after the report, so the levels behind it keep their index,
        // which is the upgrade level.
        if (level.duration <= 0) entry["duration"].Fail("must be above 0");
        out.upgradeInfo.push_back(level);
    }
    if (out.upgradeInfo.empty()) table.Fail("needs at least one level");
}

// The shared overlays go in first, so they are there even when the hero has no icon node, and his
// own overlays can then replace them one by one.
void SkillDataReader::ReadIcon(const Node& node, const SkillIcon& overlays, SkillIcon& out) {
    out.baseAttackOverlay = overlays.baseAttackOverlay;
    out.skillOverlay = overlays.skillOverlay;
    if (!node.exists()) return node.Fail("missing (expected the action pictures)");
    if (node.Has("baseAttackOverlay")) ReadPicture(node["baseAttackOverlay"], out.baseAttackOverlay);
    if (node.Has("skillOverlay")) ReadPicture(node["skillOverlay"], out.skillOverlay);
    ReadPicture(node["baseAttack"], out.baseAttack);
    ReadPicture(node["skill1"], out.skill1);
    ReadPicture(node["skill2"], out.skill2);
}

void SkillDataReader::ReadPicture(const Node& node, SkillPicture& out) {
    // Cleared before the check, so an empty or missing list leaves a picture without parts, not
    // the previous one.
    out.parts.clear();
    const size_t count = node.size();
    if (count == 0) return node.Fail("expected a list of shapes");
    out.parts.resize(count);
    for (size_t i = 0; i < count; ++i) ReadPart(node[i], out.parts[i]);
}

void SkillDataReader::ReadPart(const Node& node, SkillPicture::Part& out) {
    out.color = node["color"].Colour();
    // The circle is looked for first: a part that gives both shapes becomes a circle and its
    // polygon is ignored.
    if (node.Has("circle")) {
        out.kind = SkillPicture::Part::Kind::Circle;
        out.center = node["circle"].Vector2(out.center);
        out.radius = node["radius"].Float(out.radius);
        return;
    }
    out.kind = SkillPicture::Part::Kind::Polygon;
    const Node points = node["polygon"];
    // Points are appended, which relies on ReadPicture handing over a newly made part.
    for (size_t i = 0; i < points.size(); ++i) out.points.push_back(points[i].Vector2());
    // The part is kept after the report, with the points it has, so code that uses parts can meet
    // a polygon of fewer than 3.
    if (out.points.size() < 3) points.Fail("expected at least 3 points, or a \"circle\"");
}

}  // namespace GameScripts
