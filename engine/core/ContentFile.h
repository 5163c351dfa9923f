#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Reads one authored JSON file and checks its fields. Every problem becomes an error naming the file and
// the field ("content/stages/stage1.json: waves[2].gameSpeed: expected a number"), and the caller gets a
// default instead; `ok()` says whether the file was sound.
class ContentFile {
public:
    // Loads `path` (relative to the content folder unless absolute).
    static ContentFile Load(const std::string& path);
    static ContentFile FromText(const std::string& name, const std::string& text);
    // Loads `path` and returns what the table's reader makes of it: `Read(file)` returning the table, or a
    // member `Read(file)` that fills a table made from its defaults.
    template <typename T>
    static T LoadWith(const std::string& path, T (*read)(ContentFile&)) {
        ContentFile file = Load(path);
        return read(file);
    }
    template <typename T>
    static T LoadWith(const std::string& path, void (T::*read)(ContentFile&)) {
        ContentFile file = Load(path);
        T table;
        (table.*read)(file);
        return table;
    }
    static void SetContentRoot(std::string root);
    static const std::string& contentRoot();

    bool ok() const { return _errors.empty(); }
    const std::vector<std::string>& errors() const { return _errors; }
    const nlohmann::json& root() const { return _root; }
    const std::string& name() const { return _name; }

    // The values an authored number may take, both ends included.
    struct Range {
        double min, max;
    };
    // No authored number of the game comes near this; beyond it a value is a slip (1e18) to report.
    static constexpr double kLargestNumber = 1e6;

    // A view of one JSON value with its path, for reading fields with checks.
    class Node {
    public:
        Node(ContentFile* file, const nlohmann::json* value, std::string path)
            : _file(file), _value(value), _path(std::move(path)) {}
        bool exists() const { return _value != nullptr; }
        bool Has(const std::string& key) const;
        Node operator[](const std::string& key) const;
        Node operator[](size_t index) const;
        size_t size() const;  // elements of an array, 0 otherwise (reported when not an array)
        float Float(float fallback = 0) const;
        int Int(int fallback = 0) const;
        bool Bool(bool fallback = false) const;
        std::string String(const std::string& fallback = {}) const;
        Vec2 Vector2(Vec2 fallback = {}) const;  // [x, y]
        Color Colour(Color fallback = Color::White()) const;  // "#RRGGBB[AA]"
        // Numbers that must lie in `range`: missing, or outside it, is reported and gives the fallback.
        float Float(Range range, float fallback) const;
        int Int(Range range, int fallback) const;
        Vec2 Vector2(Range range, Vec2 fallback) const;  // both coordinates in range
        // Optional fields: absent is fine, a wrong type is reported.
        float Float(const std::string& key, float fallback) const;
        int Int(const std::string& key, int fallback) const;
        bool Bool(const std::string& key, bool fallback) const;
        std::string String(const std::string& key, const std::string& fallback) const;
        float Float(const std::string& key, Range range, float fallback) const;
        int Int(const std::string& key, Range range, int fallback) const;
        const std::string& path() const { return _path; }
        const nlohmann::json* raw() const { return _value; }
        void Fail(const std::string& what) const;

    private:
        ContentFile* _file;
        const nlohmann::json* _value;
        std::string _path;
    };
    Node Root() { return Node(this, &_root, ""); }
    void AddError(const std::string& path, const std::string& what);

private:
    std::string _name;
    nlohmann::json _root;
    std::vector<std::string> _errors;
};

}  // namespace engine
