/*
 * Takes marked-up text through the three stages a label needs: parsing into plain and struck runs,
 * breaking runs into lines of placed segments, and painting. The first two stages are checked as
 * data, with a measure of ten pixels per character in place of a font. The painting tests draw a
 * canvas off screen and read pixels back, and are skipped where the fonts are missing. Segments
 * are views into the runs, so the runs must outlive whatever reads the layout.
 */
#include <SDL.h>

#include <memory>

#include "UIFixture.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine::test {
namespace {

using Runs = std::vector<TextRun>;

// Nested tags join into one struck run, an unclosed tag strikes to the end, and a closing tag with
// nothing open stays as text. Tag names are case-sensitive, and no empty runs are produced.
TEST(RichTextTest, StrikeTagsBecomeStruckRunsAndEverythingElseStaysText) {
    struct Case {
        const char* markup;
        Runs runs;
    } cases[] = {
        {"plain", {{"plain", false}}},
        {"<s>500</s> 250", {{"500", true}, {" 250", false}}},
        {"a<s>b<s>c</s>d</s>e", {{"a", false}, {"bcd", true}, {"e", false}}},
        {"x</s>y", {{"x</s>y", false}}},
        {"<s>open", {{"open", true}}},
        {"<b>bold</b> <S>x</S>", {{"<b>bold</b> <S>x</S>", false}}},
        {"<s></s>", {}},
        {"", {}},
        {"1 < 2 <s>3</s>", {{"1 < 2 ", false}, {"3", true}}},
    };
    // One vector serves all the cases, so runs left over from the last parse would fail the next
    // comparison.
    Runs out;
    for (const Case& c : cases) {
        RichText::Parse(c.markup, out);
        EXPECT_EQ(out, c.runs) << c.markup;
    }
}

// A counter's text parsed and laid out again lands in the room of the last one: the run keeps its storage
// and the segments are views into it, so nothing is copied.
TEST(RichTextTest, AChangedTextIsParsedIntoTheRoomOfTheLastAndLaidOutAsViewsOfIt) {
    Runs runs;
    RichText::Parse("Run 300 m in one run (299/300)", runs);
    // Both texts have 30 characters, so the second fits in the first one's storage and the address
    // can stay the same.
    const char* storage = runs.at(0).text.data();
    RichText::Parse("Run 300 m in one run (300/300)", runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text.data(), storage);
    TextLayout layout;
    layout.Build(runs, 0, [](std::string_view s) { return 10.f * static_cast<float>(s.size()); });
    ASSERT_EQ(layout.lines().size(), 1u);
    ASSERT_EQ(layout.lines()[0].segments.size(), 1u);
    EXPECT_EQ(layout.lines()[0].segments[0].text, runs[0].text);
    EXPECT_EQ(layout.lines()[0].segments[0].text.data(), storage);
}

// Ten pixels per character, so positions are easy to read.
float Mono(std::string_view s) { return 10.f * static_cast<float>(s.size()); }

// Owns its text, unlike a layout segment: the runs that the segments point into are gone once
// Lines returns.
struct Seg {
    std::string text;
    bool strike;
    float x;
};
std::vector<std::vector<Seg>> Lines(const char* markup, float width) {
    Runs runs;
    RichText::Parse(markup, runs);
    TextLayout layout;
    layout.Build(runs, width, Mono);
    std::vector<std::vector<Seg>> out;
    for (auto& line : layout.lines()) {
        auto& l = out.emplace_back();
        for (auto& s : line.segments) l.push_back({std::string(s.text), s.strike, s.x});
    }
    return out;
}
// Writes a layout as one string: "|" opens a line, "~" marks a struck segment, and "@" precedes
// its x in whole pixels. An empty line shows as a bare "|".
std::string Show(const std::vector<std::vector<Seg>>& lines) {
    std::string s;
    for (auto& l : lines) {
        s += "|";
        for (auto& seg : l) s += (seg.strike ? "~" : "") + seg.text + "@" + std::to_string(static_cast<int>(seg.x)) + " ";
    }
    return s;
}

// At width 75, "aaa bbb" takes 70 and fits, but " ccc" would bring it to 110, so "ccc" starts a
// new line at 0 without its space. Width 0 turns wrapping off, and a word wider than the line
// stays whole. A change of strike is no place to break: "ab" and "cd" stay together though they
// are separate runs.
TEST(TextLayoutTest, WrapsAtSpacesKeepingStrikeRunsAndDroppingBreakSpaces) {
    struct Case {
        const char* markup;
        float width;
        const char* expected;
    } cases[] = {
        {"aaa bbb ccc", 75, "|aaa bbb@0 |ccc@0 "},
        {"aaa bbb ccc", 0, "|aaa bbb ccc@0 "},
        {"<s>old price</s> new", 0, "|~old price@0  new@90 "},
        {"<s>one two</s> x", 65, "|~one@0 |~two@0  x@30 "},
        {"abcdefghij xy", 50, "|abcdefghij@0 |xy@0 "},
        {"a\n\nb", 0, "|a@0 ||b@0 "},
        {"ab<s>cd</s> ef", 45, "|ab@0 ~cd@20 |ef@0 "},
    };
    for (const Case& c : cases) EXPECT_EQ(Show(Lines(c.markup, c.width)), c.expected) << c.markup;
}

TEST(TextLayoutTest, ALayoutBuiltAgainHoldsOnlyTheNewText) {
    // Longer and shorter texts in turn through one layout, whose lines are reused: each gives its own lines.
    const char* texts[] = {"aaa bbb ccc ddd", "x", "<s>one two</s> x", "a\n\nb", "", "aaa bbb ccc"};
    TextLayout layout;
    for (const char* markup : texts) {
        // The layout points into these runs, so its segments are copied out before the pass ends,
        // and the layout isn't read again until the next Build.
        Runs runs;
        RichText::Parse(markup, runs);
        layout.Build(runs, 65, Mono);
        std::vector<std::vector<Seg>> got;
        for (auto& line : layout.lines()) {
            auto& l = got.emplace_back();
            for (auto& s : line.segments) l.push_back({std::string(s.text), s.strike, s.x});
        }
        EXPECT_EQ(Show(got), Show(Lines(markup, 65))) << markup;
    }
}

class TextDrawTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        target = OffscreenTarget::Create(1280, 720);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use target
        // without checking it.
        ASSERT_TRUE(target);
    }
    void TearDown() override {
        target.reset();
        UIFixture::TearDown();
    }
    std::unique_ptr<OffscreenTarget> target;
};

