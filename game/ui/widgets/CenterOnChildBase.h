#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace flankfist {

// Snaps the scroll area on its own object to whole pages: while no finger holds it, the
// normalised position eases towards the chosen page's; a released drag chooses the page nearest
// to where it was let go (the first of two equally near). The pages are children of `UIGrid`.
// Page positions are 0..1 evenly spread, one page sitting at 0. Main thread; eases in Update with
// the scaled frame time.
class CenterOnChildBase : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    void ToLeft();
    void ToRight();
    int GetCurrentPageIndex() const { return currentPage; }
    // An index outside the pages is logged and ignored.
    void SetCurrentPageIndex(int index);
    int GetTotalPages() const { return pageCount; }
    // The object of the current page; null when there are no pages.
    engine::GameObject* GetCenterChild() const;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    float scrollSpeed = 8.0f;
    engine::GameObject* UIGrid = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    std::vector<float> pageArray;
    float targetPagePosition = 0.0f;
    bool isDrag = false;
    int pageCount = 0;
    int currentPage = 0;
    std::vector<engine::GameObject*> items;

protected:
    void Awake() override;
    void Update() override;

    // Collects the active children of UIGrid; with spacers the first and last are not pages.
    void BuildPages(bool withSpacers);
    // Called when a page is needed and none were built yet.
    virtual void EnsurePages() = 0;
    virtual void DragBegan() {}
    virtual void DragEnded() {}

private:
    void GoToPage(int index);
    float CurrentPosition() const;

    bool _withSpacers = false;
};

}  // namespace flankfist
