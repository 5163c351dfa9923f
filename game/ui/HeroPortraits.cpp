/*
 * Paints the heroes' portraits from flat shapes in a unit square and supplies their frame colours.
 * Portrait wraps one of the Draw functions in a sprite, and BaseColor and AccentColor read a
 * table; all three go through Index, so a hero's picture and colours come from the same position.
 * Within a Draw function the order of calls is the depth order: shoulders come first, then the
 * head, then whatever lies over it. Y grows downward, so 1.0 is the bottom edge where the
 * shoulders are cut off.
 */
#include "game/ui/HeroPortraits.h"

#include "game/ui/IconPainter.h"

namespace GameScripts {

using engine::Color;
using engine::VectorSprite;

namespace {

constexpr Color kSkin = Hex(0xF1C27D);
constexpr Color kEye = Hex(0x1B1B22);

struct HeroColors {
    Color base, accent;
};
// The rows must stand in the order of PlayerName's values and of kDraw, since one index serves
// both tables.
constexpr HeroColors kColors[] = {
    {Hex(0x1F4E79), Hex(0xE8F4F8)},  // Raven
    {Hex(0x8E1B1B), Hex(0xC8D0D8)},  // Edger
    {Hex(0x4A5560), Hex(0x4FE3FF)},  // Thor
    {Hex(0x16161C), Hex(0xD7263D)},  // Kenshin
    {Hex(0x5B3A29), Hex(0xFFB000)},  // Worgen
};

// Two dots 0.08 either side of the middle line, without outlines, which would swallow shapes this
// small.
void Eyes(IconPainter& p, float y, Color c = kEye, float r = 0.035f) {
    p.Circle(0.42f, y, r, c, false);
    p.Circle(0.58f, y, r, c, false);
}

void DrawRaven(IconPainter& p) {
    constexpr Color coat = Hex(0x1F4E79), brass = Hex(0xC9A227), hat = Hex(0x22232E);
    p.Polygon({{0.16f, 1.f}, {0.22f, 0.78f}, {0.5f, 0.72f}, {0.78f, 0.78f}, {0.84f, 1.f}}, coat);
    p.Polygon({{0.42f, 0.74f}, {0.58f, 0.74f}, {0.5f, 0.92f}}, Hex(0xE8F4F8), false);
    p.Circle(0.5f, 0.56f, 0.2f, kSkin);
    Eyes(p, 0.57f);
    // The hat comes after the head and hides its top: the face circle reaches up to 0.36, while
    // the brim's outer corners hang down to 0.44.
    p.Polygon({{0.1f, 0.44f}, {0.26f, 0.2f}, {0.5f, 0.28f}, {0.74f, 0.2f}, {0.9f, 0.44f}, {0.5f, 0.38f}},
              hat);
    p.Stroke({{0.16f, 0.42f}, {0.5f, 0.36f}, {0.84f, 0.42f}}, 0.035f, brass);
    p.Circle(0.5f, 0.3f, 0.04f, brass, false);
}

void DrawEdger(IconPainter& p) {
    constexpr Color crimson = Hex(0x8E1B1B), steel = Hex(0xC8D0D8);
    p.Polygon({{0.08f, 1.f},
               {0.12f, 0.8f},
               {0.34f, 0.72f},
               {0.5f, 0.8f},
               {0.66f, 0.72f},
               {0.88f, 0.8f},
               {0.92f, 1.f}},
              crimson);
    p.Polygon({{0.12f, 0.8f}, {0.06f, 0.64f}, {0.24f, 0.75f}}, steel);
    p.Polygon({{0.88f, 0.8f}, {0.94f, 0.64f}, {0.76f, 0.75f}}, steel);
    // The plume is painted before the helmet, whose top is at 0.5 - 0.24 = 0.26, so its lower end
    // at 0.3 disappears behind the steel.
    p.Polygon({{0.46f, 0.3f}, {0.5f, 0.06f}, {0.62f, 0.12f}, {0.56f, 0.3f}}, crimson);
    p.Circle(0.5f, 0.5f, 0.24f, steel);
    p.Polygon({{0.3f, 0.48f}, {0.7f, 0.48f}, {0.66f, 0.56f}, {0.34f, 0.56f}}, Hex(0x202630), false);
    p.Line(0.5f, 0.58f, 0.5f, 0.72f, 0.03f, IconPainter::Dark(steel));
    // Angles run clockwise from the right, so 200 to 260 degrees is the upper left, where the
    // light falls. At radius 0.19 the highlight stays inside the helmet's edge at 0.24.
    p.Arc(0.5f, 0.5f, 0.19f, 200, 60, 0.04f, IconPainter::Rim(steel));
}

void DrawThor(IconPainter& p) {
    constexpr Color grey = Hex(0x4A5560), cyan = Hex(0x4FE3FF), beard = Hex(0xC9CED6);
    p.Polygon({{0.1f, 1.f}, {0.16f, 0.8f}, {0.5f, 0.74f}, {0.84f, 0.8f}, {0.9f, 1.f}}, grey);
    p.Circle(0.5f, 0.52f, 0.2f, kSkin);
    // The beard starts at 0.56, just below the eyes, whose lower edge is 0.51 + 0.035 = 0.545.
    p.Polygon({{0.3f, 0.56f}, {0.7f, 0.56f}, {0.66f, 0.76f}, {0.5f, 0.9f}, {0.34f, 0.76f}}, beard);
    Eyes(p, 0.51f, Hex(0x0E6F87));
    p.Polygon({{0.28f, 0.46f}, {0.3f, 0.3f}, {0.5f, 0.22f}, {0.7f, 0.3f}, {0.72f, 0.46f}}, grey);
    p.Polygon({{0.28f, 0.38f}, {0.1f, 0.22f}, {0.26f, 0.28f}}, cyan);
    p.Polygon({{0.72f, 0.38f}, {0.9f, 0.22f}, {0.74f, 0.28f}}, cyan);
    p.Stroke({{0.29f, 0.44f}, {0.5f, 0.4f}, {0.71f, 0.44f}}, 0.03f, cyan);
}

void DrawKenshin(IconPainter& p) {
    constexpr Color black = Hex(0x26262F), red = Hex(0xD7263D);
    p.Polygon({{0.14f, 1.f}, {0.2f, 0.8f}, {0.5f, 0.74f}, {0.8f, 0.8f}, {0.86f, 1.f}}, black);
    p.Circle(0.5f, 0.5f, 0.25f, black);
    // The hood is one full circle, and this strip of skin laid over it makes the eye slit. It must
    // precede the eyes.
    p.Polygon({{0.3f, 0.45f}, {0.7f, 0.45f}, {0.68f, 0.55f}, {0.32f, 0.55f}}, kSkin, false);
    Eyes(p, 0.5f, kEye, 0.03f);
    p.Polygon({{0.26f, 0.38f}, {0.74f, 0.38f}, {0.73f, 0.43f}, {0.27f, 0.43f}}, red, false);
    p.Polygon({{0.72f, 0.38f}, {0.92f, 0.3f}, {0.9f, 0.4f}, {0.73f, 0.43f}}, red, false);
    p.Polygon({{0.22f, 0.78f}, {0.78f, 0.78f}, {0.74f, 0.88f}, {0.26f, 0.88f}}, red);
}

void DrawWorgen(IconPainter& p) {
    constexpr Color fur = Hex(0x5B3A29), light = Hex(0x8A5A3C), amber = Hex(0xFFB000);
    p.Polygon({{0.12f, 1.f}, {0.18f, 0.78f}, {0.5f, 0.7f}, {0.82f, 0.78f}, {0.88f, 1.f}}, Hex(0x3E2A1E));
    // The ears go under the head. Their lower corners lie within the head's shape, so the fur
    // painted later covers the joins.
    p.Polygon({{0.24f, 0.44f}, {0.22f, 0.12f}, {0.42f, 0.32f}}, fur);
    p.Polygon({{0.76f, 0.44f}, {0.78f, 0.12f}, {0.58f, 0.32f}}, fur);
    p.Polygon({{0.24f, 0.4f}, {0.5f, 0.28f}, {0.76f, 0.4f}, {0.78f, 0.62f}, {0.5f, 0.8f}, {0.22f, 0.62f}},
              fur);
    p.Polygon({{0.38f, 0.58f}, {0.62f, 0.58f}, {0.58f, 0.78f}, {0.42f, 0.78f}}, light, false);
    p.Circle(0.5f, 0.62f, 0.05f, kEye, false);
    // Each eye is a triangle with its point towards the muzzle, which gives the slanted look that
    // the round Eyes can't.
    p.Polygon({{0.33f, 0.47f}, {0.45f, 0.5f}, {0.35f, 0.53f}}, amber, false);
    p.Polygon({{0.67f, 0.47f}, {0.55f, 0.5f}, {0.65f, 0.53f}}, amber, false);
}

// Same order as kColors; a new hero needs an entry in both, at the position of his enum value.
constexpr IconPainter::Draw kDraw[] = {DrawRaven, DrawEdger, DrawThor, DrawKenshin, DrawWorgen};

// Keeps the table reads in range: any value past the last entry falls back to the first hero. With
// five entries, 4 stays 4 and 5 becomes 0; a negative value turns into a huge size_t and also
// gives 0.
size_t Index(PlayerName hero) {
    auto i = static_cast<size_t>(hero);
    return i < std::size(kDraw) ? i : 0;
}

}  // namespace

VectorSprite HeroPortraits::Portrait(PlayerName hero) {
    return IconPainter::Sprite(kDraw[Index(hero)]);
}

Color HeroPortraits::BaseColor(PlayerName hero) {
    return kColors[Index(hero)].base;
}
Color HeroPortraits::AccentColor(PlayerName hero) {
    return kColors[Index(hero)].accent;
}

}  // namespace GameScripts
