#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/menu/GameElement.h"

namespace GameScripts {

// The free-coins list: one row under Content for every promoted app the player has not dismissed, in list
// order; the page scrolls when they are more than it holds.
class FreeCoinBox : public engine::Component {
public:
    // Builds the row for the `index`-th app under `content`.
    using RowTemplate = std::function<GameElement*(engine::Transform* content, size_t index)>;

    engine::Handle<engine::RectTransform> Content;
    RowTemplate rowTemplate;
    std::vector<engine::Handle<GameElement>> rows;

    void Start() override;
};

}  // namespace GameScripts
