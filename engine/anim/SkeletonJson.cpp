/*
 * Turns a JSON document into a SkeletonData, replacing the names it uses for bones, slots and
 * attachments with indices. Bones are read first, then slots, then animations, because each stage
 * looks up names in what the earlier ones stored. Each object is wrapped in a JsonFields, read
 * field by field and closed with RejectUnknown. Problems are thrown from any depth and caught in
 * ReadSkeletonJson, which hands out the skeleton only when the whole document has passed.
 */
#include "engine/anim/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/AttachmentMesh.h"
#include "engine/anim/JsonFields.h"

namespace engine {
namespace {

using anim_json::Fail;
using anim_json::JsonFields;
using Json = nlohmann::json;

std::string Indexed(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// %g drops trailing zeros, so messages say 0.5 where std::to_string would give 0.500000.
std::string Seconds(float t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(t));
    return buffer;
}

// A null pointer means the member is absent and is reported as "missing"; a JSON null is a value
// of the wrong type. The reference returned leads into the document.
const Json& ArrayAt(const Json* value, const std::string& path) {
    if (!value || !value->is_array()) {
        Fail(path, value ? "expected an array" : "missing");
    }
    return *value;
}

// Absent gives nullptr, but an explicit JSON null fails, as it is not an object. The key counts as
// read either way.
const Json* OptionalObject(JsonFields& fields, std::string_view key) {
    const Json* value = fields.Member(key);
    if (value && !value->is_object()) {
        Fail(fields.PathOf(key), "expected an object");
    }
    return value;
}

// The defaults (no shift, no turn, scale 1) leave the shape where it was drawn, so a file gives
// only what differs.
Affine2 ReadOffset(JsonFields& f) {
    const Vec2 position{f.Number("x", 0.0f), f.Number("y", 0.0f)};
    const Vec2 scale{f.Number("scaleX", 1.0f), f.Number("scaleY", 1.0f)};
    return Affine2::Compose(position, f.Number("rotation", 0.0f), scale);
}

// A bone joins data.bones only after its parent has been looked up, so it can name neither itself
// nor a later bone. This rules out cycles and keeps each parent's index below its child's, which
// SkeletonPose::Compute relies on to place all bones in one pass.
void ParseBones(JsonFields& root, SkeletonData& data) {
    const std::string path = root.PathOf("bones");
    const Json& list = ArrayAt(root.Member("bones"), path);
    if (list.empty()) {
        Fail(path, "a skeleton needs at least one bone");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonFields f(list[i], Indexed(path, i));
        BoneData bone;
        bone.name = f.RequiredString("name");
        if (data.FindBone(bone.name) >= 0) {
            Fail(f.PathOf("name"), "bone " + Quoted(bone.name) + " is declared twice");
        }
        // Absent or null leaves the parent at -1, a root bone; more than one root is accepted.
        if (const auto parent = f.StringOrNull("parent")) {
            bone.parent = data.FindBone(*parent);
            if (bone.parent < 0) {
                Fail(f.PathOf("parent"),
                     "no earlier bone named " + Quoted(*parent) + " (parents come before their children)");
            }
        }
        bone.position = {f.Number("x", 0.0f), f.Number("y", 0.0f)};
        bone.rotation = f.Number("rotation", 0.0f);
        bone.scale = {f.Number("scaleX", 1.0f), f.Number("scaleY", 1.0f)};
        f.RejectUnknown();
        data.bones.push_back(std::move(bone));
    }
}

// Expects a.kind to be set. Only the fields of that kind are read, so one belonging to another
// kind, such as "radius" on a polygon, stays unread and is rejected by the caller's RejectUnknown.
void ReadShape(JsonFields& f, AttachmentData& a) {
    switch (a.kind) {
        case AttachmentKind::Circle: a.radius = f.RequiredNumber("radius"); break;
        case AttachmentKind::Capsule:
            a.radius = f.RequiredNumber("radius");
            a.length = f.RequiredNumber("length");
            break;
        case AttachmentKind::Polygon: {
            const std::string path = f.PathOf("vertices");
            const Json& list = ArrayAt(f.Member("vertices"), path);
            // These numbers bypass JsonFields::Number, so its size limit is repeated here before
            // they are narrowed to float.
            const bool numbers = std::all_of(list.begin(), list.end(), [](const Json& v) {
                return v.is_number() && std::fabs(v.get<double>()) <= 1e30;
            });
            if (list.size() % 2 != 0 || !numbers) {
                Fail(path, "expected numbers in x, y pairs");
            }
            // [0, 0, 4, 0, 4, 3] becomes the points (0, 0), (4, 0) and (4, 3); the test above has
            // turned down a list of odd length.
            for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
                a.vertices.push_back({list[i].get<float>(), list[i + 1].get<float>()});
            }
            break;
        }
        case AttachmentKind::Region: {
            a.picture = f.RequiredString("picture");
            a.size = {f.RequiredNumber("width"), f.RequiredNumber("height")};
            if (const Json* uv = f.Member("uv")) {
                // The order of the tests matters: the type and the count are settled before any
                // element is converted, and is_number guards each get.
                const bool ok = uv->is_array() && uv->size() == 4 &&
                                std::all_of(uv->begin(), uv->end(), [](const Json& v) {
                                    return v.is_number() && v.get<double>() >= 0.0 && v.get<double>() <= 1.0;
                                });
                if (!ok) {
                    Fail(f.PathOf("uv"), "expected [u0, v0, u1, v1], each from 0 to 1");
                }
                a.uvMin = {(*uv)[0].get<float>(), (*uv)[1].get<float>()};
                a.uvMax = {(*uv)[2].get<float>(), (*uv)[3].get<float>()};
            }
            break;
        }
    }
}

AttachmentData ParseAttachment(const Json& value, const std::string& path, const std::string& name) {
    JsonFields f(value, path);
    AttachmentData a;
    a.name = name;
    const std::string type = f.RequiredString("type");
    if (type == "circle") {
        a.kind = AttachmentKind::Circle;
    } else if (type == "capsule") {
        a.kind = AttachmentKind::Capsule;
    } else if (type == "polygon") {
        a.kind = AttachmentKind::Polygon;
    } else if (type == "region") {
        a.kind = AttachmentKind::Region;
    } else {
        // Fail does not return, so a.kind is known to match the text from here on.
        Fail(f.PathOf("type"), "unknown attachment type " + Quoted(type) +
                                   " (expected circle, capsule, polygon or region)");
    }
    a.color = f.ColorOr("color", Color{});
    a.offset = ReadOffset(f);
    ReadShape(f, a);
    f.RejectUnknown();
    std::string error;
    // The mesh is built from the finished shape, so this comes after ReadShape. A failure here is
    // reported against the attachment as a whole, not one field.
    if (!BuildAttachmentMesh(a, error)) {
        Fail(path, error);
    }
    return a;
}

// Needs the bones in place, as each slot has to name one. The array's order is kept and becomes
// the draw order.
void ParseSlots(JsonFields& root, SkeletonData& data) {
    const Json* member = root.Member("slots");
    if (!member) {
        return;
    }
    const std::string path = root.PathOf("slots");
    const Json& list = ArrayAt(member, path);
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonFields f(list[i], Indexed(path, i));
        SlotData slot;
        slot.name = f.RequiredString("name");
        if (data.FindSlot(slot.name) >= 0) {
            Fail(f.PathOf("name"), "slot " + Quoted(slot.name) + " is declared twice");
        }
        const std::string boneName = f.RequiredString("bone");
        slot.bone = data.FindBone(boneName);
        if (slot.bone < 0) {
            Fail(f.PathOf("bone"), "no bone named " + Quoted(boneName));
        }
        if (const Json* attachments = OptionalObject(f, "attachments")) {
            // nlohmann::json keeps object members sorted by key by default, so attachment indices
            // follow the names' order, not the file's. Refer to attachments by name in the file
            // and by index only after loading.
            for (const auto& [name, value] : attachments->items()) {
                const std::string at = f.PathOf("attachments") + "." + name;
                if (name.empty()) {
                    Fail(at, "an attachment needs a name");
                }
                slot.attachments.push_back(ParseAttachment(value, at, name));
            }
        }
        // Read after the attachments, since the name is looked up among them. Absent or null
        // leaves -1 and the slot starts out empty.
        if (const auto setup = f.StringOrNull("attachment")) {
            slot.attachment = slot.FindAttachment(*setup);
            if (slot.attachment < 0) {
                Fail(f.PathOf("attachment"), "the slot has no attachment named " + Quoted(*setup));
            }
        }
        f.RejectUnknown();
        data.slots.push_back(std::move(slot));
    }
}

