/*
 * Maps hero actions to keys and controller buttons through one table of defaults, with the
 * player's own keys laid over it from the progress store. Each key lookup reads the store again,
 * so a new binding takes effect at the next lookup. Binding swaps keys between actions to keep
 * them distinct, and the caption functions turn keys, buttons and actions into display text.
 */
#include "game/player/KeyBindings.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/KeyNames.h"
#include "game/core/Texts.h"
#include "game/progress/PlayerPrefManager.h"

namespace GameScripts {

using engine::GamepadButton;
using engine::KeyCode;

namespace {

struct Binding {
    std::string_view name;
    KeyCode key;
    GamepadButton button;
};

// Rows must stay in the order of HeroAction, since the action's value is the index. The names also
// serve as storage and text keys, so renaming one loses the saved binding.
constexpr std::array<Binding, KeyBindings::kCount> kDefaults = {{
    {"Jump", KeyCode::Space, GamepadButton::A},
    {"BaseAttack", KeyCode::A, GamepadButton::X},
    {"Skill1", KeyCode::S, GamepadButton::Y},
    {"Skill2", KeyCode::D, GamepadButton::RightShoulder},
}};

const Binding& Of(HeroAction action) { return kDefaults[static_cast<size_t>(action)]; }

// Text keys are lower case: "Space" is found under "prompt.key.space".
std::string Lower(std::string_view name) {
    std::string out;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char c : name) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A bad stored value is read every frame: it is reported once.
void ReportBadKey(HeroAction action, const std::string& stored) {
    static std::string reported;
    std::string what = std::string(Of(action).name) + "=" + stored;
    if (what == reported) return;
    reported = what;
    engine::Log::Warning("Stored progress: key{} holds \"{}\", which is no key that can be bound; using {}",
                         Of(action).name, stored, engine::KeyName(Of(action).key));
}

}  // namespace

std::string_view KeyBindings::Name(HeroAction action) { return Of(action).name; }
KeyCode KeyBindings::DefaultKey(HeroAction action) { return Of(action).key; }
GamepadButton KeyBindings::Button(HeroAction action) { return Of(action).button; }

bool KeyBindings::Bindable(KeyCode key) {
    switch (key) {
        case KeyCode::None:
        case KeyCode::Count:
        case KeyCode::Escape:
        case KeyCode::Return:
        case KeyCode::LeftArrow:
        case KeyCode::RightArrow:
        case KeyCode::UpArrow:
        case KeyCode::DownArrow: return false;
        default: return true;
    }
}

KeyCode KeyBindings::Key(HeroAction action) {
    const std::string stored = PlayerPrefManager::GetBoundKey(Of(action).name);
    if (stored.empty()) return Of(action).key;
    auto key = engine::KeyFromName(stored);
    // An unknown name and a known key that may not be bound both fall through to the report and
    // the default.
    if (key && Bindable(*key)) return *key;
    ReportBadKey(action, stored);
    return Of(action).key;
}

bool KeyBindings::Bind(HeroAction action, KeyCode key) {
    if (!Bindable(key)) return false;
    // Read before anything is stored, because the action losing its key receives this one.
    const KeyCode old = Key(action);
    // With Jump on Space and Skill1 on S, binding Jump to S first stores Space for Skill1, then S
    // for Jump. Comparing through Key also catches an action still on its unstored default.
    for (HeroAction other : kActions)
        if (other != action && Key(other) == key) PlayerPrefManager::SetBoundKey(Name(other), engine::KeyName(old));
    PlayerPrefManager::SetBoundKey(Name(action), engine::KeyName(key));
    return true;
}

std::string KeyBindings::Caption(KeyCode key) {
    const std::string_view name = engine::KeyName(key);
    constexpr std::string_view kDigit = "Alpha";
    // Letters, digits and function keys read the same in every language.
    if (name.size() == 1) return std::string(name);
    // Drops the prefix, so "Alpha1" reads "1".
    if (name.starts_with(kDigit)) return std::string(name.substr(kDigit.size()));
    // The range test relies on F1 to F12 being consecutive in KeyCode.
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return std::string(name);
    return Texts::Get("prompt.key." + Lower(name));
}

std::string KeyBindings::Caption(GamepadButton button) {
    return Texts::Get("prompt.pad." + Lower(engine::ButtonName(button)));
}

std::string KeyBindings::ActionText(HeroAction action) { return Texts::Get("settings.key." + Lower(Name(action))); }

void KeyBindings::Reset() {
    // Writes the default names out instead of clearing the entries, so after a reset the store
    // holds a key for each action.
    for (HeroAction action : kActions) PlayerPrefManager::SetBoundKey(Name(action), engine::KeyName(DefaultKey(action)));
}

}  // namespace GameScripts
