/*
 * Fills one chapter entry and keeps it in step with the player's progress. Init ties the entry to
 * a chapter and must come before Refresh, which re-reads only the progress and the lock. A press
 * goes through OnPressed, which writes the choice to GameGlobalData before it runs StartAction, so
 * the action can read it there.
 */
#include "game/ui/main/Level_item.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/GameGlobalData.h"
#include "game/level/LevelManager.h"

namespace flankfist {

void Level_item::Init(int lvId, const std::string& bg) {
    if (btnStart != nullptr) {
        // Drops the listener of an earlier Init, so that one press is not handled twice.
        btnStart->onClick.RemoveListener(_pressListener);
        _pressListener = btnStart->onClick.AddListener([this] { OnPressed(); });
    }
    const LevelData& levels = LevelManager::Instance().LevelBaseData;
    bgId = LevelManager::Instance().GetChaperById(lvId, 0).BgID;
    if (BG != nullptr && !bg.empty()) {
        BG->SetPicture(bg);
    }
    ChapterId = lvId;
    const auto chapter = levels.ChapterList.find(lvId);
    // A chapter missing from the table gets 0 stages, which also keeps its cleared mark off.
    MaxLevel = chapter != levels.ChapterList.end() ? static_cast<int>(chapter->second.size()) : 0;
    if (txtLevel != nullptr) {
        txtLevel->SetText(std::to_string(lvId));
    }
    SetPassLevel();
    SetMaterialEnable();
}

void Level_item::Refresh() {
    SetPassLevel();
    SetMaterialEnable();
}

int Level_item::PassedStages() const {
    const auto& passed = GameGlobalData::CurPassLeveList;
    // Chapters count from 1 and the list from 0: chapter 3 reads passed[2].
    const int index = ChapterId - 1;
    return index >= 0 && index < static_cast<int>(passed.size()) ? passed[static_cast<std::size_t>(index)] : 0;
}

// With UnLockLevelID at 3, chapters 1 to 3 are open and 4 is locked.
bool Level_item::IsLocked() const { return GameGlobalData::UnLockLevelID < ChapterId; }

void Level_item::SetPassLevel() {
    if (txtPassLevel != nullptr) {
        txtPassLevel->SetText(std::to_string(PassedStages()) + "/" + std::to_string(MaxLevel));
    }
}

void Level_item::SetMaterialEnable() {
    const bool locked = IsLocked();
    if (btnStart != nullptr) {
        btnStart->SetInteractable(!locked);
        if (engine::Graphic* look = btnStart->targetGraphic()) {
            look->SetGrey(locked);
        }
    }
    if (lockMark != nullptr) {
        lockMark->SetActive(locked);
    }
    // MaxLevel must be above 0, or 0 of 0 stages would count as cleared.
    SetCleanEnable(!locked && MaxLevel > 0 && PassedStages() >= MaxLevel);
}

void Level_item::SetCleanEnable(bool isEnable) {
    if (txtClean != nullptr) {
        txtClean->gameObject().SetActive(isEnable);
    }
}

void Level_item::OnPressed() {
    GameGlobalData::CurSelectChapter = ChapterId;
    GameGlobalData::CurEnterLevelID = 0;
    if (StartAction) {
        StartAction();
    }
}

}  // namespace flankfist
