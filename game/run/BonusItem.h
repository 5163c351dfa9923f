#pragma once
#include "game/core/StartBonusItemType.h"

namespace GameScripts {

// The start-of-run items bought in the menu for the next run.
struct BonusItem {
    bool isShield = false;
    bool isMagnet = false;
    bool isHealth = false;
    bool isSkipZone1 = false;

    // The flag of one item type; values outside the enumeration read as false and are not written.
    bool Get(StartBonusItemType type) const;
    void Set(StartBonusItemType type, bool value);
    void Clear() { *this = BonusItem{}; }
    bool operator==(const BonusItem&) const = default;

private:
    template <typename Self>
    static auto* Flag(Self& self, StartBonusItemType type);
};

}  // namespace GameScripts
