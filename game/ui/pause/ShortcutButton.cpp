/*
 * Wires the Button on the same object, in Awake, to one fixed request picked by the asset's
 * `opens` string. The comparison is exact, so "Pause" with a capital ends in the error log and the
 * button gets no listener.
 */
#include "game/ui/pause/ShortcutButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/base/MrgLog.h"
#include "game/ui/BattlePause.h"
#include "game/ui/settings/SettingsMenu.h"

namespace flankfist {

void ShortcutButton::Awake() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (button == nullptr) {
        MrgLog::LogError("ShortcutButton: no Button on ", gameObject().name());
        return;
    }
    if (opens == "pause") {
        button->onClick.AddListener([] { RequestPause(PauseRequest::Pressed); });
    } else if (opens == "settings") {
        button->onClick.AddListener([] { SettingsMenu::Open(SettingsMenu::From::Main); });
    } else {
        MrgLog::LogError("ShortcutButton on ", gameObject().name(), ": opens \"", opens, "\" is not pause or settings");
    }
}

}  // namespace flankfist
