// A booted and played game, then the process reset: every piece of process state the game or the engine
// held is back to what a fresh process has, so the next boot starts clean (the scenario tests and the play
// benchmarks boot many times in one process).
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "game/core/PhysicsLayers.h"
#include "game/progress/QuestBook.h"
#include "game/run/TutorialStepName.h"
#include "game/scenes/ZoneLoader.h"
#include "game/services/PushNotifyManager.h"
#include "game/services/Vibration.h"

namespace scenario_test {
namespace {

using namespace GameScripts;

// Values are compared as text so that counts, switches and names fit one table. read is called in
// the fresh process, after play and after the reset, so it must work with no game booted.
struct Piece {
    const char* name;
    std::string (*read)();  // what the piece holds now, as text
    void (*change)();       // what a played game may leave in it (nothing: the boot and the run did)
};

std::string Text(bool b) { return b ? "yes" : "no"; }

// The lambdas capture nothing, since they have to convert to plain function pointers. A row with
// no change relies on the boot and the run to move its value; a row with one must end up reading
// differently from a fresh process, or the test fails. The skill table's reader uses its entry
// without a check, so Get has to return one even before a boot.
const Piece kPieces[] = {
    {"the quest book", [] { return std::to_string(QuestBook::Current().listQuest.size()); },
     [] { QuestBook::Set({}); }},
    {"the hero skill table", [] { return std::to_string(HeroSkillLibrary::Get(PlayerName::Worgen)->unlockPrice); },
     [] { HeroSkillLibrary::Get(PlayerName::Worgen)->unlockPrice = 987654; }},
    {"the push listeners",
     [] { return std::to_string(PushNotifyManager::listenerCount()) + Text(bool(PushNotifyManager::openGameByNotify.get())); },
     [] {
         // Both halves of the reader's text are moved: the count goes up by the listener and the
         // callback turns "no" into "yes".
         PushNotifyManager::AddListenerNotify("reset-test", [](const std::string&) {});
         PushNotifyManager::openGameByNotify = [] {};
     }},
    {"the vibration switch", [] { return Text(Vibration::isEnable); }, [] { Vibration::isEnable = false; }},
    {"the command-line hero", [] { return std::string(EnumName(GameManager::CurrentPlayingCharacter())); }, nullptr},
    {"the command-line tutorial step", [] { return std::string(EnumName(GameManager::CurrentTutorialStep())); },
     nullptr},
    {"the stored dates' clock", [] { return std::to_string(PlayerPrefManager::Now().Year()); }, nullptr},
    {"the application start-up", [] { return Text(game::Context::IsInit); }, nullptr},
    {"the stage list", [] { return Text(game::ZoneLoader::IsStage(game::SceneIndex::FirstStage)); }, nullptr},
    {"the first zone", [] { return Text(game::ZoneLoader::startZone.get().has_value()); },
     [] { game::ZoneLoader::startZone = game::SceneIndex::SecondStage; }},
    {"the singletons", [] { return Text(GameManager::instance.get() != nullptr); }, nullptr},
    {"the object templates", [] { return Text(engine::Resources::Has("Players/Player_0")); }, nullptr},
    {"the scenes", [] { return Text(engine::SceneManager::IsRegistered(game::SceneIndex::MainMenu)); }, nullptr},
    {"the layer matrix",
     [] { return Text(engine::Physics2D::GetIgnoreLayerCollision(game::Layer::Player, game::Layer::Ally)); }, nullptr},
    {"the time scale", [] { return std::to_string(engine::Time::timeScale); }, [] { engine::Time::timeScale = 0.35f; }},
    {"the quit request", [] { return Text(engine::Application::quitRequested); }, [] { engine::Application::Quit(); }},
    {"the tweens", [] { return std::to_string(engine::TweenManager::Get().activeCount()); }, nullptr},
    {"the preferences store", [] { return Text(engine::PlayerPrefs::HasKey("ResetProbe")); },
     [] { engine::PlayerPrefs::SetInt("ResetProbe", 1); }},
    {"the platform settings", [] { return Text(engine::Platform::config().headless); }, nullptr},
};

class ProcessResetTest : public ScenarioTest {};

TEST_F(ProcessResetTest, EveryPieceOfProcessStateIsFreshAfterAPlayedGameIsReset) {
    // Taken before the boot, as these texts are the measure for both later readings.
    std::vector<std::string> fresh;
    for (const Piece& p : kPieces) fresh.push_back(p.read());
    // The hero after the current one, with 4 wrapping round to 0, so the command line is sure to
    // change what the hero's row reads.
    const auto chosen = static_cast<PlayerName>((static_cast<int>(GameManager::CurrentPlayingCharacter()) + 1) % 5);

    ASSERT_TRUE(Boot({"--hero", std::to_string(static_cast<int>(chosen))}));
    Frame(120);
    // Made after the frames have run, so that the slowed time and the quit request cannot disturb
    // the run itself.
    for (const Piece& p : kPieces)
        if (p.change) p.change();
    size_t played = 0;
    for (size_t i = 0; i < std::size(kPieces); ++i) {
        if (kPieces[i].read() != fresh[i]) ++played;
        else if (kPieces[i].change) ADD_FAILURE() << kPieces[i].name << " did not change, so its reset shows nothing";
    }
    // With 19 rows at least 17 must have moved. The slack of two is for rows without a change,
    // since one with a change that reads as before has already failed above.
    EXPECT_GE(played, std::size(kPieces) - 2) << "the boot and the run hold nearly every piece";

    Shutdown();
    // The game is shut down first and the process reset after it; only then are the pieces read
    // again and compared with the fresh texts.
    game::GameBoot::ResetProcess();
    for (size_t i = 0; i < std::size(kPieces); ++i) EXPECT_EQ(kPieces[i].read(), fresh[i]) << kPieces[i].name;
}

}  // namespace
}  // namespace scenario_test
