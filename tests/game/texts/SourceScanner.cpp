/*
 * Walks a source once, front to back, and collects its string literals with a copy of the brackets
 * open around each. Step looks at one character and passes it to the routine for a comment,
 * directive, string, character, name or punctuation mark, which moves `_i` past what it read.
 * Names and punctuation keep `_name`, `_nameEnd` and the `_open` stack current, and Record copies
 * the stack when a literal ends.
 */
#include "tests/game/texts/SourceScanner.h"

#include <cctype>
#include <cstring>

namespace texts_check {

namespace {

bool IdentChar(char c) {
    // The cast matters: isalnum is undefined for negative values, which the bytes of UTF-8 text
    // can be where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

class Scanner {
public:
    // The unnamed bottom entry stands for the file itself and is never popped, so `_open.back()`
    // always exists.
    explicit Scanner(const std::string& s) : _s(s) { _open.push_back({}); }

    std::vector<Literal> Run() {
        while (_i < _s.size()) Step();
        return std::move(_found);
    }

private:
    char At(size_t k) const { return k < _s.size() ? _s[k] : '\0'; }

    void Step() {
        char c = _s[_i];
        if (c == '\n') ++_line;
        // Stops on the newline instead of past it, so the next Step counts the line.
        if (c == '/' && At(_i + 1) == '/') return SkipTo("\n", false);
        if (c == '/' && At(_i + 1) == '*') return SkipTo("*/", true);
        if (c == '#' && AtLineStart()) return SkipDirective();
        if (c == '"') return ReadString();
        if (c == '\'') return SkipChar();
        if (IdentChar(c)) return ReadName();
        if (c == ':' && At(_i + 1) == ':') {
            _name += "::";
            _i += 2;
            return;
        }
        Punctuation(c);
        ++_i;
    }

    bool AtLineStart() const {
        for (size_t k = _i; k-- > 0;) {
            if (_s[k] == '\n') return true;
            if (!std::isspace(static_cast<unsigned char>(_s[k]))) return false;
        }
        return true;
    }
    void SkipTo(const char* end, bool pastEnd) {
        size_t e = _s.find(end, _i + 2);
        if (e == std::string::npos) e = _s.size();
        for (size_t k = _i; k < e; ++k) _line += _s[k] == '\n';
        _i = pastEnd ? e + 2 : e;
    }
    void SkipDirective() {
        while (_i < _s.size() && _s[_i] != '\n') _i += _s[_i] == '\\' ? 2 : 1;
    }
    // Skipped as a unit so that a quote character in '"' does not start a string; a backslash
    // takes the next character with it.
    void SkipChar() {
        ++_i;
        while (_i < _s.size() && _s[_i] != '\'') _i += _s[_i] == '\\' ? 2 : 1;
        ++_i;
    }
    void ReadString() {
        // Raw strings: R"(...)" (the R was read as a name).
        bool raw = !_name.empty() && _name.back() == 'R' && _nameEnd == _i;
        size_t start = ++_i;
        if (raw) {
            size_t paren = _s.find('(', _i);
            // The delimiter is part of the end mark: R"raw(Raw words)raw" is closed by )raw" and
            // yields Raw words.
            std::string close = ")" + _s.substr(_i, paren - _i) + "\"";
            size_t e = _s.find(close, paren);
            if (e == std::string::npos) e = _s.size();
            // Recorded before its newlines are counted, so the literal carries the line it starts
            // on.
            Record(_s.substr(paren + 1, e - paren - 1));
            for (size_t k = _i; k < e; ++k) _line += _s[k] == '\n';
            _i = e + close.size();
            return;
        }
        while (_i < _s.size() && _s[_i] != '"') _i += _s[_i] == '\\' ? 2 : 1;
        Record(_s.substr(start, _i - start));
        ++_i;
    }
    void Record(std::string value) {
        Literal l{std::move(value), _line, {}};
        for (const auto& b : _open) l.brackets.push_back({b.name, b.argument, b.assigned});
        _found.push_back(std::move(l));
        _name.clear();
    }
    void ReadName() {
        size_t start = _i;
        while (_i < _s.size() && IdentChar(_s[_i])) ++_i;
        std::string word = _s.substr(start, _i - start);
        // "::" extends `_name` but not `_nameEnd`: in UIFactory::CreateText the first word ends at
        // 9 and the second starts at 11, so they join.
        bool qualified =
            _name.size() >= 2 && _name.compare(_name.size() - 2, 2, "::") == 0 && _nameEnd == start - 2;
        size_t before = LastNonSpaceBefore(start);
        bool member = before > 0 && (_s[before - 1] == '.' || (before > 1 && _s.compare(before - 2, 2, "->") == 0));
        _name = qualified ? _name + word : member ? "." + word : word;
        _nameEnd = _i;
    }
    void Punctuation(char c) {
        auto& top = _open.back();
        if (c == '(' || c == '{' || c == '[') {
            // Spaces before the parenthesis are allowed, and keywords count too: `if (` opens a
            // bracket named "if".
            bool call = c == '(' && !_name.empty() && _nameEnd == LastNonSpaceBefore(_i);
            _open.push_back({call ? _name : std::string(), 0, {}});
        } else if ((c == ')' || c == '}' || c == ']') && _open.size() > 1) {
            _open.pop_back();
            // A block can end without a semicolon, so what was assigned before it must not carry
            // over to the next statement.
            if (c == '}') _open.back().assigned.clear();
        } else if (c == ',') {
            ++top.argument;
            top.assigned.clear();
        } else if (c == ';') {
            top.assigned.clear();
        } else if (c == '=' && At(_i + 1) != '=' && !std::strchr("=!<>+-*/%&|^", At(_i - 1))) {
            // The name must stand right before the '=', so `a[0] = "x"` sets nothing. The value
            // stays until a comma, semicolon or closing brace, which is how " coins" in `.text =
            // "+" + n + " coins"` is still tied to .text.
            if (_nameEnd == LastNonSpaceBefore(_i)) top.assigned = Unqualified(_name);
        }
        if (!std::isspace(static_cast<unsigned char>(c))) _name.clear();
    }
    size_t LastNonSpaceBefore(size_t k) const {
        while (k > 0 && std::isspace(static_cast<unsigned char>(_s[k - 1]))) --k;
        return k;
    }
    static std::string Unqualified(const std::string& name) {
        size_t p = name.rfind("::");
        return p == std::string::npos ? name : name.substr(p + 2);
    }

    struct Open {
        std::string name;
        int argument = 0;
        std::string assigned;
    };
    // A reference, so the source must outlive the scanner.
    const std::string& _s;
    size_t _i = 0;
    int _line = 1;
    std::string _name;  // the name just read, qualifiers included, while nothing else came after it
    size_t _nameEnd = 0;
    std::vector<Open> _open;
    std::vector<Literal> _found;
};

}  // namespace

std::vector<Literal> ScanLiterals(const std::string& source) {
    return Scanner(source).Run();
}

}  // namespace texts_check
