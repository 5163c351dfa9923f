#include "game/ui/ingame/HudLayout.h"

#include <fmt/format.h>

#include "engine/core/ContentFile.h"

namespace GameScripts {

HudLayout& HudLayout::Current() {
    static HudLayout layout;
    return layout;
}

bool HudLayout::Load(const std::string& path) {
    engine::ContentFile file = engine::ContentFile::Load(path);
    HudLayout layout = Current();
    layout.Read(file);
    if (!file.ok()) return false;
    Current() = layout;
    return true;
}

void HudLayout::Read(engine::ContentFile& file) {
    engine::ContentFile::Node root = file.Root();
    auto number = [&](const char* key, float& v) { v = root.Float(key, v); };
    auto vector = [&](const char* key, engine::Vec2& v) {
        if (root.Has(key)) v = root[key].Vector2(v);
    };
    auto colour = [&](const char* key, engine::Color& c) {
        if (root.Has(key)) c = root[key].Colour(c);
    };
    number("showTime", showTime);
    number("hideTime", hideTime);
    colour("colorDisableButton", colorDisableButton);
    vector("portraitPos", portraitPos);
    number("portraitSize", portraitSize);
    vector("healthBarPos", healthBarPos);
    vector("healthBarSize", healthBarSize);
    number("distanceY", distanceY);
    number("progressY", progressY);
    number("progressWidth", progressWidth);
    for (size_t i = 0; i < bossPos.size(); ++i) vector(fmt::format("boss{}Pos", i + 1).c_str(), bossPos[i]);
    number("bossIconSize", bossIconSize);
    number("markSize", markSize);
    number("bossBarY", bossBarY);
    vector("bossBarSize", bossBarSize);
    vector("pausePos", pausePos);
    number("pauseSize", pauseSize);
    vector("comboPos", comboPos);
    vector("baseAttackPos", baseAttackPos);
    number("baseAttackSize", baseAttackSize);
    vector("skill1Pos", skill1Pos);
    vector("skill2Pos", skill2Pos);
    number("skillSize", skillSize);
    number("ringWidth", ringWidth);
    vector("bonusRowPos", bonusRowPos);
    number("bonusSpacing", bonusSpacing);
    number("bonusSize", bonusSize);
    colour("health", health);
    colour("healthTrail", healthTrail);
    colour("barTrack", barTrack);
    colour("cooldown", cooldown);
    colour("mana", mana);
    colour("buttonFace", buttonFace);
    colour("ready", ready);
    colour("combo", combo);
    colour("bossHealth", bossHealth);
}

}  // namespace GameScripts
