#pragma once
// The temp-folder helper moved to tests/support/; this name stays for the prefs benchmark that includes it.
#include "tests/support/TempDir.h"
