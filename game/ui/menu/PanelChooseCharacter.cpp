/*
 * Keeps the hero cards, the stored choice and the Fight button in step. Toggle changes, wired in
 * Awake, arrive at OnHeroChoosed, which updates the card and, for a card switched on, the current
 * hero and Fight. Start selects the stored hero, so the listeners must be in place before it.
 */
#include "game/ui/menu/PanelChooseCharacter.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioController.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/skills/HeroSkillLibrary.h"

namespace GameScripts {

bool PanelChooseCharacter::IsChoosable(PlayerName hero) {
    // A hero in development is refused before Raven's exemption or the unlock flag is looked at.
    if (HeroSkillLibrary::Get(hero)->isDeveloping) return false;
    return hero == PlayerName::Raven || PlayerPrefManager::CheckUnlockedPlayer(hero);
}

void PanelChooseCharacter::Awake() {
    engine::Handle<PanelChooseCharacter> self(this);
    for (size_t i = 0; i < kHeroes; ++i) {
        const int index = static_cast<int>(i);
        if (auto* t = listTgChooseHero[i].get()) t->onValueChanged.AddListener([self, index](bool v) {
            if (self) self->OnHeroChoosed(v, index);
        });
        for (auto* b : {listBtUnlockHero[i].get(), listBtUpgradeHero[i].get()})
            if (b) b->onClick.AddListener([self] {
                if (self && self->openUpgrade) self->openUpgrade();
            });
    }
}

void PanelChooseCharacter::Start() {
    Select(PlayerPrefManager::GetLastUnlockedChoosedPlayer());
    if (auto* t = listTgChooseHero[static_cast<size_t>(currentChoosedPlayer)].get(); t && t->isOn())
        OnHeroChoosed(true, static_cast<int>(currentChoosedPlayer));  // already on: show its state all the same
}

void PanelChooseCharacter::Select(PlayerName hero) {
    if (auto* t = listTgChooseHero[static_cast<size_t>(hero)].get()) t->SetIsOn(true);
}

void PanelChooseCharacter::SetFight(bool on) {
    if (!btFight) return;
    btFight->interactable = on;
    engine::Transform& t = btFight->transform();
    if (!on) {
        _twnBtFight.Kill();
        // Killing the tween can leave the button tilted in mid-swing, so the rotation is put back
        // to 0.
        t.SetLocalRotation(0);
        return;
    }
    // Going from one unlocked hero to another keeps the running wobble and doesn't start a second
    // one on the same transform.
    if (_twnBtFight.IsActive()) return;
    // With -1 loops it runs until SetFight(false) or OnDestroy kills it.
    _twnBtFight = engine::Tween::PunchRotation(t, 20, 1, 3, 1).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
}

void PanelChooseCharacter::OnHeroChoosed(bool value, int index) {
    const size_t i = static_cast<size_t>(index);
    // A negative index turns into a huge size_t, so this one test catches both ends.
    if (i >= kHeroes) return;
    if (auto* t = listTgChooseHero[i].get()) t->transform().SetLocalScale(value ? engine::Vec2{1.1f, 1.1f} : engine::Vec2{1, 1});
    SetShown(listSelectedInfoHero[i], value);
    // A card switched off changes only its own parts. The current hero and Fight are left to the
    // card switched on, so the two calls may come in either order.
    if (!value) {
        SetShown(listBtUnlockHero[i], false);
        SetShown(listBtUpgradeHero[i], false);
        SetShown(listGojCommingSoon[i], false);
        return;
    }
    if (isInit) isInit = false;
    else game::AudioController::SoundClickButton();
    const auto hero = static_cast<PlayerName>(index);
    currentChoosedPlayer = hero;
    if (HeroSkillLibrary::Get(hero)->isDeveloping) {
        SetFight(false);
        SetShown(listGojCommingSoon[i], true);
        SetShown(listBtUnlockHero[i], false);
        SetShown(listBtUpgradeHero[i], false);
        return;
    }
    const bool unlocked = IsChoosable(hero);
    // A locked hero becomes the current one but is not stored, so Start comes back to the last
    // choosable hero.
    if (unlocked) PlayerPrefManager::SetLastUnlockedChoosedPlayer(hero);
    SetFight(unlocked);
    SetShown(listBtUnlockHero[i], !unlocked);
    SetShown(listBtUpgradeHero[i], unlocked);
    SetShown(listGojCommingSoon[i], false);
    SetShown(listGojLocked[i], !unlocked);
}

}  // namespace GameScripts
