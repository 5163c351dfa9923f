#include "game/core/SharedState.h"

#include "engine/core/ProcessResets.h"
namespace game {

namespace {

// Never freed at exit: objects that end after main still find it.
SharedState* g_current = nullptr;
uint64_t g_generation = 1;

}  // namespace

SharedState::SharedState() { ++g_generation; }

SharedState::~SharedState() { ++g_generation; }

SharedState& SharedState::Current() {
    if (!g_current) {
        g_current = new SharedState();
        engine::ProcessResets::Add(&SharedState::Discard);
    }
    return *g_current;
}

void SharedState::Discard() {
    SharedState* ending = g_current;
    g_current = nullptr;
    delete ending;
}

uint64_t SharedState::generation() { return g_generation; }

}  // namespace game
