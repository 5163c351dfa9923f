// Every test process runs headless and silent, shares one folder of rendered clips with the others, and
// knows the system libraries' own leaks. These are set here rather than through CTest, which hands
// discovered tests only the first variable of a list.
#include <cstdlib>

namespace {

const bool kEnvironmentSet = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("FIVEFOLD_CLIP_CACHE", FIVEFOLD_TEST_CLIP_CACHE, 0);
    return true;
}();

}  // namespace

// Read by the leak checker as it starts, before any variable set above could reach it.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" FIVEFOLD_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
