/*
 * Connects the battle screen's component with the game: button presses go out as attack
 * directions, and notifications come in as text on the screen. OnRegister attaches the button
 * listeners, and both OnRemove and the destructor detach them. The enemy total is kept in
 * _maxCount and written out together with each kill count, so it must be up to date before
 * ShowCount runs. The view and its parts may be missing, and each use checks for that.
 */
#include "game/ui/battle/BattleViewMediator.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/actors/PlayerManager.h"
#include "game/config/GameJson.h"
#include "game/data/StageData.h"
#include "game/progress/GameGlobalData.h"
#include "game/level/LevelManager.h"
#include "game/base/MrgLog.h"
#include "game/flow/Mediators.h"
#include "game/ui/battle/BattleViewComponent.h"

namespace flankfist {
namespace {

constexpr float FLASH_SECONDS = 0.5f;

// Changes only the alpha and keeps the text's colour, so a fade can run on a text of any tint.
void SetAlpha(engine::Text& text, float alpha) {
    engine::Color color = text.color();
    color.a = alpha;
    text.SetColor(color);
}

}  // namespace

BattleViewMediator::BattleViewMediator(BattleViewComponent* view, AttackAction attack)
    : Mediator(NAME), _view(view), _attack(std::move(attack)) {
    // Calling an empty std::function throws, so a default is filled in and the click handlers can
    // call _attack unchecked. The default looks up PlayerManager at each press.
    if (!_attack) {
        _attack = [](int dir) { PlayerManager::Instance().PlayerAttack(dir); };
    }
}

std::vector<std::string> BattleViewMediator::ListNotificationInterests() const {
    return {Mediators::BATTLE_VIEW_INIT, Mediators::BATTLE_VIEW_COUNT, Mediators::BATTLE_VIEW_MAXCOUNT};
}

void BattleViewMediator::OnRegister() {
    BattleViewComponent* view = _view.get();
    if (view == nullptr) {
        MrgLog::LogError("BattleViewMediator: no BattleViewComponent on the battle screen");
        return;
    }
    if (view->btnLeft != nullptr) {
        // The listener captures a bare this, so it must be removed before the mediator dies; the
        // handle is kept for that.
        _leftHandle = view->btnLeft->onClick.AddListener([this] { OnClickLeftBtn(); });
    }
    if (view->btnRight != nullptr) {
        _rightHandle = view->btnRight->onClick.AddListener([this] { OnClickRightBtn(); });
    }
}

BattleViewMediator::~BattleViewMediator() { UnbindButtons(); }

void BattleViewMediator::OnRemove() {
    _flash.Kill();
    UnbindButtons();
}

// Runs from OnRemove and again from the destructor. If the screen's component has already gone
// there is nothing left to detach from.
void BattleViewMediator::UnbindButtons() {
    BattleViewComponent* view = _view.get();
    if (view == nullptr) {
        return;
    }
    if (view->btnLeft != nullptr) {
        view->btnLeft->onClick.RemoveListener(_leftHandle);
    }
    if (view->btnRight != nullptr) {
        view->btnRight->onClick.RemoveListener(_rightHandle);
    }
    // Zeroed so that a second pass does not reuse handles that were already removed.
    _leftHandle = 0;
    _rightHandle = 0;
}

void BattleViewMediator::OnClickLeftBtn() { _attack(-1); }

void BattleViewMediator::OnClickRightBtn() { _attack(1); }

void BattleViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
    const std::string& name = notification.name();
    if (name == Mediators::BATTLE_VIEW_INIT) {
        InitView();
    } else if (name == Mediators::BATTLE_VIEW_COUNT) {
        if (const int* killed = notification.Body<int>()) {
            ShowCount(*killed);
        }
    } else if (name == Mediators::BATTLE_VIEW_MAXCOUNT) {
        if (const int* total = notification.Body<int>()) {
            _maxCount = *total;
        }
    }
}

void BattleViewMediator::InitView() {
    // Level ids count from 0, so id 0 is shown as "Level 1".
    const std::string title = "Level " + std::to_string(GameGlobalData::CurEnterLevelID + 1);
    if (BattleViewComponent* view = _view.get(); view != nullptr && view->txt_level != nullptr) {
        view->txt_level->SetText(title);
    }
    if (BattleViewComponent* view = _view.get(); view != nullptr && view->txt_chapter != nullptr) {
        view->txt_chapter->SetText(ChapterLine());
    }
    FlashTitle(title);
    const std::shared_ptr<StageData>& stage = LevelManager::Instance().stageData;
    if (stage != nullptr) {
        // The total is taken over before ShowCount(0) below, so a stage of 12 enemies opens with
        // "0/12" and not with the previous battle's total.
        _maxCount = stage->totalEnemyCount;
    } else {
        MrgLog::LogWarning("BattleViewMediator: no stage is being fought; the total stays ", _maxCount);
    }
    ShowCount(0);
}

// The stage count belongs to the selected chapter, while the name is read from the entry of the
// stage being entered. The escape in the string is a middle dot.
std::string BattleViewMediator::ChapterLine() {
    const int stages = GameJson::StageCount(GameGlobalData::CurSelectChapter);
    const ChapterStruct& stage = LevelManager::Instance().GetChaperById(GameGlobalData::CurEnterLevelID);
    return stage.ChapterDec + " \u00b7 " + std::to_string(GameGlobalData::CurEnterLevelID + 1) + "/" +
           std::to_string(stages);
}

// Combines the given kills with the stored total: 3 kills with a total of 12 give "3/12".
void BattleViewMediator::ShowCount(int killed) {
    BattleViewComponent* view = _view.get();
    if (view == nullptr || view->txt_enemycount == nullptr) {
        return;
    }
    view->txt_enemycount->SetText(std::to_string(killed) + "/" + std::to_string(_maxCount));
}

// In, then out: 1 s in all. A flash still running (the next stage started at once) is replaced.
void BattleViewMediator::FlashTitle(const std::string& title) {
    BattleViewComponent* view = _view.get();
    if (view == nullptr || view->txt_tips == nullptr) {
        return;
    }
    engine::Text& tips = *view->txt_tips;
    // The old flash has to end before the alpha is reset, or it would go on writing its own alpha
    // over the new one.
    _flash.Kill();
    SetAlpha(tips, 0.0f);
    tips.SetText(title);
    // Without a tween manager the title stays at alpha 0 and is not seen.
    if (!engine::TweenManager::HasCurrent()) {
        return;
    }
    // The first leg raises alpha from 0 to 1 and the Yoyo leg brings it back, so the title ends up
    // invisible again. Both lambdas hold a bare reference to the text, which is why the tween is
    // linked to the text's object.
    _flash = engine::TweenManager::Current()
                 .Fade([&tips] { return tips.color().a; }, [&tips](float alpha) { SetAlpha(tips, alpha); }, 1.0f,
                       FLASH_SECONDS)
                 .SetLoops(2, engine::LoopType::Yoyo)
                 .SetLink(tips.gameObject());
}

}  // namespace flankfist
