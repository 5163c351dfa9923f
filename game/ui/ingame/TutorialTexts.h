/*
 * Fixed tutorial messages as compile-time constants; being inline, they can be included from many
 * source files without clashing definitions.
 */
#pragma once

namespace GameScripts {

// What the tutorial says to the player.
namespace TutorialTexts {
inline constexpr const char* kFollowTutorial = "Please follow tutorial !";
inline constexpr const char* kLessonDone = "Completed!";
inline constexpr const char* kTutorialDone = "Tutorial Completed!";
inline constexpr const char* kJumpHint = "TAP TO JUMP";
inline constexpr const char* kDoubleJumpHint = "TAP AGAIN IN THE AIR TO DOUBLE-JUMP";
// The amount is part of the text and is not filled in from a value.
inline constexpr const char* kShopGift = "+ 200 coin. You can buy something here!";
inline constexpr const char* kUpgradeHere = "You can upgrade hero here!";
inline constexpr const char* kLetsFight = "Let's Fight!";
}  // namespace TutorialTexts

}  // namespace GameScripts
