/*
 * Finds what the main screen and other views show, and works out where a finger would press it.
 * The lookups all build on ShownScreenRoot, so a hidden screen gives null and not a stale object.
 * Nothing here sends a tap; callers do that with the point they get.
 */
#include "app/drivers/ScreenTaps.h"

#include "engine/ui/UiGeometry.h"
#include "game/flow/StageLayers.h"
#include "game/ui/MainView.h"
#include "game/ui/main/Level_item.h"
#include "game/ui/main/UIScrollViewNevigation.h"

namespace flankfist {

// Sets centre only on success. The limits are inclusive, so a point exactly on the screen's edge
// passes.
std::string TapPoint(const engine::GameObject* object, const std::string& what, engine::Vec2& centre) {
    if (object == nullptr || !object->activeInHierarchy()) {
        return what + " is not on screen";
    }
    engine::Vec2 point;
    if (!engine::ScreenCenter(*object, point)) {
        return what + " is under no canvas";
    }
    // A finger cannot reach it there; a tap would land on nothing and the run would go on as if it
    // had worked.
    const StageLayers& layers = StageLayers::Instance();
    if (point.x < 0.0f || point.y < 0.0f || point.x > layers.uiWide || point.y > layers.uiHeight) {
        return what + " is off screen (at " + std::to_string(static_cast<int>(point.x)) + ", " +
               std::to_string(static_cast<int>(point.y)) + ")";
    }
    centre = point;
    return {};
}

engine::GameObject* ShownScreenRoot(const char* viewName) {
    UIView* view = UIViewManager::Instance().GetView(viewName);
    return view != nullptr && view->IsShow() ? view->Root() : nullptr;
}

const Level_item* ChapterEntryOnMainScreen(int chapter) {
    engine::GameObject* root = ShownScreenRoot(MainView::NAME);
    if (root == nullptr) {
        return nullptr;
    }
    return root->FindComponentInChildren<Level_item>(
        [chapter](const Level_item& item) { return item.ChapterId == chapter; });
}

// Climbs exactly two levels, from the entry to its list and on to the scroll area. An extra object
// between them in the layout would make this return null.
UIScrollViewNevigation* ChapterListOf(const Level_item& entry) {
    const engine::GameObject* list = entry.gameObject().parent();
    const engine::GameObject* area = list != nullptr ? list->parent() : nullptr;
    return area != nullptr ? area->GetComponent<UIScrollViewNevigation>() : nullptr;
}

}  // namespace flankfist
