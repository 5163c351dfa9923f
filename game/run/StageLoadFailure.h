#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace GameScripts {

// Stands in for a stage whose content could not be read: the scene says so on screen, the log names the
// file, and after a moment the run is left for the menu (its coins banked), so nobody is stranded.
class StageLoadFailure : public engine::Component {
public:
    static constexpr float kShowSeconds = 2;  // real seconds the message stays up

    std::string contentFile;

    StageLoadFailure() { _wantsUpdate = false; }
    void Start() override;

private:
    engine::Routine Leave();
};

}  // namespace GameScripts
