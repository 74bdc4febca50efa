#pragma once

namespace engine {

class ComponentRegistry;

// Registers the animation components prefabs may name (docs/PREFAB.md lists their properties):
// "SkeletonAnimation" with "skeleton" (the skeleton itself, written inline in our skeleton
// format, parsed once when the prefab loads and shared by every instance), "animation" (what it
// starts playing by itself) and "loop" (whether that first animation loops); "FrameAnimator"
// with "states" (its picture-frame states) and "state" (what it starts playing by itself).
void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace engine
