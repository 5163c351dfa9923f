#pragma once

namespace GameScripts {

// How far the first-run tutorial has come; stored as its number.
enum class TutorialStep : int { ClickFight = 0, GamePlay = 1, OpenShop = 2, UpgradeCharacter = 3, Completed = 4 };

}  // namespace GameScripts
