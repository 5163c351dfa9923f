/*
 * Holds the animations as plain data next to the state that plays them. Callers start one with
 * Play or ForcePlay, and Update moves it on until it ends or is paused. The current animation is a
 * pointer and not a copy, so its data must outlive its playback.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Flips through the frames of sprite animations on a sprite renderer (scenery and effects).
class SpriteAnimator : public engine::Component {
public:
    struct SprAnimation {
        std::string name;
        int fps = 60;
        bool isLoop = true;
        std::vector<std::shared_ptr<const engine::Sprite>> frames;
        int frameCount() const { return static_cast<int>(frames.size()); }
    };

    bool playOnStart = true;
    float speedMultiplier = 1;
    // Awake and Play keep a pointer to an element of this vector, so adding or removing entries
    // after that can leave the pointer invalid.
    std::vector<SprAnimation> allAnimation;
    engine::SpriteRenderer* spriteRenderer = nullptr;  // the object's own when not set

    const SprAnimation* currentAnimation() const { return _current; }
    int currentFrame() const { return _currentFrame; }
    void SetCurrentFrame(int frame);
    bool isPause = false;
    bool isPlaying() const { return _isPlaying && !isPause; }

    void ForcePlay(const SprAnimation* anim, int startFrame, bool flipX, bool flipY);
    void Play(int animIndex, bool flipX);
    void FlipX(bool flip);
    void FlipY(bool flip);
    void FlipTo(bool flipX, bool flipY);
    void ForceFlipTo(bool flipX, bool flipY);
    bool IsPlaying(const std::string& name) const;

    void Awake() override;
    // Enabling clears a pause set by hand as well as the one OnDisable set.
    void OnEnable() override { isPause = false; }
    void OnDisable() override { isPause = true; }
    void Update() override;

private:
    void ShowFrame();

    const SprAnimation* _current = nullptr;
    int _currentFrame = 0;
    bool _isPlaying = false;
    bool _isLoop = true;
    // True until the first pass ends, which lets an animation that does not loop run once.
    bool _isPlayNewAnimation = false;
    bool _isFlipX = false, _isFlipY = false;
    int _startFrame = 0, _endFrame = 0, _frameCount = 0;
    // The delay is in seconds per frame, 1 / fps; speedMultiplier scales the time added to the
    // timer instead.
    float _timer = 0, _delay = 1;
};

}  // namespace game
