/*
 * Keeps a pool of page dots that grows on demand and is never shrunk: surplus dots are only
 * deactivated and serve again when a later OnInit asks for more.
 */
#include "game/ui/main/UIPagePoint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace flankfist {

void UIPagePoint::OnInit(int pointCount) {
    if (imgPoint == nullptr) {
        return;
    }
    if (_points.empty()) {
        // The template itself is dot 0, so a count of 3 makes two copies, and a count of 0 hides
        // the template as well.
        _points.push_back(imgPoint);
    }
    while (static_cast<int>(_points.size()) < pointCount) {
        _points.push_back(&CopyOfTemplate());
    }
    for (std::size_t i = 0; i < _points.size(); ++i) {
        _points[i]->gameObject().SetActive(static_cast<int>(i) < pointCount);
        _points[i]->SetColor(UNSELECTED);
    }
}

void UIPagePoint::SetSelectState(int index, bool isSelect) {
    if (index < 0 || index >= static_cast<int>(_points.size())) {
        return;
    }
    // Only this dot changes, so moving the selection takes one call to clear the old dot and
    // another to set the new one.
    _points[static_cast<std::size_t>(index)]->SetColor(isSelect ? SELECTED : UNSELECTED);
}

engine::Image& UIPagePoint::CopyOfTemplate() {
    engine::GameObject& source = imgPoint->gameObject();
    engine::GameObject& copy = engine::GameObject::Create(source.name(), source.parent());
    copy.transform().SetLocalScale(source.transform().localScale());
    if (const auto* shape = source.GetComponent<engine::RectTransform>()) {
        auto& rect = copy.AddComponent<engine::RectTransform>();
        rect.SetAnchors(shape->anchorMin(), shape->anchorMax());
        rect.SetPivot(shape->pivot());
        rect.SetSizeDelta(shape->sizeDelta());
        // The copy gets the template's own position; nothing here spaces the dots apart. Its
        // colour is set by the loop in OnInit.
        rect.SetAnchoredPosition(shape->anchoredPosition());
    }
    auto& image = copy.AddComponent<engine::Image>();
    image.SetPicture(imgPoint->picture());
    image.SetRaycastTarget(imgPoint->raycastTarget());
    return image;
}

}  // namespace flankfist
