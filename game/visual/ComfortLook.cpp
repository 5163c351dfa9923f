/*
 * Loads the look by laying the file's fields over the defaults, and shares one loaded copy through
 * Current.
 */
#include "game/visual/ComfortLook.h"

#include "engine/core/ContentFile.h"

namespace GameScripts {

namespace {

constexpr engine::ContentFile::Range kShare{0, 1};

void ReadColour(const engine::ContentFile::Node& root, const char* key, engine::Color& c) {
    // The present value is also the fallback, so a missing key leaves the default alone.
    if (root.Has(key)) c = root[key].Colour(c);
}

}  // namespace

const ComfortLook& ComfortLook::Current() {
    // Loaded on the first call and then kept, so later edits to the file do not show here.
    static const ComfortLook look = Load();
    return look;
}

ComfortLook ComfortLook::Load(const std::string& path) {
    return engine::ContentFile::LoadWith(path, &ComfortLook::Read);
}

void ComfortLook::Read(engine::ContentFile& file) {
    engine::ContentFile::Node root = file.Root();
    ReadColour(root, "screenDim", screenDim);
    ReadColour(root, "hitDim", hitDim);
    hitDimAmount = root.Float("hitDimAmount", kShare, hitDimAmount);
    ReadColour(root, "markFill", markFill);
    ReadColour(root, "markEdge", markEdge);
    lowHealthShare = root.Float("lowHealthShare", kShare, lowHealthShare);
}

}  // namespace GameScripts
