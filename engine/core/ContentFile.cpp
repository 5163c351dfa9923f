/*
 * Turns JSON text into checked reads that do not stop at the first fault. Load and FromText parse
 * the text, and Root() starts a chain of Nodes that point into the parsed tree and back at the
 * file, so the ContentFile must outlive its Nodes and not be moved meanwhile. Indexing something
 * missing gives an empty Node that still carries its path. The typed read at the end of the chain
 * reports the fault through AddError and returns the caller's fallback.
 */
#include "engine/core/ContentFile.h"

#include <cmath>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"

namespace engine {

namespace {
std::string& RootFolder() {
    static std::string root = "content";
    return root;
}
}  // namespace

void ContentFile::SetContentRoot(std::string root) { RootFolder() = std::move(root); }
const std::string& ContentFile::contentRoot() { return RootFolder(); }

ContentFile ContentFile::Load(const std::string& path) {
    // With the root "content", "stages/a.json" becomes "content/stages/a.json".
    std::string full = (!path.empty() && path[0] == '/') ? path : RootFolder() + "/" + path;
    auto file = OutsideFile::Read(full, OutsideFile::kContentLimit, "Content file");
    if (!file.ok()) {
        ContentFile f;
        f._name = full;
        f.AddError("", "cannot be read");
        return f;
    }
    return FromText(full, file.text);
}

ContentFile ContentFile::FromText(const std::string& name, const std::string& text) {
    ContentFile f;
    f._name = name;
    // The `false` turns exceptions off: a syntax error comes back as a discarded value, tested
    // next.
    f._root = nlohmann::json::parse(text, nullptr, false);
    if (f._root.is_discarded()) {
        // An empty object lets the reader carry on: optional fields take their fallbacks quietly,
        // while required ones are each reported as missing.
        f._root = nlohmann::json::object();
        f.AddError("", "is not valid JSON");
    }
    return f;
}

void ContentFile::AddError(const std::string& path, const std::string& what) {
    std::string line = path.empty() ? _name + ": " + what : _name + ": " + path + ": " + what;
    // The line is passed as an argument because braces in a file name or key would otherwise count
    // as format fields.
    Log::Error("{}", line);
    _errors.push_back(std::move(line));
}

void ContentFile::Node::Fail(const std::string& what) const { _file->AddError(_path, what); }

bool ContentFile::Node::Has(const std::string& key) const {
    return _value && _value->is_object() && _value->contains(key);
}

ContentFile::Node ContentFile::Node::operator[](const std::string& key) const {
    std::string p = _path.empty() ? key : _path + "." + key;
    if (!_value || !_value->is_object()) {
        // Only a value of the wrong type is reported here. A null `_value` stays quiet, since the
        // typed read that ends the chain reports it as missing under the full path.
        if (_value) Fail("expected an object");
        return Node(_file, nullptr, p);
    }
    auto it = _value->find(key);
    return Node(_file, it == _value->end() ? nullptr : &*it, p);
}

ContentFile::Node ContentFile::Node::operator[](size_t index) const {
    std::string p = _path + "[" + std::to_string(index) + "]";
    // An index past the end, or a value that is no array, gives an empty Node without an error;
    // size() is what reports a non-array.
    if (!_value || !_value->is_array() || index >= _value->size()) return Node(_file, nullptr, p);
    return Node(_file, &(*_value)[index], p);
}

size_t ContentFile::Node::size() const {
    if (!_value) return 0;
    if (!_value->is_array()) {
        Fail("expected a list");
        return 0;
    }
    return _value->size();
}

float ContentFile::Node::Float(float fallback) const {
    // The comma operator runs Fail first and then returns the fallback, a pattern shared by the
    // other typed reads.
    if (!_value) return Fail("missing (expected a number)"), fallback;
    if (!_value->is_number()) return Fail("expected a number"), fallback;
    auto number = JsonNumber::Float(*_value);
    // The limit holds for both signs and includes its end: -1000000 passes, 1000001 is reported.
    if (!number || std::abs(*number) > kLargestNumber) return Fail("number out of range"), fallback;
    return *number;
}

namespace {
std::string RangeText(ContentFile::Range r) { return fmt::format("expected a number from {} to {}", r.min, r.max); }
bool InRange(double v, ContentFile::Range r) { return v >= r.min && v <= r.max; }
}  // namespace

float ContentFile::Node::Float(Range range, float fallback) const {
    // The plain read fails for the same reason, so it words the error and returns the fallback,
    // which is not itself checked against the range.
    if (!_value || !_value->is_number()) return Float(fallback);  // reports what is wrong
    auto number = JsonNumber::Float(*_value);
    // The range replaces kLargestNumber here, so one reaching 2e6 accepts 1.5e6.
    if (!number || !InRange(*number, range)) return Fail(RangeText(range)), fallback;
    return *number;
}

int ContentFile::Node::Int(Range range, int fallback) const {
    // JSON written as 3.0 is a floating-point number, so it is refused here even though its value
    // is whole.
    if (!_value || !_value->is_number_integer()) return Int(fallback);
    auto number = JsonNumber::Int(*_value);
    if (!number || !InRange(*number, range))
        return Fail(fmt::format("expected a whole number from {} to {}", range.min, range.max)), fallback;
    return *number;
}

Vec2 ContentFile::Node::Vector2(Range range, Vec2 fallback) const {
    Vec2 v = Vector2(fallback);
    // After a failed read `v` is the fallback, so the fallback should lie within the range; one
    // outside it adds a second error for the same field.
    if (InRange(v.x, range) && InRange(v.y, range)) return v;
    Fail(fmt::format("expected [x, y] from {} to {}", range.min, range.max));
    return fallback;
}

int ContentFile::Node::Int(int fallback) const {
    if (!_value) return Fail("missing (expected a whole number)"), fallback;
    if (!_value->is_number_integer()) return Fail("expected a whole number"), fallback;
    auto number = JsonNumber::Int(*_value);
    // 2147483648 is a whole number but one more than a 32-bit int holds, so it ends here.
    if (!number) return Fail("whole number out of range"), fallback;
    return *number;
}

bool ContentFile::Node::Bool(bool fallback) const {
    if (!_value) return Fail("missing (expected true or false)"), fallback;
    if (!_value->is_boolean()) return Fail("expected true or false"), fallback;
    return _value->get<bool>();
}

std::string ContentFile::Node::String(const std::string& fallback) const {
    if (!_value) return Fail("missing (expected a text)"), fallback;
    if (!_value->is_string()) return Fail("expected a text"), fallback;
    return _value->get<std::string>();
}

Vec2 ContentFile::Node::Vector2(Vec2 fallback) const {
    if (!_value) return Fail("missing (expected [x, y])"), fallback;
    if (!_value->is_array() || _value->size() != 2) return Fail("expected [x, y]"), fallback;
    auto x = JsonNumber::Float((*_value)[0]), y = JsonNumber::Float((*_value)[1]);
    // An element that is not a number also comes back empty, so it shares this message with one
    // too large for a float. kLargestNumber is not applied to coordinates.
    if (!x || !y) return Fail("expected [x, y] of numbers in range"), fallback;
    return {*x, *y};
}

Color ContentFile::Node::Colour(Color fallback) const {
    if (!_value) return Fail("missing (expected a colour \"#RRGGBB\")"), fallback;
    Color c;
    // The type test must come first, because get<std::string>() throws on a value that is not a
    // string.
    if (!_value->is_string() || !Color::FromHex(_value->get<std::string>().c_str(), c))
        return Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""), fallback;
    return c;
}

float ContentFile::Node::Float(const std::string& key, float fallback) const {
    // Has() is also false when this Node is empty or not an object, so that gives the fallback
    // without an error. A key present with the value null does count as present and is reported as
    // a wrong type.
    return Has(key) ? (*this)[key].Float(fallback) : fallback;
}
int ContentFile::Node::Int(const std::string& key, int fallback) const {
    return Has(key) ? (*this)[key].Int(fallback) : fallback;
}
bool ContentFile::Node::Bool(const std::string& key, bool fallback) const {
    return Has(key) ? (*this)[key].Bool(fallback) : fallback;
}
std::string ContentFile::Node::String(const std::string& key, const std::string& fallback) const {
    return Has(key) ? (*this)[key].String(fallback) : fallback;
}
float ContentFile::Node::Float(const std::string& key, Range range, float fallback) const {
    return Has(key) ? (*this)[key].Float(range, fallback) : fallback;
}
int ContentFile::Node::Int(const std::string& key, Range range, int fallback) const {
    return Has(key) ? (*this)[key].Int(range, fallback) : fallback;
}

}  // namespace engine
