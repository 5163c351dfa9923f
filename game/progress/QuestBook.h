#pragma once
#include <string>
#include <vector>

#include "game/progress/Quest.h"

namespace engine {
class ContentFile;
}

namespace GameScripts {

// The authored quest list, in play order, and the lifetime totals kept beside it (content/quests/quests.json).
struct QuestBook {
    std::vector<PropertyTotalValueTracking> listTotalValueTracking;
    std::vector<Quest> listQuest;

    // The book the quest manager starts from: read from the content folder on first use.
    static QuestBook& Current();
    // Puts `book` in place of the authored one (a test's own list).
    static void Set(QuestBook book);
    // Forgets the book read so far; the next Current() reads the file again.
    static void Reset();
    // Reads `path` (relative to the content folder). A bad value is logged with file and field and left out
    // (a quest or sub-quest with nothing to do, a quest name used twice) or given its default.
    static QuestBook Load(const std::string& path = "quests/quests.json");
    static QuestBook Read(engine::ContentFile& file);
};

}  // namespace GameScripts
