#pragma once
#include "engine/ui/Text.h"
#include "game/core/TextPooling.h"

namespace CustomPool {

// The toast text pool of the interface. Include only where the interface toolkit is linked.
using UITextPooling = TextPooling<engine::Text>;

}  // namespace CustomPool
