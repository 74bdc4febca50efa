/*
 * Finds what the focus can land on by walking the whole world afresh, and keeps the result as raw
 * pointers meant for that call alone. Current gathers first and moves the focus if its element has
 * dropped out; Move, Press and Nudge go through it before acting. Each change of focus passes
 * through Focus, which scrolls the element into view and rebuilds the ring. The ring is held with
 * a lifetime token, because it can be destroyed between calls along with its element.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// Yellow on the dark panels and on the battle alike; thick enough to see from a sofa.
constexpr Color RING_COLOR{1.0f, 0.82f, 0.25f, 1.0f};
// The ring's outer edge lies RING_GAP (8) beyond the element and the bars grow inward by 10, so
// they overlap the element's border by 2.
constexpr float RING_WIDTH = 10.0f;
constexpr float RING_GAP = 8.0f;

// The nearest canvas at or above the object decides. INT_MIN is also where Gather starts, so
// elements without a canvas stay candidates only while nothing ranks higher.
int SortingOrderOf(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (const auto* canvas = at->GetComponent<Canvas>()) return canvas->effectiveSortingOrder();
    }
    return INT_MIN;
}

// The list that scrolls to show the element when it gets the focus, if it is in one.
ScrollRect* ListOf(const GameObject& element) {
    for (const GameObject* at = element.parent(); at != nullptr; at = at->parent()) {
        auto* list = at->GetComponent<ScrollRect>();
        if (list != nullptr && list->isActiveAndEnabled() && list->followsFocus()) return list;
    }
    return nullptr;
}

// In the order, reacting, shown, and on the screen: a chapter entry scrolled onto another page is
// as good as hidden. An entry of a list that follows the focus is where its list is, as the list
// brings it into view.
bool Usable(const Selectable& element) {
    if (element.focusOrder() == 0 || !element.IsInteractable() || !element.gameObject().activeInHierarchy()) {
        return false;
    }
    const ScrollRect* list = ListOf(element.gameObject());
    const auto* rect = list != nullptr ? list->gameObject().GetComponent<RectTransform>()
                                       : element.gameObject().GetComponent<RectTransform>();
    Vec2 centre{};
    // An element whose centre can't be worked out counts as on the screen.
    if (rect == nullptr || !rect->ScreenCenter(centre)) return true;
    const Vec2 screen = Input::screenSize();
    return centre.x >= 0.0f && centre.x <= screen.x && centre.y >= 0.0f && centre.y <= screen.y;
}

void AddEdge(GameObject& ring, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    GameObject& edge = GameObject::Create(name, &ring);
    auto& rect = edge.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    auto& image = edge.AddComponent<Image>();
    image.SetColor(RING_COLOR);
    // Graphics take raycasts by default; the ring must let the pointer through to what lies under
    // it.
    image.SetRaycastTarget(false);
}

}  // namespace

FocusNavigator::~FocusNavigator() {
    // The ring may have gone with its element, leaving _ring dangling, so the token is asked
    // first.
    if (!_ringLifetime.expired()) GameObject::Destroy(*_ring);
}

void FocusNavigator::Gather() {
    _candidates.clear();
    if (!World::HasCurrent()) return;
    World& world = World::Current();
    int top = INT_MIN;
    for (std::size_t i = 0; i < world.rootCount(); ++i) {
        _scratch.clear();
        world.root(i).GetComponentsInChildren<Selectable>(_scratch);
        for (Selectable* element : _scratch) {
            if (!Usable(*element)) continue;
            const int order = SortingOrderOf(element->gameObject());
            // A higher order drops what lower screens gave: orders 0, 5, 0, 5 end with the two at
            // 5, in one pass.
            if (order > top) {
                top = order;
                _candidates.clear();
            }
            if (order == top) _candidates.push_back(element);
        }
    }
    // Stable, so elements with equal focusOrder keep the order they were gathered in.
    std::stable_sort(_candidates.begin(), _candidates.end(),
                     [](const Selectable* a, const Selectable* b) { return a->focusOrder() < b->focusOrder(); });
}

Selectable* FocusNavigator::Current() {
    Gather();
    Selectable* focused = _focused.get();
    if (focused != nullptr && std::find(_candidates.begin(), _candidates.end(), focused) != _candidates.end()) {
        return focused;
    }
    Focus(_candidates.empty() ? nullptr : _candidates.front());
    return _focused.get();
}

bool FocusNavigator::Move(int step) {
    // Read before Current, which may itself move the focus.
    Selectable* before = _focused.get();
    Selectable* current = Current();
    if (current == nullptr) return false;
    if (current != before) return true;  // the focus had to land first; that is the move
    const auto at = static_cast<int>(std::find(_candidates.begin(), _candidates.end(), current) - _candidates.begin());
    const int count = static_cast<int>(_candidates.size());
    // The second remainder brings a negative step back into range: with 3 candidates, -1 from
    // place 0 gives (-1 % 3 + 3) % 3 = 2.
    Focus(_candidates[static_cast<std::size_t>(((at + step) % count + count) % count)]);
    return true;
}

bool FocusNavigator::Press() {
    Selectable* before = _focused.get();
    if (before == nullptr) return false;
    // A focus left on a screen that has gone lands on the new one, and presses nothing yet.
    Selectable* current = Current();
    if (current != before) return false;
    auto* button = dynamic_cast<Button*>(current);
    if (button == nullptr) return false;
    button->onClick.Invoke();
    return true;
}

bool FocusNavigator::Nudge(float fraction) {
    // Unlike Press, this acts even when Current has only just moved the focus here. A fraction of
    // 0.1 takes a 0 to 10 slider from 4 to 5.
    auto* slider = dynamic_cast<Slider*>(Current());
    if (slider == nullptr) return false;
    slider->SetValue(slider->value() + fraction * (slider->maxValue() - slider->minValue()));
    return true;
}

void FocusNavigator::Focus(Selectable* element) {
    // The focused element is taken again when its ring has gone, so that it gets a new one.
    if (element == _focused.get() && !_ringLifetime.expired()) return;
    _focused = element;
    if (element != nullptr) {
        if (ScrollRect* list = ListOf(element->gameObject())) {
            if (const auto* rect = element->gameObject().GetComponent<RectTransform>()) list->ScrollIntoView(*rect);
        }
    }
    ShowRing();
}

void FocusNavigator::ShowRing() {
    if (!_ringLifetime.expired()) GameObject::Destroy(*_ring);
    // Cleared before the early return, so that losing the focus leaves no pointer to the destroyed
    // ring.
    _ring = nullptr;
    _ringLifetime.reset();
    Selectable* element = _focused.get();
    if (element == nullptr) return;
    GameObject& ring = GameObject::Create("FocusRing", &element->gameObject());
    auto& rect = ring.AddComponent<RectTransform>();
    rect.Stretch();
    rect.SetOffsetMin({-RING_GAP, -RING_GAP});
    rect.SetOffsetMax({RING_GAP, RING_GAP});
    AddEdge(ring, "top", {0, 1}, {1, 1}, {0, -RING_WIDTH}, {0, 0});
    AddEdge(ring, "bottom", {0, 0}, {1, 0}, {0, 0}, {0, RING_WIDTH});
    AddEdge(ring, "left", {0, 0}, {0, 1}, {0, 0}, {RING_WIDTH, 0});
    AddEdge(ring, "right", {1, 0}, {1, 1}, {-RING_WIDTH, 0}, {0, 0});
    _ring = &ring;
    _ringLifetime = ring.lifetimeToken();
}

}  // namespace engine
