/*
 * Holds the single style the interface shares and overrides its fields from content files, through
 * a copy that replaces the shared one only after a sound read.
 */
#include "engine/ui/UIStyle.h"

#include "engine/core/ContentFile.h"

namespace engine {

UIStyle& UIStyle::Current() {
    static UIStyle style;
    return style;
}

bool UIStyle::Load(const std::string& path) {
    ContentFile file = ContentFile::Load(path);
    // Starts from the current style, not the defaults, so loads add up: a panelRadius set by one
    // file survives a second file that leaves it out.
    UIStyle style = Current();
    style.Read(file);
    // Asked after Read, so that errors met while reading values count too.
    if (!file.ok()) return false;
    Current() = style;
    return true;
}

void UIStyle::Read(ContentFile& file) {
    ContentFile::Node root = file.Root();
    auto colour = [&](const char* key, Color& c) {
        if (root.Has(key)) c = root[key].Colour(c);
    };
    auto number = [&](const char* key, float& v) { v = root.Float(key, v); };
    colour("panel", panel);
    colour("panelEdge", panelEdge);
    colour("primary", primary);
    colour("primaryText", primaryText);
    colour("secondary", secondary);
    colour("secondaryText", secondaryText);
    colour("text", text);
    colour("outline", outline);
    number("panelRadius", panelRadius);
    number("panelEdgeWidth", panelEdgeWidth);
    number("buttonRadius", buttonRadius);
    number("titleSize", titleSize);
    number("buttonTextSize", buttonTextSize);
    number("bodySize", bodySize);
    number("hudSize", hudSize);
    number("hudOutline", hudOutline);
    number("pressedShade", pressedShade);
    number("pressedOffset", pressedOffset);
    number("disabledAlpha", disabledAlpha);
    number("fadeDuration", fadeDuration);
}

}  // namespace engine
