/*
 * Adds click listeners that finish with a sound, and switches graphics between their normal and
 * grey look.
 */
#include "game/ui/widgets/GameExtensions.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/feedback/AudioManager.h"
#include "game/base/MrgLog.h"
#include "game/ui/widgets/ButtonWarp.h"

namespace flankfist {

void GameExtensions::AddListenerWithSound(engine::Button& button, std::function<void()> action, std::string clipName) {
    // Action and clip name are moved into the listener, which then owns them. Whatever the action
    // refers to must stay alive as long as the button can still be clicked.
    button.onClick.AddListener([action = std::move(action), clipName = std::move(clipName)] {
        if (action) {
            action();
        }
        AudioManager::Instance().PlaySpeciSound(clipName);
    });
}

void GameExtensions::AddListenerWithSound(ButtonWarp& button, std::function<void()> action, std::string clipName) {
    if (button.btnClick == nullptr) {
        MrgLog::LogError("AddListenerWithSound: ButtonWarp has no button on ", button.gameObject().Path());
        return;
    }
    AddListenerWithSound(*button.btnClick, std::move(action), std::move(clipName));
}

// The grey material is the toolkit's own, always there, so none of these has a fallback to take.
void GameExtensions::SetGraphicGray(engine::GameObject& root, bool isNormal) {
    std::vector<engine::Graphic*> graphics;
    // The last argument takes in inactive objects, so that parts shown later already have the
    // right look.
    root.GetComponentsInChildren<engine::Graphic>(graphics, true);
    for (engine::Graphic* graphic : graphics) {
        // The flag is turned round: callers pass true for normal, while SetGrey takes true for
        // grey.
        graphic->SetGrey(!isNormal);
    }
}

void GameExtensions::SetImageGray(engine::Image& image, bool isNormal) { image.SetGrey(!isNormal); }

void GameExtensions::SetRawImageGray(engine::RawImage& rawImage, bool isNormal) { rawImage.SetGrey(!isNormal); }

}  // namespace flankfist
