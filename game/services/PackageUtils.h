#pragma once
#include <string_view>

namespace GameScripts {

class PackageUtils {
public:
    PackageUtils() = delete;
    // Whether the platform can launch `package`; any failure of the platform counts as not installed.
    static bool CheckInstalled(std::string_view package);
};

}  // namespace GameScripts
