#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/run/Bounds2D.h"

namespace engine {
class Camera;
}

namespace GameScripts {

// An endless floor made of a few pieces: the rear piece, once far enough behind the view, goes to the
// front. A piece's position is its centre; pieces overlap by 0.1 so no seam shows.
class GroundController : public engine::Component {
public:
    static constexpr float kOverlap = 0.1f;

    engine::Vec2 spawnPos;   // where the first piece goes; afterwards the next placement point
    float cullOffsetX = 5;
    std::vector<engine::Handle<Bounds2D>> listGrounds;  // in order
    int visibleGround = 3;   // pieces active at a time

    void InitGroud();
    void SpawnGround();

    int firstGroundIndex() const { return _firstGroundIndex; }
    int lastGroundIndex() const { return _lastGroundIndex; }

    void Start() override;
    void Update() override;

private:
    Bounds2D* Piece(int index) const { return listGrounds[static_cast<size_t>(index)].get(); }
    int Next(int index) const { return (index + 1) % static_cast<int>(listGrounds.size()); }
    bool RearIsBehindView() const;
    // False (once, with a log line) when a piece has gone; the ground then stays as it is.
    bool PiecesAlive();

    int _firstGroundIndex = 0;  // the front-most piece
    int _lastGroundIndex = 0;   // the rear-most piece
    engine::Handle<engine::Camera> m_Cam;
    float camSizeX = 0;
    bool _ready = false;  // every piece is there
};

}  // namespace GameScripts
