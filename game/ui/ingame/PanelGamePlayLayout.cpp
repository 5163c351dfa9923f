/*
 * Builds the widget tree of the in-run display in a single pass and wires it to its panel. Build
 * makes the frame, attaches the panel component, then hands both to one builder per group; each
 * builder creates its widgets under the frame and stores in the panel the parts that will change
 * during play. Sizes, places and many of the colours come from the HudLayout, while small helpers
 * hold the anchoring, disc, icon and bar setup that the groups share. The action buttons and the
 * bonus row also go through a ThumbCorner, which applies the player's hand and button-size
 * settings. Parents must exist before their children.
 */
#include "game/ui/ingame/PanelGamePlayLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIStyle.h"
#include "game/core/Texts.h"
#include "game/player/TouchLayout.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/GameManager.h"
#include "game/ui/HeroPortraits.h"
#include "game/ui/HudIcons.h"
#include "game/ui/ingame/ButtonPrompt.h"
#include "game/ui/ingame/FadeHealthBar.h"
#include "game/ui/ingame/HealthBar.h"
#include "game/ui/ingame/PanelGamePlay.h"
#include "game/ui/ingame/SkillReadyEffect.h"
#include "game/visual/ComfortLook.h"

namespace GameScripts {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::Transform;
using engine::UIFactory;
using engine::UIStyle;
using engine::Vec2;
using engine::VectorSprite;

namespace {

// Fractions of the parent's rect with y running upward, so 0 is the bottom and 1 the top. An
// offset from kTop therefore needs a negative y to move down into the parent.
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kBottomRight{1, 0}, kBottomLeft{0, 0},
    kLeft{0, 0.5f};
constexpr Color kEdge{1, 1, 1, 0.28f};

// Both anchors collapse to one point, so the widget keeps its own size and `pos` is the offset of
// its pivot from that point. The heart of the health bar shows it: anchored at the left edge with
// pos {2, 0} and a centred pivot, its 38 units reach 17 units out past the bar's end. The
// component's object must already have a RectTransform.
RectTransform* Place(engine::Component* c, Vec2 anchor, Vec2 pos, Vec2 pivot = {0.5f, 0.5f}) {
    auto* rt = c->GetComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->pivot = pivot;
    rt->anchoredPosition = pos;
    return rt;
}

// A size of 0 is allowed when the caller stretches the disc afterwards, as the action buttons do
// with their face.
Image* Disc(Transform* parent, Color color, float size, const char* name, float border = 0,
            Color edge = kEdge) {
    Image* image = UIFactory::CreateImage(parent, VectorSprite::Circle(), color, {size, size}, name);
    image->sprite.border = border;
    image->sprite.borderColor = edge;
    image->type = Image::Type::Sliced;  // the edge keeps its reference width
    return image;
}

// Created with no size because Stretch makes it fill the parent less `inset` on each side: an
// inset of 0.18 of the parent's size leaves an icon 64 % as wide. It takes no raycasts, so a tap
// on the picture reaches the button beneath it. The white tint leaves the sprite's own colours
// unchanged.
Image* Icon(Transform* parent, VectorSprite sprite, float inset, const char* name = "Icon") {
    Image* icon = UIFactory::CreateImage(parent, std::move(sprite), Color::White(), {0, 0}, name);
    icon->GetComponent<RectTransform>()->Stretch(inset);
    icon->raycastTarget = false;
    return icon;
}

// A rounded bar with a lighter band along its top; a fill cuts it straight.
VectorSprite GlossBar(Color color) {
    // The colour is captured by value because the sprite keeps this drawing function after
    // GlossBar has returned.
    return VectorSprite::Icon([color](engine::Canvas& canvas, const engine::Rect& r, Color tint) {
        canvas.FillRoundedRect(r, r.h / 2, color * tint);
        // All insets follow the height, so the band keeps its shape on bars of different length. A
        // bar of 100 by 20 gets a band 88 wide and 5.6 high, starting 6 in from the left and 2.8
        // down.
        engine::Rect band{r.x + r.h * 0.3f, r.y + r.h * 0.14f, r.w - r.h * 0.6f, r.h * 0.28f};
        // A bar no wider than 0.6 of its height leaves no room for the band and is drawn plain.
        if (band.w > 0) canvas.FillRoundedRect(band, band.h / 2, color.Shade(1.35f).WithAlpha(0.55f) * tint);
    });
}

// Stretched to 3 units inside its track, so the track's edge stays visible around it. The amount
// of fill is not set here; whoever receives the image drives it.
Image* FilledBar(Transform* parent, Color color, const char* name) {
    Image* bar = UIFactory::CreateImage(parent, GlossBar(color), Color::White(), {0, 0}, name);
    bar->type = Image::Type::Filled;
    bar->fillMethod = engine::FillMethod::Horizontal;
    bar->raycastTarget = false;
    bar->GetComponent<RectTransform>()->Stretch(3);
    return bar;
}

// Beside the bar's right end: low health is told by a warning shape as well as by the bar's colour.
void LowHealthMark(FadeHealthBar& health, const HudLayout& l) {
    // Sized from the bar's height, and the offset below leaves a gap of 6 units: a bar 20 high
    // gets a mark of 34 whose centre lies 23 past the bar's right end.
    const float size = l.healthBarSize.y * 1.7f;
    Image* mark = UIFactory::CreateImage(&health.transform(), HudIcons::Warning(), Color::White(),
                                         {size, size}, "LowHealthMark");
    mark->raycastTarget = false;
    Place(mark, {1, 0.5f}, {size * 0.5f + 6, 0}, {0.5f, 0.5f});
    mark->gameObject()->SetActive(false);
    health.lowHealthMark = mark->gameObject();
    health.lowHealthShare = ComfortLook::Current().lowHealthShare;
}

// Both the trail and the front bar fill the same track; the trail is created first so that the
// front lies over it and the trail shows only where it is longer.
void BuildHealth(PanelGamePlay& panel, Transform* root, const HudLayout& l) {
    PlayerName hero = GameManager::CurrentPlayingCharacter();
    Image* bar = UIFactory::CreateImage(root, VectorSprite::Rounded(l.healthBarSize.y / 2, 2, kEdge),
                                        l.barTrack, l.healthBarSize, "HealthBar");
    bar->type = Image::Type::Sliced;
    bar->raycastTarget = false;
    // The pivot is the middle of the left end, so healthBarPos fixes that end and a longer bar
    // grows to the right.
    Place(bar, kTopLeft, l.healthBarPos, kLeft);
    auto* health = bar->gameObject()->AddComponent<FadeHealthBar>();
    health->imgFadeHealthBar = FilledBar(&bar->transform(), l.healthTrail, "Trail");
    health->imgHealthBar = FilledBar(&bar->transform(), l.health, "Front");
    panel.playerHealthBar = health;
    Image* heart =
        UIFactory::CreateImage(&bar->transform(), HudIcons::Heart(), Color::White(), {38, 38}, "Heart");
    heart->raycastTarget = false;
    Place(heart, kLeft, {2, 0});
    // In the other mode the mark is not created at all, and the bar's lowHealthMark keeps its
    // default.
    if (PlayerPrefManager::isColourBlindMode()) LowHealthMark(*health, l);

    // The portrait hangs on the root and not on the bar, so portraitPos is measured from the
    // frame's top left corner, just as healthBarPos is.
    Image* frame =
        Disc(root, HeroPortraits::BaseColor(hero), l.portraitSize, "Portrait", 4, UIStyle::Current().primary);
    frame->raycastTarget = false;
    Place(frame, kTopLeft, l.portraitPos);
    Icon(&frame->transform(), HeroPortraits::Portrait(hero), l.portraitSize * 0.08f);
}

// The track is the common parent of the fill, the boss icons and the player's mark, so all of them
// are placed in its coordinates and move with it.
void BuildProgress(PanelGamePlay& panel, Transform* root, const HudLayout& l) {
    Image* track = UIFactory::CreateImage(root, VectorSprite::Rounded(6, 2, kEdge), l.barTrack,
                                          {l.progressWidth, 14}, "Progress");
    track->type = Image::Type::Sliced;
    track->raycastTarget = false;
    Place(track, kTop, {0, l.progressY});
    panel.imgProgressFill = FilledBar(&track->transform(), l.cooldown, "Fill");
    // Pointers to the panel's four separate fields let one loop fill them. Each stop gets its
    // layout position and the same value places its icon, so the two cannot drift apart. The
    // layout must supply four positions.
    Vec2* stops[] = {&panel.boss1Pos, &panel.boss2Pos, &panel.boss3Pos, &panel.boss4Pos};
    for (int i = 0; i < 4; ++i) {
        *stops[i] = l.bossPos[static_cast<size_t>(i)];
        Image* boss = Disc(&track->transform(), UIStyle::Current().panel, l.bossIconSize, "Boss", 2, kEdge);
        boss->raycastTarget = false;
        // Measured from the middle of the track's left end, the same origin as the player's mark
        // below: a mark moved to boss2Pos stands exactly on the second icon.
        Place(boss, kLeft, *stops[i]);
        Icon(&boss->transform(), HudIcons::Boss(i), l.bossIconSize * 0.12f);
    }
    PlayerName hero = GameManager::CurrentPlayingCharacter();
    Image* mark = Disc(&track->transform(), HeroPortraits::BaseColor(hero), l.markSize, "PlayerMark", 3,
                       UIStyle::Current().primary);
    mark->raycastTarget = false;
    // Starts at the track's left end. Place returns the RectTransform, which is what the panel
    // needs to move the mark.
    panel.rtfPlayerMark = Place(mark, kLeft, {0, 0});
    Icon(&mark->transform(), HeroPortraits::Portrait(hero), l.markSize * 0.06f);
}

void BuildBossBar(PanelGamePlay& panel, Transform* root, const HudLayout& l) {
    Image* track = UIFactory::CreateImage(root, VectorSprite::Rounded(l.bossBarSize.y / 2, 2, kEdge), l.barTrack,
                                          l.bossBarSize, "BossHealthBar");
    track->type = Image::Type::Sliced;
    track->raycastTarget = false;
    Place(track, kTop, {0, l.bossBarY});
    auto* bar = track->gameObject()->AddComponent<HealthBar>();
    bar->imgHealthBar = FilledBar(&track->transform(), l.bossHealth, "Fill");
    panel.bossHealthBar = bar;
    // Switching off the track hides its fill too, as the fill is its child. The panel's handle
    // still refers to the bar, so activating that one object brings back the whole widget.
    track->gameObject()->SetActive(false);
}

void BuildTop(PanelGamePlay& panel, Transform* root, const HudLayout& l) {
    // The first text uses the distance format with 0, so a sensible value is on screen before the
    // panel sets one.
    engine::Text* distance =
        UIFactory::CreateText(root, Texts::Format("hud.distance", 0), UIFactory::TextRole::Hud, {220, 48},
                              engine::TextAnchor::MiddleCenter, "Distance");
    Place(distance, kTop, {0, l.distanceY});
    panel.txtMetterRun = distance;
    BuildProgress(panel, root, l);
    BuildBossBar(panel, root, l);

    auto* pause = UIFactory::CreateButton(root, "", UIFactory::ButtonKind::Secondary,
                                          {l.pauseSize, l.pauseSize}, "Pause");
    Image* face = pause->GetComponent<Image>();
    face->sprite = VectorSprite::Circle();
    // The border has to be set after the circle is assigned, since that assignment replaces the
    // whole sprite along with its border.
    face->sprite.border = 2;
    face->sprite.borderColor = kEdge;
    face->color = l.buttonFace;
    Place(pause, kTopRight, l.pausePos);
    Icon(&pause->transform(), HudIcons::Pause(), l.pauseSize * 0.18f);
    panel.btPause = pause;
}

// Number and label share one group, so a single alpha fades both.
void BuildCombo(PanelGamePlay& panel, Transform* root, const HudLayout& l) {
    RectTransform* group = UIFactory::CreateElement("Combo", root, {240, 120});
    Place(group, kTopRight, l.comboPos);
    auto* fade = group->gameObject()->AddComponent<engine::CanvasGroup>();
    // Invisible from the start, so the placeholder "0" is not seen until the alpha is raised. With
    // raycasts off the group lets taps through even while it is shown.
    fade->alpha = 0;
    fade->blocksRaycasts = fade->interactable = false;
    panel.cvgCombo = fade;
    engine::Text* number = UIFactory::CreateText(&group->transform(), "0", UIFactory::TextRole::Hud,
                                                 {240, 80}, engine::TextAnchor::MiddleCenter, "Number");
    number->fontSize = 64;
    number->outlineWidth = 3;
    number->color = l.combo;
    // Offsets are to the centres: the number, 80 high, covers 0 to 80 below the group's top, and
    // the label, 34 high at -98, covers 81 to 115, so they do not overlap within the group's 120.
    Place(number, kTop, {0, -40});
    panel.txtCombo = number;
    engine::Text* label =
        UIFactory::CreateText(&group->transform(), Texts::Get("hud.combo"), UIFactory::TextRole::Hud,
                              {240, 34}, engine::TextAnchor::MiddleCenter, "Label");
    label->fontSize = 24;
    Place(label, kTop, {0, -98});
}

// What BuildAction hands back for the panel to store. It is filled by position, so the order of
// the fields must match the return statement there.
struct ActionParts {
    engine::Button* button;
    Image* overlay;
    Image* icon;
};

// The bottom corner the action buttons and the bonus row hang on: authored for the right hand, mirrored for
// the left, and scaled with the chosen button size (places too, so bigger buttons do not overlap).
struct ThumbCorner {
    Vec2 anchor = kBottomRight;
    float side = 1;  // x of the authored places: 1 as authored, -1 mirrored
    float scale = 1;

