/*
 * Loads one template by its key and keeps it in two forms: the raw JSON and the instantiated
 * objects. The constructor does all the work and gathers what went wrong in `_problem`; the other
 * methods only read the result. Questions about component types and properties are answered from
 * the JSON, and the skeleton comes from the live root.
 */
#include "tests/content/ShippedTemplate.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/DirectorySource.h"
#include "engine/core/GameObject.h"

namespace content {
namespace {

// Walks the whole object tree; the set keeps each type once however often it occurs.
void CollectTypes(const nlohmann::json& object, std::set<std::string>& out) {
    for (const auto& component : object.value("components", nlohmann::json::array())) {
        out.insert(component.value("type", ""));
    }
    for (const auto& child : object.value("children", nlohmann::json::array())) {
        CollectTypes(child, out);
    }
}

}  // namespace

ShippedTemplate::ShippedTemplate(const engine::ComponentRegistry& registry, const std::filesystem::path& assetsRoot,
                                 const std::string& key) {
    engine::DirectorySource source(assetsRoot);
    std::string bytes;
    // On failure the JSON stays null and there is no root, so RootComponent and skeleton() give
    // null.
    if (!source.Open(_problem) || !source.Read(key, bytes, _problem)) {
        return;
    }
    _json = nlohmann::json::parse(bytes, nullptr, false);
    std::vector<std::string> errors;
    // The game's own component types aren't in the engine's registry and must not fail the parse.
    // Their names and properties are still found in `_json`.
    _prefab = engine::Prefab::Parse(bytes, key, registry, errors, {.skipUnknownComponentTypes = true});
    for (const std::string& error : errors) {
        _problem += error + "\n";
    }
    if (!_prefab) {
        _problem += "does not parse";
        return;
    }
    _root = engine::Instantiate(*_prefab);
    if (_root == nullptr) {
        _problem = "does not instantiate";
    }
}

const engine::SkeletonData* ShippedTemplate::skeleton() const {
    const auto* animation = _root ? _root->GetComponent<engine::SkeletonAnimation>() : nullptr;
    return animation ? animation->skeletonData() : nullptr;
}

const nlohmann::json* ShippedTemplate::RootComponent(const std::string& type) const {
    // On JSON that isn't an object, `find` gives `end()`, so a template that failed to load needs
    // no check of its own.
    const auto list = _json.find("components");
    if (list == _json.end() || !list->is_array()) {
        return nullptr;
    }
    for (const auto& component : *list) {
        if (component.is_object() && component.value("type", "") == type) {
            return &component;
        }
    }
    return nullptr;
}

std::set<std::string> ShippedTemplate::UnknownTypes(const engine::ComponentRegistry& registry) const {
    std::set<std::string> named, unknown;
    CollectTypes(_json, named);
    for (const std::string& type : named) {
        if (registry.Find(type) == nullptr) {
            unknown.insert(type);
        }
    }
    return unknown;
}

}  // namespace content
