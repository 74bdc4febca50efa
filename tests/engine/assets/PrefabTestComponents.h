/*
 * Supplies two component types, Label and Mover, and the function that registers them with a
 * ComponentRegistry. The registered names tie JSON properties to fields, setters, enum values,
 * object references and a custom reader. Mover writes its hooks to a log owned by the caller,
 * which must outlive both the registry and the Mover objects because each keeps a reference to it.
 */
#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Component types the prefab tests register, covering every kind of property.
namespace engine::test {

enum class Gait { Walk, Run };

// Stands for an engine base class whose setter a derived type's property uses.
class Widget : public Component {
public:
    int order() const { return _order; }
    void SetOrder(int order) { _order = order; }

private:
    // Private, so a property can reach it only through SetOrder.
    int _order = 0;
};

class Label : public Widget {
public:
    std::string text;
};

// Writes its hooks to a shared log as "<object path>.<hook>", and notes what Awake saw.
class Mover : public Component {
public:
    explicit Mover(std::vector<std::string>& log) : _log(log) {}

    float speed = 0.0f;
    int lives = 0;
    bool flying = false;
    std::string tag;
    Vec2 offset{};
    Vec3 target{};
    Color tint{};
    Gait gait = Gait::Walk;
    float heading = 0.0f;
    // Like caption below, given in JSON as an object path and not owned by Mover.
    GameObject* anchor = nullptr;
    Label* caption = nullptr;
    std::vector<std::string> waypoints;

    void SetHeading(float degrees) { heading = degrees; }

    // Starts at -1, not at speed's default of 0, so a test can tell "Awake has not run" from
    // "Awake ran before speed was set".
    float speedAtAwake = -1.0f;
    Label* captionAtAwake = nullptr;

protected:
    // Copies the values as they stand now, so a test can check that properties and references were
    // filled in before Awake.
    void Awake() override {
        speedAtAwake = speed;
        captionAtAwake = caption;
        _log.push_back(gameObject().Path() + ".Awake");
    }
    void OnEnable() override { _log.push_back(gameObject().Path() + ".OnEnable"); }

private:
    std::vector<std::string>& _log;
};

// Registers the test types as a module's own registration function would.
inline void RegisterTestComponents(ComponentRegistry& registry, std::vector<std::string>& log) {
    // &Label::SetOrder has the type void (Widget::*)(int) because the method is inherited, so
    // Field has to accept a base class member.
    registry.Register<Label>("Label").Field("text", &Label::text).Field("order", &Label::SetOrder);
    // Mover cannot be default-constructed, so it needs a factory that passes the log on.
    registry.Register<Mover>("Mover", [&log](GameObject& object) -> Mover& { return object.AddComponent<Mover>(log); })
        .Field("speed", &Mover::speed)
        .Field("lives", &Mover::lives)
        .Field("flying", &Mover::flying)
        .Field("tag", &Mover::tag)
        .Field("offset", &Mover::offset)
        .Field("target", &Mover::target)
        .Field("tint", &Mover::tint)
        .Field("heading", &Mover::SetHeading)
        .Enum("gait", &Mover::gait, {{"Walk", Gait::Walk}, {"Run", Gait::Run}})
        .Reference("anchor", &Mover::anchor)
        .Reference("caption", &Mover::caption)
        .Custom("waypoints", [](Mover& mover, const nlohmann::json& value, const ObjectResolver& objects) -> std::string {
            if (!value.is_array()) {
                return "expected an array of paths";
            }
            for (const auto& path : value) {
                // The string test comes first because get<std::string>() throws on other JSON
                // types.
                if (!path.is_string() || objects.Find(path.get<std::string>()) == nullptr) {
                    return "no waypoint object " + path.dump();
                }
                mover.waypoints.push_back(path.get<std::string>());
            }
            // An empty string means the value was accepted.
            return {};
        });
}

}  // namespace engine::test
