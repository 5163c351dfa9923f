/*
 * Takes one blade through a fall, a landing and a wait on the ground. Spawn switches the cut area
 * on and sets the downward velocity, Update watches for the landing height, and Land stops the
 * body and starts the blast. The next Update switches both hit areas off, and from then on the
 * blade waits to leave the view and hands itself to its skill system.
 */
#include "game/skills/edger/Char1Skill2.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "game/audio/SoundPlay.h"
#include "game/skills/edger/Char1SkillSystem.h"

namespace GameScripts {

namespace {
void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void Char1Skill2::Spawn() {
    _isMoving = true;
    _isDisableDmg = false;
    SetActive(colDmg, true);
    SetActive(colExplosion, false);
    if (const engine::Camera* cam = engine::Camera::main()) {
        const engine::Vec2 c = cam->transform().position();
        transform().SetPosition({c.x + kSpawnOffsetX, c.y + cam->orthographicSize + kSpawnOffsetY});
    }
    // Cleared after the move, so that a reused blade draws no streak from its last resting place.
    if (trail) trail->Clear();
    gameObject()->SetActive(true);
    if (m_Body) m_Body->SetVelocity({0, -moveSpeed});
}

void Char1Skill2::Update() {
    if (_isMoving) {
        if (transform().localPosition().y <= localPosXStopMove) Land();
        return;
    }
    // The blast has had its one physics step.
    if (!_isDisableDmg) DisableDamage();
    if (OutOfView() && skillSystem) skillSystem->OnSkill2Despawn(this);
}

void Char1Skill2::Land() {
    _isMoving = false;
    if (m_Body) m_Body->SetVelocity({});
    const engine::Vec2 at = transform().localPosition();
    // A step can carry the blade past the height, so it is put back exactly: at speed 18, a 0.02 s
    // step covers 0.36.
    transform().SetLocalPosition({at.x, localPosXStopMove});
    SetActive(colExplosion, true);
    if (ptcsExplosion) ptcsExplosion->Play();
    if (sound) sound->PlayOneShot(kLandSound);
}

void Char1Skill2::DisableDamage() {
    _isDisableDmg = true;
    SetActive(colDmg, false);
    SetActive(colExplosion, false);
}

bool Char1Skill2::OutOfView() const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const float reach = cam->halfWidth() + kDespawnOffsetX;
    return std::abs(transform().position().x - cam->transform().position().x) > reach;
}

}  // namespace GameScripts
