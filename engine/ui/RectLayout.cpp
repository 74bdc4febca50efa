/*
 * Works out UI rectangles one parent-to-child level at a time. ChildRects finds the children's
 * rectangles in the parent's space, first from their own anchors and then, for active children,
 * from an enabled layout group. PlaceChild turns one such rectangle into a pivot-centred one with
 * a matrix to the canvas, which serves as the parent for the next level; RootPlacement starts the
 * chain. Fitted sizes are measured by recursion into the subtree.
 */
#include "engine/ui/RectLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMath.h"

namespace engine::ui_layout {
namespace {

using namespace ui_math;

// A disabled component counts as absent, so callers need only test for null.
template <class T>
const T* EnabledComponent(const GameObject& object) {
    const T* component = object.GetComponent<T>();
    return component && component->enabled() ? component : nullptr;
}

// Declared early because ParticipantSizes and OwnRect call each other: a fitted child must measure
// its own children first.
Rect OwnRect(const GameObject& child, const Rect& parentRect);

// The own sizes of the children a layout group on `group` places: its active children.
void ParticipantSizes(const GameObject& group, const Rect& groupRect, std::vector<Vec2>& sizes,
                      std::vector<std::size_t>* indices) {
    for (std::size_t i = 0; i < group.childCount(); ++i) {
        const GameObject& child = group.child(i);
        if (child.activeSelf() && !child.isDestroyed()) {
            sizes.push_back(OwnRect(child, groupRect).size());
            if (indices) {
                // Links each size to its child's index: with only children 0 and 2 active,
                // `indices` is {0, 2}.
                indices->push_back(i);
            }
        }
    }
}

// The child's rectangle from its own anchors, pivot, position and size, in the parent's space.
Rect OwnRect(const GameObject& child, const Rect& parentRect) {
    const RectTransform* rt = child.GetComponent<RectTransform>();
    if (!rt) {
        return parentRect;
    }
    // Along x, for a parent from 0 to 200 with anchors 0.25 and 0.75, the anchors fall at 50 and
    // 150. A size delta of -20 makes the width 80; with pivot 0.5 and position 0 the pivot sits at
    // 100, so the rectangle starts at 60.
    const Vec2 anchorLow = Add(parentRect.min(), Mul(rt->anchorMin(), parentRect.size()));
    const Vec2 anchorHigh = Add(parentRect.min(), Mul(rt->anchorMax(), parentRect.size()));
    const Vec2 anchorSpan = Sub(anchorHigh, anchorLow);
    Vec2 size = Add(anchorSpan, rt->sizeDelta());
    const Vec2 pivotAt = Add(Add(anchorLow, Mul(anchorSpan, rt->pivot())), rt->anchoredPosition());

    const ContentSizeFitter* fitter = EnabledComponent<ContentSizeFitter>(child);
    // A fitter has an effect only beside an enabled layout group on the same object.
    const LayoutGroup* group = fitter ? EnabledComponent<LayoutGroup>(child) : nullptr;
    if (group) {
        // The children are measured against the rectangle before fitting; children anchored to
        // a point (the usual rows of a list) do not depend on it.
        const Rect unfitted{-rt->pivot().x * size.x, -rt->pivot().y * size.y, size.x, size.y};
        std::vector<Vec2> sizes;
        ParticipantSizes(child, unfitted, sizes, nullptr);
        const Vec2 preferred = group->PreferredSize(unfitted, sizes);
        if (fitter->horizontalFit() == FitMode::PreferredSize) {
            size.x = preferred.x;
        }
        if (fitter->verticalFit() == FitMode::PreferredSize) {
            size.y = preferred.y;
        }
    }
    // `pivotAt` was fixed before fitting, so a fitted size grows away from the pivot: with pivot y
    // 1 the top edge stays put and the rectangle extends downwards.
    return {pivotAt.x - rt->pivot().x * size.x, pivotAt.y - rt->pivot().y * size.y, size.x, size.y};
}

}  // namespace

void ChildRects(const GameObject& parent, const Rect& parentRect, std::vector<Rect>& out) {
    out.clear();
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        // Inactive children get an entry too, which keeps `out` indexed by child number for the
        // overwriting below.
        out.push_back(OwnRect(parent.child(i), parentRect));
    }
    const LayoutGroup* group = EnabledComponent<LayoutGroup>(parent);
    if (!group) {
        return;
    }
    std::vector<Vec2> sizes;
    std::vector<std::size_t> indices;
    ParticipantSizes(parent, parentRect, sizes, &indices);
    std::vector<Rect> arranged;
    group->Arrange(parentRect, sizes, arranged);
    for (std::size_t k = 0; k < indices.size() && k < arranged.size(); ++k) {
        out[indices[k]] = arranged[k];
    }
}

UiPlacement PlaceChild(const GameObject& child, const Rect& rectInParent, const Affine2& parentToCanvas) {
    const RectTransform* rt = child.GetComponent<RectTransform>();
    const Vec2 pivot = rt ? rt->pivot() : Vec2{0.5f, 0.5f};
    const Vec2 pivotAt = Add(rectInParent.min(), Mul(pivot, rectInParent.size()));
    const Transform& t = child.transform();
    const Vec3 offset = t.localPosition();
    const Vec3 scale = t.localScale();
    const Affine2 toParent =
        Affine2::Compose({pivotAt.x + offset.x, pivotAt.y + offset.y}, t.localRotation(), {scale.x, scale.y});
    UiPlacement placement;
    // With the pivot at the origin, the child's rotation and scale turn about it. A width of 200
    // with pivot 0.25 spans -50 to 150.
    placement.rect = {-pivot.x * rectInParent.width, -pivot.y * rectInParent.height, rectInParent.width,
                      rectInParent.height};
    placement.toCanvas = parentToCanvas * toParent;
    return placement;
}

UiPlacement RootPlacement(const Canvas& root) {
    const Vec2 size = root.size();
    UiPlacement placement;
    placement.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    // Shifts the centred rectangle so that canvas coordinates start at the bottom-left corner: for
    // a width of 800, -400..400 becomes 0..800.
    placement.toCanvas = Affine2::Compose({size.x * 0.5f, size.y * 0.5f}, 0.0f, {1.0f, 1.0f});
    return placement;
}

const Canvas* FindRootCanvas(const GameObject& object) {
    const Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (const Canvas* canvas = o->GetComponent<Canvas>()) {
            // The walk goes on to the top, so a canvas higher up replaces one found lower down.
            root = canvas;
        }
    }
    return root;
}

}  // namespace engine::ui_layout