    // Build calls this once and passes the result on, so the action buttons and the bonus row of
    // one display share the same hand and scale.
    static ThumbCorner Chosen() {
        bool left = TouchLayout::LeftHanded();
        return {left ? kBottomLeft : kBottomRight, left ? -1.f : 1.f, TouchLayout::ButtonScale()};
    }
    // Only x is mirrored, while the scale applies to both axes: {-100, 80} for the left hand at
    // scale 1.5 becomes {150, 120} from the bottom left corner.
    Vec2 At(Vec2 authored) const { return {authored.x * side * scale, authored.y * scale}; }
};

// Stacks track, cooldown overlay, face and icon, in that order. The button sits on the track and
// the layers above it take no raycasts, so a press anywhere on the disc lands on the track.
ActionParts BuildAction(Transform* root, const char* name, float authoredSize, Vec2 pos, const HudLayout& l,
                        const ThumbCorner& corner) {
    const float size = authoredSize * corner.scale;
    Image* track = Disc(root, l.barTrack, size, name);
    Place(track, corner.anchor, corner.At(pos));
    auto* button = track->gameObject()->AddComponent<engine::Button>();
    const UIStyle& style = UIStyle::Current();
    button->pressedShade = style.pressedShade;
    button->pressedOffset = style.pressedOffset;
    button->disabledAlpha = 1;  // a disabled action keeps its fill readable; its icon fades instead
    Image* overlay =
        UIFactory::CreateImage(&track->transform(), VectorSprite::Circle(), l.cooldown, {0, 0}, "Overlay");
    overlay->type = Image::Type::Filled;
    overlay->fillOrigin = 2;  // from the top, clockwise
    overlay->raycastTarget = false;
    overlay->GetComponent<RectTransform>()->Stretch();
    Image* face = Disc(&track->transform(), l.buttonFace, 0, "Face", 2);
    face->raycastTarget = false;
    // The overlay fills the whole disc while the face is inset, so the cooldown shows only as a
    // ring around the face. The ring scales with the button: a ringWidth of 8 at scale 1.5 gives
    // 12.
    face->GetComponent<RectTransform>()->Stretch(l.ringWidth * corner.scale);
    // The sprite is left empty here; the panel receives the image as the icon of this action.
    return {button, overlay, Icon(&track->transform(), VectorSprite{}, size * 0.22f)};
}

// The anchor doubles as the pivot, so with a pos of {0, 0} the badge's own corner meets that
// corner of the parent and the badge lies inside it.
ButtonPrompt* Prompt(Transform* parent, HeroAction action, Vec2 anchor, Vec2 pos, const HudLayout& l) {
    Image* badge = UIFactory::CreateImage(parent, VectorSprite::Circle(), Color::White(),
                                          {l.promptSize, l.promptSize}, "Prompt");
    Place(badge, anchor, pos, anchor);
    badge->raycastTarget = false;
    engine::Text* label = UIFactory::CreateText(&badge->transform(), "", UIFactory::TextRole::Hud, {0, 0},
                                                engine::TextAnchor::MiddleCenter, "Label");
    label->GetComponent<RectTransform>()->Stretch();
    label->fontSize = l.promptSize * 0.5f;
    label->font = engine::FontStyle::Bold;
    label->outlineWidth = 0;
    label->wrap = false;
    auto* prompt = badge->gameObject()->AddComponent<ButtonPrompt>();
    prompt->action = action;
    prompt->badge = badge;
    prompt->label = label;
    return prompt;
}

// Jumping has no button in this display, so its prompt hangs on the root with a word beside it. It
// takes no ThumbCorner and therefore stays at the bottom left for either hand.
void BuildJumpPrompt(Transform* root, const HudLayout& l, const std::string& word) {
    constexpr Vec2 kBottomLeft{0, 0};
    ButtonPrompt* prompt = Prompt(root, HeroAction::Jump, kBottomLeft, l.jumpPromptPos, l);
    // Beside the badge, whose width follows the key's name.
    engine::Text* caption = UIFactory::CreateText(&prompt->transform(), word, UIFactory::TextRole::Hud,
                                                  {160, l.promptSize}, engine::TextAnchor::MiddleLeft, "Caption");
    // The anchor adds up to {1, 0.5}, the middle of the badge's right side, and the left pivot
    // makes the caption start there: a promptSize of 40 leaves a gap of 12.
    Place(caption, kLeft + Vec2{1, 0}, {l.promptSize * 0.3f, 0}, kLeft);
    prompt->caption = caption;
}

// Stretched over the button as its child, so it follows the button's scaled size and mirrored
// place without being told of either.
SkillReadyEffect* ReadyEffect(engine::Button* button, const HudLayout& l) {
    RectTransform* rt = UIFactory::CreateElement("ReadyEffect", &button->transform(), {0, 0});
    rt->Stretch();
    auto* effect = rt->gameObject()->AddComponent<SkillReadyEffect>();
    effect->color = l.ready;
    effect->marked = PlayerPrefManager::isColourBlindMode();
    effect->markFill = ComfortLook::Current().markFill;
    effect->markEdge = ComfortLook::Current().markEdge;
    return effect;
}

void BuildActions(PanelGamePlay& panel, Transform* root, const HudLayout& l, const ThumbCorner& corner) {
    ActionParts base = BuildAction(root, "BaseAttack", l.baseAttackSize, l.baseAttackPos, l, corner);
    panel.btBaseAttack = base.button;
    panel.imgOverlayBaseAttack = base.overlay;
    panel.imgIconBaseAttack = base.icon;
    ActionParts skill1 = BuildAction(root, "Skill1", l.skillSize, l.skill1Pos, l, corner);
    panel.btSkill1 = skill1.button;
    panel.imgOverlaySkill1 = skill1.overlay;
    panel.imgIconSkill1 = skill1.icon;
    panel.ptcsSkillCanUse1 = ReadyEffect(skill1.button, l);
    ActionParts skill2 = BuildAction(root, "Skill2", l.skillSize, l.skill2Pos, l, corner);
    panel.btSkill2 = skill2.button;
    panel.imgOverlaySkill2 = skill2.overlay;
    panel.imgIconSkill2 = skill2.icon;
    panel.ptcsSkillCanUse2 = ReadyEffect(skill2.button, l);
    constexpr Vec2 kButtonTopLeft{0, 1};
    // As children of the buttons the prompts follow them to either hand, but the badges keep
    // promptSize at every button scale.
    Prompt(&base.button->transform(), HeroAction::BaseAttack, kButtonTopLeft, {0, 0}, l);
    Prompt(&skill1.button->transform(), HeroAction::Skill1, kButtonTopLeft, {0, 0}, l);
    Prompt(&skill2.button->transform(), HeroAction::Skill2, kButtonTopLeft, {0, 0}, l);
    BuildJumpPrompt(root, l, Texts::Get("hud.jump"));
}

// All three bonus buttons are built on the same spot, the first slot of the row; the panel spreads
// out those it shows by bonusSpacing.
engine::Button* BuildBonus(Transform* root, VectorSprite icon, const char* name, const HudLayout& l,
                           const ThumbCorner& corner) {
    Image* face = Disc(root, l.buttonFace, l.bonusSize, name, 3, UIStyle::Current().primary);
    Place(face, corner.anchor, corner.At(l.bonusRowPos));
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    const UIStyle& style = UIStyle::Current();
    button->pressedShade = style.pressedShade;
    button->pressedOffset = style.pressedOffset;
    Icon(&face->transform(), std::move(icon), l.bonusSize * 0.2f);
    return button;
}

}  // namespace

PanelGamePlay* PanelGamePlayLayout::Build(Transform* canvas, const HudLayout& layout) {
    RectTransform* frame = UIFactory::CreateElement("PanelGamePlay", canvas, {0, 0});
    // Nothing that matters within the outer 3 % of the width.
    frame->SetAnchors({0.03f, 0}, {0.97f, 1});
    // With zero offsets the frame matches its anchors exactly, 94 % of the canvas width and its
    // full height. The corners used by the builders are those of this frame, not of the screen.
    frame->SetOffsets({0, 0}, {0, 0});
    auto* panel = frame->gameObject()->AddComponent<PanelGamePlay>();
    // Placed on the frame itself, so it governs every group built below.
    panel->canvasGroup = frame->gameObject()->AddComponent<engine::CanvasGroup>();
    panel->showTime = layout.showTime;
    panel->hideTime = layout.hideTime;
    panel->colorDisableButton = layout.colorDisableButton;
    const ThumbCorner corner = ThumbCorner::Chosen();
    panel->bonusRowPos = corner.At(layout.bonusRowPos);
    // The spacing takes the side but not the scale. That matches the bonus buttons, whose
    // bonusSize is not scaled either; only the place where the row begins is.
    panel->bonusSpacing = layout.bonusSpacing * corner.side;
    Transform* root = &frame->transform();
    BuildHealth(*panel, root, layout);
    BuildTop(*panel, root, layout);
    BuildCombo(*panel, root, layout);
    BuildActions(*panel, root, layout, corner);
    panel->btHP = BuildBonus(root, HudIcons::Heart(), "BonusHP", layout, corner);
    panel->btMagnet = BuildBonus(root, HudIcons::Magnet(), "BonusMagnet", layout, corner);
    panel->btShield = BuildBonus(root, HudIcons::Shield(), "BonusShield", layout, corner);
    return panel;
}

}  // namespace GameScripts
