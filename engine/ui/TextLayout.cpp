#include "engine/ui/TextLayout.h"

namespace engine {

void TextLayout::Build(std::span<const TextRun> runs, float maxWidth, const Measure& measure) {
    for (Line& line : _lines) _spare.push_back(std::move(line));
    _lines.clear();
    StartLine();
    _word.clear();
    _spaces.clear();
    _lineWidth = 0;
    _lineEmpty = true;
    for (const TextRun& run : runs) {
        std::string_view text = run.text;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                FlushWord(maxWidth, measure);
                _spaces.clear();
                FinishLine(measure);
                StartLine();
            } else if (text[i] == ' ') {
                if (!_word.empty()) FlushWord(maxWidth, measure);
                AddChar(_spaces, text, i, run.strike);
            } else {
                AddChar(_word, text, i, run.strike);
            }
        }
    }
    FlushWord(maxWidth, measure);
    FinishLine(measure);
}

// A new line at the end, in the room of a line laid out before: a text that changes every frame (a counter)
// is laid out again without allocating.
void TextLayout::StartLine() {
    if (_spare.empty()) {
        _lines.emplace_back();
        return;
    }
    _lines.push_back(std::move(_spare.back()));
    _spare.pop_back();
    _lines.back().segments.clear();
    _lines.back().width = 0;
}

void TextLayout::AddChar(std::vector<Piece>& pieces, std::string_view run, size_t at, bool strike) {
    // Extends the last piece while it runs on in the same run; otherwise starts a new one.
    if (!pieces.empty()) {
        Piece& last = pieces.back();
        if (last.strike == strike && last.text.data() + last.text.size() == run.data() + at) {
            last.text = std::string_view(last.text.data(), last.text.size() + 1);
            return;
        }
    }
    pieces.push_back({run.substr(at, 1), strike});
}

void TextLayout::FlushWord(float maxWidth, const Measure& measure) {
    if (_word.empty()) return;
    float word = 0, spaces = 0;
    for (auto& p : _word) word += measure(p.text);
    for (auto& p : _spaces) spaces += measure(p.text);
    if (maxWidth > 0 && !_lineEmpty && _lineWidth + spaces + word > maxWidth) {
        FinishLine(measure);
        StartLine();
        _spaces.clear();
        spaces = 0;
    }
    for (auto& p : _spaces) Append(p);
    for (auto& p : _word) Append(p);
    _lineWidth += spaces + word;
    _lineEmpty = false;
    _word.clear();
    _spaces.clear();
}

// A piece that runs on from the last segment in the same style joins it.
void TextLayout::Append(const Piece& p) {
    auto& segments = _lines.back().segments;
    if (!segments.empty()) {
        std::string_view& last = segments.back().text;
        if (segments.back().strike == p.strike && last.data() + last.size() == p.text.data()) {
            last = std::string_view(last.data(), last.size() + p.text.size());
            return;
        }
    }
    segments.push_back({p.text, p.strike});
}

void TextLayout::FinishLine(const Measure& measure) {
    Line& line = _lines.back();
    float x = 0;
    for (auto& s : line.segments) {
        s.x = x;
        s.width = measure(s.text);
        x += s.width;
    }
    line.width = x;
    _lineWidth = 0;
    _lineEmpty = true;
}

}  // namespace engine
