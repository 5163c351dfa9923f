/*
 * Steps through sprite frames by accumulated time. Play picks an animation by index and hands it
 * to ForcePlay, which resets the playback state; Update then moves the frame on and ShowFrame puts
 * its sprite on the renderer. The flip flags are kept here and copied to the renderer when they
 * change.
 */
#include "game/visual/SpriteAnimator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SpriteAnimator::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    // Forced, because the flags already read false and FlipTo would leave a renderer that was
    // authored flipped as it is.
    ForceFlipTo(false, false);
    if (allAnimation.empty()) return;
    _current = &allAnimation.front();
    if (playOnStart) ForcePlay(_current, 0, false, false);
}

void SpriteAnimator::ForcePlay(const SprAnimation* anim, int startFrame, bool flipX, bool flipY) {
    if (!anim) {
        _isPlaying = false;
        engine::Log::Warning("Could not find animation: {}", gameObject()->name());
        return;
    }
    _current = anim;
    FlipTo(flipX, flipY);
    _currentFrame = startFrame;
    ShowFrame();
    _timer = 0;
    _isLoop = anim->isLoop;
    _startFrame = startFrame;
    // An fps of zero or less plays as one frame per second instead of dividing by zero.
    _delay = 1.f / static_cast<float>(std::max(1, anim->fps));
    _frameCount = anim->frameCount();
    _endFrame = startFrame <= 0 ? _frameCount - 1 : startFrame - 1;
    _isPlaying = true;
    _isPlayNewAnimation = true;
}

void SpriteAnimator::Play(int animIndex, bool flipX) {
    // The flip applies even when the animation is already running and is not restarted below.
    FlipX(flipX);
    if (animIndex < 0 || animIndex >= static_cast<int>(allAnimation.size())) {
        // A bad index takes the null path, which stops playback and logs a warning while the last
        // sprite stays up.
        ForcePlay(nullptr, 0, flipX, _isFlipY);
        return;
    }
    const SprAnimation* anim = &allAnimation[animIndex];
    // Asking again for the running animation does not restart it, but a finished one starts over.
    if (anim != _current || !_isPlaying) ForcePlay(anim, 0, flipX, _isFlipY);
}

void SpriteAnimator::Update() {
    if (!_isPlaying || isPause || !(_isLoop || _isPlayNewAnimation)) return;
    // Time is added first and a due frame shown in the same frame, so the rate holds at any frame rate;
    // still at most one frame per rendered frame.
    _timer += engine::Time::deltaTime * speedMultiplier;
    if (_timer < _delay) return;
    // The remainder carries over, capped at one frame's delay: with a delay of 0.1 and a timer of
    // 0.35, 0.25 is cut to 0.1, so a long stall leaves no run of frames to catch up on.
    _timer = std::min(_timer - _delay, _delay);
    ++_currentFrame;
    if (_currentFrame > _endFrame) {
        // An animation that does not loop also returns to its start frame as it ends, and that
        // frame stays on show.
        _currentFrame = _startFrame;
        _isPlayNewAnimation = false;
        if (!_isLoop) _isPlaying = false;
    }
    if (_currentFrame == _frameCount) _currentFrame = 0;
    ShowFrame();
}

void SpriteAnimator::SetCurrentFrame(int frame) {
    _currentFrame = frame;
    ShowFrame();
}

void SpriteAnimator::ShowFrame() {
    if (!spriteRenderer || !_current || _currentFrame < 0 || _currentFrame >= _current->frameCount()) return;
    spriteRenderer->sprite = _current->frames[_currentFrame];
}

void SpriteAnimator::FlipX(bool flip) {
    if (flip != _isFlipX) ForceFlipTo(flip, _isFlipY);
}
void SpriteAnimator::FlipY(bool flip) {
    if (flip != _isFlipY) ForceFlipTo(_isFlipX, flip);
}
void SpriteAnimator::FlipTo(bool flipX, bool flipY) {
    if (flipX != _isFlipX || flipY != _isFlipY) ForceFlipTo(flipX, flipY);
}
void SpriteAnimator::ForceFlipTo(bool flipX, bool flipY) {
    _isFlipX = flipX;
    _isFlipY = flipY;
    if (spriteRenderer) {
        spriteRenderer->flipX = flipX;
        spriteRenderer->flipY = flipY;
    }
}

// Compares the current animation's name only; a paused or finished animation still matches.
bool SpriteAnimator::IsPlaying(const std::string& name) const { return _current && _current->name == name; }

}  // namespace game