// Reads the keys of one timeline: each is an object with "time" and whatever `readValue` takes.
template <class Key, class ReadValue>
std::vector<Key> ReadKeys(const Json* member, const std::string& path, ReadValue readValue) {
    std::vector<Key> keys;
    // An absent timeline is simply one without keys.
    if (!member) {
        return keys;
    }
    const Json& list = ArrayAt(member, path);
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonFields f(list[i], Indexed(path, i));
        Key key;
        key.time = f.RequiredNumber("time");
        if (key.time < 0.0f) {
            Fail(f.PathOf("time"), "must not be negative");
        }
        // Equal times are allowed: of two keys at 0.5 the later one wins from 0.5 on, which gives
        // a sudden jump. The order itself is needed by the binary search in SkeletonPose and by
        // LastKeyTime, which looks only at the last key.
        if (!keys.empty() && key.time < keys.back().time) {
            Fail(f.PathOf("time"), "keys must be in time order (" + Seconds(key.time) + " comes after " +
                                       Seconds(keys.back().time) + ")");
        }
        // `readValue` has to take its fields before RejectUnknown, or they would count as unknown.
        readValue(f, key);
        f.RejectUnknown();
        keys.push_back(std::move(key));
    }
    return keys;
}

Curve ReadCurve(JsonFields& f) {
    const std::string curve = f.String("curve", "linear");
    if (curve == "linear") {
        return Curve::Linear;
    }
    if (curve != "stepped") {
        Fail(f.PathOf("curve"), "expected \"linear\" or \"stepped\"");
    }
    return Curve::Stepped;
}

