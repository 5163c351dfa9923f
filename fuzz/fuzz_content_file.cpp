// Authored content files as every loader reads them: parsed, then each value asked for as every kind
// the loaders ask for (numbers, whole numbers, flags, texts, [x, y] and colours), down the whole tree.
#include "engine/core/ContentFile.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Node = engine::ContentFile::Node;

void Walk(const Node& node, int depth) {
    (void)node.Float();
    (void)node.Int();
    (void)node.Bool();
    (void)node.String();
    (void)node.Vector2();
    (void)node.Colour();
    const nlohmann::json* raw = node.raw();
    if (!raw || depth > 64) return;
    if (raw->is_object()) {
        for (const auto& [key, value] : raw->items()) {
            (void)node.Float(key, 0);
            (void)node.Int(key, 0);
            Walk(node[key], depth + 1);
        }
        (void)node[0];
        (void)node.size();
    } else if (raw->is_array()) {
        for (size_t i = 0; i < node.size(); ++i) Walk(node[i], depth + 1);
        (void)node[node.size()];
        (void)node["key"];
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = engine::ContentFile::FromText("fuzz.json", std::string(fuzz::Bytes(data, size)));
    Walk(file.Root(), 0);
    return 0;
}
