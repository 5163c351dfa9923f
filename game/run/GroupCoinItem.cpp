/*
 * Switches a coin group to one random layout on each activation and brings that layout's coins
 * back.
 */
#include "game/run/GroupCoinItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace GameScripts {

void GroupCoinItem::OnEnable() {
    if (listParent.empty()) return;
    if (listGroupCoin.size() != listParent.size())
        engine::Log::Warning("GroupCoinItem {}: {} layouts but {} coin lists", gameObject()->name(), listParent.size(),
                             listGroupCoin.size());
    // The upper bound is exclusive, so three layouts give 0, 1 or 2.
    _currentLayout = engine::Random::Range(0, static_cast<int>(listParent.size()));
    for (size_t i = 0; i < listParent.size(); ++i)
        if (engine::GameObject* parent = listParent[i].get()) parent->SetActive(static_cast<int>(i) == _currentLayout);
    // A layout without a matching coin list is still shown, but its coins keep whatever active
    // state they had.
    if (static_cast<size_t>(_currentLayout) >= listGroupCoin.size()) return;
    for (auto& coin : listGroupCoin[static_cast<size_t>(_currentLayout)].listCoin)
        if (engine::GameObject* go = coin.get()) go->SetActive(true);
}

}  // namespace GameScripts
