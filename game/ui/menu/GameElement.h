#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VectorSprite.h"

namespace GameScripts {

// One row of the free-coins list: a promoted app with its coin reward and one button that sends the player to
// install it and, once it is installed, claims the reward, once.
class GameElement : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> Title, Description, Price, ButtonText;
    engine::Handle<engine::Button> installButton;
    engine::VectorSprite claimSprite;
    std::string URL, PackageName;
    int gold = 0;

    void SetInfo(const std::string& title, const std::string& description, const std::string& iconURL, int price,
                 const std::string& url, const std::string& packageName);
    // The button as the stored state and the installed test say now.
    void UpdateButtonState();
    void OnOpenButtonClick();

    void Awake() override;
    void OnApplicationPause(bool) override { UpdateButtonState(); }
    void OnApplicationFocus(bool focused) override {
        if (focused) UpdateButtonState();
    }

private:
    void Claim();
    void ShowClaim();
};

}  // namespace GameScripts
