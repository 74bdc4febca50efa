#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/tween/Tween.h"
#include "engine/core/ComponentRef.h"

namespace flankfist {

class BattleViewComponent;

// Drives the battle screen: its two buttons strike left and right, "BATTLE_VIEW_INIT" titles and
// flashes the stage and resets the kill counter, "BATTLE_VIEW_COUNT" (int) shows the kills and
// "BATTLE_VIEW_MAXCOUNT" (int) replaces the total from the next count on. Lives from the screen's
// first load to the end of the run and keeps the total between battles. Main thread only.
class BattleViewMediator : public engine::mvc::Mediator {
public:
    static constexpr const char* NAME = "BattleViewMediator";
    // Where a button press goes: the hero manager's PlayerAttack with −1 (left) or 1 (right).
    using AttackAction = std::function<void(int dir)>;

    explicit BattleViewMediator(BattleViewComponent* view, AttackAction attack = {});
    // Unbinds the buttons, so a screen that outlives its mediator never calls into it.
    ~BattleViewMediator() override;

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

    void OnClickLeftBtn();
    void OnClickRightBtn();

    int maxCount() const { return _maxCount; }

private:
    void UnbindButtons();
    void InitView();
    void ShowCount(int killed);
    // "Back Alleys · 2/3": the chapter's name, the stage being fought and the chapter's stage count.
    static std::string ChapterLine();
    void FlashTitle(const std::string& title);

    engine::ComponentRef<BattleViewComponent> _view;
    AttackAction _attack;
    int _maxCount = 0;
    int _leftHandle = 0;
    int _rightHandle = 0;
    engine::Tween _flash;
};

}  // namespace flankfist
