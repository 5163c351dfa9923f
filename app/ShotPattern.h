#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The name of a screenshot file, which may number a sequence of pictures: "%d" once, or "%0Nd" for N digits
// (N up to 9); "%%" is a percent sign. Nothing else may follow a "%": the name comes from the command line
// and is never used as a printf format.
class ShotPattern {
public:
    // Empty when the name is malformed.
    static std::optional<ShotPattern> Parse(std::string_view name);

    // Whether the name numbers a sequence of pictures.
    bool numbered() const { return _numbered; }
    // The file name of picture `n` (the name itself when it numbers nothing).
    std::string Name(int n) const;

private:
    std::string _before, _after;
    int _width = 0;  // 0: as many digits as it takes
    bool _numbered = false;
};

}  // namespace app
