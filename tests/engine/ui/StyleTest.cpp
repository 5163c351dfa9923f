/*
 * Lays style content over the defaults and checks that a bad field or an unreadable file leaves
 * the values it can't supply as they were, with a line in the log.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/ui/UIStyle.h"

namespace engine {
namespace {

TEST(UIStyleTest, ContentOverridesSomeFieldsAndReportsWrongOnes) {
    UIStyle style;
    // The last hex pair is alpha: 80 is 128, hence 128 / 255 below.
    ContentFile file = ContentFile::FromText("ui/style.json", R"({"primary": "#FF000080", "titleSize": 50, "bodySize": "big"})");
    LogCapture log;
    style.Read(file);
    EXPECT_EQ(style.primary, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(style.titleSize, 50);
    EXPECT_EQ(style.bodySize, 22) << "a wrong type keeps the default";
    EXPECT_EQ(style.panelRadius, 16);
    EXPECT_FALSE(file.ok());
    EXPECT_TRUE(log.Contains("bodySize"));
}

TEST(UIStyleTest, UnreadableFileLeavesTheCurrentStyleAlone) {
    UIStyle before = UIStyle::Current();
    LogCapture log;
    EXPECT_FALSE(UIStyle::Load("/nonexistent/ui/style.json"));
    EXPECT_EQ(UIStyle::Current().primary, before.primary);
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
}  // namespace engine
