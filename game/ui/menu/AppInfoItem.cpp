/*
 * Fills one promoted app's slot and opens its address on a press; with an empty address a press
 * only makes the click sound.
 */
#include "game/ui/menu/AppInfoItem.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Links.h"
#include "game/audio/AudioController.h"
#include "game/ui/menu/AppIconImage.h"
#include "game/ui/menu/MenuWidgets.h"

namespace GameScripts {

void AppInfoItem::Awake() { WireClick(button, this, &AppInfoItem::OnOpenButtonClick); }

void AppInfoItem::LoadInfo(const AppInfo& info) {
    openURL = info.URL;
    packageName = info.PackageName;
    if (Name) Name->text = info.Name;
    SetShown(Name, false);
    // The callback holds its own handle to the name, not this slot. Without an Icon it never runs
    // and the name stays hidden.
    AppIconImage::Show(Icon, info.IconURL, [name = Name] { SetShown(name, true); });
}

void AppInfoItem::OnOpenButtonClick() {
    game::AudioController::SoundClickButton();
    if (!openURL.empty()) engine::Links::OpenUrl(openURL);
}

}  // namespace GameScripts
