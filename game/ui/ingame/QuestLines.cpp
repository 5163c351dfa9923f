/*
 * Creates a fixed set of text lines once and refills them from a quest whenever it is to be shown.
 * Build makes the stack of labels, and Show matches label i to sub-quest i. The caller keeps the
 * handles between the two; nothing is stored here.
 */
#include "game/ui/ingame/QuestLines.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/progress/Quest.h"

namespace GameScripts {

void QuestLines::Show(const std::vector<engine::Handle<engine::Text>>& lines, const Quest* quest) {
    // A null quest counts as zero sub-quests, so the loop hides every line and never reaches the
    // dereference below. Sub-quests beyond the number of lines are not shown.
    size_t shown = quest ? quest->listSubQuest.size() : 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Text* line = lines[i].get();
        if (!line) continue;
        line->gameObject()->SetActive(i < shown);
        if (i >= shown) continue;
        const SubQuest& subQuest = quest->listSubQuest[i];
        line->text = subQuest.isComplete ? "<s>" + subQuest.GetInfo() + "</s>" : subQuest.GetInfo();
    }
}

std::vector<engine::Handle<engine::Text>> QuestLines::Build(engine::Transform* parent, int count, float width,
                                                           float height, engine::Vec2 topLeft) {
    std::vector<engine::Handle<engine::Text>> lines;
    for (int i = 0; i < count; ++i) {
        engine::Text* line = engine::UIFactory::CreateText(parent, "", engine::UIFactory::TextRole::Body,
                                                           {width, height}, engine::TextAnchor::MiddleLeft,
                                                           "Quest");
        line->wrap = false;
        auto* rect = line->GetComponent<engine::RectTransform>();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->pivot = {0, 1};
        // Pivot and anchor are both the top left corner and y points up, so each line is lowered
        // by its index: at height 34 the third sits 68 below the first.
        rect->anchoredPosition = topLeft - engine::Vec2{0, height * static_cast<float>(i)};
        lines.emplace_back(line);
    }
    return lines;
}

}  // namespace GameScripts
