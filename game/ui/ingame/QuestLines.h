#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace GameScripts {

struct Quest;

// The tracked quest as lines of text, one per sub-quest: a completed one struck through. Shared by the quest
// ticker's strip and the pause panel.
class QuestLines {
public:
    // Fills `lines` from `quest` (none: all hidden); lines beyond its sub-quests are hidden.
    static void Show(const std::vector<engine::Handle<engine::Text>>& lines, const Quest* quest);
    // `count` body-text lines, `height` apart downward from the top left of `parent`.
    static std::vector<engine::Handle<engine::Text>> Build(engine::Transform* parent, int count, float width,
                                                          float height, engine::Vec2 topLeft);
};

}  // namespace GameScripts
