#pragma once
#include <string>

#include "engine/core/ContentFile.h"
#include "engine/core/Math.h"

namespace GameScripts {

// Reads the optional fields of an authored interface layout over the values it already has; a field of the
// wrong kind is reported with file and field and keeps its value.
class LayoutReader {
public:
    explicit LayoutReader(engine::ContentFile& file) : root(file.Root()) {}
    void Number(const char* key, float& v) const { v = root.Float(key, v); }
    void Vector(const char* key, engine::Vec2& v) const {
        if (root.Has(key)) v = root[key].Vector2(v);
    }
    void Colour(const char* key, engine::Color& c) const {
        if (root.Has(key)) c = root[key].Colour(c);
    }

    // Reads `path` (relative to the content folder) over `current`; false (errors logged) when the file is
    // unsound, and then `current` stays as it was.
    template <typename Layout>
    static bool Load(Layout& current, const std::string& path) {
        engine::ContentFile file = engine::ContentFile::Load(path);
        Layout layout = current;
        layout.Read(file);
        if (!file.ok()) return false;
        current = layout;
        return true;
    }

    engine::ContentFile::Node root;
};

}  // namespace GameScripts
