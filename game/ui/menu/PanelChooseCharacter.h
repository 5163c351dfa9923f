#pragma once
#include <array>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/core/PlayerName.h"
#include "game/ui/menu/HeroFigure.h"

namespace GameScripts {

// The hero row of the main panel: one card per hero. Choosing an unlocked hero stores him for the next run and
// enables Fight (with its wobble); a locked or coming-soon hero can be looked at but not sent into a run.
class PanelChooseCharacter : public engine::Component {
public:
    static constexpr size_t kHeroes = static_cast<size_t>(kPlayerNameCount);
    template <typename T>
    using PerHero = std::array<engine::Handle<T>, kHeroes>;

    PlayerName currentChoosedPlayer = PlayerName::Raven;
    engine::Handle<engine::Button> btFight;
    PerHero<engine::Toggle> listTgChooseHero;
    PerHero<engine::GameObject> listSelectedInfoHero, listGojCommingSoon, listGojLocked;
    PerHero<engine::Button> listBtUnlockHero, listBtUpgradeHero;
    PerHero<HeroFigure> listAnimHero;  // each card's figure
    // Opens the upgrade panel (the unlock and upgrade buttons both do).
    std::function<void()> openUpgrade;
    bool isInit = true;

    // Whether the row lets the hero into a run: Raven always, the others by their stored unlock flag.
    static bool IsChoosable(PlayerName hero);

    void OnHeroChoosed(bool value, int index);
    void Select(PlayerName hero);
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _twnBtFight.Kill(); }

private:
    void SetFight(bool on);
    engine::Tween _twnBtFight;
};

}  // namespace GameScripts
