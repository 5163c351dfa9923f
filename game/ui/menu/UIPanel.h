#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LiveInstances.h"

namespace GameScripts {

// Anything the player knows as a panel or a popup. It says whether it is showing (from the start of its show
// until its hide has ended) and whether it has settled (shown and taking presses). Its name is its object's.
class UIPanel : public engine::Component, public engine::LiveInstances<UIPanel> {
public:
    virtual bool isShowing() const = 0;
    virtual bool isSettled() const { return isShowing(); }

    // The names of every panel showing now, in the order the world holds them.
    static std::vector<std::string> ShowingNames();
    // The first panel of that name that has settled, or nullptr. Asked every frame by the bot: it looks through
    // the panels alone, not every object of the world.
    static UIPanel* FindSettled(const std::string& name);
};

}  // namespace GameScripts
