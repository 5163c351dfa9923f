#include "game/ui/ingame/PanelsLayout.h"

#include <fmt/format.h>

#include "engine/core/ContentFile.h"

namespace GameScripts {

PanelsLayout& PanelsLayout::Current() {
    static PanelsLayout layout;
    return layout;
}

bool PanelsLayout::Load(const std::string& path) {
    engine::ContentFile file = engine::ContentFile::Load(path);
    PanelsLayout layout = Current();
    layout.Read(file);
    if (!file.ok()) return false;
    Current() = layout;
    return true;
}

void PanelsLayout::Read(engine::ContentFile& file) {
    engine::ContentFile::Node root = file.Root();
    auto number = [&](const char* key, float& v) { v = root.Float(key, v); };
    auto vector = [&](const char* key, engine::Vec2& v) {
        if (root.Has(key)) v = root[key].Vector2(v);
    };
    auto colour = [&](const char* key, engine::Color& c) {
        if (root.Has(key)) c = root[key].Colour(c);
    };
    vector("questStripPos", questStripPos);
    number("questStripWidth", questStripWidth);
    number("questLineHeight", questLineHeight);
    number("questStripSlideX", questStripSlideX);
    number("questStripSlideTime", questStripSlideTime);
    if (root.Has("textanchoredPosY") && root["textanchoredPosY"].size() == textanchoredPosY.size())
        for (size_t i = 0; i < textanchoredPosY.size(); ++i)
            textanchoredPosY[i] = root["textanchoredPosY"][i].Float(textanchoredPosY[i]);
    else if (root.Has("textanchoredPosY"))
        root["textanchoredPosY"].Fail(fmt::format("expected {} heights", textanchoredPosY.size()));
    number("popupHiddenY", popupHiddenY);
    number("subQuestHoldTime", subQuestHoldTime);
    number("subQuestFadeTime", subQuestFadeTime);
    number("congratDelay", congratDelay);
    number("congratShowTime", congratShowTime);
    number("congratHoldTime", congratHoldTime);
    number("congratFadeTime", congratFadeTime);
    colour("popupColor", popupColor);
    number("pauseShowTime", pauseShowTime);
    number("pauseHideTime", pauseHideTime);
    vector("pauseLeftHidden", pauseLeftHidden);
    vector("pauseRightHidden", pauseRightHidden);
    vector("pauseLeftSize", pauseLeftSize);
    vector("pauseRightSize", pauseRightSize);
    pauseQuestLines = root.Int("pauseQuestLines", pauseQuestLines);
}

}  // namespace GameScripts
