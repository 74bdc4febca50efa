/*
 * Turns prefab JSON into a tree of PrefabObject, with every property value already run through its
 * binder. Parse first reads the text and checks its depth, then the Parser walks the document,
 * Object and Children calling each other for each level of the tree. Problems do not stop the
 * walk: they are added to the caller's error list, and Parse returns a prefab only if that list
 * has not grown. Half-filled objects may therefore exist during the walk, but they are never
 * handed out.
 */
#include "engine/assets/Prefab.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PropertyValues.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Deeper files are refused before the tree is walked, so that no recursion here or in the scene
// graph can run out of stack on a malformed or hostile file. Real prefabs nest a handful deep.
constexpr int MAX_JSON_DEPTH = 128;

using Json = nlohmann::json;

// Walks one document for one Parse call. For each object Name must run before Object, which takes
// the path for its messages as an argument and does not read the name itself.
class Parser {
public:
    Parser(const std::string& source, const ComponentRegistry& registry, std::vector<std::string>& errors,
           PrefabParseOptions options)
        : _source(source), _registry(registry), _errors(errors), _options(options) {}

    // Fills `out` from `node`; reports problems and carries on so that one pass shows them all.
    void Object(const Json& node, const std::string& path, PrefabObject& out) {
        if (!node.is_object()) {
            Fail(path, "expected an object {\"name\": ..., ...}, got " + property_value::Describe(node));
            return;
        }
        for (const auto& [key, value] : node.items()) {
            if (key == "name") {
                // Read by Name() before this, since the object's messages carry its path.
            } else if (key == "tag") {
                Field(path, key, property_value::Read(value, out.tag), value);
            } else if (key == "active") {
                Field(path, key, property_value::Read(value, out.active), value);
            } else if (key == "position") {
                Field(path, key, property_value::Read(value, out.position), value);
            } else if (key == "rotation") {
                Field(path, key, property_value::Read(value, out.rotation), value);
            } else if (key == "scale") {
                Field(path, key, property_value::Read(value, out.scale), value);
                // Tested on the JSON, not on the result of Read, since the converted value no
                // longer shows how many numbers were written. For [2, 3] depth becomes 1, whatever
                // Read left there.
                if (value.is_array() && value.size() == 2) {
                    out.scale.z = 1.0f;  // a flat [x, y] scale leaves depth alone
                }
            } else if (key == "components") {
                Components(value, path, out);
            } else if (key == "children") {
                Children(value, path, out);
            } else {
                // Unknown fields are errors, so a misspelt "postion" is reported instead of
                // leaving the object at its default position.
                Fail(path, "unknown field \"" + key + "\"");
            }
        }
    }

    // The object's name, or false with the problem reported against `fallbackPath`.
    bool Name(const Json& node, const std::string& fallbackPath, std::string& out) {
        // Silent here because Object, called next for the same node, reports a node that is not an
        // object; reporting it twice would only add noise.
        if (!node.is_object()) {
            return false;
        }
        const auto found = node.find("name");
        if (found == node.end()) {
            Fail(fallbackPath, "field \"name\" is missing");
            return false;
        }
        // A slash is refused because it separates names in paths: an object named "A/B" could not
        // be told from a child B of A.
        if (!found->is_string() || found->get_ref<const std::string&>().empty() ||
            found->get_ref<const std::string&>().find('/') != std::string::npos) {
            Fail(fallbackPath, "field \"name\": expected a non-empty name without '/', got " +
                                   property_value::Describe(*found));
            return false;
        }
        out = found->get<std::string>();
        return true;
    }

    void Fail(const std::string& path, const std::string& what) {
        _errors.push_back("prefab \"" + _source + "\": object \"" + path + "\": " + what);
    }

private:
    void Field(const std::string& path, const std::string& key, const std::string& error, const Json& value) {
        if (!error.empty()) {
            Fail(path, "field \"" + key + "\": " + error + ", got " + property_value::Describe(value));
        }
    }

    void Components(const Json& list, const std::string& path, PrefabObject& out) {
        if (!list.is_array()) {
            Fail(path, "field \"components\": expected an array, got " + property_value::Describe(list));
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = "components[" + std::to_string(i) + "]";
            PrefabComponent component;
            // Component returns true with a null type for an entry skipped by option, so both
            // tests are needed. An entry with faults is dropped as well, but its errors already
            // make Parse refuse the whole prefab.
            if (Component(list[i], path, where, component) && component.type != nullptr) {
                out.components.push_back(std::move(component));
            }
        }
    }

