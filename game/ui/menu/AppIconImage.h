#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/VectorSprite.h"

namespace GameScripts {

// An app's icon in an interface image: hidden while it loads, then shown tinted white; an app whose icon
// cannot be had shows the placeholder instead, so its slot or row stays usable.
class AppIconImage {
public:
    AppIconImage() = delete;
    // `shown` runs once the image shows (the icon or the placeholder), while the image lives.
    static void Show(const engine::Handle<engine::Image>& image, const std::string& url, std::function<void()> shown);
    // A framed picture sign, drawn in the interface's colours.
    static engine::VectorSprite Placeholder();
};

}  // namespace GameScripts
