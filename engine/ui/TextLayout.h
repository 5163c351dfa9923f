#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

// Lines of styled text broken to fit a width. Positions and widths are in pixels from the line's start.
// Segments are views into the runs laid out, valid while those runs are: a text laid out again (a counter)
// copies nothing.
class TextLayout {
public:
    struct Segment {
        std::string_view text;
        bool strike = false;
        float x = 0, width = 0;
    };
    struct Line {
        std::vector<Segment> segments;
        float width = 0;
    };
    using Measure = std::function<float(std::string_view)>;

    // Breaks at spaces (and at newlines) so no line is wider than `maxWidth`, unless one word is;
    // `maxWidth` <= 0 breaks only at newlines. Spaces at a break are dropped.
    void Build(std::span<const TextRun> runs, float maxWidth, const Measure& measure);
    const std::vector<Line>& lines() const { return _lines; }

private:
    struct Piece {
        std::string_view text;
        bool strike;
    };
    void AddChar(std::vector<Piece>& pieces, std::string_view run, size_t at, bool strike);
    void FlushWord(float maxWidth, const Measure& measure);
    void Append(const Piece& p);
    void FinishLine(const Measure& measure);
    void StartLine();

    std::vector<Line> _lines;
    std::vector<Line> _spare;  // lines of the last layout, whose room the next one reuses
    std::vector<Piece> _word, _spaces;
    float _lineWidth = 0;
    bool _lineEmpty = true;
};

}  // namespace engine
