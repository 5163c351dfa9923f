#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/player/PlayerState.h"
#include "game/session/AutoplayShotFlight.h"

namespace engine {
class Collider2D;
}

namespace game {

// What the bot sees of the run, taken as a player sees the screen: the hero, the surfaces to run on, the
// enemies and traps, the shots in flight, the pick-ups and the display's buttons, all within the view.
struct AutoplaySight {
    static constexpr size_t kCapacity = 256;  // the most of one kind it sees at once
    struct Surface {
        float left = 0, right = 0, top = 0;
    };
    struct Foe {
        engine::Rect body;
        int health = 1;
        bool trap = false;
        engine::Rect reach{};  // where its blow lands (a fighter's hit box), empty when it has none
    };
    struct Shot {
        engine::Rect box;
        engine::Vec2 velocity;  // in the world: a shot that rides with the view moves with it too
        float lasting = 0;  // above 0: a beam that stays where it is for this many seconds, hurting in ticks
        // How it flies on, when its kind flies otherwise than straight on at the velocity it has.
        std::optional<AutoplayShotFlight> flight{};
        uintptr_t id = 0;  // which shot it is, to follow it from one look to the next (0: not followed)
    };
    // An archer, whose arrows are seen coming before they leave the string: it draws once the hero stands on its
    // line (from the shot point back towards the hero, `range` long) and looses `draw` seconds later, unless it
    // is drawing already; the arrow flies straight back along the line.
    struct Archer {
        engine::Vec2 shotPoint;
        float range = 0;
        float draw = 0;       // seconds from the hero stepping onto the line to the arrow leaving
        float loosesIn = -1;  // drawing now: the arrow leaves in this many seconds; below 0: it looses on sight
        engine::Vec2 arrowVelocity;
        engine::Vec2 arrowSize;
    };

    bool playing = false;     // a live hero in a run
    bool canControl = false;  // taps move him (not while a skill or the stage's end has the controls)
    GameScripts::PlayerState state = GameScripts::PlayerState::Fall;
    bool grounded = false;
    bool canDoubleJump = false;
    bool jumpPending = false;  // a tap is waiting to be used
    engine::Rect hero;         // the hero's body
    engine::Vec2 velocity;     // vertical from physics, horizontal the run
    float gravity = 0;         // downward acceleration of the hero
    float jumpVelocity = 0, doubleJumpVelocity = 0;
    float healthShare = 1;  // current over full health
    bool isProtected = false;
    float protectedFor = 0;  // seconds the shield or an invincible skill still keeps all harm away
    engine::Rect view;
    engine::Vec2 screenMiddle{640, 360};

    std::vector<Surface> surfaces;
    std::vector<Foe> foes;
    std::vector<Shot> shots;
    std::vector<Archer> archers;
    std::vector<engine::Rect> pickups;
    std::vector<engine::Rect> heals;  // soul boxes: they heal as they break

    // Base attack, skill 1, skill 2: the button takes a press now.
    std::array<bool, 3> ready{};
    // Skill 1, skill 2: running now.
    std::array<bool, 2> skillRunning{};
    // A clone is out that repeats the hero's attacks and his second skill: that skill is worth twice as much now.
    bool cloneEchoes = false;
    // A skill that strikes through the base attack is running (a wave, a chain, claws): its reach is its own.
    bool skillRidesAttack = false;
    // Skill 1, skill 2: the hero cannot be hurt while it lasts.
    std::array<bool, 2> protects{};
    // Where the base attack's blow lands, which also stops or knocks back the shots it meets.
    engine::Rect swing;
    // Where a press of the base attack strikes this frame besides the hero's own swing: the skill riding on it
    // (the wave's or the claws' hit box, the chain's search box) and a clone that repeats it. `traps`: the
    // strike breaks traps as well (a chain passes them by).
    struct StrikeArea {
        engine::Rect box;
        bool traps = true;
    };
    std::vector<StrikeArea> strikeAreas;
    // Health, magnet, shield bonus buttons shown.
    std::array<bool, 3> bonus{};

    // Looks at the running game; `playing` is false when there is no hero to play.
    static AutoplaySight Look();
    // How the shot on this collider flies on, when its kind flies otherwise than straight on: its own velocity
    // `own` and the velocity `carried` of the view it rides with as seen now.
    static std::optional<AutoplayShotFlight> FlightOf(const engine::Collider2D& shot, engine::Vec2 own,
                                                      engine::Vec2 carried);
};

}  // namespace game
