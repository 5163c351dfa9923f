/*
 * Composes storage keys by joining fixed text with enumeration names and unpadded indices, adding
 * no separator of its own. The two kinds of sub-quest key share one prefix, so a step's flag and
 * its values stay under the same stem.
 */
#include "game/progress/PrefKeys.h"

namespace GameScripts::PrefKeys {

namespace {
std::string Join(std::string_view a, std::string_view b) {
    std::string key(a);
    key += b;
    return key;
}

// Q3 with sub-quest 0 gives "Q3Sub0". Both callers put a letter after the number, so the keys of
// sub-quests 1 and 10 cannot collide.
std::string SubQuestPrefix(QuestName quest, int subQuest) {
    return Join(EnumName(quest), "Sub") + std::to_string(subQuest);
}
}  // namespace

std::string Unlock(PlayerName hero) { return Join("unlock", EnumName(hero)); }
std::string CurrentHealth(PlayerName hero) { return Join(EnumName(hero), "currentHealth"); }
std::string UpgradeNumber(SkillName skill) { return Join(EnumName(skill), "upgradeNumber"); }
std::string StartBonusItem(StartBonusItemType type) { return Join("StartBonusItemType_", EnumName(type)); }
std::string Total(TrackingPropertyName property) { return Join("total", EnumName(property)); }
std::string SubQuestComplete(QuestName quest, int subQuest) { return SubQuestPrefix(quest, subQuest) + "isComplete"; }

std::string SubQuestProp(QuestName quest, int subQuest, int property) {
    return SubQuestPrefix(quest, subQuest) + "Prop" + std::to_string(property);
}

std::string Download(std::string_view packageName) { return Join("DOWNLOAD_", packageName); }
std::string KeyBinding(std::string_view action) { return Join("key", action); }

}  // namespace GameScripts::PrefKeys
