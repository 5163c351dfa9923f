/*
 * Parses the options, then checks the passed-on flags and the output files before the session
 * runs. --help ends the program before those checks, and exit code 2 marks a refused command line.
 */
#include <cstdio>

#include "app/AppOptions.h"
#include "app/MainLoop.h"
#include "game/session/GameBoot.h"

int main(int argc, char** argv) {
    game::SessionOptions options;
    auto error = app::ParseOptions(argc, argv, options);
    if (!error && options.help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    if (!error) error = game::GameBoot::CheckFlags(options);
    if (!error) error = app::CheckOutputs(options);
    if (error) {
        std::fprintf(stderr, "fivefold: %s\n%s", error->c_str(), app::UsageText());
        return 2;
    }
    // Static: in the browser the loop goes on after main has returned.
    static app::MainLoop loop(std::move(options));
    return loop.Run();
}
