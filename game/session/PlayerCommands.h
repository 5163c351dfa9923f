#pragma once
#include <functional>
#include <optional>
#include <string_view>

namespace game {

// The presses a player makes that do not come through the input devices as such: the three action buttons,
// the one-run bonus buttons and the run's restart, as the bot and scenario scripts give them. Everything a
// person does with a finger or a key comes through the devices; these come through here, so a recorder that
// hears both hears every input.
enum class PlayerCommand { BaseAttack, Skill1, Skill2, HealthBonus, MagnetBonus, ShieldBonus, Restart };

class PlayerCommands {
public:
    static constexpr int kCount = 7;

    // Carries the command out as the player's button would (a hidden or disabled bonus button does nothing),
    // after telling the listener.
    static void Give(PlayerCommand command);
    // One listener at a time (the recorder); an empty function removes it.
    static void SetListener(std::function<void(PlayerCommand)> listener);
    // Whether the display shows the bonus button now, so that a press would be taken.
    static bool BonusShown(PlayerCommand bonus);

    static std::string_view Name(PlayerCommand command);
    static std::optional<PlayerCommand> FromName(std::string_view name);
};

}  // namespace game
