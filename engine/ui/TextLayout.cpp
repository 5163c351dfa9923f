#include "engine/ui/TextLayout.h"

namespace engine {

void TextLayout::Build(std::span<const TextRun> runs, float maxWidth, const Measure& measure) {
    _lines.clear();
    _lines.emplace_back();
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
                _lines.emplace_back();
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
        _lines.emplace_back();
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

void TextLayout::Append(const Piece& p) {
    auto& segments = _lines.back().segments;
    if (!segments.empty() && segments.back().strike == p.strike) segments.back().text += p.text;
    else segments.push_back({std::string(p.text), p.strike});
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
