#include "engine/core/ComponentRef.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class Part : public Component {};

// A reference works until the end of the frame its object is destroyed in, then reads as null,
// whether it points at a component of the object or at the object itself.
TEST(ComponentRef, TurnsNullOnceItsObjectIsFreed) {
    World world;
    GameObject& holder = GameObject::Create("holder");
    Part& part = holder.AddComponent<Part>();
    const ComponentRef<Part> toPart = &part;
    const ComponentRef<GameObject> toObject = &holder;
    EXPECT_EQ(toPart.get(), &part);
    EXPECT_EQ(toObject.get(), &holder);

    GameObject::Destroy(holder);
    EXPECT_EQ(toPart.get(), &part) << "a destroyed object works to the end of its frame";
    EXPECT_TRUE(toObject);
    world.EndFrame();
    EXPECT_EQ(toPart.get(), nullptr);
    EXPECT_FALSE(toObject);
    EXPECT_EQ(toObject.operator->(), nullptr);
}

TEST(ComponentRef, ANullOrEmptyReferenceIsNull) {
    const ComponentRef<Part> empty;
    const ComponentRef<GameObject> fromNull = nullptr;
    EXPECT_FALSE(empty);
    EXPECT_EQ(fromNull.get(), nullptr);
}

}  // namespace
}  // namespace engine
