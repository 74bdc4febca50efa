#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/core/ComponentRef.h"
#include "game/ui/result/ResultRecord.h"

namespace flankfist {

class ResultViewComponent;

// Fills the result screen on "RESULT_VIEW_INIT" (body: bool, chapter completed) and pays the
// reward into GameGlobalData.gold, once per showing. Its buttons: btn_remain hides the screen
// and sends "GAME_MAIN_FROM_BATTLE"; btn_restart hides it and fights the same chapter again from
// its first stage (through the main entry, so the hero and the backdrop are set up exactly as for
// a chapter chosen on the main screen). Registered when the screen first loads. Main thread only.
class ResultViewMediator : public engine::mvc::Mediator {
public:
    static constexpr const char* NAME = "ResultViewMediator";
    using RecordSource = std::function<ResultRecord()>;
    using HideAction = std::function<void()>;

    // `record` gives the values taken at "GAME_RESULT" (default: the live ones); `hide` closes
    // the screen (default: the view manager hides the ResultView).
    explicit ResultViewMediator(ResultViewComponent* view, RecordSource record = {}, HideAction hide = {});

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

    void SetTxt();
    void SetFailAndComplet(bool isPass);
    void SetGoldTxt(bool isPass);
    void OnClickReStartBtn();
    void OnClickReMainBtn();

    static constexpr const char* COMPLETED_TEXT = "<color=yellow>COMPLETED!</color>";
    static constexpr const char* FAILED_TEXT = "<color=blue>FAILED</color>";

private:
    engine::ComponentRef<ResultViewComponent> _view;
    RecordSource _recordSource;
    HideAction _hide;
    ResultRecord _record;  // of the showing being filled
    int _restartHandle = 0;
    int _remainHandle = 0;
};

}  // namespace flankfist