// The fallback is the value that changes nothing: 0 for translation, which is added, and 1 for
// scale, which is multiplied. A scale key with only "x": 2 therefore gives (2, 1) and leaves the
// height alone.
auto Vec2Reader(float fallback) {
    return [fallback](JsonFields& f, Vec2Key& key) {
        key.value = {f.Number("x", fallback), f.Number("y", fallback)};
        key.curve = ReadCurve(f);
    };
}

void ParseBoneTimelines(JsonFields& anim, const SkeletonData& data, AnimationData& out) {
    const Json* bones = OptionalObject(anim, "bones");
    if (!bones) {
        return;
    }
    for (const auto& [boneName, value] : bones->items()) {
        const std::string path = anim.PathOf("bones") + "." + boneName;
        BoneTimeline timeline;
        timeline.bone = data.FindBone(boneName);
        // Checked before the value is opened, so a misspelt bone is reported as such whatever its
        // timelines hold.
        if (timeline.bone < 0) {
            Fail(path, "no bone named " + Quoted(boneName));
        }
        JsonFields f(value, path);
        timeline.rotate = ReadKeys<FloatKey>(f.Member("rotate"), f.PathOf("rotate"), [](JsonFields& k, FloatKey& key) {
            key.value = k.RequiredNumber("value");
            key.curve = ReadCurve(k);
        });
        timeline.translate = ReadKeys<Vec2Key>(f.Member("translate"), f.PathOf("translate"), Vec2Reader(0.0f));
        timeline.scale = ReadKeys<Vec2Key>(f.Member("scale"), f.PathOf("scale"), Vec2Reader(1.0f));
        f.RejectUnknown();
        out.bones.push_back(std::move(timeline));
    }
}

