#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace GameScripts {

// A pooled group of coins with several alternative layouts; each time it comes into play it shows
// one layout, picked at random, with all of its coins back (picked-up coins hide themselves).
class GroupCoinItem : public engine::Component {
public:
    struct GroupCoin {
        std::vector<engine::Handle<engine::GameObject>> listCoin;
    };

    GroupCoinItem() { _wantsUpdate = false; }

    std::vector<engine::Handle<engine::GameObject>> listParent;  // one parent object per layout
    std::vector<GroupCoin> listGroupCoin;                        // the coins of each layout

    int currentLayout() const { return _currentLayout; }

    void OnEnable() override;

private:
    int _currentLayout = -1;
};

}  // namespace GameScripts
