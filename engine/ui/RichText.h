#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text with one style.
struct TextRun {
    std::string text;
    bool strike = false;
    bool operator==(const TextRun&) const = default;
};

// Rich text markup: <s>…</s> strikes through (old prices in the shop); tags nest. An unclosed <s>
// strikes to the end; anything else in angle brackets, and a </s> with nothing open, is plain text.
class RichText {
public:
    static void Parse(std::string_view markup, std::vector<TextRun>& out);
};

}  // namespace engine
