/*
 * Checks that a newly built Engine already knows the component types and properties that prefabs
 * refer to by name. No frame is run, so the registration has to happen during construction.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/backend/headless/FixedClock.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

class NoEvents : public IEventSource {
public:
    // The engine needs an event source to be built; this one leaves the input and the signals
    // untouched.
    void Poll(InputState&, AppSignals&) override {}
};

TEST(EngineComponentsTest, EveryEngineOffersTheEngineComponentTypesToPrefabs) {
    FixedClock clock(1.0f / 60.0f);
    NoEvents events;
    Engine engine(clock, events);
    for (const std::string type : {"SkeletonAnimation", "SkeletonRenderer", "SpriteRenderer", "TextRenderer", "Camera"}) {
        EXPECT_NE(engine.components().Find(type), nullptr) << type;
    }
    const ComponentType* skeleton = engine.components().Find("SkeletonAnimation");
    // Fatal, because the loop below calls through this pointer.
    ASSERT_NE(skeleton, nullptr);
    for (const std::string property : {"skeleton", "animation", "loop"}) {
        EXPECT_NE(skeleton->FindProperty(property), nullptr) << property;
    }
}

}  // namespace
}  // namespace engine
