/*
 * Switches the overlay between its menu and the resume count, and hands button presses to
 * PauseMenu. A positive _countLeft is the only sign that a count is running: BeginCount sets it,
 * Update runs it down, and ShowMenu zeroes it, also on each enable.
 */
#include "game/ui/pause/PauseViewComponent.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/pause/PauseMenu.h"

namespace flankfist {

void PauseViewComponent::Awake() {
    if (btnResume != nullptr) btnResume->onClick.AddListener([] { PauseMenu::BeginResume(); });
    if (btnRestart != nullptr) btnRestart->onClick.AddListener([] { PauseMenu::RestartChapter(); });
    if (btnSettings != nullptr) btnSettings->onClick.AddListener([] { PauseMenu::OpenSettings(); });
    if (btnQuit != nullptr) btnQuit->onClick.AddListener([] { PauseMenu::QuitToMain(); });
}

void PauseViewComponent::ShowMenu() {
    _countLeft = 0.0f;
    if (menu != nullptr) menu->SetActive(true);
    if (txtCount != nullptr) txtCount->gameObject().SetActive(false);
}

void PauseViewComponent::BeginCount() {
    _countLeft = RESUME_COUNT_SECONDS;
    if (menu != nullptr) menu->SetActive(false);
    if (txtCount != nullptr) txtCount->gameObject().SetActive(true);
    ShowCount();
}

void PauseViewComponent::Update() {
    if (!IsCounting()) return;
    // Unscaled time keeps the count moving whatever the game's time scale is.
    _countLeft -= engine::Time::unscaledDeltaTime();
    if (_countLeft > 0.0f) {
        ShowCount();
        return;
    }
    // Zeroed first, so IsCounting() is already false while FinishResume runs.
    _countLeft = 0.0f;
    PauseMenu::FinishResume();
}

void PauseViewComponent::ShowCount() {
    // Rounding up shows 3 for 2.4 left and 1 for 0.1 left; 0 is not shown, because Update finishes
    // the count instead.
    if (txtCount != nullptr) txtCount->SetText(std::to_string(static_cast<int>(std::ceil(_countLeft))));
}

}  // namespace flankfist
