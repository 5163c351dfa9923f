/*
 * Turns the authored quest file into a QuestBook and holds one loaded book for later callers. Read
 * walks the totals first and then the quests, each of which reads its sub-quests and their
 * properties; an entry that cannot be used comes back as nullopt and its parent goes on without
 * it. Emptiness therefore travels upwards: a sub-quest that loses all its properties is dropped,
 * and so is a quest that loses all its sub-quests.
 */
#include "game/progress/QuestBook.h"

#include <fmt/format.h>

#include <optional>
#include <set>

#include "engine/core/ContentFile.h"
#include "game/core/Shared.h"

namespace GameScripts {

namespace {

using Node = engine::ContentFile::Node;

// Tries the values 0 to count - 1 in turn, so the enumeration must be contiguous from 0 and
// `count` must match it. A name that is present but unknown is logged; an absent node gives
// nullopt without a message.
template <typename E>
std::optional<E> FromName(const Node& node, int count) {
    std::string name = node.String();
    for (int i = 0; i < count; ++i)
        if (EnumName(static_cast<E>(i)) == name) return static_cast<E>(i);
    if (node.exists()) node.Fail(fmt::format("unknown name \"{}\"", name));
    return std::nullopt;
}

// Only the name is required. An unknown completeType is logged and falls back to
// greater-or-equals, while a missing one keeps the default of the struct.
std::optional<TrackingProperty> ReadProperty(const Node& node) {
    TrackingProperty property;
    auto name = FromName<TrackingPropertyName>(node["name"], kTrackingPropertyNameCount);
    if (!name) return std::nullopt;
    property.name = *name;
    if (node.Has("completeType"))
        property.completeType = FromName<CompleteType>(node["completeType"], kCompleteTypeCount)
                                    .value_or(CompleteType::COMPLETE_IF_GREATER_OR_EQUALS);
    property.completeValue = node["completeValue"].Int(0);
    property.currentValueIsTotalValue = node.Bool("currentValueIsTotalValue", false);
    return property;
}

std::optional<SubQuest> ReadSubQuest(const Node& node) {
    SubQuest subQuest;
    subQuest.saveValue = node.Bool("saveValue", false);
    subQuest.showProgress = node.Bool("showProgress", true);
    Node descriptions = node["descriptions"];
    for (size_t i = 0; i < descriptions.size(); ++i) subQuest.descriptions.push_back(descriptions[i].String());
    // The position in listProperty becomes the number in the storage key, as in "Q3Sub0Prop1", so
    // reordering the authored properties attaches stored values to different targets.
    Node properties = node["listProperty"];
    for (size_t i = 0; i < properties.size(); ++i)
        if (auto property = ReadProperty(properties[i])) subQuest.listProperty.push_back(*property);
    // With nothing to reach it would count as done the moment it is loaded.
    if (subQuest.listProperty.empty()) {
        node.Fail("a sub-quest needs at least one property; left out");
        return std::nullopt;
    }
    return subQuest;
}

std::optional<Quest> ReadQuest(const Node& node, std::set<QuestName>& names) {
    Quest quest;
    auto name = FromName<QuestName>(node["questName"], kQuestNameCount);
    if (!name) return std::nullopt;
    // insert() reports false for a name already in the set, so the first quest with a name keeps
    // it and later ones are refused.
    if (!names.insert(*name).second) {
        node["questName"].Fail("used by an earlier quest, whose stored progress it would share; left out");
        return std::nullopt;
    }
    quest.questName = *name;
    quest.bonus = node["bonus"].Int(0);
    if (quest.bonus < 0) {
        node["bonus"].Fail("a bonus is never negative; 0 instead");
        quest.bonus = 0;
    }
    Node subQuests = node["listSubQuest"];
    for (size_t i = 0; i < subQuests.size(); ++i)
        if (auto subQuest = ReadSubQuest(subQuests[i])) quest.listSubQuest.push_back(std::move(*subQuest));
    if (quest.listSubQuest.empty()) {
        node.Fail("a quest needs at least one sub-quest; left out");
        return std::nullopt;
    }
    return quest;
}

// An empty optional means no book has been read or set yet, which is what makes Current() load
// one.
std::optional<QuestBook>& Loaded() {
    static game::Shared<std::optional<QuestBook>> book;
    return book.get();
}

}  // namespace

// The reference points into the shared optional, so it must not be used after Reset().
// QuestManager copies both lists out of it, and so is unaffected by a later Set() or Reset().
QuestBook& QuestBook::Current() {
    if (!Loaded()) Loaded() = Load();
    return *Loaded();
}

void QuestBook::Set(QuestBook book) { Loaded() = std::move(book); }

void QuestBook::Reset() { Loaded().reset(); }

QuestBook QuestBook::Load(const std::string& path) {
    return engine::ContentFile::LoadWith(path, &Read);
}

QuestBook QuestBook::Read(engine::ContentFile& file) {
    QuestBook book;
    Node root = file.Root();
    Node totals = root["listTotalValueTracking"];
    std::set<TrackingPropertyName> tracked;
    for (size_t i = 0; i < totals.size(); ++i) {
        // For a list naming Score twice, the first insert succeeds and adds a total starting at 0;
        // the second insert fails and is logged. The stored amount is filled in later by
        // QuestManager.
        auto name = FromName<TrackingPropertyName>(totals[i], kTrackingPropertyNameCount);
        // Twice the same total would count each report twice into one key.
        if (name && tracked.insert(*name).second) book.listTotalValueTracking.push_back({*name, 0});
        else if (name) totals[i].Fail("listed twice; the second is left out");
    }
    // Shared by all the ReadQuest calls below, since a duplicate can only be seen across quests.
    std::set<QuestName> names;
    Node quests = root["listQuest"];
    for (size_t i = 0; i < quests.size(); ++i)
        if (auto quest = ReadQuest(quests[i], names)) book.listQuest.push_back(std::move(*quest));
    return book;
}

}  // namespace GameScripts
