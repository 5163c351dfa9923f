#pragma once
#include "engine/core/ContentFile.h"
#include "game/skills/PlayerUpgradeInfo.h"

namespace GameScripts {

// Reads the authored hero tables; every problem is reported with the file and field, and the value keeps
// its default.
class SkillDataReader {
public:
    // One hero's entry: unlock terms, description, actions and pictures. `overlays` holds the overlay
    // pictures shared by every hero unless his entry has its own.
    static void ReadHero(const engine::ContentFile::Node& node, PlayerName hero, const SkillIcon& overlays,
                         PlayerUpgradeInfo& out);
    static void ReadSkillData(const engine::ContentFile::Node& node, PlayerName hero, SkillData& out);
    static void ReadPicture(const engine::ContentFile::Node& node, SkillPicture& out);

private:
    static void ReadBaseAttack(const engine::ContentFile::Node& node, SkillName expected, BaseAttackInfo& out);
    static void ReadSkill(const engine::ContentFile::Node& node, SkillName expected, SkillInfo& out);
    static void ReadCommon(const engine::ContentFile::Node& node, SkillName expected, BaseSkillInfo& out);
    static void ReadIcon(const engine::ContentFile::Node& node, const SkillIcon& overlays, SkillIcon& out);
    static void ReadPart(const engine::ContentFile::Node& node, SkillPicture::Part& out);
    static int Price(const engine::ContentFile::Node& entry);
};

}  // namespace GameScripts
