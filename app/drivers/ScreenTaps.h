#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/ui/UIView.h"
#include "game/ui/UIViewManager.h"

namespace flankfist {

class Level_item;
class UIScrollViewNevigation;

// What the script shortcuts and the --chapter run need to tap the real screens as a finger would:
// find what is shown, and the point a finger would press. Read-only; main thread only.

// Where a finger would tap `object`: the centre of its rectangle in screen pixels. Returns an empty
// string with `centre` set, or what keeps a finger from it, after `what`: "<what> is not on screen"
// (missing or inactive), "... is under no canvas", "... is off screen (at x, y)".
std::string TapPoint(const engine::GameObject* object, const std::string& what, engine::Vec2& centre);

// The root of the screen registered as `viewName` while it is shown, or null.
engine::GameObject* ShownScreenRoot(const char* viewName);

// The component on the root of screen View while it is shown, or null.
template <class View, class Component>
Component* ShownScreenComponent() {
    engine::GameObject* root = ShownScreenRoot(View::NAME);
    return root != nullptr ? root->GetComponent<Component>() : nullptr;
}

// Chapter `chapter`'s entry on the shown main screen, or null.
const Level_item* ChapterEntryOnMainScreen(int chapter);

// What scrolls the chapter list holding `entry` (on the list's scroll area), or null.
UIScrollViewNevigation* ChapterListOf(const Level_item& entry);

}  // namespace flankfist
