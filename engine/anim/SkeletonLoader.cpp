/*
 * Turns rig JSON into a shared, read-only SkeletonData, or into an error text naming the source
 * and the item at fault. The text goes through ParseQuietly, where a RigParser walks the JSON tree
 * section by section, later sections looking names up in what earlier ones stored. ParseQuietly
 * only returns its error, so it can run on a worker thread; the main-thread callers do the
 * logging. LoadCached keeps loaded rigs by path and first takes over a parse that Prefetch started
 * for the same path, blocking until it is done. The workers touch neither map.
 */
#include "engine/anim/SkeletonLoader.h"

#include <algorithm>
#include <future>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/anim/ShapeTessellator.h"
#include "engine/core/ContentFile.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"

namespace engine::anim {

namespace {
using nlohmann::json;

// Gives the item part of an error: "bone" and "arm" become bone 'arm'. Nested items are several of
// these joined by spaces.
std::string Quote(std::string_view kind, std::string_view name) { return fmt::format("{} '{}'", kind, name); }

// Reads one rig into `out`, stopping at the first problem, which it words with the item's path.
class RigParser {
public:
    // Keeps a view of the source name and a reference to the output, so both must outlive the
    // parser.
    RigParser(std::string_view source, SkeletonData& out) : _source(source), _out(out) {}

    // On false, `out` holds whatever was read before the problem, so the caller must drop it and
    // use Error().
    bool Run(const json& root) {
        // The find calls below return end() on a JSON value that is not an object, so without this
        // test an array at the top would be reported as a rig without bones.
        if (!root.is_object()) return Fail("rig", "the top level must be an object");
        // The order matters, and && stops at the first failure. Slots build shapes from the
        // style's circleSegments and rimFraction and look up bones; animations look up bones,
        // slots and events; mixes look up animations.
        return String(root, "name", _out.name, "rig") && Style(root) && Float(root, "defaultMix", _out.defaultMix, "rig") &&
               NonNegative(_out.defaultMix, "rig", "defaultMix") && Bones(root) && Slots(root) && Events(root) &&
               Animations(root) && Mixes(root);
    }
    const std::string& Error() const { return _error; }

private:
    std::string_view _source;
    SkeletonData& _out;
    // Empty until the first Fail; later calls do not overwrite it, so the first problem is the one
    // reported.
    std::string _error;

    // Returns false in every case, so a reader can report and stop in one `return Fail(...)`. A
    // result reads like "hero.json: bone 'arm': is defined twice".
    bool Fail(const std::string& item, std::string_view problem) {
        if (_error.empty()) _error = fmt::format("{}: {}: {}", _source, item, problem);
        return false;
    }

