/*
 * Keeps one shared set of layout values for the in-run panels and fills it from a content file.
 * Load hands the shared object to the reader, and Read takes the fields by key.
 */
#include "game/ui/ingame/PanelsLayout.h"

#include <fmt/format.h>

#include "game/ui/ingame/LayoutReader.h"

namespace GameScripts {

// Created on the first call and the same object from then on, so a later Load changes what holders
// of the reference see.
PanelsLayout& PanelsLayout::Current() {
    static PanelsLayout layout;
    return layout;
}

bool PanelsLayout::Load(const std::string& path) { return LayoutReader::Load(Current(), path); }

void PanelsLayout::Read(engine::ContentFile& file) {
    LayoutReader r(file);
    engine::ContentFile::Node root = r.root;
    r.Vector("questStripPos", questStripPos);
    r.Number("questStripWidth", questStripWidth);
    r.Number("questLineHeight", questLineHeight);
    r.Number("questStripSlideX", questStripSlideX);
    r.Number("questStripSlideTime", questStripSlideTime);
    r.Number("questStripHoldTime", questStripHoldTime);
    // The list is taken only when its length matches the array exactly; any other length is
    // reported with the count expected. Without the key the heights stay as they are.
    if (root.Has("textanchoredPosY") && root["textanchoredPosY"].size() == textanchoredPosY.size())
        for (size_t i = 0; i < textanchoredPosY.size(); ++i)
            textanchoredPosY[i] = root["textanchoredPosY"][i].Float(textanchoredPosY[i]);
    else if (root.Has("textanchoredPosY"))
        root["textanchoredPosY"].Fail(fmt::format("expected {} heights", textanchoredPosY.size()));
    r.Number("popupHiddenY", popupHiddenY);
    r.Number("subQuestHoldTime", subQuestHoldTime);
    r.Number("subQuestFadeTime", subQuestFadeTime);
    r.Number("congratDelay", congratDelay);
    r.Number("congratShowTime", congratShowTime);
    r.Number("congratHoldTime", congratHoldTime);
    r.Number("congratFadeTime", congratFadeTime);
    r.Colour("popupColor", popupColor);
    r.Number("pauseShowTime", pauseShowTime);
    r.Number("pauseHideTime", pauseHideTime);
    r.Vector("pauseLeftHidden", pauseLeftHidden);
    r.Vector("pauseRightHidden", pauseRightHidden);
    r.Vector("pauseLeftSize", pauseLeftSize);
    r.Vector("pauseRightSize", pauseRightSize);
    // The present value is passed along as the fallback, as with the heights above.
    pauseQuestLines = root.Int("pauseQuestLines", pauseQuestLines);
}

}  // namespace GameScripts
