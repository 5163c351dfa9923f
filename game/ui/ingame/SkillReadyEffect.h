#pragma once
#include "engine/ui/Graphic.h"

namespace engine {
class Canvas;
}

namespace GameScripts {

// Sparks rising off the rim of a skill button and a soft pulsing glow while the skill can be used. Runs on
// unscaled time and is worked out from the clock when drawn, so it needs no per-frame update.
class SkillReadyEffect : public engine::Graphic {
public:
    static constexpr float kSparkInterval = 0.11f;
    static constexpr float kSparkLife = 0.9f;

    SkillReadyEffect() { raycastTarget = false; }

    // The colour-blind-safe mode: while the skill can be used a solid ring and a diamond badge say so by
    // shape as well as by the glow's colour.
    bool marked = false;
    engine::Color markFill = engine::Color::White(), markEdge = engine::Color::Black();
    // Whether a draw now would show the ready mark.
    bool isMarkShowing() const;

    bool isPlaying() const { return _playing; }
    void Play();
    // No new sparks; those in the air finish.
    void Stop();
    // Removes every spark at once.
    void Clear();
    // Sparks alive at the current time (what a draw would show).
    int aliveCount() const;

    void Draw(const engine::UIDrawContext& context, const engine::Rect& rect, engine::Vec2 scale) override;

private:
    template <typename F>
    void ForEachSpark(double now, F&& f) const;
    void DrawMark(engine::Canvas& canvas, const engine::UIDrawContext& context, engine::Vec2 c,
                  float r) const;

    bool _playing = false;
    double _playFrom = 0, _stopAt = 0, _clearedAt = -1;
};

}  // namespace GameScripts
