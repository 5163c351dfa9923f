/*
 * Files each boss builder with the engine's resources under its path.
 */
#include "game/run/BossKinds.h"

namespace GameScripts {

void BossKinds::Register(const std::string& kind, engine::Template::Builder builder) {
    engine::Resources::Register(PathOf(kind), std::move(builder));
}

}  // namespace GameScripts
