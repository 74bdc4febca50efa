/*
 * Fills the result screen and pays the reward in one pass. The notification takes a fresh record
 * and settles the verdict, then the three setters write the title, the verdict and the gold. The
 * restart button later reads the same record to find its chapter. SetGoldTxt adds to
 * GameGlobalData::gold on each call, so calling it again just to redraw the text would pay twice.
 */
#include "game/ui/result/ResultViewMediator.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GameJson.h"
#include "game/config/GameUtils.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/LvRewardManager.h"
#include "game/base/MrgLog.h"
#include "game/flow/Commands.h"
#include "game/flow/Mediators.h"
#include "game/base/SavedLimits.h"
#include "game/ui/ResultView.h"
#include "game/ui/UIViewManager.h"
#include "game/ui/result/GoldCountUp.h"
#include "game/ui/result/ResultViewComponent.h"

namespace flankfist {
namespace {

constexpr engine::Color COMPLETED_BAND{0.08f, 0.11f, 0.18f, 1.0f};
constexpr engine::Color FAILED_BAND{0.86f, 0.89f, 0.94f, 1.0f};

// Lets callers pass a part that the layout leaves out.
void SetText(engine::Text* text, std::string value) {
    if (text != nullptr) {
        text->SetText(std::move(value));
    }
}

}  // namespace

ResultViewMediator::ResultViewMediator(ResultViewComponent* view, RecordSource record, HideAction hide)
    : Mediator(NAME), _view(view), _recordSource(std::move(record)), _hide(std::move(hide)) {
    // Both functions are later called without a check, so a missing one gets its default here.
    if (!_recordSource) {
        _recordSource = &ResultRecord::Now;
    }
    if (!_hide) {
        _hide = [] { UIViewManager::Instance().HideView<ResultView>(); };
    }
}

std::vector<std::string> ResultViewMediator::ListNotificationInterests() const { return {Mediators::RESULT_VIEW_INIT}; }

void ResultViewMediator::OnRegister() {
    ResultViewComponent* view = _view.get();
    if (view == nullptr) {
        MrgLog::LogError("ResultViewMediator: no ResultViewComponent on the result screen");
        return;
    }
    if (view->btn_restart != nullptr) {
        _restartHandle = view->btn_restart->onClick.AddListener([this] { OnClickReStartBtn(); });
    }
    if (view->btn_remain != nullptr) {
        _remainHandle = view->btn_remain->onClick.AddListener([this] { OnClickReMainBtn(); });
    }
}

void ResultViewMediator::OnRemove() {
    ResultViewComponent* view = _view.get();
    if (view == nullptr) {
        return;
    }
    // The listeners capture `this`, so they are taken off with the handles OnRegister kept.
    if (view->btn_restart != nullptr) {
        view->btn_restart->onClick.RemoveListener(_restartHandle);
    }
    if (view->btn_remain != nullptr) {
        view->btn_remain->onClick.RemoveListener(_remainHandle);
    }
}

void ResultViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
    if (notification.name() != Mediators::RESULT_VIEW_INIT) {
        return;
    }
    // The setters read _record, so it has to be renewed before they run.
    _record = _recordSource();
    const bool* isPass = notification.Body<bool>();
    // A verdict in the notification wins over the record's, which counts only when the body holds
    // no bool.
    const bool pass = isPass != nullptr ? *isPass : _record.isPass;
    SetTxt();
    SetFailAndComplet(pass);
    SetGoldTxt(pass);
}

void ResultViewMediator::SetTxt() {
    if (ResultViewComponent* view = _view.get()) {
        SetText(view->txt_title, "Level" + std::to_string(_record.enterLevelId));
    }
}

void ResultViewMediator::SetFailAndComplet(bool isPass) {
    if (ResultViewComponent* view = _view.get()) {
        SetText(view->txt_level, isPass ? "<color=yellow></color>" : "<color=blue></color>");
        SetText(view->txt_total, isPass ? COMPLETED_TEXT : FAILED_TEXT);
        if (view->img_verdict != nullptr) {
            view->img_verdict->SetColor(isPass ? COMPLETED_BAND : FAILED_BAND);
        }
    }
}

// Pays even when the screen has no gold text: the reward belongs to the battle, not the layout.
void ResultViewMediator::SetGoldTxt(bool isPass) {
    const int totalLv = GameJson::StageCount(_record.chapter);
    // The title uses enterLevelId as it is, but the reward is asked for with one less: a record of
    // 4 shows "Level4" and passes 3.
    const LvRewardInfo reward =
        LvRewardManager::Instance().GetLvReward(_record.chapter, isPass, _record.enterLevelId - 1, totalLv);
    // A reward that would take the sum past MAX_GOLD is cut to land on it, while the text below
    // still shows the full reward.
    GameGlobalData::gold = std::min(GameGlobalData::gold + reward.GetGold(), saved_limits::MAX_GOLD);
    if (ResultViewComponent* view = _view.get()) {
        // Counted up where the screen asks for it; it ends on the same text either way.
        GoldCountUp* countUp = view->txt_goldCount != nullptr ? view->txt_goldCount->gameObject().GetComponent<GoldCountUp>() : nullptr;
        // GoldCountUp writes to the Text on its own object, so it is looked up on the gold text's
        // object and takes over the writing from here.
        if (countUp != nullptr) {
            countUp->Play(reward.GetGold());
        } else {
            SetText(view->txt_goldCount, GameUtils::FloatToUnit(static_cast<float>(reward.GetGold())));
        }
    }
}

void ResultViewMediator::OnClickReStartBtn() {
    _hide();
    // The main entry puts the hero back on its feet, clears the battle and hides the backdrop, so
    // the loading chain runs exactly as after a tap on the chapter.
    const int chapter = _record.chapter;
    SendNotification(Commands::GAME_MAIN);
    // Both values are written after GAME_MAIN and before GAME_LOAD, so that the load is sent with
    // this chapter and no stage cleared, whatever the main entry left in them.
    GameGlobalData::CurSelectChapter = chapter;
    GameGlobalData::CurEnterLevelID = 0;
    SendNotification(Commands::GAME_LOAD);
}

void ResultViewMediator::OnClickReMainBtn() {
    _hide();
    SendNotification(Commands::GAME_MAIN_FROM_BATTLE);
}

}  // namespace flankfist
