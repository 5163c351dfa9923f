#include <cstdio>

#include "app/AppOptions.h"
#include "app/MainLoop.h"
#include "game/scenes/GameBoot.h"

int main(int argc, char** argv) {
    app::AppOptions options;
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
    return app::MainLoop(std::move(options)).Run();
}
