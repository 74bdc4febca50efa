#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades and locks a whole subtree at once. Its alpha multiplies the alpha of every graphic under
// it (groups above multiply in too unless ignoreParentGroups); with blocksRaycasts off nothing
// under it is hit by the pointer, so taps fall through to what lies below; with interactable off
// no button, slider or scrollbar under it reacts. A disabled group does nothing. A change of
// interactable, ignoreParentGroups or of the group's being enabled re-tints the selectables
// under it at once.
class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

protected:
    void OnEnable() override { RetintSelectables(); }
    void OnDisable() override { RetintSelectables(); }

private:
    void RetintSelectables() const;

    float _alpha = 1.0f;
    bool _blocksRaycasts = true;
    bool _interactable = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
