/*
 * Shows one image of a list by switching game objects on and off. Awake sets up the whole list
 * once; after that SetEnable touches only the old and the new image, relying on _current to tell
 * which is showing.
 */
#include "game/ui/widgets/UIButtonWithMultiple.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/base/MrgLog.h"

namespace flankfist {

// An initIndex outside the list hides every image, and SetEnable then finds no old one to hide.
void UIButtonWithMultiple::Awake() {
    _current = initIndex;
    for (std::size_t i = 0; i < imgContents.size(); ++i) {
        if (imgContents[i] != nullptr) {
            imgContents[i]->gameObject().SetActive(static_cast<int>(i) == initIndex);
        }
    }
}

bool UIButtonWithMultiple::IsIndex(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < imgContents.size() && imgContents[index] != nullptr;
}

void UIButtonWithMultiple::SetEnable(int index) {
    if (index == _current) {
        return;
    }
    if (!IsIndex(index)) {
        MrgLog::LogError("UIButtonWithMultiple: no image ", index, " on ", gameObject().Path());
        return;
    }
    if (IsIndex(_current)) {
        imgContents[_current]->gameObject().SetActive(false);
    }
    imgContents[index]->gameObject().SetActive(true);
    _current = index;
}

}  // namespace flankfist
