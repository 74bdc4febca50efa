/*
 * After the base view's own setup, looks up the settings component on the root object; with no
 * root or no component the failure is logged and component() returns null.
 */
#include "game/ui/settings/SettingsView.h"

#include "engine/core/GameObject.h"
#include "game/base/MrgLog.h"
#include "game/ui/settings/SettingsViewComponent.h"

namespace flankfist {

void SettingsView::OnInit() {
    UIView::OnInit();
    _component = Root() != nullptr ? Root()->GetComponent<SettingsViewComponent>() : nullptr;
    if (_component.get() == nullptr) {
        MrgLog::LogError("SettingsView: the screen has no SettingsViewComponent");
    }
}

}  // namespace flankfist
