#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/AppInfo.h"

namespace GameScripts {

// One slot of the more-games strip: an app's icon and name; a press opens its store page.
class AppInfoItem : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Button> button;
    std::string openURL, packageName;

    // Name and icon stay hidden until the icon has arrived.
    void LoadInfo(const AppInfo& info);
    void OnOpenButtonClick();

    void Awake() override;
};

}  // namespace GameScripts
