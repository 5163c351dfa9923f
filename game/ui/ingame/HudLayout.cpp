/*
 * Holds the single shared set of display measurements and colours, and fills it from a JSON
 * content file. Load hands the shared object to LayoutReader, which calls Read on a copy and
 * assigns the copy back only if the file proved sound. Fields absent from the file therefore keep
 * whatever value was current before the load.
 */
#include "game/ui/ingame/HudLayout.h"

#include <fmt/format.h>

#include "game/ui/ingame/LayoutReader.h"

namespace GameScripts {

HudLayout& HudLayout::Current() {
    static HudLayout layout;
    return layout;
}

bool HudLayout::Load(const std::string& path) { return LayoutReader::Load(Current(), path); }

// The key strings are the file's contract, so renaming one makes existing files silently fall back
// to the current value.
void HudLayout::Read(engine::ContentFile& file) {
    LayoutReader r(file);
    r.Number("showTime", showTime);
    r.Number("hideTime", hideTime);
    r.Colour("colorDisableButton", colorDisableButton);
    r.Vector("portraitPos", portraitPos);
    r.Number("portraitSize", portraitSize);
    r.Vector("healthBarPos", healthBarPos);
    r.Vector("healthBarSize", healthBarSize);
    r.Number("distanceY", distanceY);
    r.Number("progressY", progressY);
    r.Number("progressWidth", progressWidth);
    // Keys count from 1 while the array counts from 0: boss1Pos fills bossPos[0] and boss4Pos
    // fills bossPos[3].
    for (size_t i = 0; i < bossPos.size(); ++i) r.Vector(fmt::format("boss{}Pos", i + 1).c_str(), bossPos[i]);
    r.Number("bossIconSize", bossIconSize);
    r.Number("markSize", markSize);
    r.Number("bossBarY", bossBarY);
    r.Vector("bossBarSize", bossBarSize);
    r.Vector("pausePos", pausePos);
    r.Number("pauseSize", pauseSize);
    r.Vector("comboPos", comboPos);
    r.Vector("baseAttackPos", baseAttackPos);
    r.Number("baseAttackSize", baseAttackSize);
    r.Vector("skill1Pos", skill1Pos);
    r.Vector("skill2Pos", skill2Pos);
    r.Number("skillSize", skillSize);
    r.Number("ringWidth", ringWidth);
    r.Vector("bonusRowPos", bonusRowPos);
    r.Number("bonusSpacing", bonusSpacing);
    r.Number("bonusSize", bonusSize);
    r.Number("promptSize", promptSize);
    r.Vector("jumpPromptPos", jumpPromptPos);
    r.Colour("health", health);
    r.Colour("healthTrail", healthTrail);
    r.Colour("barTrack", barTrack);
    r.Colour("cooldown", cooldown);
    r.Colour("mana", mana);
    r.Colour("buttonFace", buttonFace);
    r.Colour("ready", ready);
    r.Colour("combo", combo);
    r.Colour("bossHealth", bossHealth);
}

}  // namespace GameScripts
