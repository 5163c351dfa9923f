#include <cstdio>

#include "app/AppOptions.h"
#include "app/MainLoop.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    if (auto error = app::ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "fivefold: %s\n%s", error->c_str(), app::UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    // Static: in the browser the loop goes on after main has returned.
    static app::MainLoop loop(std::move(options));
    return loop.Run();
}
