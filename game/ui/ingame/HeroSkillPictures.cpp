/*
 * Draws the skill button pictures of each hero from plain shapes in code and hands them out as one
 * icon set. Each picture function chains circles, bars, bands, stars and polygons on a
 * PictureBuilder and ends with Build. Coordinates run from 0 to 1 with y upwards, and later shapes
 * lie over earlier ones, so the order of calls is part of the drawing. A table holds three picture
 * functions per hero, and For picks the row, runs them and adds two overlay discs in the layout's
 * colours.
 */
#include "game/ui/ingame/HeroSkillPictures.h"

#include "game/ui/IconPainter.h"
#include "game/ui/ingame/HudLayout.h"
#include "game/ui/ingame/PictureBuilder.h"

namespace GameScripts {

using engine::Color;
using engine::Vec2;

namespace {

constexpr Color kSteel = Hex(0xC8D0D8), kWhite = Hex(0xF4F8FB), kBrass = Hex(0xC9A227);
constexpr Color kGrip = Hex(0x4A3020);

// A radius of 0.5 around the centre reaches all four edges of the unit square, so the overlay
// spans the full picture.
SkillPicture Disc(Color c) {
    return PictureBuilder().Circle({0.5f, 0.5f}, 0.5f, c, false).Build();
}

// The blade comes first, so the grip and the brass guard cover its lower end. The guard's middle,
// (0.31, 0.31), lies on the line of the grip, just past its upper end at (0.3, 0.3).
SkillPicture Cutlass() {
    return PictureBuilder()
        .Polygon({{0.3f, 0.36f},
                  {0.52f, 0.55f},
                  {0.7f, 0.73f},
                  {0.86f, 0.9f},
                  {0.76f, 0.66f},
                  {0.58f, 0.48f},
                  {0.38f, 0.3f}},
                 Hex(0xE8F4F8))
        .Bar({0.3f, 0.3f}, {0.14f, 0.14f}, 0.09f, kGrip)
        .Bar({0.2f, 0.42f}, {0.42f, 0.2f}, 0.07f, kBrass)
        .Circle({0.13f, 0.13f}, 0.05f, kBrass)
        .Build();
}

// The darker strip shares the wave's bottom edge at 0.12 and so has to follow it to be seen. The
// foam circles shrink from 0.06 to 0.045 from left to right along the crest.
SkillPicture Tide() {
    constexpr Color deep = Hex(0x1F4E79), wave = Hex(0x3F8FD0);
    return PictureBuilder()
        .Polygon({{0.06f, 0.12f},
                  {0.94f, 0.12f},
                  {0.94f, 0.52f},
                  {0.86f, 0.72f},
                  {0.7f, 0.86f},
                  {0.5f, 0.9f},
                  {0.32f, 0.82f},
                  {0.46f, 0.78f},
                  {0.6f, 0.7f},
                  {0.64f, 0.58f},
                  {0.56f, 0.5f},
                  {0.44f, 0.52f},
                  {0.3f, 0.44f},
                  {0.16f, 0.32f},
                  {0.06f, 0.28f}},
                 wave)
        .Polygon({{0.06f, 0.12f}, {0.94f, 0.12f}, {0.94f, 0.34f}, {0.6f, 0.3f}, {0.3f, 0.24f}, {0.06f, 0.2f}},
                 deep, false)
        .Polygon({{0.72f, 0.5f}, {0.86f, 0.6f}, {0.78f, 0.74f}, {0.66f, 0.8f}, {0.74f, 0.66f}}, Hex(0x8CC8F0),
                 false)
        .Circle({0.34f, 0.82f}, 0.06f, kWhite)
        .Circle({0.46f, 0.89f}, 0.055f, kWhite)
        .Circle({0.6f, 0.88f}, 0.05f, kWhite)
        .Circle({0.72f, 0.83f}, 0.045f, kWhite)
        .Build();
}

// The faint disc goes first as a glow behind the ship. Both masts start at 0.36, the hull's top
// edge, and each sail ends 0.02 left of its mast's centre line: 0.4 beside 0.42, 0.62 beside 0.64.
SkillPicture GhostShip() {
    constexpr Color ghost = Hex(0xA8F0C8), sail = Hex(0xE6FFF0);
    return PictureBuilder()
        .Circle({0.5f, 0.52f}, 0.44f, ghost.WithAlpha(0.22f), false)
        .Polygon({{0.1f, 0.36f}, {0.9f, 0.36f}, {0.78f, 0.14f}, {0.22f, 0.14f}}, ghost)
        .Bar({0.42f, 0.36f}, {0.42f, 0.9f}, 0.04f, Hex(0x6FAF8C))
        .Bar({0.64f, 0.36f}, {0.64f, 0.8f}, 0.04f, Hex(0x6FAF8C))
        .Polygon({{0.24f, 0.44f}, {0.4f, 0.44f}, {0.4f, 0.86f}, {0.3f, 0.78f}, {0.27f, 0.6f}}, sail)
        .Polygon({{0.46f, 0.44f}, {0.62f, 0.44f}, {0.62f, 0.76f}, {0.53f, 0.7f}, {0.49f, 0.58f}}, sail)
        .Circle({0.3f, 0.25f}, 0.035f, Hex(0x2E6B4E), false)
        .Circle({0.5f, 0.25f}, 0.035f, Hex(0x2E6B4E), false)
        .Circle({0.7f, 0.25f}, 0.035f, Hex(0x2E6B4E), false)
        .Build();
}

// The second of each pair mirrors the first about the middle, x becoming 1 - x: 0.24 turns into
// 0.76. A change to one side needs the same change on the other, or the crossing goes lopsided.
SkillPicture TwinBlades() {
    constexpr Color crimson = Hex(0x8E1B1B);
    return PictureBuilder()
        .Polygon({{0.24f, 0.3f}, {0.3f, 0.24f}, {0.86f, 0.8f}, {0.9f, 0.9f}, {0.8f, 0.86f}}, kSteel)
        .Polygon({{0.76f, 0.3f}, {0.7f, 0.24f}, {0.14f, 0.8f}, {0.1f, 0.9f}, {0.2f, 0.86f}}, kSteel)
        .Bar({0.25f, 0.25f}, {0.12f, 0.12f}, 0.08f, kGrip)
        .Bar({0.75f, 0.25f}, {0.88f, 0.12f}, 0.08f, kGrip)
        .Bar({0.14f, 0.36f}, {0.36f, 0.14f}, 0.06f, crimson)
        .Bar({0.86f, 0.36f}, {0.64f, 0.14f}, 0.06f, crimson)
        .Build();
}

SkillPicture Fury() {
    PictureBuilder b;
    // The four bands start at 10, 100, 190 and 280 degrees, a quarter turn apart.
    for (int k = 0; k < 4; ++k)
        b.Band({0.5f, 0.5f}, 0.32f, 90.f * static_cast<float>(k) + 10, 62, 0.11f, kSteel);
    return b.Circle({0.5f, 0.5f}, 0.14f, Hex(0x8E1B1B)).Circle({0.46f, 0.54f}, 0.04f, kWhite, false).Build();
}

SkillPicture Flash() {
    PictureBuilder b;
    // One column per blade. The drop shifts trail, blade and guard together, so the tips end at
    // 0.26, 0.12 and 0.22 and the three seem to fall at different heights.
    const float xs[] = {0.24f, 0.5f, 0.76f}, drop[] = {0.06f, -0.08f, 0.02f};
    for (int i = 0; i < 3; ++i) {
        float x = xs[i], d = drop[i];
        b.Polygon(
            {{x - 0.02f, 0.98f + d}, {x + 0.02f, 0.98f + d}, {x + 0.01f, 0.78f + d}, {x - 0.01f, 0.78f + d}},
            kWhite.WithAlpha(0.7f), false);
        b.Polygon({{x - 0.055f, 0.74f + d},
                   {x + 0.055f, 0.74f + d},
                   {x + 0.055f, 0.4f + d},
                   {x, 0.2f + d},
                   {x - 0.055f, 0.4f + d}},
                  kSteel);
        // Laid across the gap between the blade's top at 0.74 and the trail's lower end at 0.78.
        b.Bar({x - 0.1f, 0.76f + d}, {x + 0.1f, 0.76f + d}, 0.05f, Hex(0x8E1B1B));
    }
    return b.Build();
}

// The handle runs up to 0.62 and the head begins at 0.58, so the head, drawn after it, hides the
// joint. The lighter strip and the bolt must follow the head to stay visible.
SkillPicture Hammer() {
    constexpr Color head = Hex(0x8F9BA6), cyan = Hex(0x4FE3FF);
    return PictureBuilder()
        .Bar({0.5f, 0.1f}, {0.5f, 0.62f}, 0.1f, Hex(0x7A5230))
        .Polygon({{0.22f, 0.58f}, {0.78f, 0.58f}, {0.78f, 0.88f}, {0.22f, 0.88f}}, head)
        .Polygon({{0.26f, 0.82f}, {0.74f, 0.82f}, {0.74f, 0.86f}, {0.26f, 0.86f}}, head.Shade(1.3f), false)
        .Polygon(
            {{0.46f, 0.64f}, {0.56f, 0.76f}, {0.5f, 0.76f}, {0.55f, 0.84f}, {0.44f, 0.72f}, {0.5f, 0.72f}},
            cyan, false)
        .Circle({0.5f, 0.08f}, 0.06f, head)
        .Build();
}

// The smaller white bolt lies on the cyan one and leaves a coloured rim around it. Corners are
// given in outline order; swapping two of them would make the edges cross.
SkillPicture Chain() {
    constexpr Color cyan = Hex(0x4FE3FF);
    return PictureBuilder()
        .Polygon({{0.58f, 0.95f},
                  {0.28f, 0.52f},
                  {0.47f, 0.52f},
                  {0.34f, 0.05f},
                  {0.74f, 0.57f},
                  {0.54f, 0.57f},
                  {0.72f, 0.95f}},
                 cyan)
        .Polygon(
            {{0.6f, 0.88f}, {0.38f, 0.55f}, {0.52f, 0.55f}, {0.43f, 0.2f}, {0.64f, 0.52f}, {0.5f, 0.52f}},
            Hex(0xFFFFFF), false)
        .Polygon(
            {{0.68f, 0.45f}, {0.86f, 0.38f}, {0.8f, 0.3f}, {0.92f, 0.22f}, {0.74f, 0.34f}, {0.66f, 0.4f}},
            cyan)
        .Build();
}

// The bolt is drawn before the cloud, which hides its flat top at 0.48. The two strips near the
// end fill the notches between the round puffs and give the cloud a level, lit underside.
SkillPicture Wrath() {
    constexpr Color cloud = Hex(0x3A4250), lit = Hex(0xC8F6FF), cyan = Hex(0x4FE3FF);
    return PictureBuilder()
        .Polygon({{0.5f, 0.48f},
                  {0.36f, 0.24f},
                  {0.48f, 0.24f},
                  {0.4f, 0.04f},
                  {0.64f, 0.3f},
                  {0.52f, 0.3f},
                  {0.6f, 0.48f}},
                 cyan)
        .Circle({0.3f, 0.6f}, 0.16f, cloud)
        .Circle({0.52f, 0.7f}, 0.21f, cloud)
        .Circle({0.72f, 0.6f}, 0.15f, cloud)
        .Polygon({{0.16f, 0.6f}, {0.86f, 0.6f}, {0.84f, 0.5f}, {0.18f, 0.5f}}, cloud, false)
        .Polygon({{0.2f, 0.52f}, {0.82f, 0.52f}, {0.78f, 0.46f}, {0.24f, 0.46f}}, lit, false)
        .Build();
}

// The dark disc covers the place where blade and grip meet, so neither end has to fit exactly.
SkillPicture Katana() {
    constexpr Color red = Hex(0xD7263D);
    return PictureBuilder()
        .Polygon({{0.3f, 0.32f}, {0.36f, 0.26f}, {0.7f, 0.56f}, {0.94f, 0.94f}, {0.64f, 0.62f}},
                 Hex(0xE4E9EE))
        .Circle({0.31f, 0.27f}, 0.07f, Hex(0x2A2A33))
        .Bar({0.28f, 0.24f}, {0.1f, 0.06f}, 0.08f, red)
        .Bar({0.2f, 0.16f}, {0.16f, 0.12f}, 0.09f, Hex(0x2A2A33), false)
        .Build();
}

// The violet figure is drawn first, its head 0.27 to the right of the black one's, so the black
// figure stands in front where they overlap. Face, belt and the belt's loose end then go on top of
// the black.
SkillPicture Ninjutsu() {
    constexpr Color shadow = Hex(0x6B3FA0), black = Hex(0x16161C), red = Hex(0xD7263D);
    return PictureBuilder()
        .Polygon({{0.5f, 0.6f}, {0.78f, 0.6f}, {0.88f, 0.1f}, {0.42f, 0.1f}}, shadow.WithAlpha(0.85f))
        .Circle({0.64f, 0.73f}, 0.13f, shadow.WithAlpha(0.85f))
        .Polygon({{0.22f, 0.56f}, {0.52f, 0.56f}, {0.6f, 0.08f}, {0.14f, 0.08f}}, black)
        .Circle({0.37f, 0.7f}, 0.13f, black)
        .Polygon({{0.27f, 0.69f}, {0.47f, 0.69f}, {0.47f, 0.74f}, {0.27f, 0.74f}}, Hex(0xF1C27D), false)
        .Polygon({{0.2f, 0.54f}, {0.54f, 0.54f}, {0.52f, 0.48f}, {0.22f, 0.48f}}, red, false)
        .Polygon({{0.22f, 0.52f}, {0.04f, 0.36f}, {0.1f, 0.32f}, {0.24f, 0.48f}}, red, false)
        .Build();
}

// The two arcs are half a turn apart, at 100 and 280 degrees, and the 45 turns the four points
// onto the diagonals.
SkillPicture Shuriken() {
    return PictureBuilder()
        .Band({0.5f, 0.5f}, 0.45f, 100, 60, 0.04f, kWhite.WithAlpha(0.6f), false)
        .Band({0.5f, 0.5f}, 0.45f, 280, 60, 0.04f, kWhite.WithAlpha(0.6f), false)
        .Star({0.5f, 0.5f}, 4, 0.42f, 0.13f, 45, kSteel)
        .Circle({0.5f, 0.5f}, 0.06f, Hex(0x2A2A33), false)
        .Build();
}

SkillPicture Claws() {
    PictureBuilder b;
    for (int i = 0; i < 3; ++i) {
        // The strokes are anchored at 0.46, 0.64 and 0.82. Each leans left on its way down, so
        // together they reach from 0.46 - 0.28 = 0.18 to 0.82 + 0.06 = 0.88 and stay inside the
        // picture.
        float x = 0.46f + 0.18f * static_cast<float>(i);
        b.Polygon({{x - 0.02f, 0.9f}, {x + 0.06f, 0.88f}, {x - 0.22f, 0.12f}, {x - 0.28f, 0.16f}},
                  Hex(0xFFE2A0));
    }
    return b.Build();
}

// The face is symmetric about x = 0.5, so ears, fangs and eyes come in mirrored pairs that must be
// changed together. The fangs hang from 0.38, the upper edge of the mouth, and therefore follow
// it.
SkillPicture Rage() {
    constexpr Color fur = Hex(0x5B3A29), mane = Hex(0x3E2A1E), amber = Hex(0xFFB000);
    return PictureBuilder()
        .Star({0.5f, 0.5f}, 9, 0.47f, 0.34f, 90, mane)
        .Polygon({{0.24f, 0.62f}, {0.22f, 0.92f}, {0.42f, 0.72f}}, fur)
        .Polygon({{0.76f, 0.62f}, {0.78f, 0.92f}, {0.58f, 0.72f}}, fur)
        .Polygon({{0.24f, 0.64f}, {0.5f, 0.74f}, {0.76f, 0.64f}, {0.78f, 0.4f}, {0.5f, 0.14f}, {0.22f, 0.4f}},
                 fur)
        .Polygon({{0.36f, 0.38f}, {0.64f, 0.38f}, {0.58f, 0.2f}, {0.42f, 0.2f}}, Hex(0x5A0E0E))
        .Polygon({{0.4f, 0.38f}, {0.44f, 0.3f}, {0.48f, 0.38f}}, kWhite, false)
        .Polygon({{0.52f, 0.38f}, {0.56f, 0.3f}, {0.6f, 0.38f}}, kWhite, false)
        .Polygon({{0.32f, 0.56f}, {0.46f, 0.52f}, {0.36f, 0.48f}}, amber, false)
        .Polygon({{0.68f, 0.56f}, {0.54f, 0.52f}, {0.64f, 0.48f}}, amber, false)
        .Build();
}

// Adds one head to the caller's builder instead of building a picture, so several can share one.
void WolfHead(PictureBuilder& b, Vec2 at, float s, Color fur) {
    // Maps a point of the head's own space to the picture by scaling it and moving it to `at`: the
    // ear tip (-0.1, 0.42) at scale 0.55 around (0.34, 0.76) lands at (0.285, 0.991), just inside
    // the top edge.
    auto P = [&](float x, float y) { return Vec2{at.x + x * s, at.y + y * s}; };
    b.Polygon({P(-0.2f, 0.1f), P(-0.1f, 0.42f), P(0.02f, 0.2f), P(0.12f, 0.2f), P(0.46f, 0.04f),
               P(0.44f, -0.06f), P(0.16f, -0.12f), P(-0.1f, -0.24f), P(-0.26f, -0.1f)},
              fur);
    // The eye grows with the head: 0.025 at a scale of 0.5, 0.03 at 0.6.
    b.Circle(P(0.1f, 0.06f), 0.025f * s / 0.5f, Hex(0xFFB000), false);
}

SkillPicture Feast() {
    PictureBuilder b;
    // From top to bottom each head is lighter than the last and lies over it where they meet.
    WolfHead(b, {0.34f, 0.76f}, 0.55f, Hex(0x767D86));
    WolfHead(b, {0.58f, 0.52f}, 0.6f, Hex(0x8C939B));
    WolfHead(b, {0.3f, 0.26f}, 0.55f, Hex(0xA3AAB2));
    return b.Build();
}

// Holds functions rather than finished pictures, so the table can be constant and only the
// requested hero's pictures are drawn.
struct Kit {
    SkillPicture (*baseAttack)();
    SkillPicture (*skill1)();
    SkillPicture (*skill2)();
};
// The rows are found by the numeric value of PlayerName, so their order must match it and a new
// hero needs a row at its own value.
constexpr Kit kKits[] = {
    {Cutlass, Tide, GhostShip},    // Raven
    {TwinBlades, Fury, Flash},     // Edger
    {Hammer, Chain, Wrath},        // Thor
    {Katana, Ninjutsu, Shuriken},  // Kenshin
    {Claws, Rage, Feast},          // Worgen
};

}  // namespace

SkillIcon HeroSkillPictures::For(PlayerName hero) {
    auto i = static_cast<size_t>(hero);
    // A value outside the table takes the first row: 4 gives the last kit, 5 falls back to row 0.
    // A negative value becomes a huge unsigned number and ends there too.
    const Kit& kit = kKits[i < std::size(kKits) ? i : 0];
    const HudLayout& layout = HudLayout::Current();
    SkillIcon icon;
    // The overlay colours are those of the layout at this moment; they are the only part of the
    // icon that does not depend on the hero.
    icon.baseAttackOverlay = Disc(layout.cooldown);
    icon.skillOverlay = Disc(layout.mana);
    icon.baseAttack = kit.baseAttack();
    icon.skill1 = kit.skill1();
    icon.skill2 = kit.skill2();
    return icon;
}

}  // namespace GameScripts
