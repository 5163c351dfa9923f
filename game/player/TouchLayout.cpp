/*
 * Combines the authored layout file with the stored hand and button-size settings to give the
 * button scale, hero clearance and jump area. Current() loads the file once and keeps it, while
 * the settings are read again on each query, so a changed setting shows at the next call without a
 * reload.
 */
#include "game/player/TouchLayout.h"

#include "engine/core/ContentFile.h"
#include "engine/ui/UIScreen.h"
#include "game/progress/PlayerPrefManager.h"

namespace GameScripts {

namespace {

constexpr engine::ContentFile::Range kScaleRange{0.5, 2};
constexpr engine::ContentFile::Range kClearanceRange{0, 800};

// A span of the screen's width: both shares within 0..1 and the first below the second.
void ReadSpan(const engine::ContentFile::Node& root, const char* key, engine::Vec2& span) {
    if (!root.Has(key)) return;
    engine::ContentFile::Node node = root[key];
    engine::Vec2 read = node.Vector2({0, 1}, span);
    // Equal ends are refused too, as the span would have no width; the caller's default then
    // stays.
    if (read.x >= read.y)
        node.Fail("expected [from, to] with from below to");
    else
        span = read;
}

}  // namespace

const TouchLayout& TouchLayout::Current() {
    static const TouchLayout layout = Load();
    return layout;
}

TouchLayout TouchLayout::Load(const std::string& path) {
    // A bad field is reported and keeps its default.
    return engine::ContentFile::LoadWith(path, &TouchLayout::Read);
}

void TouchLayout::Read(engine::ContentFile& file) {
    engine::ContentFile::Node root = file.Root();
    if (root.Has("buttonScales")) {
        engine::ContentFile::Node scales = root["buttonScales"];
        // A list of the wrong length is refused whole, so authored and default scales are not
        // mixed by a miscount.
        if (scales.size() != buttonScales.size())
            scales.Fail("expected the small, medium and large scales");
        else
            for (size_t i = 0; i < buttonScales.size(); ++i)
                buttonScales[i] = scales[i].Float(kScaleRange, buttonScales[i]);
    }
    ReadSpan(root, "rightHandedJump", rightHandedJump);
    ReadSpan(root, "leftHandedJump", leftHandedJump);
    leftHandedClearance = root.Float("leftHandedClearance", kClearanceRange, leftHandedClearance);
}

bool TouchLayout::LeftHanded() {
    return PlayerPrefManager::isLeftHanded();
}

float TouchLayout::ButtonScale() {
    // The getter only returns sizes it has checked against kTouchButtonSizeCount, which is also
    // this array's length.
    return Current().buttonScales[static_cast<size_t>(PlayerPrefManager::GetTouchButtonSize())];
}

float TouchLayout::HeroClearance() {
    // With the defaults, large buttons give 390 * 1.25 = 487.5.
    return LeftHanded() ? Current().leftHandedClearance * ButtonScale() : 0.f;
}

engine::Rect TouchLayout::JumpRect() {
    const engine::Vec2 span = LeftHanded() ? Current().leftHandedJump : Current().rightHandedJump;
    const engine::Vec2 size = engine::UIScreen::size;
    // The third value is a width, not a right edge: a span of 0.5 to 1 on a 1000 pixel screen
    // gives x 500, width 500.
    return {size.x * span.x, 0, size.x * (span.y - span.x), size.y};
}

}  // namespace GameScripts