void ParseAttachmentTimelines(JsonFields& anim, const SkeletonData& data, AnimationData& out) {
    const Json* slots = OptionalObject(anim, "attachments");
    if (!slots) {
        return;
    }
    for (const auto& [slotName, value] : slots->items()) {
        const std::string path = anim.PathOf("attachments") + "." + slotName;
        AttachmentTimeline timeline;
        timeline.slot = data.FindSlot(slotName);
        if (timeline.slot < 0) {
            Fail(path, "no slot named " + Quoted(slotName));
        }
        const SlotData& slot = data.slots[static_cast<std::size_t>(timeline.slot)];
        // `value` exists, so its address is never null and a timeline that is not an array fails.
        // The captured slot stays valid because `data` is const here and no slots are added.
        timeline.keys = ReadKeys<AttachmentKey>(&value, path, [&slot](JsonFields& k, AttachmentKey& key) {
            // StringOrNull treats absent and null alike, so a forgotten name has to be caught
            // first; otherwise it would hide the slot.
            if (!k.Has("name")) {
                Fail(k.PathOf("name"), "missing (use null to hide the slot)");
            }
            // With null the key keeps its default of -1, which hides the slot.
            if (const auto name = k.StringOrNull("name")) {
                key.attachment = slot.FindAttachment(*name);
                if (key.attachment < 0) {
                    Fail(k.PathOf("name"), "slot " + Quoted(slot.name) + " has no attachment named " + Quoted(*name));
                }
            }
        });
        out.attachments.push_back(std::move(timeline));
    }
}

// Relies on the keys being in time order, so the last of each list is enough. With rotation ending
// at 0.8 and an event at 1.2 the result is 1.2; without any keys it is 0.
float LastKeyTime(const AnimationData& a) {
    float last = 0.0f;
    auto take = [&last](const auto& keys) {
        if (!keys.empty()) {
            last = std::max(last, keys.back().time);
        }
    };
    for (const BoneTimeline& t : a.bones) {
        take(t.rotate);
        take(t.translate);
        take(t.scale);
    }
    for (const AttachmentTimeline& t : a.attachments) {
        take(t.keys);
    }
    take(a.events);
    return last;
}

AnimationData ParseAnimation(const Json& value, const std::string& path, const std::string& name,
                             const SkeletonData& data) {
    JsonFields f(value, path);
    AnimationData anim;
    anim.name = name;
    ParseBoneTimelines(f, data, anim);
    ParseAttachmentTimelines(f, data, anim);
    anim.events = ReadKeys<EventKey>(f.Member("events"), f.PathOf("events"),
                                     [](JsonFields& k, EventKey& key) { key.name = k.RequiredString("name"); });
    // Comes after all timelines and events are read. An absent duration becomes the last key's
    // time; a longer one leaves a hold at the end. Key times and the duration are narrowed to
    // float the same way, so a duration written as the same number as the last key passes.
    const float last = LastKeyTime(anim);
    anim.duration = f.Number("duration", last);
    if (anim.duration < last) {
        Fail(f.PathOf("duration"), Seconds(anim.duration) + " ends before the last key or event at " + Seconds(last));
    }
    f.RejectUnknown();
    return anim;
}

void ParseAnimations(JsonFields& root, SkeletonData& data) {
    const Json* animations = OptionalObject(root, "animations");
    if (!animations) {
        return;
    }
    for (const auto& [name, value] : animations->items()) {
        const std::string path = root.PathOf("animations") + "." + name;
        if (name.empty()) {
            Fail(path, "an animation needs a name");
        }
        data.animations.push_back(ParseAnimation(value, path, name, data));
    }
    // Runs once the vector is complete, as FindAnimation sees only indexed names.
    data.IndexAnimations();
}

}  // namespace

SkeletonParseResult ParseSkeletonJson(std::string_view text, std::string_view sourceName) {
    Json doc;
    try {
        // Only the parsing needs this try; ReadSkeletonJson catches its own errors.
        doc = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        return {nullptr, std::string(sourceName) + ": not valid JSON: " + e.what()};
    }
    return ReadSkeletonJson(doc, sourceName);
}

SkeletonParseResult ReadSkeletonJson(const Json& doc, std::string_view sourceName) {
    const std::string source(sourceName);
    SkeletonParseResult result;
    try {
        auto data = std::make_shared<SkeletonData>();
        // With an empty root path, messages start at the member itself, as in "bones[0].name:
        // missing".
        JsonFields root(doc, "");
        data->name = root.String("name", source);
        ParseBones(root, *data);
        ParseSlots(root, *data);
        ParseAnimations(root, *data);
        root.RejectUnknown();
        // Assigned last: if anything above throws, result.data is still null and the half-built
        // skeleton is dropped.
        result.data = std::move(data);
    } catch (const Json::exception& e) {
        result.error = source + ": not valid JSON: " + e.what();
    } catch (const anim_json::JsonFieldError& e) {
        result.error = source + ": " + e.what();
    }
    return result;
}

}  // namespace engine
