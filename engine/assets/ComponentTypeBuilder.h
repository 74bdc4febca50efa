#pragma once

#include "engine/assets/ComponentType.h"
#include "engine/assets/PropertyValues.h"
#include "engine/core/GameObject.h"

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace prefab_detail {

// What a member handed to ComponentTypeBuilder holds: a data member `V B::*`, or a setter
// `R (B::*)(V)` whose one argument is the value.
template <class M>
struct Member;
template <class V, class B>
struct Member<V B::*> {
    using Class = B;
    using Value = V;
};
template <class R, class A, class B>
struct Member<R (B::*)(A)> {
    using Class = B;
    using Value = std::remove_cvref_t<A>;
};
template <class R, class A, class B>
struct Member<R (B::*)(A) noexcept> {
    using Class = B;
    using Value = std::remove_cvref_t<A>;
};

// Member<M> of component type T, which must be M's class or derive from it.
template <class T, class M>
struct MemberOf : Member<M> {
    static_assert(std::is_base_of_v<typename Member<M>::Class, T>, "the member belongs to another class");
};

template <class T, class M, class V>
void Assign(T& component, M member, const V& value) {
    if constexpr (std::is_member_object_pointer_v<M>) {
        component.*member = value;
    } else {
        (component.*member)(value);
    }
}

// The non-template cores of ComponentTypeBuilder's forms; they need the full JSON type.
void AddProperty(ComponentType* type, std::string name, PropertyBinder binder);
PropertyBinder EnumBinder(std::vector<std::string> names, std::function<void(Component&, std::size_t index)> assign);
// `assign` gets the object the path names (null for a JSON null) and returns "" or an error.
PropertyBinder ReferenceBinder(std::function<std::string(Component&, GameObject*)> assign);
PropertyBinder DeferredBinder(std::function<std::string(Component&, const nlohmann::json&, const ObjectResolver&)> apply);

template <class V>
PropertyBinder ValueBinder(std::function<void(Component&, const V&)> assign) {
    return [assign = std::move(assign)](const nlohmann::json& value, PropertyApply& out) -> std::string {
        V converted{};
        std::string error = property_value::Read(value, converted);
        if (!error.empty()) {
            return error;
        }
        out = [assign, converted = std::move(converted)](Component& component, const ObjectResolver&) {
            assign(component, converted);
            return std::string();
        };
        return {};
    };
}

}  // namespace prefab_detail

// Declares the properties of component type T, as returned by ComponentRegistry::Register:
//   registry.Register<Mover>("Mover").Field("speed", &Mover::speed).Field("target", &Mover::SetTarget);
// A member may be a data member or a one-argument setter of T or of a base of T. A property name
// given twice, or "type" / "enabled" (which every component entry has), is refused with a logged
// error. Start-up only, main thread.
template <class T>
class ComponentTypeBuilder {
    template <class M>
    using Checked = prefab_detail::MemberOf<T, M>;

public:
    // `type` is null when the registration was refused; every call then does nothing.
    explicit ComponentTypeBuilder(ComponentType* type) : _type(type) {}

    // A float, int, bool, std::string, Vec2, Vec3 or Color (shapes in PropertyValues.h).
    template <class M>
    ComponentTypeBuilder& Field(std::string name, M member) {
        using V = typename Checked<M>::Value;
        prefab_detail::AddProperty(_type, std::move(name),
                                   prefab_detail::ValueBinder<V>([member](Component& component, const V& value) {
                                       prefab_detail::Assign(static_cast<T&>(component), member, value);
                                   }));
        return *this;
    }

    // An enum written by name: .Enum("mode", &Mover::mode, {{"Loop", Mode::Loop}, {"Once", Mode::Once}}).
    template <class M>
    ComponentTypeBuilder& Enum(std::string name, M member,
                               std::vector<std::pair<std::string, typename Checked<M>::Value>> values) {
        using E = typename Checked<M>::Value;
        static_assert(std::is_enum_v<E>, "Enum needs an enum member");
        std::vector<std::string> names;
        std::vector<E> byIndex;
        for (auto& [text, value] : values) {
            names.push_back(std::move(text));
            byIndex.push_back(value);
        }
        prefab_detail::AddProperty(
            _type, std::move(name),
            prefab_detail::EnumBinder(std::move(names), [member, byIndex](Component& component, std::size_t index) {
                prefab_detail::Assign(static_cast<T&>(component), member, byIndex[index]);
            }));
        return *this;
    }

    // Another object of the same prefab, written as its path from the prefab's root
    // ("HpParent/HpTxt"; "" is the root), held as GameObject* or as a pointer to a component on
    // that object. JSON null leaves it null. A path that names no object, or an object without
    // that component, fails the instantiation.
    template <class M>
    ComponentTypeBuilder& Reference(std::string name, M member) {
        using P = typename Checked<M>::Value;
        static_assert(std::is_pointer_v<P>, "Reference needs a pointer member");
        using Target = std::remove_pointer_t<P>;
        static_assert(std::is_same_v<Target, GameObject> || std::is_base_of_v<Component, Target>,
                      "Reference points at a GameObject or a component");
        prefab_detail::AddProperty(
            _type, std::move(name),
            prefab_detail::ReferenceBinder([member](Component& component, GameObject* object) -> std::string {
                P target = nullptr;
                if constexpr (std::is_same_v<Target, GameObject>) {
                    target = object;
                } else if (object != nullptr) {
                    target = object->GetComponent<Target>();
                    if (target == nullptr) {
                        return "object \"" + object->Path() + "\" has no component of the type this property holds";
                    }
                }
                prefab_detail::Assign(static_cast<T&>(component), member, target);
                return {};
            }));
        return *this;
    }

    // A value of the member's own type, made from its JSON by `convert` once when the prefab
    // loads (it returns "" with the value set, or what is wrong) and handed to every instance:
    // for costly values, such as a skeleton written inline, parsed once however many copies are
    // made. The value is copied into each instance, so make it cheap to copy (a shared pointer).
    template <class M>
    ComponentTypeBuilder& Converted(
        std::string name, M member,
        std::function<std::string(const nlohmann::json&, typename Checked<M>::Value&)> convert) {
        using V = typename Checked<M>::Value;
        prefab_detail::AddProperty(
            _type, std::move(name),
            [member, convert = std::move(convert)](const nlohmann::json& value, PropertyApply& out) -> std::string {
                V converted{};
                std::string error = convert(value, converted);
                if (!error.empty()) {
                    return error;
                }
                out = [member, converted = std::move(converted)](Component& component, const ObjectResolver&) {
                    prefab_detail::Assign(static_cast<T&>(component), member, converted);
                    return std::string();
                };
                return {};
            });
        return *this;
    }

    // Anything else: `setter` gets the JSON value on every instantiation and returns "" or what
    // is wrong with it. Prefer the typed forms, which check the value once when the prefab loads.
    ComponentTypeBuilder& Custom(std::string name,
                                 std::function<std::string(T&, const nlohmann::json&, const ObjectResolver&)> setter) {
        prefab_detail::AddProperty(
            _type, std::move(name),
            prefab_detail::DeferredBinder([setter = std::move(setter)](Component& component, const nlohmann::json& value,
                                                                       const ObjectResolver& objects) {
                return setter(static_cast<T&>(component), value, objects);
            }));
        return *this;
    }

private:
    ComponentType* _type;
};

}  // namespace engine