// The sampled pixel lies in the space between the digits, where no glyph paints, so green there
// can come from the strike line alone.
TEST_F(TextDrawTest, StruckPriceHasALineThroughTheGapBetweenDigits) {
    if (!Fonts::Available()) GTEST_SKIP() << "no DejaVu fonts on this machine";
    Text* label = UIFactory::CreateText(root(), "1 1", UIFactory::TextRole::Body, {600, 100}, TextAnchor::UpperLeft);
    label->fontSize = 40;
    label->color = Color{0, 1, 0, 1};
    canvas->Layout();
    const Rect& r = label->GetComponent<RectTransform>()->rect();
    // Past the first digit and half of the space; the height is 0.62 of the font size below the
    // top, 24.8 pixels at size 40.
    float gapX = r.x + Fonts::Measure("1", label->font, 40).x + Fonts::Measure(" ", label->font, 40).x / 2;
    int x = static_cast<int>(gapX), y = static_cast<int>(r.y + 40 * 0.62f);
    // Clears and redraws before reading, so a change to the label's text shows without another
    // Layout call.
    auto painted = [&] {
        target->BeginFrame(Color::Black());
        UICanvas::DrawAll(target->canvas());
        return target->ReadPixel(x, y).g > 0.5f;
    };
    EXPECT_FALSE(painted());
    label->text = "<s>1 1</s>";
    EXPECT_TRUE(painted());
    label->richText = false;  // the tags are then shown as they are
    label->text = "1 1";
    EXPECT_FALSE(painted());
}

TEST_F(TextDrawTest, AlignmentPlacesTheLinesInTheRectangle) {
    if (!Fonts::Available()) GTEST_SKIP() << "no DejaVu fonts on this machine";
    Text* label = UIFactory::CreateText(root(), "8", UIFactory::TextRole::Hud, {400, 200}, TextAnchor::LowerRight);
    label->color = Color{0, 0, 1, 1};
    canvas->Layout();
    const Rect& r = label->GetComponent<RectTransform>()->rect();  // 440..840 x 260..460
    target->BeginFrame(Color::Black());
    UICanvas::DrawAll(target->canvas());
    std::vector<uint8_t> px;
    ASSERT_TRUE(target->ReadPixels(px));
    // Starts inside out, so the first lit pixel sets all four bounds. Pixels are four bytes each,
    // row by row, and offset 2 is blue, the label's colour.
    int minX = 1280, minY = 720, maxX = 0, maxY = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x)
            if (px[static_cast<size_t>((y * 1280 + x) * 4 + 2)] > 128) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    EXPECT_GT(minX, r.x + r.w / 2);
    EXPECT_LE(maxX, r.x + r.w);
    EXPECT_GT(minY, r.y + r.h / 2);
    EXPECT_LE(maxY, r.y + r.h);
}

}  // namespace
}  // namespace engine::test
