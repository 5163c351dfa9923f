/*
 * Keeps one table of hero entries and fills it from JSON, either on the first Get or by an
 * explicit load. Each load first replaces the entries with new defaults and then lets
 * SkillDataReader overwrite them field by field. Whoever still holds an entry from before a load
 * or Clear keeps the old object, which no longer matches the table.
 */
#include "game/skills/HeroSkillLibrary.h"

#include <array>

#include "engine/core/ContentFile.h"
#include "game/core/Shared.h"
#include "game/skills/SkillDataReader.h"

namespace GameScripts {

namespace {

struct Table {
    bool loaded = false;
    std::array<std::shared_ptr<PlayerUpgradeInfo>, kPlayerNameCount> heroes;
};

Table& Heroes() {
    static game::Shared<Table> table;
    return table.get();
}

std::shared_ptr<PlayerUpgradeInfo>& Entry(int hero) { return Heroes().heroes[static_cast<size_t>(hero)]; }

std::shared_ptr<PlayerUpgradeInfo> DefaultEntry(PlayerName hero) {
    auto info = std::make_shared<PlayerUpgradeInfo>();
    info->heroName = hero;
    return info;
}

bool Read(engine::ContentFile& file) {
    // Set before the file is checked, so a file that cannot be read is not tried again on each
    // Get.
    Heroes().loaded = true;
    for (int i = 0; i < kPlayerNameCount; ++i) Entry(i) = DefaultEntry(static_cast<PlayerName>(i));
    if (!file.ok()) return false;  // unreadable: every hero stays in development
    const auto root = file.Root();
    // Read once here and handed to each hero, who may replace them with his own.
    SkillIcon overlays;
    SkillDataReader::ReadPicture(root["overlays"]["baseAttackOverlay"], overlays.baseAttackOverlay);
    SkillDataReader::ReadPicture(root["overlays"]["skillOverlay"], overlays.skillOverlay);
    const auto heroes = root["heroes"];
    for (int i = 0; i < kPlayerNameCount; ++i) {
        const auto hero = static_cast<PlayerName>(i);
        const std::string name(EnumName(hero));
        if (heroes.Has(name)) SkillDataReader::ReadHero(heroes[name], hero, overlays, *Entry(i));
        else heroes[name].Fail("missing (expected the hero's entry)");
    }
    // Asked again, because the readers report problems on the file as they go.
    return file.ok();
}

}  // namespace

std::shared_ptr<PlayerUpgradeInfo> HeroSkillLibrary::Get(PlayerName hero) {
    if (!Heroes().loaded) Load();
    const auto i = static_cast<size_t>(hero);
    // A negative value turns into a huge index, so this one check covers both ends.
    if (i >= kPlayerNameCount) return DefaultEntry(hero);
    return Heroes().heroes[i];
}

bool HeroSkillLibrary::Load(const std::string& path) {
    return engine::ContentFile::LoadWith(path, &Read);
}

bool HeroSkillLibrary::LoadText(const std::string& name, const std::string& text) {
    auto file = engine::ContentFile::FromText(name, text);
    return Read(file);
}

void HeroSkillLibrary::Clear() { Heroes() = {}; }

}  // namespace GameScripts
