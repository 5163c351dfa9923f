/*
 * Checks sign-in and reporting through a provider that can be replaced. Answers run in a later
 * world frame, so the tests ask, run two frames and then look. With no provider set, a default one
 * answers that sign-in failed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/World.h"
#include "engine/platform/LocalSocialProvider.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Social.h"

using namespace engine;

namespace {

struct SocialTest : ::testing::Test {
    void SetUp() override {
        World::Get().Reset();
        // A task left from an earlier test could still write to that test's locals.
        MainThread::Clear();
    }
    void TearDown() override { Social::SetProvider(nullptr); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Frame(1.f / 60.f);
    }
};

TEST_F(SocialTest, SignInResultArrivesOnALaterFrameNotInsideTheCall) {
    for (bool ok : {true, false}) {
        Social::SetProvider(std::make_unique<LocalSocialProvider>(ok));
        std::optional<bool> result;
        Social::Authenticate([&](bool r) { result = r; });
        EXPECT_FALSE(result.has_value());
        // The second pass follows a successful sign-in, so this also shows that a new provider
        // starts signed out.
        EXPECT_FALSE(Social::IsAuthenticated());
        Frames(2);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, ok);
        EXPECT_EQ(Social::IsAuthenticated(), ok);
    }
}

TEST_F(SocialTest, TaskPostedDuringAFrameWaitsForTheNextOne) {
    int calls = 0;
    MainThread::Post([&] { ++calls; });
    MainThread::Pump();  // same frame: not yet due
    EXPECT_EQ(calls, 0);
    Frames(1);
    MainThread::Pump();
    // Whether the frame or the Pump after it ran the task, it must have run exactly once.
    EXPECT_EQ(calls, 1);
}

TEST_F(SocialTest, DefaultProviderFailsSignIn) {
    Social::SetProvider(nullptr);
    std::optional<bool> result;
    Social::Authenticate([&](bool r) { result = r; });
    Frames(2);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
}

TEST_F(SocialTest, ReportsNeedSignInAndKeepTheBest) {
    auto local = std::make_unique<LocalSocialProvider>(true);
    // Social takes over ownership below, so p is good only until the provider is replaced.
    LocalSocialProvider* p = local.get();
    Social::SetProvider(std::move(local));
    std::optional<bool> before;
    Social::ReportProgress("first_run", 50, [&](bool r) { before = r; });
    Social::Authenticate({});
    // No frame has passed since the sign-in request, yet this report counts, unlike the 50 sent
    // before it; the 30 that follows does not lower the 80.
    Social::ReportProgress("first_run", 80);
    Social::ReportProgress("first_run", 30);
    Social::ReportScore("distance", 900);
    Social::ReportScore("distance", 400);
    Frames(2);
    ASSERT_TRUE(before.has_value());
    EXPECT_FALSE(*before);
    EXPECT_EQ(p->progress("first_run"), 80);
    EXPECT_EQ(p->bestScore("distance"), 900);
}

TEST_F(SocialTest, AnswersOfAReplacedProviderAreDropped) {
    Social::SetProvider(std::make_unique<LocalSocialProvider>(true));
    bool called = false;
    Social::Authenticate([&](bool) { called = true; });
    Social::SetProvider(std::make_unique<LocalSocialProvider>(false));
    Frames(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Social::IsAuthenticated());
}

}  // namespace
