/*
 * Copies the variable's former value before setenv overwrites it, as getenv's pointer may not
 * outlast that, so destruction can restore or unset it.
 */
#include "app/EnvironmentOverride.h"

#include <cstdlib>

namespace app {

EnvironmentOverride::EnvironmentOverride(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value, 1);
}

EnvironmentOverride::~EnvironmentOverride() {
    if (_old)
        setenv(_name.c_str(), _old->c_str(), 1);
    else
        unsetenv(_name.c_str());
}

}  // namespace app
