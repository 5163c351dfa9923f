// rig_gallery: draws every rig of content/rigs through every animation into one PNG contact sheet.
//   SDL_VIDEODRIVER=offscreen rig_gallery [--rigs DIR] [--out FILE] [--only NAME]... [--wrap COLUMNS] [--zoom FACTOR] [--silhouette]
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "tools/rig_gallery/RigGallery.h"

int main(int argc, char** argv) {
    tools::GalleryOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--rigs" && hasValue) options.rigFolder = argv[++i];
        else if (arg == "--out" && hasValue) options.output = argv[++i];
        else if (arg == "--only" && hasValue) options.only.emplace_back(argv[++i]);
        else if (arg == "--wrap" && hasValue) options.wrap = std::atoi(argv[++i]);
        else if (arg == "--zoom" && hasValue) options.zoom = std::max(0.25f, static_cast<float>(std::atof(argv[++i])));
        else if (arg == "--silhouette") options.silhouette = true;
        else {
            engine::Log::Error("rig_gallery: unknown argument '{}'", arg);
            return EXIT_FAILURE;
        }
    }
    return tools::RigGallery(options).Render() ? EXIT_SUCCESS : EXIT_FAILURE;
}
