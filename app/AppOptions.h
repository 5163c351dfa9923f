#pragma once
#include <optional>
#include <string>

#include "game/session/SessionOptions.h"

namespace app {

// The command line's table: parses argv (each option as "--name value" or "--name=value") into the session's
// options; returns an error message naming the option and what it accepts for a malformed command line.
std::optional<std::string> ParseOptions(int argc, const char* const* argv, game::SessionOptions& out);
// Whether the files the session writes at its end (--record, --dump, the first --screenshot) can be written.
std::optional<std::string> CheckOutputs(const game::SessionOptions& options);
const char* UsageText();

}  // namespace app
