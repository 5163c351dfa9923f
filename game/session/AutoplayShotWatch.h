#pragma once
#include <cstdint>
#include <vector>

#include "game/session/AutoplaySight.h"

namespace game {

// Follows the shots in flight from one look to the next, so that what a single look cannot tell is read from two,
// as a player's eye does: how far into its swing a weaving shot is and which way it swings next, and where a
// weaving shot is heading under its swing. The rest of a shot's flight (its speed, how far it swings, how fast a
// homing shot turns) is what its kind is known to do.
class AutoplayShotWatch {
public:
    // Reads each seen shot's heading and swing from its velocity now and at the last look, `since` seconds ago.
    void Follow(AutoplaySight& sight, float since);
    void Forget() { _last.clear(); }

private:
    struct Seen {
        uintptr_t id = 0;
        AutoplayShotFlight flight;  // as read at that look
    };
    const Seen* Last(const AutoplaySight::Shot& shot, float since) const;

    std::vector<Seen> _last;
    std::vector<Seen> _next;  // the one being read, swapped in when done
};

}  // namespace game
