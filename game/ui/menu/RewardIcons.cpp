/*
 * Draws four reward pictures from filled shapes and wraps each drawing function in a sprite.
 * Coordinates are fractions of the icon, with y growing downwards, so the shapes scale with it.
 * Later shapes cover earlier ones, which makes the order of the calls part of the picture. The
 * closed and the open chest share one body.
 */
#include "game/ui/menu/RewardIcons.h"

#include "game/ui/IconPainter.h"

namespace GameScripts {

namespace {

// The lighter and darker parts are derived from these with Rim and Dark, so a change here carries
// through to them.
constexpr engine::Color kWood = Hex(0x8A5A2B), kBand = Hex(0xC9A227), kGlow = Hex(0xFFD23F);

void DrawChestBody(IconPainter& p) {
    p.Polygon({{0.12f, 0.48f}, {0.88f, 0.48f}, {0.88f, 0.86f}, {0.12f, 0.86f}}, kWood);
    p.Polygon({{0.12f, 0.6f}, {0.88f, 0.6f}, {0.88f, 0.66f}, {0.12f, 0.66f}}, kBand, false);
    p.Polygon({{0.44f, 0.5f}, {0.56f, 0.5f}, {0.56f, 0.7f}, {0.44f, 0.7f}}, kBand);
}

void DrawChest(IconPainter& p) {
    // The lid ends at 0.48, where the body begins. The tops of the straps slope with it to stay
    // inside: at x = 0.26 the lid's edge is near 0.256 and the strap starts at 0.26.
    p.Polygon({{0.12f, 0.48f}, {0.16f, 0.28f}, {0.5f, 0.2f}, {0.84f, 0.28f}, {0.88f, 0.48f}}, IconPainter::Rim(kWood));
    p.Polygon({{0.2f, 0.3f}, {0.26f, 0.26f}, {0.26f, 0.48f}, {0.2f, 0.48f}}, kBand, false);
    p.Polygon({{0.74f, 0.26f}, {0.8f, 0.3f}, {0.8f, 0.48f}, {0.74f, 0.48f}}, kBand, false);
    DrawChestBody(p);
}

void DrawOpenChest(IconPainter& p) {
    p.Circle(0.5f, 0.44f, 0.34f, kGlow.WithAlpha(0.35f), false);
    p.Polygon({{0.14f, 0.46f}, {0.2f, 0.1f}, {0.8f, 0.1f}, {0.86f, 0.46f}}, IconPainter::Dark(kWood));
    p.Circle(0.38f, 0.44f, 0.1f, kGlow);
    p.Circle(0.58f, 0.42f, 0.1f, kGlow);
    p.Circle(0.48f, 0.36f, 0.09f, IconPainter::Rim(kGlow), false);
    // The body comes last to hide the bottoms of the two lower coins, which reach 0.54 and 0.52,
    // below its top edge at 0.48. That makes them seem to lie inside.
    DrawChestBody(p);
}

void DrawGift(IconPainter& p) {
    constexpr engine::Color box = Hex(0xD7263D), ribbon = Hex(0xF2B134);
    p.Polygon({{0.16f, 0.42f}, {0.84f, 0.42f}, {0.84f, 0.88f}, {0.16f, 0.88f}}, box);
    p.Polygon({{0.1f, 0.3f}, {0.9f, 0.3f}, {0.9f, 0.44f}, {0.1f, 0.44f}}, IconPainter::Rim(box));
    p.Polygon({{0.44f, 0.3f}, {0.56f, 0.3f}, {0.56f, 0.88f}, {0.44f, 0.88f}}, ribbon, false);
    p.Ellipse(0.38f, 0.22f, 0.12f, 0.07f, ribbon, -25);
    p.Ellipse(0.62f, 0.22f, 0.12f, 0.07f, ribbon, 25);
    // The knot goes over the inner ends of the two mirrored loops.
    p.Circle(0.5f, 0.27f, 0.05f, IconPainter::Dark(ribbon), false);
}

void DrawVideo(IconPainter& p) {
    p.Circle(0.5f, 0.5f, 0.42f, Hex(0x3A4256));
    // The triangle spans 0.4 to 0.72 but its centroid is at about 0.507, so it looks centred on
    // the disc.
    p.Polygon({{0.4f, 0.3f}, {0.72f, 0.5f}, {0.4f, 0.7f}}, Hex(0xFFFFFF), false);
}

}  // namespace

engine::VectorSprite RewardIcons::Chest() { return IconPainter::Sprite(DrawChest); }
engine::VectorSprite RewardIcons::OpenChest() { return IconPainter::Sprite(DrawOpenChest); }
engine::VectorSprite RewardIcons::Gift() { return IconPainter::Sprite(DrawGift); }
engine::VectorSprite RewardIcons::Video() { return IconPainter::Sprite(DrawVideo); }

}  // namespace GameScripts
