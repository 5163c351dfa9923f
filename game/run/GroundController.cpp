/*
 * Keeps a floor under the view by reusing a ring of pieces. Start lays out the first visible ones,
 * then Update moves the rear piece on for as long as it lies behind the camera. Two indices walk
 * round the list together, so the number of active pieces stays constant.
 */
#include "game/run/GroundController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace GameScripts {

void GroundController::Start() {
    m_Cam = engine::Camera::main();
    if (engine::Camera* cam = m_Cam.get()) camSizeX = cam->halfWidth();
    InitGroud();
}

// An empty list counts as missing too. Once _ready is false, Update and SpawnGround return before
// calling this again, which keeps the error from repeating each frame.
bool GroundController::PiecesAlive() {
    _ready = !listGrounds.empty() &&
             std::all_of(listGrounds.begin(), listGrounds.end(), [](auto& h) { return h.get() != nullptr; });
    if (!_ready) engine::Log::Error("GroundController {}: a ground piece is missing", gameObject()->name());
    return _ready;
}

void GroundController::InitGroud() {
    if (!PiecesAlive()) return;
    int count = static_cast<int>(listGrounds.size());
    int visible = std::clamp(visibleGround, 1, count);
    if (visible != visibleGround)
        engine::Log::Warning("GroundController {}: visibleGround {} with {} pieces; using {}", gameObject()->name(),
                             visibleGround, count, visible);
    // With 5 pieces and 3 visible, the front index is 2, the rear is 0, and pieces 3 and 4 wait
    // inactive.
    _firstGroundIndex = visible - 1;
    _lastGroundIndex = 0;
    engine::Vec2 point = spawnPos;
    for (int i = 0; i < count; ++i) {
        Bounds2D* piece = Piece(i);
        if (i < visible) {
            // The previous piece's full width is the distance between centres, so neighbours meet
            // exactly only when they are equally wide.
            if (i > 0) point = Piece(i - 1)->transform().position() + engine::Vec2{Piece(i - 1)->width(), 0};
            piece->transform().SetPosition(point);
        }
        piece->gameObject()->SetActive(i < visible);
    }
}

void GroundController::SpawnGround() {
    if (!_ready || !PiecesAlive()) return;
    // Hiding comes before showing because, with all pieces visible, the rear piece is also the
    // next front one: of 3 pieces, 0 is hidden, then placed after 2 and shown again.
    Piece(_lastGroundIndex)->gameObject()->SetActive(false);
    _lastGroundIndex = Next(_lastGroundIndex);
    Bounds2D* front = Piece(_firstGroundIndex);
    // A front piece at x = 20 with width 10 puts the next one at 29.9.
    spawnPos = front->transform().position() + engine::Vec2{front->width() - kOverlap, 0};
    _firstGroundIndex = Next(_firstGroundIndex);
    Bounds2D* piece = Piece(_firstGroundIndex);
    piece->transform().SetPosition(spawnPos);
    piece->gameObject()->SetActive(true);
}

bool GroundController::RearIsBehindView() const {
    engine::Camera* cam = m_Cam.get();
    if (!cam) return false;
    const Bounds2D* rear = Piece(_lastGroundIndex);
    float viewLeft = cam->transform().position().x - camSizeX;
    // A piece at x = 0 with width 10 and offset 5 is moved once the view's left edge passes 10.
    return rear->transform().position().x + rear->width() / 2 + cullOffsetX < viewLeft;
}

void GroundController::Update() {
    if (!_ready || !PiecesAlive()) return;
    // The half width is read again each frame, so a change in the camera's view size is followed.
    if (engine::Camera* cam = m_Cam.get()) camSizeX = cam->halfWidth();
    // A long jump of the camera may leave several pieces behind at once.
    for (size_t i = 0; i < listGrounds.size() && RearIsBehindView(); ++i) SpawnGround();
}

}  // namespace GameScripts