    // Field readers: an absent field leaves `out` as it is; a field of the wrong kind fails.
    bool Float(const json& obj, const char* key, float& out, const std::string& item) {
        // What the caller put in `out` beforehand is the default: a struct's initial value, or the
        // event's own value when an event key is read.
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        auto number = JsonNumber::Float(*it);
        if (!number) return Fail(item, fmt::format("'{}' must be a number", key));
        out = *number;
        return true;
    }
    bool Int(const json& obj, const char* key, int& out, const std::string& item) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        auto number = JsonNumber::Int(*it);
        if (!number) return Fail(item, fmt::format("'{}' must be an integer", key));
        out = *number;
        return true;
    }
    bool String(const json& obj, const char* key, std::string& out, const std::string& item) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        // An explicit null fails here, whereas Section treats a null as an absent field.
        if (!it->is_string()) return Fail(item, fmt::format("'{}' must be a string", key));
        out = it->get<std::string>();
        return true;
    }
    bool ColorField(const json& obj, const char* key, Color& out, const std::string& item) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        // The type test must come first, because get_ref throws when the value is not a string.
        if (!it->is_string() || !Color::FromHex(it->get_ref<const std::string&>().c_str(), out))
            return Fail(item, fmt::format("'{}' must be a colour like \"#RRGGBB\"", key));
        return true;
    }
    bool NonNegative(float v, const std::string& item, const char* key) {
        // Called after the field is read, so it checks the default as well when the field is
        // absent. A NaN fails too, since it compares false with everything.
        return v >= 0 ? true : Fail(item, fmt::format("'{}' must not be negative", key));
    }
    bool Positive(float v, const std::string& item, const char* key) {
        return v > 0 ? true : Fail(item, fmt::format("'{}' must be above 0", key));
    }
    // Unlike the other readers, this one refuses an absent field. It also refuses an empty name,
    // which leaves the empty string free to mean "no parent" or "no bone given" in the lookups.
    bool Name(const json& obj, std::string& out, const std::string& item) {
        auto it = obj.find("name");
        if (it == obj.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
            return Fail(item, "needs a \"name\"");
        out = it->get<std::string>();
        return true;
    }
    // Missing and null both give nullptr. Otherwise the pointer leads into the parsed tree and is
    // valid as long as that is; checking the type is left to the caller.
    static const json* Section(const json& obj, const char* key) {
        auto it = obj.find(key);
        return it == obj.end() || it->is_null() ? nullptr : &*it;
    }

    bool Style(const json& root) {
        const json* s = Section(root, "style");
        if (!s) return true;
        if (!s->is_object()) return Fail("style", "must be an object");
        ShapeStyle& st = _out.style;
        // Reads every field before checking any range, so the limits apply to the defaults and to
        // the file's values alike. Contour later relies on circleSegments being within 6..128.
        return Float(*s, "outlineWidth", st.outlineWidth, "style") && Float(*s, "outlineShade", st.outlineShade, "style") &&
               Float(*s, "rimShade", st.rimShade, "style") && Float(*s, "rimFraction", st.rimFraction, "style") &&
               Int(*s, "circleSegments", st.circleSegments, "style") && NonNegative(st.outlineWidth, "style", "outlineWidth") &&
               (st.circleSegments >= 6 && st.circleSegments <= 128 ? true : Fail("style", "'circleSegments' must be 6..128"));
    }

    bool Bones(const json& root) {
        const json* list = Section(root, "bones");
        // Bones are the one section a rig cannot leave out; the others return true when absent.
        if (!list || !list->is_array() || list->empty()) return Fail("bones", "a rig needs a list of at least one bone");
        for (const json& b : *list) {
            if (!ParseBone(b, *list)) return false;
        }
        return true;
    }

    bool ParseBone(const json& b, const json& list) {
        // Until its name is known the bone goes by its position, counted from 0: accepted bones
        // are pushed one by one, so the size is the index of the current one.
        std::string item = fmt::format("bone {}", _out.bones.size());
        if (!b.is_object()) return Fail(item, "must be an object");
        BoneData bone;
        if (!Name(b, bone.name, item)) return false;
        item = Quote("bone", bone.name);
        if (_out.FindBone(bone.name)) return Fail(item, "is defined twice");
        std::string parent;
        if (!String(b, "parent", parent, item)) return false;
        // An absent or empty parent leaves bone.parent at its initial value.
        if (!parent.empty()) {
            // Only bones already stored can be found, and the current one is stored last. So a
            // parent's index is lower than its child's, and neither a cycle nor a bone that is its
            // own parent can get in.
            const BoneData* p = _out.FindBone(parent);
            if (!p) {
                // Searches the raw list only to choose the wording: a parent that exists further
                // down gets a hint about order, not "unknown". The contains test is needed because
                // operator[] on a const object requires the key to exist.
                bool later = std::any_of(list.begin(), list.end(), [&](const json& o) {
                    return o.is_object() && o.contains("name") && o["name"] == parent;
                });
                return Fail(item, later ? fmt::format("parent '{}' must come before it", parent)
                                        : fmt::format("names unknown parent bone '{}'", parent));
            }
            bone.parent = p->index;
        }
        // Equals the position the bone takes in the push_back below; slots, timelines and child
        // bones refer to it by this number.
        bone.index = static_cast<int>(_out.bones.size());
        if (!Float(b, "length", bone.length, item) || !Float(b, "x", bone.x, item) || !Float(b, "y", bone.y, item) ||
            !Float(b, "rotation", bone.rotation, item) || !Float(b, "scaleX", bone.scaleX, item) ||
            !Float(b, "scaleY", bone.scaleY, item))
            return false;
        _out.bones.push_back(std::move(bone));
        return true;
    }

    bool Slots(const json& root) {
        const json* list = Section(root, "slots");
        if (!list) return true;
        if (!list->is_array()) return Fail("slots", "must be a list");
        _out.slots.reserve(list->size());
        for (const json& s : *list) {
            if (!ParseSlot(s)) return false;
        }
        return true;
    }

    bool ParseSlot(const json& s) {
        std::string item = fmt::format("slot {}", _out.slots.size());
        if (!s.is_object()) return Fail(item, "must be an object");
        SlotData slot;
        if (!Name(s, slot.name, item)) return false;
        item = Quote("slot", slot.name);
        if (_out.FindSlot(slot.name)) return Fail(item, "is defined twice");
        std::string boneName;
        if (!String(s, "bone", boneName, item)) return false;
        const BoneData* bone = _out.FindBone(boneName);
        // Bone names are never empty, so a missing "bone" field also ends here and is told apart
        // only for the message.
        if (!bone) return Fail(item, boneName.empty() ? "needs a \"bone\"" : fmt::format("names unknown bone '{}'", boneName));
        slot.bone = bone->index;
        slot.index = static_cast<int>(_out.slots.size());
        if (!ColorField(s, "color", slot.color, item)) return false;
        // Must be read before "attachment" below, which is looked up among these shapes.
        if (const json* shapes = Section(s, "attachments")) {
            if (!shapes->is_object()) return Fail(item, "'attachments' must be an object");
            // nlohmann::json keeps object keys sorted, so attachment indices follow the names and
            // not the file: "open" written before "closed" still gives closed 0 and open 1.
            for (const auto& [name, shape] : shapes->items()) {
                if (!Shape(slot, name, shape, item)) return false;
            }
        }
        // Absent or null leaves the slot's initial attachment index; a name has to match one of
        // the shapes just read.
        if (const json* setup = Section(s, "attachment")) {
            if (!setup->is_string()) return Fail(item, "'attachment' must be a name or null");
            slot.attachment = slot.FindAttachment(setup->get<std::string>());
            if (slot.attachment < 0) return Fail(item, fmt::format("names unknown attachment '{}'", setup->get<std::string>()));
        }
        _out.slots.push_back(std::move(slot));
        return true;
    }

    // Builds one attachment in steps that depend on each other: the common fields, the contour for
    // its type, the flags, the tessellation, and last the rim depth, which needs the finished
    // contour.
    bool Shape(SlotData& slot, const std::string& name, const json& j, const std::string& slotItem) {
        std::string item = slotItem + " " + Quote("attachment", name);
        if (!j.is_object()) return Fail(item, "must be an object");
        ShapeAttachment shape;
        shape.name = name;
        std::string type;
        float x = 0, y = 0, rotation = 0;
        if (!String(j, "type", type, item) || !ColorField(j, "color", shape.color, item) || !Float(j, "x", x, item) ||
            !Float(j, "y", y, item) || !Float(j, "rotation", rotation, item))
            return false;
        std::vector<Vec2> contour;
        if (!Contour(j, type, shape, contour, item) || !Flags(j, shape, item)) return false;
        // The contour is moved away here, so from this point on the shape's own contour is the one
        // to measure. The attachment's offset and rotation go along as a transform with its scale
        // fixed at 1.
        if (!ShapeTessellator::Finish(shape, std::move(contour), Affine::TRS({x, y}, rotation, {1, 1})))
            return Fail(item, "outline is degenerate or crosses itself");
        // A negative depth is the mark Flags leaves for "derive it". With a rimFraction of 0.1 and
        // a contour 40 wide and 10 high, the depth becomes 0.1 * 10 = 1.
        if (shape.rimDepth < 0) shape.rimDepth = _out.style.rimFraction * ThinnerExtent(shape.contour);
        slot.attachments.push_back(std::move(shape));
        return true;
    }

    bool Contour(const json& j, const std::string& type, ShapeAttachment& shape, std::vector<Vec2>& out,
                 const std::string& item) {
        int segments = _out.style.circleSegments;
        float w = 0, h = 0, length = 0, radius = 0;
        // All four sizes are read whatever the type, so a size of the wrong kind fails even on a
        // shape that does not use it.
        if (!Float(j, "width", w, item) || !Float(j, "height", h, item) || !Float(j, "length", length, item) ||
            !Float(j, "radius", radius, item))
            return false;
        if (type == "capsule") {
            shape.kind = ShapeKind::Capsule;
            if (!Positive(length, item, "length") || !Positive(w, item, "width")) return false;
            out = ShapeTessellator::Capsule(length, w, segments);
        } else if (type == "ellipse" || type == "circle") {
            shape.kind = ShapeKind::Ellipse;
            // A radius above 0 overrides width and height, so radius 5 gives 10 by 10. Without
            // one, "circle" takes width and height just as "ellipse" does.
            if (radius > 0) w = h = radius * 2;
            if (!Positive(w, item, "width") || !Positive(h, item, "height")) return false;
            out = ShapeTessellator::Ellipse(w, h, segments);
        } else if (type == "rectangle") {
            shape.kind = ShapeKind::Rectangle;
            if (!Positive(w, item, "width") || !Positive(h, item, "height")) return false;
            out = ShapeTessellator::Rectangle(w, h);
        } else if (type == "polygon") {
            shape.kind = ShapeKind::Polygon;
            return Vertices(j, out, item);
        } else {
            return Fail(item, fmt::format("unknown shape type '{}' (polygon, capsule, ellipse, circle, rectangle)", type));
        }
        return true;
    }

    bool Vertices(const json& j, std::vector<Vec2>& out, const std::string& item) {
        const json* v = Section(j, "vertices");
        // A flat list of x, y, x, y: [0, 0, 4, 0, 0, 3] is the triangle (0,0), (4,0), (0,3). Six
        // numbers are thus the minimum, and the even count lets the loop below read i + 1 without
        // a check.
        if (!v || !v->is_array() || v->size() < 6 || v->size() % 2 != 0 || v->size() > 2 * ShapeTessellator::kMaxContour)
            return Fail(item, fmt::format("'vertices' must be a list of 3 to {} x, y pairs", ShapeTessellator::kMaxContour));
        for (size_t i = 0; i < v->size(); i += 2) {
            auto x = JsonNumber::Float((*v)[i]), y = JsonNumber::Float((*v)[i + 1]);
            if (!x || !y) return Fail(item, "'vertices' must hold numbers");
            out.push_back({*x, *y});
        }
        return true;
    }

    bool Flags(const json& j, ShapeAttachment& shape, const std::string& item) {
        if (auto it = j.find("outline"); it != j.end()) {
            if (!it->is_boolean()) return Fail(item, "'outline' must be true or false");
            shape.outline = it->get<bool>();
        }
        shape.rimDepth = -1;  // derived from the contour once it is known
        if (auto it = j.find("rim"); it != j.end()) {
            // true means the same as leaving "rim" out, a depth derived from the contour. false
            // gives 0, and SkeletonGeometry draws a rim only for depths above 0. A number is taken
            // as the depth itself.
            if (it->is_boolean()) shape.rimDepth = it->get<bool>() ? -1.f : 0.f;
            else if (auto depth = JsonNumber::Float(*it); depth && *depth >= 0) shape.rimDepth = *depth;
            else return Fail(item, "'rim' must be true, false or a depth");
        }
        return true;
    }

    // The shorter side of the bounding box along x and y. The points (0,0), (4,0), (0,3) span 4 by
    // 3 and give 3. The list must not be empty, as front() seeds both corners.
    static float ThinnerExtent(const std::vector<Vec2>& pts) {
        Vec2 lo = pts.front(), hi = pts.front();
        for (Vec2 p : pts) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return std::min(hi.x - lo.x, hi.y - lo.y);
    }

    bool Events(const json& root) {
        const json* map = Section(root, "events");
        if (!map) return true;
        if (!map->is_object()) return Fail("events", "must be an object of event names");
        for (const auto& [name, j] : map->items()) {
            EventData e;
            e.name = name;
            std::string item = Quote("event", name);
            // A null body is accepted and declares an event that keeps the initial values of
            // EventData.
            if (!j.is_null() && !j.is_object()) return Fail(item, "must be an object");
            if (j.is_object() && (!Int(j, "int", e.intValue, item) || !Float(j, "float", e.floatValue, item) ||
                                  !String(j, "string", e.stringValue, item)))
                return false;
            _out.events.push_back(std::move(e));
        }
        return true;
    }

    bool Animations(const json& root) {
        const json* map = Section(root, "animations");
        if (!map) return true;
        if (!map->is_object()) return Fail("animations", "must be an object of animation names");
        _out.animations.reserve(map->size());
        for (const auto& [name, j] : map->items()) {
            Animation anim;
            anim.name = name;
            if (!ParseAnimation(anim, j)) return false;
            _out.animations.push_back(std::move(anim));
        }
        return true;
    }

    // Reads the timelines and events first and settles the duration afterwards, because keys may
    // lie beyond the stated one.
    bool ParseAnimation(Animation& anim, const json& j) {
        std::string item = Quote("animation", anim.name);
        if (!j.is_object()) return Fail(item, "must be an object");
        float duration = 0;
        if (!Float(j, "duration", duration, item) || !NonNegative(duration, item, "duration")) return false;
        if (!BoneTimelines(anim, j, item) || !SlotTimelines(anim, j, item) || !EventKeys(anim, j, item)) return false;
        // The stated duration is only a lower bound: 1 with a last key at 1.5 becomes 1.5. back()
        // is the latest key because Keys refuses empty lists and falling times, and EventKeys
        // sorts the events.
        for (const Timeline& tl : anim.timelines) duration = std::max(duration, tl.keys.back().time);
        if (!anim.events.empty()) duration = std::max(duration, anim.events.back().time);
        anim.duration = duration;
        return true;
    }

    bool BoneTimelines(Animation& anim, const json& j, const std::string& animItem) {
        const json* map = Section(j, "bones");
        if (!map) return true;
        if (!map->is_object()) return Fail(animItem, "'bones' must be an object of bone names");
        // Keys in a parsed JSON object are unique, so a bone gets at most one timeline of each
        // kind per animation.
        for (const auto& [boneName, kinds] : map->items()) {
            const BoneData* bone = _out.FindBone(boneName);
            std::string item = animItem + " " + Quote("bone", boneName);
            if (!bone) return Fail(animItem, fmt::format("names unknown bone '{}'", boneName));
            if (!kinds.is_object()) return Fail(item, "must be an object of timelines");
            for (const auto& [kind, keys] : kinds.items()) {
                Timeline tl;
                tl.target = bone->index;
                if (kind == "rotate") tl.kind = Timeline::Kind::Rotate;
                else if (kind == "translate") tl.kind = Timeline::Kind::Translate;
                else if (kind == "scale") tl.kind = Timeline::Kind::Scale;
                else return Fail(item, fmt::format("unknown timeline '{}' (rotate, translate, scale)", kind));
                // No slot is passed, which is allowed because only attachment keys dereference it
                // and this method creates none.
                if (!Keys(tl, keys, item + " " + kind, nullptr)) return false;
                anim.timelines.push_back(std::move(tl));
            }
        }
        return true;
    }

    bool SlotTimelines(Animation& anim, const json& j, const std::string& animItem) {
        const json* map = Section(j, "slots");
        if (!map) return true;
        if (!map->is_object()) return Fail(animItem, "'slots' must be an object of slot names");
        for (const auto& [slotName, kinds] : map->items()) {
            const SlotData* slot = _out.FindSlot(slotName);
            std::string item = animItem + " " + Quote("slot", slotName);
            if (!slot) return Fail(animItem, fmt::format("names unknown slot '{}'", slotName));
            if (!kinds.is_object()) return Fail(item, "must be an object of timelines");
            for (const auto& [kind, keys] : kinds.items()) {
                Timeline tl;
                // For these kinds the target is a slot index, while for rotate, translate and
                // scale it is a bone index; tl.kind tells which list it belongs to.
                tl.target = slot->index;
                if (kind == "color") tl.kind = Timeline::Kind::Color;
                else if (kind == "attachment") tl.kind = Timeline::Kind::Attachment;
                else return Fail(item, fmt::format("unknown timeline '{}' (color, attachment)", kind));
                // The slot goes along so that attachment names resolve among its own shapes.
                if (!Keys(tl, keys, item + " " + kind, slot)) return false;
                anim.timelines.push_back(std::move(tl));
            }
        }
        return true;
    }

    // Appends keys in file order and requires that order to be by time, unlike EventKeys, which
    // sorts. At least one key is required, since ParseAnimation calls back() on the list.
    bool Keys(Timeline& tl, const json& keys, const std::string& item, const SlotData* slot) {
        if (!keys.is_array() || keys.empty()) return Fail(item, "must be a list of at least one key");
        for (const json& k : keys) {
            std::string keyItem = fmt::format("{} key {}", item, tl.keys.size());
            Timeline::Key key;
            if (!k.is_object()) return Fail(keyItem, "must be an object");
            if (!Float(k, "time", key.time, keyItem) || !NonNegative(key.time, keyItem, "time")) return false;
            // Equal times pass, so 0, 0.5, 0.5 is accepted while 0, 0.5, 0.4 fails at key 2.
            if (!tl.keys.empty() && key.time < tl.keys.back().time) return Fail(keyItem, "is earlier than the key before it");
            if (!KeyValue(tl.kind, k, key, keyItem, slot) || !KeyCurve(k, key.curve, keyItem)) return false;
            // Overrides any curve the key gave, though that was still checked. The values are
            // attachment indices, and blending from 0 to 2 would pass through the unrelated shape
            // 1.
            if (tl.kind == Timeline::Kind::Attachment) key.curve = Curve::Stepped();
            tl.keys.push_back(key);
        }
        return true;
    }

    // Packs each kind into the same float array: the angle in v[0], x and y in v[0] and v[1], a
    // colour as r, g, b, a, and an attachment index in v[0].
    bool KeyValue(Timeline::Kind kind, const json& k, Timeline::Key& key, const std::string& item, const SlotData* slot) {
        float* v = key.value;
        switch (kind) {
            case Timeline::Kind::Rotate:
                return Float(k, "angle", v[0], item);
            case Timeline::Kind::Translate:
                return Float(k, "x", v[0], item) && Float(k, "y", v[1], item);
            case Timeline::Kind::Scale:
                // An axis the key leaves out keeps its size: {"x": 2} gives 2 and 1.
                v[0] = v[1] = 1;
                return Float(k, "x", v[0], item) && Float(k, "y", v[1], item);
            case Timeline::Kind::Color: {
                Color c;
                // Tested separately because ColorField accepts an absent field and would let the
                // key take the initial colour.
                if (!k.contains("color")) return Fail(item, "needs a \"color\"");
                if (!ColorField(k, "color", c, item)) return false;
                v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
                return true;
            }
            case Timeline::Kind::Attachment:
                return AttachmentKey(k, v[0], item, *slot);
        }
        return true;
    }

    bool AttachmentKey(const json& k, float& out, const std::string& item, const SlotData& slot) {
        auto it = k.find("name");
        if (it == k.end()) return Fail(item, "needs a \"name\" (or null to hide the slot)");
        if (it->is_null()) {
            // -1 stands for no attachment and cannot clash with a real index, as those start at 0.
            out = -1;
            return true;
        }
        if (!it->is_string()) return Fail(item, "'name' must be a string or null");
        int index = slot.FindAttachment(it->get<std::string>());
        if (index < 0) return Fail(item, fmt::format("names unknown attachment '{}'", it->get<std::string>()));
        // The index shares the float array with the other kinds of value; a float holds whole
        // numbers exactly up to 16777216.
        out = static_cast<float>(index);
        return true;
    }

    // Takes a curve name or four bezier numbers; an absent "curve" leaves the key's initial curve.
    bool KeyCurve(const json& k, Curve& out, const std::string& item) {
        auto it = k.find("curve");
        if (it == k.end()) return true;
        if (it->is_string()) {
            // Built once and only read afterwards. Several workers may arrive here together, and
            // C++ guarantees that a local static is initialised by just one of them while the rest
            // wait.
            static const std::map<std::string, Curve, std::less<>> named = {
                {"linear", Curve::Linear()},
                {"stepped", Curve::Stepped()},
                {"easeIn", Curve::Bezier(0.42f, 0, 1, 1)},
                {"easeOut", Curve::Bezier(0, 0, 0.58f, 1)},
                {"easeInOut", Curve::Bezier(0.42f, 0, 0.58f, 1)},
            };
            auto found = named.find(it->get_ref<const std::string&>());
            if (found == named.end()) return Fail(item, fmt::format("unknown curve '{}'", it->get<std::string>()));
            out = found->second;
            return true;
        }
        float c[4] = {};
        bool numbers = it->is_array() && it->size() == 4;
        // Stops at the first element that is not a number; value_or then fills in a 0 that goes
        // unused, because `numbers` is false and the key fails.
        for (size_t i = 0; numbers && i < 4; ++i) {
            auto n = JsonNumber::Float((*it)[i]);
            numbers = n.has_value();
            c[i] = n.value_or(0.f);
        }
        if (!numbers) return Fail(item, "'curve' must be a curve name or [cx1, cy1, cx2, cy2]");
        out = Curve::Bezier(c[0], c[1], c[2], c[3]);
        // The x values run along time. Keeping both within 0..1 stops the curve from turning back,
        // so each time has one value. The y values have no limit, so a curve may overshoot.
        if (out.cx1 < 0 || out.cx1 > 1 || out.cx2 < 0 || out.cx2 > 1) return Fail(item, "bezier cx1 and cx2 must be in 0..1");
        return true;
    }

    bool EventKeys(Animation& anim, const json& j, const std::string& animItem) {
        const json* list = Section(j, "events");
        if (!list) return true;
        if (!list->is_array()) return Fail(animItem, "'events' must be a list");
        for (const json& k : *list) {
            std::string item = fmt::format("{} event key {}", animItem, anim.events.size());
            if (!k.is_object()) return Fail(item, "must be an object");
            std::string name;
            if (!Name(k, name, item)) return false;
            const EventData* data = _out.FindEvent(name);
            if (!data) return Fail(animItem, fmt::format("names unknown event '{}'", name));
            // Starts from the event's own values, which the key may override: with an event int of
            // 1, a key without "int" fires with 1 and a key with 5 fires with 5. The pointer leads
            // into the rig's event list, so that list must be complete before animations are read.
            Event e{data, 0, data->intValue, data->floatValue, data->stringValue};
            if (!Float(k, "time", e.time, item) || !NonNegative(e.time, item, "time") || !Int(k, "int", e.intValue, item) ||
                !Float(k, "float", e.floatValue, item) || !String(k, "string", e.stringValue, item))
                return false;
            anim.events.push_back(std::move(e));
        }
        // Event keys may come in any order in the file. The stable sort keeps file order for keys
        // at the same time and makes back() the latest one.
        std::stable_sort(anim.events.begin(), anim.events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
        return true;
    }

    bool Mixes(const json& root) {
        const json* list = Section(root, "mixes");
        if (!list) return true;
        if (!list->is_array()) return Fail("mixes", "must be a list");
        for (const json& m : *list) {
            std::string item = fmt::format("mix {}", _out.mixes.size());
            if (!m.is_object()) return Fail(item, "must be an object");
            std::string from, to;
            AnimationMix mix;
            if (!String(m, "from", from, item) || !String(m, "to", to, item) || !Float(m, "duration", mix.duration, item) ||
                !NonNegative(mix.duration, item, "duration"))
                return false;
            // The mix keeps pointers to animations stored in the rig, so no animation may be added
            // or moved once mixes are read.
            mix.from = _out.FindAnimation(from);
            mix.to = _out.FindAnimation(to);
            if (!mix.from) return Fail(item, fmt::format("names unknown animation '{}'", from));
            if (!mix.to) return Fail(item, fmt::format("names unknown animation '{}'", to));
            _out.mixes.push_back(mix);
        }
        return true;
    }
};

// A null data pointer is what marks a failure for callers.
SkeletonLoadResult Failed(std::string error) { return {nullptr, std::move(error)}; }

// Passes the result through unchanged and logs only a failure. Each failed result should go
// through here once, on its way to the main-thread caller.
SkeletonLoadResult Logged(SkeletonLoadResult result) {
    if (!result.data) Log::Error("{}", result.error);
    return result;
}

using Cache = std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>;
// Keyed by the path as the caller wrote it, so two spellings of one file are two entries. Only
// rigs that loaded are stored.
Cache& Cached() {
    static Cache cache;
    return cache;
}

// Rigs being parsed by Prefetch; read and taken on the main thread only.
std::map<std::string, std::future<SkeletonLoadResult>, std::less<>>& Parsing() {
    static std::map<std::string, std::future<SkeletonLoadResult>, std::less<>> parsing;
    return parsing;
}
}  // namespace

