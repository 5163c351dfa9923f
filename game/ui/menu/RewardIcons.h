#pragma once
#include "engine/ui/VectorSprite.h"

namespace GameScripts {

// The daily rewards' pictures, drawn as vector shapes in the interface's style.
class RewardIcons {
public:
    static engine::VectorSprite Chest();
    static engine::VectorSprite OpenChest();
    static engine::VectorSprite Gift();
    static engine::VectorSprite Video();  // the mark of a chest behind a rewarded video
};

}  // namespace GameScripts
