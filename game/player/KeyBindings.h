#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace GameScripts {

// What a key or a controller button does for the hero in a run.
enum class HeroAction { Jump, BaseAttack, Skill1, Skill2 };

// The keyboard keys of the hero's actions, which the player can change in the settings (stored in the
// progress store as "keyJump", "keyBaseAttack", "keySkill1", "keySkill2" holding the key's name; absent means
// the default: Space, A, S, D). The controller's buttons are fixed: A jumps, X, Y and the right shoulder act,
// B and Back are Back.
class KeyBindings {
public:
    static constexpr size_t kCount = 4;
    static constexpr std::array<HeroAction, kCount> kActions = {HeroAction::Jump, HeroAction::BaseAttack,
                                                                HeroAction::Skill1, HeroAction::Skill2};

    static std::string_view Name(HeroAction action);
    static engine::KeyCode DefaultKey(HeroAction action);
    static engine::GamepadButton Button(HeroAction action);
    // The stored key, or the default when none is stored or the stored one is no key that can be bound.
    static engine::KeyCode Key(HeroAction action);
    // Binds the key; the action that held it gives it up for this action's old key, so one key never does
    // two things. False, and nothing stored, for a key that cannot be bound (Escape is Back, Return confirms
    // in the menus, the arrows move between their controls).
    static bool Bind(HeroAction action, engine::KeyCode key);
    static bool Bindable(engine::KeyCode key);
    // Every action back to its default key.
    static void Reset();

    // A key or a controller button as the player reads it on a prompt: "SPACE", "A", "1", "RB".
    static std::string Caption(engine::KeyCode key);
    static std::string Caption(engine::GamepadButton button);
    // The action as the settings name it: "JUMP", "SKILL 1".
    static std::string ActionText(HeroAction action);
};

}  // namespace GameScripts