// Does no logging and touches no map, which is what lets Prefetch run it on several threads at
// once.
SkeletonLoadResult SkeletonLoader::ParseQuietly(std::string_view text, std::string_view source) {
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        return Failed(fmt::format("{}: malformed JSON: {}", source, e.what()));
    }
    // Created on the heap and handed out by pointer, so the addresses that events and mixes keep
    // into the rig stay valid after the return.
    auto data = std::make_shared<SkeletonData>();
    RigParser parser(source, *data);
    bool ok = false;
    try {
        ok = parser.Run(root);
    } catch (const json::exception& e) {  // a value the readers did not expect; still the file's fault
        return Failed(fmt::format("{}: unreadable value: {}", source, e.what()));
    }
    // The half-filled rig is dropped here along with `data`; only the message gets out.
    if (!ok) return Failed(parser.Error());
    return {std::move(data), {}};
}

SkeletonLoadResult SkeletonLoader::Parse(std::string_view text, std::string_view source) {
    return Logged(ParseQuietly(text, source));
}

// A leading '/' marks a path as complete; otherwise "rigs/hero.json" becomes the content root
// followed by "/rigs/hero.json".
std::string SkeletonLoader::FullPath(const std::string& path) {
    return !path.empty() && path[0] == '/' ? path : ContentFile::contentRoot() + "/" + path;
}

