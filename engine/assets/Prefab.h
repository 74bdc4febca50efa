#pragma once

#include "engine/assets/ComponentType.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ComponentRegistry;
class GameObject;

// One component entry of a prefab object; its values were converted when the prefab was parsed.
struct PrefabComponent {
    const ComponentType* type = nullptr;
    bool enabled = true;
    // Property name (for messages) and the converted value, in name order.
    std::vector<std::pair<std::string, PropertyApply>> properties;
};

// One object of a prefab with its local transform (rotation in degrees).
struct PrefabObject {
    std::string name;
    std::string tag;
    bool active = true;
    Vec3 position{};
    float rotation = 0.0f;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    std::vector<PrefabComponent> components;
    std::vector<PrefabObject> children;
};

// How Prefab::Parse treats what it does not know. The defaults are the game's: anything unknown
// is an error.
struct PrefabParseOptions {
    // For tools only (the art preview, the content lint), which look at templates without the
    // game's own component types registered: a component entry of an unregistered type is left
    // out of the prefab, properties and all, instead of failing the parse. The game never sets it.
    bool skipUnknownComponentTypes = false;
};

// A parsed prefab, ready to be instantiated any number of times; the file format is described in
// docs/PREFAB.md. Component types and property values are checked against a ComponentRegistry
// while parsing, so a prefab that parses names only known types and holds well-shaped values.
// It points into that registry, which must outlive it. Immutable once parsed.
class Prefab {
public:
    // Parses a prefab asset's bytes; `source` names the prefab in messages (its asset key).
    // Returns null with every problem found in `errors`, each line naming the prefab, the path
    // of the object and the field. Never throws, whatever the bytes hold.
    static std::unique_ptr<const Prefab> Parse(std::string_view text, std::string source,
                                               const ComponentRegistry& registry,
                                               std::vector<std::string>& errors,
                                               PrefabParseOptions options = {});

    const std::string& source() const { return _source; }
    const PrefabObject& root() const { return _root; }

private:
    Prefab(std::string source, PrefabObject root) : _source(std::move(source)), _root(std::move(root)) {}

    std::string _source;
    PrefabObject _root;
};

// Builds a new object tree from `prefab` under `parent` (a root of the active scene when null)
// and returns its root, named exactly as the template's root ("Enemy_3", no suffix).
//
// Order: the tree is built inactive and its components added; then every property of every
// component is applied, so a reference may name any object of the new tree; only then does the
// root take the template's active flag. Awake and OnEnable therefore run once, with the
// properties in place, exactly as for AddComponent on an active object (an inactive template
// root, or an inactive parent, leaves them for later activation).
//
// When a property cannot be applied (a reference to a missing object), every such error is
// logged, the tree is never activated (no Awake runs) and is destroyed, and null is returned, so
// no half-built instance enters the scene; the discarded tree remains an inactive root until
// the end of the frame. Main thread, with a current World.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

}  // namespace engine
