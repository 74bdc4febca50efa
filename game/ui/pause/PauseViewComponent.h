#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace flankfist {

// The pause overlay over a battle: a menu (resume, restart the chapter, settings, quit to the main
// screen) and, once resume is chosen, a 3-2-1 count in its place so the player is not struck on the
// first frame back. The parts are set in its asset. The count runs in real time, one tick per
// second shown; when it ends the battle resumes and the overlay goes (PauseMenu::FinishResume).
class PauseViewComponent : public engine::Component {
public:
    static constexpr float RESUME_COUNT_SECONDS = 3.0f;

    engine::GameObject* menu = nullptr;
    engine::Button* btnResume = nullptr;
    engine::Button* btnRestart = nullptr;
    engine::Button* btnSettings = nullptr;
    engine::Button* btnQuit = nullptr;
    engine::Text* txtCount = nullptr;

    // The menu, with no count running (as the overlay opens, or when a count is called off).
    void ShowMenu();
    void BeginCount();
    bool IsCounting() const { return _countLeft > 0.0f; }

protected:
    void Awake() override;
    void OnEnable() override { ShowMenu(); }
    void Update() override;

private:
    void ShowCount();
    float _countLeft = 0.0f;
};

}  // namespace flankfist