SkeletonLoadResult SkeletonLoader::LoadFile(const std::string& path) {
    const std::string full = FullPath(path);
    auto file = OutsideFile::Read(full, OutsideFile::kContentLimit, "Rig");
    // Only the open failure is logged here, because Parse logs its own and wrapping both would
    // report one problem twice.
    if (!file.ok()) return Logged(Failed(fmt::format("{}: cannot open the rig file", full)));
    return Parse(file.text, full);
}

// Returns null on failure and does not remember it, so the next call for that path tries the file
// again.
std::shared_ptr<const SkeletonData> SkeletonLoader::LoadCached(const std::string& path) {
    auto& cache = Cached();
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    SkeletonLoadResult result;
    if (auto parsing = Parsing().find(path); parsing != Parsing().end()) {
        // get() blocks until the worker is done and may be called only once per future, hence the
        // erase right after it. The worker's error is logged here, on the calling thread.
        result = Logged(parsing->second.get());
        Parsing().erase(parsing);
    } else {
        // Rigs named by content come from the content folder only.
        if (!OutsideFile::Inside(ContentFile::contentRoot(), path, "Rig path")) return nullptr;
        result = LoadFile(path);
    }
    if (result.data) cache.emplace(path, result.data);
    return result.data;
}

void SkeletonLoader::Prefetch(const std::vector<std::string>& paths) {
#ifdef __EMSCRIPTEN__
    (void)paths;  // no threads in the browser: LoadCached reads each rig when it is first needed
#else
    for (const auto& path : paths) {
        // Skips rigs that are loaded or already under way, which also covers a path listed twice.
        if (Cached().contains(path) || Parsing().contains(path)) continue;
        // A refused path gets no entry; LoadCached makes the same check and returns null for it.
        if (!OutsideFile::Inside(ContentFile::contentRoot(), path, "Rig path")) continue;
        std::string full = FullPath(path);
        // The file is read on the calling thread, one after another; only the parsing is handed to
        // a worker.
        auto file = OutsideFile::Read(full, OutsideFile::kContentLimit, "Rig");
        if (!file.ok()) {  // LoadCached says so, as when it reads the rig itself
            // Stores an already completed future, so LoadCached meets this failure the same way as
            // one from a worker. The result outlives the promise because the future shares its
            // state.
            std::promise<SkeletonLoadResult> failed;
            failed.set_value(Failed(fmt::format("{}: cannot open the rig file", full)));
            Parsing().emplace(path, failed.get_future());
            continue;
        }
        // launch::async starts the work now; a deferred task would only run inside get(). The
        // lambda owns the text and the path because ParseQuietly takes them as views, which must
        // stay valid until parsing ends.
        Parsing().emplace(path, std::async(std::launch::async, [text = std::move(file.text), full = std::move(full)] {
                              return ParseQuietly(text, full);
                          }));
    }
#endif
}

// Waits for the workers but takes no results: these stay in the map for LoadCached to collect and
// log. Calling it again, or with nothing started, returns at once.
void SkeletonLoader::FinishPrefetch() {
    // Waiting on a future without shared state is undefined, hence the valid() test.
    for (auto& [path, parsing] : Parsing())
        if (parsing.valid()) parsing.wait();
}

}  // namespace engine::anim
