/*
 * Draws the interface's shared icons from simple shapes in a unit square with y pointing down.
 * Each public method hands one Draw function to IconPainter::Sprite, and that function runs
 * whenever the sprite is painted, not when the method is called. Later shapes cover earlier ones,
 * so the order of calls within a function decides what is seen. Shapes made of several parts
 * either turn the outline off or paint a larger dark copy first, because outlining each part would
 * leave lines across the inside.
 */
#include "game/ui/HudIcons.h"

#include "game/ui/IconPainter.h"
#include "game/visual/ComfortLook.h"

namespace GameScripts {

using engine::Color;
using engine::VectorSprite;

namespace {

constexpr Color kIconWhite = Hex(0xFFFFFF);
constexpr Color kGold = Hex(0xFFD23F);

void DrawCoin(IconPainter& p) {
    p.Circle(0.5f, 0.5f, 0.42f, kGold);
    p.Ring(0.5f, 0.5f, 0.29f, 0.05f, Hex(0xC9961A));
    p.Polygon({{0.5f, 0.3f}, {0.58f, 0.5f}, {0.5f, 0.7f}, {0.42f, 0.5f}}, Hex(0xE8A91C), false);
    // The highlight runs from 195 to 270 degrees, left to top. Its band, 0.335 to 0.385, fits
    // between the inner ring, which ends at 0.315, and the coin's edge at 0.42.
    p.Arc(0.5f, 0.5f, 0.36f, 195, 75, 0.05f, IconPainter::Rim(kGold));
    p.Ellipse(0.35f, 0.32f, 0.08f, 0.045f, kIconWhite, -40, false);
}

void DrawGem(IconPainter& p) {
    constexpr Color gem = Hex(0x3DDCF0);
    // Only the whole stone is outlined; the two facets laid over it share the line y = 0.38, where
    // the crown meets the point.
    p.Polygon({{0.16f, 0.38f}, {0.33f, 0.16f}, {0.67f, 0.16f}, {0.84f, 0.38f}, {0.5f, 0.88f}}, gem);
    p.Polygon({{0.2f, 0.38f}, {0.34f, 0.2f}, {0.66f, 0.2f}, {0.8f, 0.38f}}, IconPainter::Rim(gem), false);
    p.Polygon({{0.36f, 0.38f}, {0.64f, 0.38f}, {0.5f, 0.82f}}, Hex(0x22A9C9), false);
    p.Ellipse(0.38f, 0.27f, 0.07f, 0.035f, kIconWhite, -20, false);
}

void DrawSoul(IconPainter& p) {
    constexpr Color cyan = Hex(0x5FF3FF);
    // The soul has no dark outlines, so that it seems to glow: a faint halo comes first, then the
    // flame, with lighter and smaller shapes towards the core.
    p.Circle(0.5f, 0.58f, 0.36f, cyan.WithAlpha(0.22f), false);
    p.Polygon({{0.27f, 0.6f}, {0.36f, 0.36f}, {0.52f, 0.08f}, {0.58f, 0.3f}, {0.73f, 0.6f}}, cyan, false);
    p.Circle(0.5f, 0.63f, 0.23f, cyan, false);
    p.Polygon({{0.4f, 0.6f}, {0.5f, 0.32f}, {0.6f, 0.6f}}, Hex(0xC8FCFF), false);
    p.Circle(0.5f, 0.66f, 0.11f, kIconWhite, false);
}

// A heart from two circles and a triangle, enlarged by `grow` in unit lengths. The circles' outer
// edges, 0.5 - 0.17 - 0.2 = 0.13 and 0.87, meet the triangle's upper corners, and both move out
// together as `grow` rises. The tip moves 1.4 times as far, since a border needs more length at a
// sharp point to look equally thick.
void HeartShape(IconPainter& p, float grow, Color c) {
    float r = 0.2f + grow, spread = 0.17f;
    p.Circle(0.5f - spread, 0.38f, r, c, false);
    p.Circle(0.5f + spread, 0.38f, r, c, false);
    p.Polygon({{0.13f - grow, 0.44f}, {0.87f + grow, 0.44f}, {0.5f, 0.88f + grow * 1.4f}}, c, false);
}

void DrawHeart(IconPainter& p) {
    constexpr Color red = Hex(0xE5484D);
    // The outline is in canvas units, and dividing by S(1), the icon's side, turns it into unit
    // lengths. On a side of 100 it is 4.5, so `grow` is 0.045 and the dark tip lies at 0.943
    // instead of 0.88. The red heart must follow, leaving just the rim of the dark one visible.
    HeartShape(p, p.outline() / p.S(1), IconPainter::Dark(red));
    HeartShape(p, 0, red);
    p.Ellipse(0.32f, 0.32f, 0.08f, 0.05f, Hex(0xFFB3B5), -35, false);
}

void DrawWarning(IconPainter& p) {
    // The colours are fetched at each painting, so a sprite that already exists follows a change
    // of the current look.
    const ComfortLook& look = ComfortLook::Current();
    p.Polygon({{0.5f, 0.08f}, {0.94f, 0.88f}, {0.06f, 0.88f}}, look.markEdge, false);
    // A smaller triangle over the edge-coloured one leaves a border, in place of the usual
    // outline, which would be a darkened fill and not the look's own edge colour.
    p.Polygon({{0.5f, 0.2f}, {0.84f, 0.82f}, {0.16f, 0.82f}}, look.markFill, false);
    // The stroke's rounded end reaches 0.6 + 0.055 = 0.655 and the dot starts at 0.665, so a thin
    // gap keeps them apart.
    p.Capsule(0.5f, 0.38f, 0.5f, 0.6f, 0.055f, look.markEdge, false);
    p.Circle(0.5f, 0.72f, 0.055f, look.markEdge, false);
}

void DrawPause(IconPainter& p) {
    p.Capsule(0.38f, 0.3f, 0.38f, 0.7f, 0.075f, kIconWhite, false);
    p.Capsule(0.62f, 0.3f, 0.62f, 0.7f, 0.075f, kIconWhite, false);
}

void DrawMagnet(IconPainter& p) {
    constexpr Color red = Hex(0xE23B3B), blue = Hex(0x2F6FE0), steel = Hex(0xE8EEF4);
    // `o` is twice the outline in unit lengths, because widening a band by `o` adds half of it on
    // each side. On a side of 100 the outline is 0.045, so the bend grows from 0.2 to 0.29 wide
    // and shows 0.045 of border along both edges.
    const float w = 0.2f, o = p.outline() / p.S(1) * 2;
    // All the dark shapes come before the coloured ones. The sweep from 0 to 180 degrees passes
    // through the bottom, which makes the bend of the U.
    p.Arc(0.5f, 0.5f, 0.24f, 0, 180, w + o, IconPainter::Dark(red));
    p.Polygon({{0.16f - o / 2, 0.14f - o / 2},
               {0.36f + o / 2, 0.14f - o / 2},
               {0.36f + o / 2, 0.5f},
               {0.16f - o / 2, 0.5f}},
              IconPainter::Dark(red), false);
    p.Polygon({{0.64f - o / 2, 0.14f - o / 2},
               {0.84f + o / 2, 0.14f - o / 2},
               {0.84f + o / 2, 0.5f},
               {0.64f - o / 2, 0.5f}},
              IconPainter::Dark(blue), false);
    // The bend's band covers radii 0.14 to 0.34, so at its left end it spans x from 0.16 to 0.36,
    // just the width of the leg above it. Degrees 90 to 180 are the lower left quarter and 0 to 90
    // the lower right.
    p.Arc(0.5f, 0.5f, 0.24f, 90, 90, w, red);
    p.Arc(0.5f, 0.5f, 0.24f, 0, 90, w, blue);
    // The legs run to 0.51 although the bend starts at 0.5; the small overlap hides a seam between
    // the two shapes.
    p.Polygon({{0.16f, 0.26f}, {0.36f, 0.26f}, {0.36f, 0.51f}, {0.16f, 0.51f}}, red, false);
    p.Polygon({{0.64f, 0.26f}, {0.84f, 0.26f}, {0.84f, 0.51f}, {0.64f, 0.51f}}, blue, false);
    // The steel tips end at 0.26, where the coloured legs begin, so the pieces join without
    // covering each other.
    p.Polygon({{0.16f, 0.14f}, {0.36f, 0.14f}, {0.36f, 0.26f}, {0.16f, 0.26f}}, steel, false);
    p.Polygon({{0.64f, 0.14f}, {0.84f, 0.14f}, {0.84f, 0.26f}, {0.64f, 0.26f}}, steel, false);
    p.Arc(0.5f, 0.5f, 0.3f, 100, 60, 0.04f, IconPainter::Rim(red));
}

void DrawShield(IconPainter& p) {
    constexpr Color pale = Hex(0x7FDBFF);
    p.Polygon({{0.5f, 0.1f}, {0.84f, 0.22f}, {0.8f, 0.56f}, {0.5f, 0.9f}, {0.2f, 0.56f}, {0.16f, 0.22f}},
              pale);
    // The light and the dark half share the edge x = 0.5 from 0.2 to 0.78, which reads as a ridge
    // down the middle.
    p.Polygon({{0.5f, 0.2f}, {0.74f, 0.28f}, {0.71f, 0.54f}, {0.5f, 0.78f}}, IconPainter::Rim(pale), false);
    p.Polygon({{0.5f, 0.2f}, {0.5f, 0.78f}, {0.29f, 0.54f}, {0.26f, 0.28f}}, Hex(0x4FB8E6), false);
    p.Ellipse(0.33f, 0.3f, 0.06f, 0.035f, kIconWhite, -30, false);
}

void DrawPumpkin(IconPainter& p) {
    constexpr Color orange = Hex(0xFF7A1A), flame = Hex(0xFFE066);
    p.Polygon({{0.46f, 0.3f}, {0.5f, 0.12f}, {0.6f, 0.14f}, {0.56f, 0.3f}}, Hex(0x4F772D));
    p.Ellipse(0.5f, 0.58f, 0.36f, 0.28f, orange);
    // The middle rib is 0.27 high against the body's 0.28, so it stays within the body and leaves
    // the outline whole.
    p.Ellipse(0.5f, 0.58f, 0.12f, 0.27f, IconPainter::Rim(orange), 0, false);
    p.Polygon({{0.3f, 0.56f}, {0.4f, 0.44f}, {0.44f, 0.58f}}, flame, false);
    p.Polygon({{0.7f, 0.56f}, {0.6f, 0.44f}, {0.56f, 0.58f}}, flame, false);
    // The first seven points zigzag from left to right as the toothed upper lip, and the last two
    // close the mouth along the bottom.
    p.Polygon({{0.3f, 0.66f},
               {0.4f, 0.7f},
               {0.45f, 0.65f},
               {0.5f, 0.72f},
               {0.55f, 0.65f},
               {0.6f, 0.7f},
               {0.7f, 0.66f},
               {0.62f, 0.78f},
               {0.38f, 0.78f}},
              flame, false);
}

void DrawGorgon(IconPainter& p) {
    constexpr Color jade = Hex(0x2E8B57), snake = Hex(0x5DBB63);
    const float heads[][2] = {{0.16f, 0.36f}, {0.3f, 0.14f}, {0.5f, 0.08f}, {0.7f, 0.14f}, {0.84f, 0.36f}};
    // The snakes all start at the centre of the icon and are painted before the face, which covers
    // their roots. Each head follows its own neck so that it sits on top of the neck's end.
    for (auto& h : heads) {
        p.Capsule(0.5f, 0.5f, h[0], h[1], 0.06f, snake);
        p.Circle(h[0], h[1], 0.075f, snake);
    }
    p.Circle(0.5f, 0.58f, 0.26f, jade);
    p.Ellipse(0.41f, 0.55f, 0.06f, 0.035f, Hex(0xCCFF66), 10, false);
    p.Ellipse(0.59f, 0.55f, 0.06f, 0.035f, Hex(0xCCFF66), -10, false);
    p.Line(0.43f, 0.7f, 0.57f, 0.7f, 0.03f, IconPainter::Dark(jade));
}

void DrawWraith(IconPainter& p) {
    constexpr Color cloak = Hex(0x2A2236), violet = Hex(0xB36BFF);
    p.Polygon({{0.5f, 0.06f},
               {0.8f, 0.4f},
               {0.86f, 0.92f},
               {0.66f, 0.84f},
               {0.5f, 0.94f},
               {0.34f, 0.84f},
               {0.14f, 0.92f},
               {0.2f, 0.4f}},
              cloak);
    p.Ellipse(0.5f, 0.5f, 0.17f, 0.22f, Hex(0x07060A), 0, false);
    p.Circle(0.43f, 0.47f, 0.045f, violet, false);
    p.Circle(0.57f, 0.47f, 0.045f, violet, false);
    // The glow is the eye's own colour at 30 % over the eye, so the eye keeps its colour and only
    // the ring around it, from 0.045 to 0.09, is tinted.
    p.Circle(0.43f, 0.47f, 0.09f, violet.WithAlpha(0.3f), false);
    p.Circle(0.57f, 0.47f, 0.09f, violet.WithAlpha(0.3f), false);
}

void DrawDemonQueen(IconPainter& p) {
    constexpr Color crimson = Hex(0x9E1B32), horn = Hex(0x1A1014), gold = Hex(0xE0B84A);
    // The horns come before the head, which hides their bases; the crown comes after it and sits
    // on the brow.
    p.Polygon({{0.3f, 0.4f}, {0.12f, 0.26f}, {0.14f, 0.06f}, {0.24f, 0.22f}, {0.38f, 0.32f}}, horn);
    p.Polygon({{0.7f, 0.4f}, {0.88f, 0.26f}, {0.86f, 0.06f}, {0.76f, 0.22f}, {0.62f, 0.32f}}, horn);
    p.Circle(0.5f, 0.58f, 0.27f, crimson);
    p.Polygon({{0.32f, 0.36f},
               {0.36f, 0.2f},
               {0.43f, 0.31f},
               {0.5f, 0.16f},
               {0.57f, 0.31f},
               {0.64f, 0.2f},
               {0.68f, 0.36f}},
              gold);
    p.Polygon({{0.36f, 0.55f}, {0.47f, 0.58f}, {0.38f, 0.61f}}, Hex(0xFF6EC7), false);
    p.Polygon({{0.64f, 0.55f}, {0.53f, 0.58f}, {0.62f, 0.61f}}, Hex(0xFF6EC7), false);
    p.Line(0.44f, 0.72f, 0.56f, 0.72f, 0.03f, horn);
}

void DrawSkull(IconPainter& p) {
    constexpr Color bone = Hex(0xE6DCC8);
    p.Circle(0.5f, 0.44f, 0.3f, bone);
    // The jaw begins at 0.62, above the cranium's lower edge at 0.74, so the two overlap and no
    // gap shows.
    p.Polygon({{0.36f, 0.62f}, {0.64f, 0.62f}, {0.6f, 0.84f}, {0.4f, 0.84f}}, bone);
    p.Circle(0.39f, 0.46f, 0.08f, Hex(0x201A14), false);
    p.Circle(0.61f, 0.46f, 0.08f, Hex(0x201A14), false);
}

void DrawPlay(IconPainter& p) {
    p.Circle(0.5f, 0.5f, 0.42f, Hex(0x3A4256));
    p.Polygon({{0.4f, 0.3f}, {0.72f, 0.5f}, {0.4f, 0.7f}}, kIconWhite, false);
}

void DrawStar(IconPainter& p) {
    // Ten points alternate between the star's tips and its inner corners, starting at the top and
    // going clockwise.
    p.Polygon({{0.5f, 0.06f}, {0.62f, 0.36f}, {0.94f, 0.38f}, {0.69f, 0.58f}, {0.78f, 0.9f}, {0.5f, 0.72f},
               {0.22f, 0.9f}, {0.31f, 0.58f}, {0.06f, 0.38f}, {0.38f, 0.36f}},
              kGold);
    p.Polygon({{0.5f, 0.18f}, {0.57f, 0.38f}, {0.5f, 0.5f}, {0.43f, 0.38f}}, IconPainter::Rim(kGold), false);
}

constexpr Color kWood = Hex(0x8A5A2B);
constexpr Color kBand = Hex(0xE8A91C);

// The box that both chests share. Its rim at y = 0.5 and its bands at x 0.2 to 0.28 and 0.72 to
// 0.8 are fixed points for the lids: move them here and DrawChestClosed must follow.
void DrawChestBody(IconPainter& p) {
    p.Polygon({{0.12f, 0.5f}, {0.88f, 0.5f}, {0.88f, 0.88f}, {0.12f, 0.88f}}, kWood);
    p.Polygon({{0.12f, 0.5f}, {0.88f, 0.5f}, {0.88f, 0.57f}, {0.12f, 0.57f}}, kBand, false);
    p.Polygon({{0.2f, 0.5f}, {0.28f, 0.5f}, {0.28f, 0.88f}, {0.2f, 0.88f}}, kBand, false);
    p.Polygon({{0.72f, 0.5f}, {0.8f, 0.5f}, {0.8f, 0.88f}, {0.72f, 0.88f}}, kBand, false);
}

void DrawChestClosed(IconPainter& p) {
    DrawChestBody(p);
    p.Polygon({{0.12f, 0.5f}, {0.16f, 0.3f}, {0.3f, 0.22f}, {0.7f, 0.22f}, {0.84f, 0.3f}, {0.88f, 0.5f}}, kWood);
    // The lid's bands end on the rim at the same x as those of the body, so each looks like one
    // strap over the whole chest.
    p.Polygon({{0.2f, 0.5f}, {0.23f, 0.26f}, {0.29f, 0.23f}, {0.28f, 0.5f}}, kBand, false);
    p.Polygon({{0.72f, 0.5f}, {0.71f, 0.23f}, {0.77f, 0.26f}, {0.8f, 0.5f}}, kBand, false);
    // The lock goes last because it spans the seam, from 0.44 on the lid to 0.62 on the body.
    p.Polygon({{0.43f, 0.44f}, {0.57f, 0.44f}, {0.57f, 0.62f}, {0.43f, 0.62f}}, kGold);
    p.Circle(0.5f, 0.52f, 0.03f, Hex(0x3A2410), false);
}

void DrawChestOpen(IconPainter& p) {
    p.Circle(0.5f, 0.42f, 0.4f, kGold.WithAlpha(0.3f), false);
    p.Polygon({{0.14f, 0.3f}, {0.2f, 0.06f}, {0.8f, 0.06f}, {0.86f, 0.3f}}, kWood);
    p.Polygon({{0.16f, 0.5f}, {0.84f, 0.5f}, {0.8f, 0.38f}, {0.2f, 0.38f}}, Hex(0x3A2410), false);
    for (float x : {0.3f, 0.44f, 0.58f, 0.7f}) p.Circle(x, 0.45f, 0.07f, kGold);
    // The body is painted after the coins and covers their lowest part: they reach down to 0.45 +
    // 0.07 = 0.52, past the rim at 0.5, and so seem to lie inside.
    DrawChestBody(p);
}

}  // namespace

VectorSprite HudIcons::Play() {
    return IconPainter::Sprite(DrawPlay);
}
VectorSprite HudIcons::Star() {
    return IconPainter::Sprite(DrawStar);
}
VectorSprite HudIcons::ChestClosed() {
    return IconPainter::Sprite(DrawChestClosed);
}
VectorSprite HudIcons::ChestOpen() {
    return IconPainter::Sprite(DrawChestOpen);
}

VectorSprite HudIcons::Coin() {
    return IconPainter::Sprite(DrawCoin);
}
VectorSprite HudIcons::Gem() {
    return IconPainter::Sprite(DrawGem);
}
VectorSprite HudIcons::Soul() {
    return IconPainter::Sprite(DrawSoul);
}
VectorSprite HudIcons::Heart() {
    return IconPainter::Sprite(DrawHeart);
}
VectorSprite HudIcons::Warning() {
    return IconPainter::Sprite(DrawWarning);
}
VectorSprite HudIcons::Pause() {
    return IconPainter::Sprite(DrawPause);
}
VectorSprite HudIcons::Magnet() {
    return IconPainter::Sprite(DrawMagnet);
}
VectorSprite HudIcons::Shield() {
    return IconPainter::Sprite(DrawShield);
}

VectorSprite HudIcons::Boss(int stage) {
    // A further stage shows the skull until it has a case of its own here.
    switch (stage) {
        case 0:
            return IconPainter::Sprite(DrawPumpkin);
        case 1:
            return IconPainter::Sprite(DrawGorgon);
        case 2:
            return IconPainter::Sprite(DrawWraith);
        case 3:
            return IconPainter::Sprite(DrawDemonQueen);
        default:
            return IconPainter::Sprite(DrawSkull);
    }
}

}  // namespace GameScripts
