/*
 * Treats a package as installed when the platform says it can launch it.
 */
#include "game/services/PackageUtils.h"

#include "engine/platform/Links.h"

namespace GameScripts {

bool PackageUtils::CheckInstalled(std::string_view package) { return engine::Links::CanLaunch(package); }

}  // namespace GameScripts
