/*
 * Checks the list of functions that bring process-wide state back to its start. Add collects reset
 * functions, and RunAll ends the world and then calls them, the last added first. The first test
 * records that order in Heard; the second makes two engine owners hold state and expects RunAll to
 * clear it without the test adding anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessResets.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using engine::ProcessResets;

// Shared by the reset functions and Watched, which have no other way to report to the test.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}
void ResetTweens() { Heard().push_back("tweens"); }
void ResetInput() { Heard().push_back("input"); }

class Watched : public engine::Component {
public:
    void OnDestroy() override { Heard().push_back("object ends"); }
};

TEST(ProcessResetsTest, TheWorldEndsFirstThenEachResetOnceTheLastAddedFirst) {
    engine::World::Get().Reset();
    // Engine code may have added resets earlier in this process, so the count is compared with
    // this start and not with zero.
    const size_t before = ProcessResets::count();
    ProcessResets::Add(&ResetTweens);
    ProcessResets::Add(&ResetInput);
    ProcessResets::Add(&ResetTweens);
    ProcessResets::Add(nullptr);
    EXPECT_EQ(ProcessResets::count(), before + 2) << "each reset once; nothing for an empty one";

    engine::GameObject::Create("Watched")->AddComponent<Watched>();
    Heard().clear();
    ProcessResets::RunAll();
    // The object ends while the state behind the resets is still there for its OnDestroy. Adding
    // ResetTweens again did not move it up, or tweens would come before input.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"object ends", "input", "tweens"}));
    EXPECT_EQ(engine::World::Get().Find("Watched"), nullptr);

    Heard().clear();
    ProcessResets::RunAll();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"input", "tweens"})) << "the resets stay added";
}

TEST(ProcessResetsTest, OwnersAddTheirResetsWhenTheyFirstHoldState) {
    struct Case {
        const char* what;
        void (*hold)();
        bool (*held)();
    };
    const Case cases[] = {
        {"a registered scene", [] { engine::SceneManager::Register(7, "Seven", [](engine::Scene&) {}); },
         [] { return engine::SceneManager::IsRegistered(7); }},
        {"a quit request", [] { engine::Application::Quit(); }, [] { return engine::Application::quitRequested; }},
    };
    for (const Case& c : cases) {
        c.hold();
        EXPECT_TRUE(c.held()) << c.what;
        ProcessResets::RunAll();
        EXPECT_FALSE(c.held()) << c.what << " is forgotten";
    }
}

}  // namespace
