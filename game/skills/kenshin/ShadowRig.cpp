/*
 * Makes a shadow version of a rig by rewriting the colours in its JSON before the skeleton is
 * parsed. Load looks in the cache first, then reads the file, lets Recolour walk the whole tree
 * and parses the result. The cached skeleton is shared and const, so its users must not expect a
 * private copy.
 */
#include "game/skills/kenshin/ShadowRig.h"

#include <fmt/format.h>

#include <map>
#include <tuple>

#include "engine/anim/SkeletonLoader.h"
#include "engine/core/ContentFile.h"

namespace GameScripts {

namespace {

using Key = std::tuple<std::string, std::string, std::string>;

std::map<Key, std::shared_ptr<const engine::anim::SkeletonData>>& Cache() {
    static std::map<Key, std::shared_ptr<const engine::anim::SkeletonData>> cache;
    return cache;
}

// Clamps each channel to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, written
// as 80.
std::string Hex(engine::Color c) {
    auto byte = [](float v) { return static_cast<int>(engine::Mathf::Clamp01(v) * 255.f + 0.5f); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

void Recolour(nlohmann::json& node, engine::Color dark, engine::Color light) {
    if (node.is_array()) {
        for (auto& item : node) Recolour(item, dark, light);
        return;
    }
    if (!node.is_object()) return;
    for (auto& [key, value] : node.items()) {
        engine::Color c;
        // A "color" value that is not a readable hex string goes to the other branch: objects and
        // arrays are searched further, anything else is left as it was.
        if (key == "color" && value.is_string() &&
            engine::Color::FromHex(value.get<std::string>().c_str(), c))
            value = Hex(ShadowRig::Shade(c, dark, light));
        else
            Recolour(value, dark, light);
    }
}

}  // namespace

engine::Color ShadowRig::Shade(engine::Color c, engine::Color dark, engine::Color light) {
    // The weights add up to 1, so brightness stays within 0..1 for such colours. A grey of 0.5
    // lands halfway: between reds of 0.08 and 0.54 it gives 0.31.
    const float brightness = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return engine::Color::Lerp(dark, light, brightness).WithAlpha(c.a);
}

std::shared_ptr<const engine::anim::SkeletonData> ShadowRig::Load(const std::string& rigPath,
                                                                  engine::Color dark, engine::Color light) {
    const Key key{rigPath, Hex(dark), Hex(light)};
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    auto file = engine::ContentFile::Load(rigPath);
    if (!file.ok()) return nullptr;
    nlohmann::json rig = file.root();
    Recolour(rig, dark, light);
    auto data = engine::anim::SkeletonLoader::Parse(rig.dump(), rigPath + " (shadow)").data;
    // A failed parse is not stored, so the next call tries the file again.
    if (data) Cache()[key] = data;
    return data;
}

void ShadowRig::Clear() {
    Cache().clear();
}

}  // namespace GameScripts
