/*
 * Reads and writes the item flags through one lookup, so both directions share the same mapping.
 */
#include "game/run/BonusItem.h"

namespace GameScripts {

// Being a template on the object's constness, it gives Get a const pointer and Set a writable one.
template <typename Self>
auto* BonusItem::Flag(Self& self, StartBonusItemType type) {
    using Pointer = decltype(&self.isShield);
    switch (type) {
        case StartBonusItemType::Shield: return &self.isShield;
        case StartBonusItemType::Magnet: return &self.isMagnet;
        case StartBonusItemType::Health: return &self.isHealth;
        case StartBonusItemType::SkipZone1: return &self.isSkipZone1;
    }
    // A typed null, because every return must deduce the same pointer type.
    return Pointer{};
}

bool BonusItem::Get(StartBonusItemType type) const {
    const bool* flag = Flag(*this, type);
    return flag && *flag;
}

void BonusItem::Set(StartBonusItemType type, bool value) {
    if (bool* flag = Flag(*this, type)) *flag = value;
}

}  // namespace GameScripts
