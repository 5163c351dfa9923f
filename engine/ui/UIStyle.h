#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

class ContentFile;

// The interface's look: colours, corner radii and type sizes (reference pixels at 720p), and the
// pressed and disabled looks of controls. Defaults are the game's palette; a content file may
// override any field.
struct UIStyle {
    Color panel{0x14 / 255.f, 0x16 / 255.f, 0x22 / 255.f, 0xE6 / 255.f};
    Color panelEdge{0x3A / 255.f, 0x3F / 255.f, 0x56 / 255.f, 1};
    float panelRadius = 16;
    float panelEdgeWidth = 2;

    Color primary{0xF2 / 255.f, 0xB1 / 255.f, 0x34 / 255.f, 1};
    Color primaryText{0x1C / 255.f, 0x17 / 255.f, 0x10 / 255.f, 1};
    Color secondary{0x3A / 255.f, 0x42 / 255.f, 0x56 / 255.f, 1};
    Color secondaryText{0xEE / 255.f, 0xF0 / 255.f, 0xF5 / 255.f, 1};
    Color text{0xEE / 255.f, 0xF0 / 255.f, 0xF5 / 255.f, 1};
    Color outline{0x0B / 255.f, 0x0C / 255.f, 0x12 / 255.f, 1};
    float buttonRadius = 12;

    float titleSize = 44;
    float buttonTextSize = 28;
    float bodySize = 22;
    float hudSize = 30;
    float hudOutline = 2;

    float pressedShade = 0.92f;  // 8 % darker
    float pressedOffset = 2;
    float disabledAlpha = 0.4f;
    float fadeDuration = 0.1f;

    static UIStyle& Current();
    // Reads the style from a content file (fields absent from it keep their values); false (the file's errors are
    // logged) when it is unsound, and then nothing changes.
    static bool Load(const std::string& path);
    void Read(ContentFile& file);
};

}  // namespace engine
