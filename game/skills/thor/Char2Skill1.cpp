/*
 * Sends a lightning chain through enemies found by a single search. Attack fills listTarget,
 * Update calls MakeLink at intervals until the list or the limit is used up, and the finished bolt
 * lingers before ResetValue clears it. _currentLightningChain is both the number of links made and
 * the index of the next target, so each spark shares its index with the target it marks.
 */
#include "game/skills/thor/Char2Skill1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/skills/thor/StrikeTargets.h"

namespace GameScripts {

void Char2Skill1::ResetValue() {
    _currentState = LightningState::None;
    _currentLightningChain = 0;
    // With no wait left over, the first link is made on the first update of the chain.
    _currentTimePerChain = 0;
    for (StrikeSpark& spark : arrEfxLightingPoint) spark.Hide();
    listTarget.clear();
    if (auto* bolt = lightninngBolt.get()) {
        bolt->autoGen = false;
        bolt->Clear();
        // Clearing also dropped the starting point, so it is put back first for the links to
        // follow on from it.
        if (tfStartLightningPoint) bolt->AddTarget(tfStartLightningPoint);
    }
}

void Char2Skill1::Attack() {
    ResetValue();
    const engine::Camera* cam = engine::Camera::main();
    const engine::Vec2 center = (cam ? cam->transform().position() : transform().position()) + detectOffet;
    std::array<engine::GameObject*, maxLightningChain> found{};
    const int n = StrikeTargets::Find(center, detectSize, found);
    for (int i = 0; i < n; ++i) listTarget.emplace_back(found[static_cast<size_t>(i)]);
    // Nothing found leaves the state at None, as ResetValue set it, with the bolt off.
    if (listTarget.empty()) return;
    _currentState = LightningState::Chaining;
    if (lightninngBolt) lightninngBolt->autoGen = true;
}

void Char2Skill1::Update() {
    FollowTargets();
    const float dt = engine::Time::deltaTime;
    if (_currentState == LightningState::Chaining) {
        if (_currentLightningChain < static_cast<int>(listTarget.size()) && _currentLightningChain < maxLightningChain) {
            _currentTimePerChain -= dt;
            if (_currentTimePerChain <= 0) MakeLink();
        }
        // Checked again after MakeLink, which may have added the last link or shortened the list.
        // If three were found and the second has died, it is erased, the third becomes the second
        // link, and the count of 2 equals the list's size, so the chain ends.
        if (_currentLightningChain >= static_cast<int>(listTarget.size()) || _currentLightningChain >= maxLightningChain) {
            _currentState = LightningState::End;
            _currentTimeLightningEnd = kTimeLightningEnd;
        }
    } else if (_currentState == LightningState::End) {
        _currentTimeLightningEnd -= dt;
        if (_currentTimeLightningEnd <= 0) ResetValue();
    }
}

void Char2Skill1::FollowTargets() {
    // Only links already made have a spark to move; a target that is gone leaves its spark where
    // it was.
    for (int i = 0; i < _currentLightningChain && i < static_cast<int>(listTarget.size()); ++i)
        if (const engine::GameObject* target = listTarget[static_cast<size_t>(i)].get())
            arrEfxLightingPoint[static_cast<size_t>(i)].MoveTo(target->transform().position() + strikeOffset);
}

void Char2Skill1::MakeLink() {
    // A target that went back to its pool or died since the search is passed over, not struck.
    while (_currentLightningChain < static_cast<int>(listTarget.size()) &&
           !StrikeTargets::IsStrikeable(listTarget[static_cast<size_t>(_currentLightningChain)].get()))
        listTarget.erase(listTarget.begin() + _currentLightningChain);
    // Erasing moves later targets down to the same index, so reaching the end here means that none
    // of the rest could be struck.
    if (_currentLightningChain >= static_cast<int>(listTarget.size())) return;
    engine::GameObject* target = listTarget[static_cast<size_t>(_currentLightningChain)].get();
    if (lightninngBolt) lightninngBolt->AddTarget(target, strikeOffset);
    _currentTimePerChain = kTimePerLightningChain;
    Deliver(DamageMessageType::EnemyTakenDamage, *target);
    arrEfxLightingPoint[static_cast<size_t>(_currentLightningChain)].Show(target->transform().position() + strikeOffset);
    if (_currentLightningChain == 0 && sound) sound->PlayOneShot(soundClip);
    ++_currentLightningChain;
}

}  // namespace GameScripts
