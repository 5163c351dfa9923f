/*
 * Carries out a player's command by calling the same game code its button leads to, and tells one
 * listener about it first. Attacks and skills go to the input controller, bonuses to the display's
 * panel and a restart to the running game. The name table turns commands into text and back, which
 * is how a replay file stores them.
 */
#include "game/session/PlayerCommands.h"

#include <array>

#include "engine/core/Log.h"
#include "game/player/InputController.h"
#include "game/run/GameController.h"
#include "game/ui/ingame/GamePlayUIController.h"

namespace game {

namespace {

using GameScripts::PanelGamePlay;

// The order must be that of PlayerCommand: Name uses the enum value as an index, and FromName
// turns a position back into a command, so "Skill2" at 2 is Skill2. A new command needs an entry
// here and a higher kCount.
constexpr std::array<std::string_view, PlayerCommands::kCount> kCommandNames = {
    "BaseAttack", "Skill1", "Skill2", "HealthBonus", "MagnetBonus", "ShieldBonus", "Restart"};

// A static inside the function is built on first use, so it does not depend on the order in which
// files' globals are set up.
std::function<void(PlayerCommand)>& CommandListener() {
    static std::function<void(PlayerCommand)> listener;
    return listener;
}

// Null while there is no in-game interface or it has no panel.
PanelGamePlay* Display() {
    auto* ui = GameScripts::GamePlayUIController::instance.get();
    return ui ? ui->pnlGamePlay.get() : nullptr;
}

engine::Button* BonusButton(PanelGamePlay& panel, PlayerCommand bonus) {
    switch (bonus) {
        case PlayerCommand::HealthBonus: return panel.btHP.get();
        case PlayerCommand::MagnetBonus: return panel.btMagnet.get();
        case PlayerCommand::ShieldBonus: return panel.btShield.get();
        // Commands without a bonus button get null, so BonusShown answers false for them.
        default: return nullptr;
    }
}

void PressBonus(PlayerCommand bonus) {
    PanelGamePlay* panel = Display();
    // The panel's handlers are called directly and not through the button, so whether it would
    // take a press has to be asked here.
    if (!panel || !PlayerCommands::BonusShown(bonus)) return;
    if (bonus == PlayerCommand::HealthBonus) panel->OnClickHP();
    if (bonus == PlayerCommand::MagnetBonus) panel->OnClickMagnet();
    if (bonus == PlayerCommand::ShieldBonus) panel->OnClickShield();
}

}  // namespace

bool PlayerCommands::BonusShown(PlayerCommand bonus) {
    PanelGamePlay* panel = Display();
    engine::Button* button = panel ? BonusButton(*panel, bonus) : nullptr;
    return button && button->IsInteractable();
}

void PlayerCommands::Give(PlayerCommand command) {
    // The listener hears the command before it takes effect, even if a bonus press then does
    // nothing; a replay gives it again and meets the same check.
    if (auto& listener = CommandListener()) listener(command);
    switch (command) {
        case PlayerCommand::BaseAttack: GameScripts::InputController::OnClickBt0(); break;
        case PlayerCommand::Skill1: GameScripts::InputController::OnClickBt1(); break;
        case PlayerCommand::Skill2: GameScripts::InputController::OnClickBt2(); break;
        case PlayerCommand::HealthBonus:
        case PlayerCommand::MagnetBonus:
        case PlayerCommand::ShieldBonus: PressBonus(command); break;
        case PlayerCommand::Restart:
            if (auto* run = GameScripts::GameController::instance.get()) run->RestartGame();
            else engine::Log::Warning("Restart asked with no run going");
            break;
    }
}

void PlayerCommands::SetListener(std::function<void(PlayerCommand)> listener) {
    CommandListener() = std::move(listener);
}

std::string_view PlayerCommands::Name(PlayerCommand command) {
    return kCommandNames[static_cast<size_t>(command)];
}

// The match is exact, including case: "skill1" gives nothing.
std::optional<PlayerCommand> PlayerCommands::FromName(std::string_view name) {
    for (size_t i = 0; i < kCommandNames.size(); ++i)
        if (kCommandNames[i] == name) return static_cast<PlayerCommand>(i);
    return std::nullopt;
}

}  // namespace game
