#pragma once
#include <optional>
#include <string>

namespace app {

// Gives an environment variable a value while it lives, then its old value back (or none). Adding a variable
// may move the whole environment, which is not safe beside threads that read it: make one before the process
// starts its threads. Giving the old value back only changes entries in place.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const char* value);
    ~EnvironmentOverride();
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    std::string _name;
    std::optional<std::string> _old;
};

}  // namespace app
