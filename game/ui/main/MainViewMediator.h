#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"

namespace engine {
class GameObject;
}

namespace flankfist {

class Level_item;
class MainViewComponent;
class PropertyItem;
class SpriteResComponent;

// Fills the main screen: builds the chapter entries and property rows the first time the screen
// is shown ("MAIN_VIEW_INIT"), refreshes them on later showings and on "MAIN_VIEW_REFRESHTXT", and
// starts the chosen chapter. Entry and row templates arrive on later frames in any order; each is
// numbered as it arrives. Owned by the facade; the screen (and so the component) outlives it.
// Main thread only.
class MainViewMediator : public engine::mvc::Mediator {
public:
    static constexpr const char* NAME = "MainViewMediator";
    static constexpr const char* SPRITES_KEY = "Assets.Project.Prefabs.Sprites.selectLevelBg.prefab";
    static constexpr const char* LEVEL_ITEM_KEY = "Assets.Project.Prefabs.UI.Main.levelItem.prefab";
    static constexpr const char* PROPERTY_ITEM_KEY = "Assets.Project.Prefabs.UI.Main.propertyItem.prefab";
    static constexpr const char* BUTTON_SOUND = "button";

    explicit MainViewMediator(MainViewComponent* view);
    ~MainViewMediator() override;

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& notification) override;
    void OnRegister() override;

    bool isInitLoading = false;
    std::vector<Level_item*> lvItems;
    std::vector<PropertyItem*> propertyItems;
    SpriteResComponent* bgResComponent = nullptr;

    // The start button's action (and every entry's StartAction): loads the selected chapter from
    // its first stage, or the highest unlocked chapter when none has been chosen, then hides the
    // main screen.
    void ClickStart();
    // The chapter the start button would start now (0 when there are no chapters).
    static int ChapterToStart();

private:
    void Createbg();
    void CreateLvItem();
    void OnLevelItem(engine::GameObject* instance);
    void OnPropertyItem(engine::GameObject* instance);
    void RefreshItem();
    void SetGoldAndDiamondTxt();
    void SetCurPropertyTxt();
    void SetTabTitleTxt(int id);

    MainViewComponent* _view;
    // Lets a template that arrives after the mediator was removed do nothing.
    std::shared_ptr<MainViewMediator*> _alive;
};

}  // namespace flankfist
