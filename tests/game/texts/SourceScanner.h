#pragma once
#include <string>
#include <vector>

namespace texts_check {

// One string literal of a C++ source and the brackets it sits in, outermost first. A bracket is a call's
// parentheses (`name` is the called name with its qualifiers, "UIFactory::CreateText"), or braces and other
// parentheses (no name); `argument` counts the commas before the literal within it, and `assigned` names what
// a statement in it gives its value to (`kTitle` in `kTitle = "..."`; a member written after '.' or '->' with a
// leading '.': `.text` in `label->text = "..."`).
struct Literal {
    std::string value;  // as written, escapes kept
    int line = 0;
    struct Bracket {
        std::string name;
        int argument = 0;
        std::string assigned;
    };
    std::vector<Bracket> brackets;
};

// The string literals of `source`, comments skipped. Good enough for the game's own sources: no macros that
// hide calls, no raw strings with quotes in them.
std::vector<Literal> ScanLiterals(const std::string& source);

}  // namespace texts_check
