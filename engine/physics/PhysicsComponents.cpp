/*
 * Ties the name "Rigidbody2D" and two property names to the class and its setters in the registry
 * it is handed.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<Rigidbody2D>("Rigidbody2D")
        .Field("isKinematic", &Rigidbody2D::SetKinematic)
        .Field("velocity", &Rigidbody2D::SetVelocity);
}

}  // namespace engine
