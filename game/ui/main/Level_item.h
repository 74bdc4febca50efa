#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace flankfist {

// One chapter entry of the main screen: its picture, number, cleared stages out of its total, a
// cleared mark and the locked look (the entry greyed and not interactable). Pressing an unlocked
// entry selects its chapter from the first stage and runs StartAction. Reads the chapter table
// through LevelManager and the progress from GameGlobalData. Main thread only.
class Level_item : public engine::Component {
public:
    // `bg` is the picture key of the chapter's backdrop ("" keeps the asset's picture).
    void Init(int lvId, const std::string& bg);
    void Refresh();
    void SetPassLevel();
    void SetMaterialEnable();
    void SetCleanEnable(bool isEnable);

    bool IsLocked() const;
    // The cleared-stage count of this chapter (0 when nothing is saved for it).
    int PassedStages() const;

    int ChapterId = 0;
    int bgId = 0;
    int MaxLevel = 0;
    engine::Button* btnStart = nullptr;
    engine::Text* txtPassLevel = nullptr;
    engine::Text* txtClean = nullptr;
    engine::Text* txtLevel = nullptr;
    engine::Image* BG = nullptr;
    // Optional: shown while the chapter is locked.
    engine::GameObject* lockMark = nullptr;
    std::function<void()> StartAction;

private:
    void OnPressed();

    int _pressListener = 0;
};

}  // namespace flankfist
