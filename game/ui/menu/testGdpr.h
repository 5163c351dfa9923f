#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"
#include "game/ui/menu/UIPanel.h"

namespace GameScripts {

// The advert consent screen over the menu's first screen. With consent recorded it records it again, starts the
// advert package and stays hidden; otherwise it shows until the player accepts, and the package starts then.
// (The menu scene is already loaded under it, so it loads no scene of its own.)
class testGdpr : public UIPanel {
public:
    engine::Handle<engine::GameObject> Gdpr;  // the consent panel
    engine::Handle<engine::Button> btAcceptPrivacy;
    engine::UIEvent<> onClear;  // once it is out of the way: as it starts when consent was given before, or on accept

    bool isShowing() const override { return Gdpr && Gdpr->activeSelf(); }

    void AcceptPrivacy();
    void Awake() override;
    void Start() override;

private:
    static void StartAdverts();
};

}  // namespace GameScripts