    bool Component(const Json& entry, const std::string& path, const std::string& where, PrefabComponent& out) {
        if (!entry.is_object()) {
            Fail(path, where + ": expected an object {\"type\": ..., ...}, got " + property_value::Describe(entry));
            return false;
        }
        const auto typeField = entry.find("type");
        if (typeField == entry.end() || !typeField->is_string()) {
            Fail(path, where + ": field \"type\" must name a component type");
            return false;
        }
        const std::string& typeName = typeField->get_ref<const std::string&>();
        // This pointer leads into the registry and is stored in the prefab, which is why the
        // registry must outlive it.
        out.type = _registry.Find(typeName);
        // Skipping comes before the properties are looked at, as without a type there are no
        // binders to check them; faults in a skipped entry go unreported.
        if (out.type == nullptr && _options.skipUnknownComponentTypes) {
            return true;  // left out whole; the caller drops an entry without a type
        }
        if (out.type == nullptr) {
            Fail(path, where + ": unknown component type \"" + typeName + "\"");
            return false;
        }
        const std::string label = "component \"" + typeName + "\" (" + where + ")";
        // A fault clears this flag but the loop goes on, so that one pass reports every bad
        // property of the entry.
        bool ok = true;
        for (const auto& [key, value] : entry.items()) {
            // "type" and "enabled" are the entry's own keys; no property may take them
            // (ComponentTypeBuilder.cpp refuses them).
            if (key == "type") {
                continue;
            }
            if (key == "enabled") {
                const std::string error = property_value::Read(value, out.enabled);
                if (!error.empty()) {
                    Fail(path, label + ": field \"enabled\": " + error + ", got " + property_value::Describe(value));
                    ok = false;
                }
                continue;
            }
            const PropertyBinder* binder = out.type->FindProperty(key);
            if (binder == nullptr) {
                Fail(path, label + ": unknown property \"" + key + "\"");
                ok = false;
                continue;
            }
            PropertyApply apply;
            // The conversion happens here, once per prefab; what is stored is the resulting apply
            // function, not the JSON.
            const std::string error = (*binder)(value, apply);
            if (!error.empty()) {
                Fail(path, label + ": property \"" + key + "\": " + error + ", got " + property_value::Describe(value));
                ok = false;
                continue;
            }
            // items() walks the keys of this JSON type in sorted order, so properties are stored
            // alphabetically, not as written in the file: "speed" comes before "target" even if
            // the file has them the other way round.
            out.properties.emplace_back(key, std::move(apply));
        }
        return ok;
    }

    void Children(const Json& list, const std::string& path, PrefabObject& out) {
        if (!list.is_array()) {
            Fail(path, "field \"children\": expected an array, got " + property_value::Describe(list));
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Stands in for the path when the child has no usable name: the third child of "Hud"
            // is reported as "Hud/children[2]".
            const std::string unnamed = path + "/children[" + std::to_string(i) + "]";
            PrefabObject child;
            const bool named = Name(list[i], unnamed, child.name);
            // Walked even without a valid name, so that faults deeper in the child show up in the
            // same pass. The recursion is bounded by the depth check made in Parse.
            Object(list[i], named ? path + "/" + child.name : unnamed, child);
            out.children.push_back(std::move(child));
        }
    }

    // The source, registry and error list are references to what Parse was given, so the parser
    // must not be used after any of them is moved from or gone.
    const std::string& _source;
    const ComponentRegistry& _registry;
    std::vector<std::string>& _errors;
    PrefabParseOptions _options;
};

}  // namespace

std::unique_ptr<const Prefab> Prefab::Parse(std::string_view text, std::string source,
                                            const ComponentRegistry& registry, std::vector<std::string>& errors,
                                            PrefabParseOptions options) {
    // The list may already hold errors from earlier prefabs; comparing sizes later counts just
    // those added by this call.
    const std::size_t errorsBefore = errors.size();
    Parser parser(source, registry, errors, options);
    bool tooDeep = false;
    Json document;
    try {
        // The callback only notes the depth and returns true to keep every value; the refusal
        // follows after parsing. A depth of 128 passes and 129 does not. A nested child costs two
        // levels, its array and its object, so about 64 generations fit.
        document = Json::parse(text, [&tooDeep](int depth, Json::parse_event_t, Json&) {
            tooDeep = tooDeep || depth > MAX_JSON_DEPTH;
            return true;
        });
    } catch (const Json::exception& e) {
        errors.push_back("prefab \"" + source + "\": not valid JSON: " + e.what());
        return nullptr;
    }
    if (tooDeep) {
        errors.push_back("prefab \"" + source + "\": nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels");
        return nullptr;
    }
    PrefabObject root;
    // Object runs whether or not a name was found, with "(root)" as the path in messages if there
    // was none.
    const bool named = parser.Name(document, "(root)", root.name);
    parser.Object(document, named ? root.name : "(root)", root);
    if (errors.size() != errorsBefore) {
        return nullptr;
    }
    // `source` is moved only now, because the parser refers to it for its messages until the walk
    // is done.
    return std::unique_ptr<const Prefab>(new Prefab(std::move(source), std::move(root)));
}

}  // namespace engine
