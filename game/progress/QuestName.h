#pragma once
#include <iterator>
#include <string_view>

namespace GameScripts {

// The quests' names; only used to form the storage keys of their progress.
enum class QuestName : int {
    Q1 = 0, Q2 = 1, Q3 = 2, Q4 = 3, Q5 = 4, Q6 = 5, Q7 = 6, Q8 = 7, Q9 = 8, Q10 = 9,
    Q11 = 10, Q12 = 11, Q13 = 12, Q14 = 13, Q15 = 14, Q16 = 15, Q17 = 16, Q18 = 17, Q19 = 18, Q20 = 19,
};

inline constexpr int kQuestNameCount = 20;

// The declared name; empty for a value outside the enumeration.
constexpr std::string_view EnumName(QuestName v) {
    constexpr std::string_view names[] = {"Q1",  "Q2",  "Q3",  "Q4",  "Q5",  "Q6",  "Q7",  "Q8",  "Q9",  "Q10",
                                          "Q11", "Q12", "Q13", "Q14", "Q15", "Q16", "Q17", "Q18", "Q19", "Q20"};
    auto i = static_cast<size_t>(v);
    return i < std::size(names) ? names[i] : std::string_view{};
}

}  // namespace GameScripts
